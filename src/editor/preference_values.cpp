#include "editor/preference_values.h"

#include "core/numbers.h"

#include <limits>

namespace vmk {

int32_t PanStepFromText(const QString& text) {
    const int32_t step = CLng(ParseDecimal(text));
    return step <= 0 ? 20 : step;
}

int16_t SelectPixelsFromText(const QString& text) {
    const int16_t radius = CInt(Val(text));
    return radius < 50 ? int16_t{50} : radius;
}

int16_t DragPixelsFromText(const QString& text) {
    const int16_t radius = CInt(Val(text));
    return radius < 5 ? int16_t{5} : radius;
}

int32_t EditStepFromText(const QString& text, int32_t fallback) {
    // Taken to 15 digits first, so 0.29 m is 29 hundredths and not 28.
    const double hundredths = IntFloor(Round15(Val(text) * 100));
    if (!(hundredths < 32767) || hundredths < std::numeric_limits<int32_t>::min())
        return fallback;
    return static_cast<int32_t>(hundredths);
}

QString EditStepText(int32_t hundredths) {
    return FormatNumber(hundredths / 100.0, QStringLiteral("#0.0"));
}

double GridSpacingFromText(const QString& text) {
    return ParseDecimal(text);
}

bool GridSpacingAccepted(double metres) {
    return metres >= 100 && metres < 10000;
}

QString WithoutTrailingSeparator(QString folder) {
    if (folder.endsWith(QLatin1Char('\\')) ||
        (folder.endsWith(QLatin1Char('/')) && folder.size() > 1))
        folder.chop(1);
    return folder;
}

std::optional<QString> ProposedTextureFolder(const QString& bglFolder) {
    static const QString kScenery = QStringLiteral("SCENERY");
    const qsizetype cut = bglFolder.size() - kScenery.size() - 1;
    if (cut < 0 || !bglFolder.endsWith(kScenery, Qt::CaseInsensitive))
        return std::nullopt;
    const QChar separator = bglFolder.at(cut);
    if (separator != QLatin1Char('\\') && separator != QLatin1Char('/'))
        return std::nullopt;
    return bglFolder.left(cut) + separator + QStringLiteral("Texture");
}

} // namespace vmk

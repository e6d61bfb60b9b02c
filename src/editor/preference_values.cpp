/*
 * Turns preference texts into numbers and a proposed folder, with no shared state. Numbers pass
 * through typedValue and are then rounded and bounded by each function's own rule; only the grid
 * spacing comes back as typed, for gridSpacingAccepted to judge.
 */
#include "editor/preference_values.h"

#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/typed_number.h"

#include <algorithm>
#include <limits>

namespace vmk {

int32_t panStepFromText(const QString& text) {
    const int32_t step = cLng(typedValue(text));
    return step <= 0 ? 20 : step;
}

int16_t selectPixelsFromText(const QString& text) {
    // Clamped before cInt so the number fits 16 bits: 100000 gives 32767.
    const int16_t radius = cInt(std::clamp(typedValue(text), -32768.0, 32767.0));
    return radius < 50 ? int16_t{50} : radius;
}

int16_t dragPixelsFromText(const QString& text) {
    const int16_t radius = cInt(std::clamp(typedValue(text), -32768.0, 32767.0));
    return radius < 5 ? int16_t{5} : radius;
}

int32_t editStepFromText(const QString& text, int32_t fallback) {
    // Taken to 15 digits first, so 0.29 m is 29 hundredths and not 28.
    const double hundredths = intFloor(round15(typedValue(text) * 100));
    // The negated comparison also sends NaN to the fallback. 327.66 m is kept as 32766.
    if (!(hundredths < 32767) || hundredths < std::numeric_limits<int32_t>::min())
        return fallback;
    return static_cast<int32_t>(hundredths);
}

QString editStepText(int32_t hundredths) {
    return formatNumber(hundredths / 100.0, QStringLiteral("#0.0"));
}

double gridSpacingFromText(const QString& text) {
    return typedValue(text);
}

bool gridSpacingAccepted(double metres) {
    return metres >= 100 && metres < 10000;
}

std::optional<QString> proposedTextureFolder(const QString& bglFolder) {
    static const QString kScenery = QStringLiteral("SCENERY");
    // Index of the separator before the last part: "C:\FS9\SCENERY" has 14 characters, so cut is
    // 6. A bare "SCENERY" gives -1, and "MYSCENERY" fails the separator test.
    const qsizetype cut = bglFolder.size() - kScenery.size() - 1;
    if (cut < 0 || !bglFolder.endsWith(kScenery, Qt::CaseInsensitive))
        return std::nullopt;
    const QChar separator = bglFolder.at(cut);
    if (separator != QLatin1Char('\\') && separator != QLatin1Char('/'))
        return std::nullopt;
    return bglFolder.left(cut) + separator + QStringLiteral("Texture");
}

} // namespace vmk

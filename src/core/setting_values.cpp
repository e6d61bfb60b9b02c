/*
 * Converts setting text to typed values and back. Whole numbers are read as a double first and
 * then rounded and checked against the target type, and a failure at either step travels on as an
 * empty optional. The two write functions format the value and hand the text to WriteSetting.
 */
#include "core/setting_values.h"

#include "core/numbers.h"
#include "platform/settings_store.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace vmk {

namespace {

template <typename T> std::optional<T> wholeNumber(const std::optional<double>& value) {
    if (!value)
        return std::nullopt;
    // Rounding comes before the range check, so for int16_t 32767.4 is accepted as 32767 while
    // 32767.5 becomes 32768 and is refused. The check must precede the cast, because converting an
    // out-of-range double to an integer is undefined.
    const double rounded = roundHalfEven(*value);
    if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(rounded);
}

} // namespace

std::optional<double> doubleFromText(const QString& text) {
    const QString trimmed = CommaToPoint(text.trimmed());
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // "inf" and "nan" convert too, but no setting can hold them.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int16_t> int16FromText(const QString& text) {
    return wholeNumber<int16_t>(doubleFromText(text));
}

std::optional<int32_t> int32FromText(const QString& text) {
    return wholeNumber<int32_t>(doubleFromText(text));
}

std::optional<int32_t> leadingInt32FromText(const QString& text) {
    // Requires a digit after optional blanks, sign and point, so text without a leading number
    // gives no value instead of whatever val makes of it. Only the start is tested: "12abc" passes
    // here, though int32FromText refuses it.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[-+]?\\s*\\.?\\d"));
    if (!leadingNumber.match(text).hasMatch())
        return std::nullopt;
    return wholeNumber<int32_t>(val(text));
}

std::optional<int16_t> flagFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return kTrue;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return kFalse;
    // The number is compared unrounded, so "0.4" counts as true and "0.0" as false.
    if (const auto number = doubleFromText(trimmed))
        return Flag(*number != 0.0);
    return std::nullopt;
}

QString flagText(int16_t flag) {
    return flag != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

void writeFlagSetting(const QString& section, const QString& key, int16_t flag) {
    WriteSetting(section, key, flagText(flag));
}

void writeNumberSetting(const QString& section, const QString& key, double value) {
    WriteSetting(section, key, numText(value));
}

} // namespace vmk

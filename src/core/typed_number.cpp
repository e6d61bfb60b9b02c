/*
 * Reads typed numbers in two steps: a strict check of the whole text, and a lenient fallback for
 * callers that need a value in any case.
 */
#include "core/typed_number.h"

#include "core/numbers.h"

#include <QRegularExpression>
#include <cmath>

namespace vmk {

std::optional<double> typedNumber(const QString& text) {
    // The whole text must be the number: "12abc" or "1.234,5" is no number.
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$)"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = CommaToPoint(trimmed).toDouble(&ok);
    // The pattern sets no limit on size, so a text such as "1e999" passes it and is refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double typedValue(const QString& text) {
    if (const std::optional<double> value = typedNumber(text))
        return *value;
    return ParseDecimal(text);
}

} // namespace vmk

#include "core/project_values.h"

#include "core/numbers.h"

#include <cmath>

namespace vmk {

namespace {

// The plain decimal form of a value already taken to its significant digits,
// for the few values whose general text form would carry an exponent.
QString plainDecimal(double value, int significant) {
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(significant - 1 - magnitude, 0, 340);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString fileNumber(QString text, double value, int significant) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (text.contains(QLatin1Char('E')))
        text = plainDecimal(value, significant);
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

} // namespace

QString krvNumber(double value) {
    return fileNumber(numText(value), round15(value), 15);
}

QString krvSingle(float value) {
    return fileNumber(singleText(value), static_cast<double>(value), 7);
}

double plainNumber(const QString& token) {
    return val(token);
}

} // namespace vmk

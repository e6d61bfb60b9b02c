#pragma once

#include <QString>

namespace vmk {

// Number values of project files, beside the text and value rules of
// airport/record_values.h (krvText, krvJoinedValues...).

// A 64-bit number as written: 15 significant digits, "." as the decimal point
// whatever the locale, no exponent, no trailing zeros, no minus sign on a value
// that rounds to zero ("118.3", "-0.5", "0.00000000000000123").
QString krvNumber(double value);
// A 32-bit number (altitudes): the same with 7 significant digits.
QString krvSingle(float value);

// A token read as a plain number: "." as the only decimal point, reading
// stopping at the first character that does not belong to a number; 0 when
// there is none.
double plainNumber(const QString& token);

} // namespace vmk

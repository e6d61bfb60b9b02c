#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace vmk {

// The number rules every reader and writer shares. Files always get "." as the
// decimal separator and never an exponent; typed text may use "." or ",".

// A number typed with "." or "," as decimal separator ("12,5" and "12.5" are 12.5).
double ParseDecimal(const QString& value);
// Every "," becomes ".".
QString CommaToPoint(QString text);
// The value of the longest leading number of the text (sign, digits, one ".",
// exponent; blanks skipped); 0 when there is none.
double val(const QString& text);

// The value taken to 15 significant digits, as a double becomes text.
double round15(double value);

// Formats a value by a picture pattern of "0", "#", "." and "," (grouping):
// "###0.0##############", "#0", "0.#####", "###.###" (121 gives "121."), "#000".
// The value is first taken to 15 significant digits; halves round away from
// zero; a result that rounds to zero has no minus sign. Other characters of the
// pattern are copied as they stand.
QString formatNumber(double value, const QString& pattern);
// The same for a 32-bit value, taken to 7 significant digits first.
QString formatSingle(float value, const QString& pattern);
// formatNumber followed by CommaToPoint.
QString FormatDecimal(double value, const QString& pattern);
// The same text added to the end of `out`, for writers that build a long text.
void appendDecimal(QString& out, double value, const QString& pattern);
// The same text as UTF-8 bytes, for writers that put bytes down directly. The
// bytes lie in a buffer of the calling thread and stay valid until the next
// number is formatted on it.
QByteArrayView decimalBytes(double value, const QString& pattern);

// Number to text with a leading blank when not negative (" 1", "-2", " .5").
QString Str(double value);
// Number to text without the blank ("1", "0.5", "118.3"), 15 significant digits.
QString numText(double value);
// A 32-bit value to text, 7 significant digits.
QString singleText(float value);

// Whole-number conversions: halves round to even (2.5 -> 2, 3.5 -> 4).
int16_t cInt(double value);
int32_t cLng(double value);
double roundHalfEven(double value);
// Truncation towards zero, and the next whole number below.
double fix(double value);
double intFloor(double value);
// Half away from zero to the given number of decimals (on the 15-digit value).
double roundTo(double value, int decimals);

// A flag value as stored: -1 true, 0 false.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
inline int16_t Flag(bool value) {
    return value ? kTrue : kFalse;
}

} // namespace vmk

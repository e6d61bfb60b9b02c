#pragma once

#include <QString>
#include <optional>

namespace vmk {

// A number typed into a box: sign, digits with "." or "," as decimal
// separator, exponent, blanks around it ("12,5", "-.5", "1e3"). Nothing for
// any other text, an empty one included: a box that takes numbers refuses it
// rather than read it as 0.
std::optional<double> typedNumber(const QString& text);
// The number every box reads from its text: typedNumber, and for a text that
// is no such number what ParseDecimal makes of it (0 when nothing), so that
// "12,5" is 12.5 wherever it is typed.
double typedValue(const QString& text);

} // namespace vmk

#pragma once

#include <QString>
#include <optional>

namespace vmk {

// A number typed into a box: sign, digits with "." or "," as decimal
// separator, exponent, blanks around it ("12,5", "-.5", "1e3"). Nothing for
// any other text, an empty one included: a box that takes numbers refuses it
// rather than read it as 0.
std::optional<double> typedNumber(const QString& text);

} // namespace vmk

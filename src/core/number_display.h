#pragma once

#include <QString>

namespace vmk {

// Numbers as dialogs and lists show them, where no picture pattern is given.
//
// A value computed by a conversion (minutes split from decimal degrees, feet
// to metres) carries noise in its last digits: 18.2499999999996 for 18.25.
// Shown is the shortest text of at most 15 significant digits whose value
// lies within 1e-13 of the value, relatively: the noise of the last two
// digits goes, while the twelve or thirteen digits a user or a file gives (a
// latitude of 47.4498888889) stay. "." as decimal separator and no exponent,
// as numText. Files never take this form: they keep every digit.
QString displayNumber(double value);

} // namespace vmk

#pragma once

#include <QString>

class QLineEdit;

namespace vmk {

// True unless the user emptied a box that must hold a number: then a box says
// "<field> must be numeric.", the focus goes to the box and the answer is
// false. (Typed text that is no number is refused by the numeric boxes.)
bool boxNotEmpty(QLineEdit* box, const QString& field);

} // namespace vmk

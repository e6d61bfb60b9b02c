#pragma once

#include <QString>

class QLineEdit;

namespace vmk {

// What the start position, fuel area and helipad editors share.

// True when the box holds a number ("." or "," as decimal point), still
// shows what it was filled with, or is empty while emptyIsZero; else a box
// says "<field> must be numeric.", the focus goes to the box and the answer
// is false.
bool boxHoldsNumber(QLineEdit* box, const QString& field, bool emptyIsZero = true);

} // namespace vmk

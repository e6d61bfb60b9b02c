#pragma once

#include <QString>
#include <QStringList>

namespace vmk {

// Value rules the taxiway records add to those of the airport records
// (airport/record_values.h).

// A decimal value of a key line: the empty text reads as 0; a number with "."
// or "," as decimal point is taken; anything else leaves value as it was and
// gives false.
bool krvDecimal(const QString& text, double& value);

// A value written before other values on its key line. The reader splits the
// line at blanks and drops empty words, so an empty value would let the next
// one slide into its place: it is written as "-", which krvInnerValue reads
// back as the empty text (and which no GUID or list word ever is).
QString krvInnerWord(const QString& text);
// Value k of a key line, "-" read as the empty text.
QString krvInnerValue(const QStringList& params, int k);

} // namespace vmk

#pragma once

#include <QString>
#include <QStringList>

namespace vmk {

// How values travel in project files, for the project writer and for every
// kind's own section. Reading a key line gives tokens (LectureLigneKrv): the
// key, "=", then the values, split at every blank; double quotes are dropped
// and only protect ";" from starting a comment.

// A text value as written: every line break and tab becomes a blank (a line
// holds one key); a text holding ";" is written between double quotes (its own
// double quotes, which no reader could see, left out), so the ";" is read back
// and does not cut the text.
QString KrvText(const QString& value);

// A 64-bit number as written: 15 significant digits, "." as the decimal point
// whatever the locale, no exponent, no trailing zeros, no minus sign on a value
// that rounds to zero ("118.3", "-0.5", "0.00000000000000123").
QString KrvNumber(double value);
// A 32-bit number (altitudes): the same with 7 significant digits.
QString KrvSingle(float value);

// Token 3 and every non-empty token after it, joined by single blanks and
// trimmed: a free text as the reader rebuilds it.
QString JoinedText(const QStringList& tokens, int first = 3);

// A token read as a plain number: "." as the only decimal point, reading
// stopping at the first character that does not belong to a number; 0 when
// there is none.
double PlainNumber(const QString& token);

} // namespace vmk

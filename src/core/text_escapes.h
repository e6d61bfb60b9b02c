#pragma once

#include <QString>

namespace vmk {

// Every blank becomes "_" and every carriage return "~" (the text is changed too).
QString EscapeText(QString& text);
// Every "_" becomes a blank, "(" becomes "{" and ")" becomes "}".
QString UnescapeText(const QString& text);
// Lower-case accented vowels become plain ones; the length stays (the text is changed too).
QString StripAccents(QString& text);
// Trimmed, tabs made blanks, runs of blanks made one (the text is changed too).
QString CollapseBlanks(QString& text);

} // namespace vmk

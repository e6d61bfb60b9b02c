#pragma once

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace vmk {

// Selects the whole text of a box.
void SelectAllText(QLineEdit* box);
// Makes every text box (and number box) of a dialog select its whole text when it gets the focus.
// A dialog calls it once its boxes exist; calling it again also covers boxes added since.
void selectAllTextOnFocus(QWidget* dialog);
// Makes one multi-line box select its whole text when it gets the focus, by
// the keyboard or by a click. Meant for read-only text (a help text to copy):
// the dialog-wide call above leaves multi-line boxes alone, where a click
// must place the cursor for typing.
void selectAllTextOnFocusOf(QPlainTextEdit* box);

} // namespace vmk

#pragma once

class QLineEdit;
class QWidget;

namespace vmk {

// Selects the whole text of a box.
void SelectAllText(QLineEdit* box);
// Makes every text box (and number box) of a dialog select its whole text when it gets the focus.
// A dialog calls it once its boxes exist; calling it again also covers boxes added since.
void selectAllTextOnFocus(QWidget* dialog);

} // namespace vmk

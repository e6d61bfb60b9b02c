#pragma once

#include <QString>

class QWidget;

namespace vmk {

// A dialog's placement in the settings section "Forms\" + form key: "Top",
// "Left", "Height", "Width" in twips (1/1440 inch), as the stored files have it.

// Does nothing for a minimised dialog.
void SaveFormPlacement(const QString& formKey, QWidget* form);
// Top and Left only; a stored place off the available screen falls back to centred.
void RestoreFormPosition(const QString& formKey, QWidget* form);
// Top and Left as above, then Height and Width when stored.
void RestoreFormPlacement(const QString& formKey, QWidget* form);
// Centres a window on the screen.
void CenterForm(QWidget* form);

} // namespace vmk

#pragma once

#include "airport/dialog_controls.h"

#include <QList>
#include <QString>
#include <cstdint>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vmk {

// Building blocks of the preferences pages: controls carrying their names as
// object names (an element of a control array as "optColor(2)"), and the way
// check boxes and option groups show and give their values.

// A browse button ("...") that never becomes the default button.
QPushButton* browseButton(QWidget* parent, const QString& name);
// Options of one group, named name(0), name(1), ...; exclusive among themselves.
QList<QRadioButton*> namedOptions(QWidget* parent, const QString& name,
                                  const QList<QString>& captions);

// Checked when the flag is non-zero; -1 when checked, 0 when not.
void showFlag(QCheckBox* box, int16_t flag);
int16_t checkedFlag(const QCheckBox* box);

// Checks the option at the index; an index outside the group leaves none checked.
void checkOption(const QList<QRadioButton*>& options, int index);
// The index of the first checked option, -1 when none is.
int checkedOption(const QList<QRadioButton*>& options);

// The caption of a button, check box, option, label or frame.
void setCaption(QWidget* control, const QString& caption);

// One control's captions in the two languages of the dialogs.
struct LanguageCaptions {
    QWidget* control;
    QString english;
    QString french;
};
void setLanguageCaptions(const QList<LanguageCaptions>& captions, bool french);

// A label, a text box and a browse button on one line.
QBoxLayout* pathRow(QLabel* label, QLineEdit* box, QPushButton* browse);

} // namespace vmk

#pragma once

#include "airport/editor_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vmk {

class MDLObjectClass;
class MDLObjectCollection;
class SceneryModelClass;

// The borderless bold boxes on yellow the MDL dialogs show their texts in.
QLineEdit* newMdlTextBox(QWidget* parent, const QString& name, const QString& text = QString());

// The editor of one entry of the user's MDL list: description, name and
// source file. OK writes the three boxes into the entry (gOKFlag -1); Cancel,
// Esc and the close box leave it (gOKFlag 0). A red warning shows when the
// source file is not on disk; the entry is taken all the same. Given the list
// the entry belongs to (or is to join), OK refuses an empty name and a name
// another entry of that list already has, with a box, and stays open.
class dlgMDLObject : public EditorDialog {
    Q_OBJECT
public:
    dlgMDLObject(MDLObjectClass& entry, const MDLObjectCollection* list, QWidget* parent = nullptr);

    MDLObjectClass* mMDLObject = nullptr;
    SceneryModelClass* mScenery = nullptr; // not used

    QLineEdit* txtMDLDescription = nullptr;
    QLineEdit* txtMDLName = nullptr;
    QLineEdit* txtMDLSourcefile = nullptr;
    QLabel* Label13 = nullptr; // "Warning - File not found in specified location"
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    bool checkAndStore() override;

private:
    const MDLObjectCollection* mList = nullptr;
    // The name the entry had: it may keep it.
    QString mOwnName;
};

} // namespace vmk

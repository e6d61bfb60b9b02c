#pragma once

#include "airport/editor_dialog.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class MDLObjectClass;
class SceneryModelClass;

// The user's MDL list (gMDLObjects) to pick a model from, add one to, or edit
// one of by double-click; every addition and edit is saved to the list file at
// once, whatever closes the dialog afterwards. OK writes the selected row's
// description, name and source file into the caller's entry (gOKFlag -1);
// Cancel, Esc and the close box leave it (gOKFlag 0), and so does OK on an
// empty list, which has nothing to pick. The row of the caller's model is
// selected and checked whenever the dialog becomes active; a click on a column
// title sorts by it, a second click the other way.
class dlgSelectMDL : public EditorDialog {
    Q_OBJECT
public:
    dlgSelectMDL(SceneryModelClass& scenery, MDLObjectClass& current, QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    MDLObjectClass* mMDLObject = nullptr;

    QLabel* Label1 = nullptr;
    QTreeWidget* lvLibrary = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    bool checkAndStore() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillList();
    // The first row, then the row of the caller's model, selected and checked.
    void selectCurrent();
    void rowChecked(QTreeWidgetItem* row);
    void editSelected();
    void cmdAdd_Click();
};

// Opens the dialog on mdlObject; true when the user chose a model with OK
// (its description, name and source file then written into mdlObject).
bool runMdlSelectDialog(SceneryModelClass& nScenery, MDLObjectClass& mdlObject);

} // namespace vmk

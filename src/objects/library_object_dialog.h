#pragma once

#include "airport/editor_dialog.h"

#include <Qt>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

// The library object selection dialog (dlgSelectObject): the simulator's
// library-object catalogue, one row per entry with its number, name, type,
// location and GUID. The row of gLibrarySelection.GUID comes up selected and
// checked. A row whose GUID is unknown is greyed and cannot be chosen: an
// object without a GUID generates nothing the simulator can find. Its tip and
// a note under the list name the GUID file that would complete it. Typing in
// the find box selects the first row whose name holds the text. OK puts the
// chosen row's name and GUID into gLibrarySelection (gOKFlag -1); Cancel, Esc
// and the close box leave it (gOKFlag 0). A click on a column title sorts by
// that column, a second click the other way round.
class dlgSelectObject : public EditorDialog {
    Q_OBJECT
public:
    explicit dlgSelectObject(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* txtFind = nullptr;
    QTreeWidget* lvLibrary = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    // Under the list while rows are grey: how many, and the GUID file, with
    // its folder, that would make them choosable.
    QLabel* lblNoGUID = nullptr;

    // The row for catalogue entry `number` (from 1); null when there is none.
    QTreeWidgetItem* rowOf(int number) const;

protected:
    bool checkAndStore() override;
    void loadForm() override;

private:
    void fillList();
    void selectCurrentChoice();
    void sortBy(int column);
    void findTyped(const QString& text);
    void rowChecked(QTreeWidgetItem* row, int column);
    void selectionMoved();

    // The row chosen: selected, and one that can be chosen.
    QTreeWidgetItem* mChoice = nullptr;
    int mSortColumn = 0;
    Qt::SortOrder mSortOrder = Qt::AscendingOrder;
};

// Shows the dialog modally; true when a row was chosen (gLibrarySelection
// then holds it).
bool runLibraryObjectPicker(QWidget* parent);

} // namespace vmk

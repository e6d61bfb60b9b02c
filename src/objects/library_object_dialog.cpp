/*
 * Lets the user pick one library object from a sortable, searchable list. The constructor fills
 * the list from gLibraryObjects and selects the row that matches gLibrarySelection. From then on
 * clicks, check marks and typed text all work by moving the list's selection, and selectionMoved
 * turns that into mChoice and the state of the OK button. checkAndStore copies the chosen name and
 * GUID to gLibrarySelection, which is how the result reaches the caller.
 */
#include "objects/library_object_dialog.h"

#include "airport/dialog_controls.h"
#include "core/globals.h"
#include "core/twips.h"
#include "tables/library_objects.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The numbers must match the order of the captions in the constructor and of the texts in
// fillList. Loops run from kNumber or kName up to kGUID, so the values have to stay consecutive.
enum Column { kNumber = 0, kName = 1, kType = 2, kLocation = 3, kGUID = 4 };

const QString kSortAdvice =
    QStringLiteral("Click on Column Title to Re-sort List using that column.  Clicking Column "
                   "again will re-sort in opposite direction.");

// The selectable flag is the one mark of a row with a GUID; fillList sets it. A null row counts as
// not choosable.
bool choosable(const QTreeWidgetItem* row) {
    return row && (row->flags() & Qt::ItemIsSelectable);
}

// The object's number is kept as data on the row, because a sort changes the row's position.
int numberOf(const QTreeWidgetItem* row) {
    return row->data(kNumber, Qt::UserRole).toInt();
}

} // namespace

dlgSelectObject::dlgSelectObject(QWidget* parent)
    : EditorDialog({QStringLiteral("LibraryObjectDialog"),
                    EditorDialog::Placement::PositionAndSize,
                    0,
                    {.ok = -1},
                    {.ok = 0}},
                   parent) {
    setObjectName(QStringLiteral("dlgSelectObject"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setWindowTitle(boxTitle(QStringLiteral(" Library Object Selection Dialog")));
    // Sizes are in twips, 1440 to the inch: at 96 dots per inch, 15 twips make a pixel, and the
    // dialog is about 743 by 606 pixels.
    resize(twipsToPixels(11145, this), twipsToPixels(9090, this));

    Label1 = newLabel(this, QStringLiteral("Label1"), kSortAdvice);
    txtFind = newBox(this, QStringLiteral("txtFind"));
    auto* findLabel = newLabel(this, QStringLiteral("lblFind"), QStringLiteral("&Find:"), txtFind);
    lvLibrary = newReportList(this, QStringLiteral("lvLibrary"),
                              {QStringLiteral("Num"), QStringLiteral("FS Name"),
                               QStringLiteral("Type of Object"), QStringLiteral("Location"),
                               QStringLiteral("GUID")},
                              {600});
    lvLibrary->setRootIsDecorated(false);
    lvLibrary->setSelectionMode(QAbstractItemView::SingleSelection);
    // The number keeps its width; the other four share the rest.
    QHeaderView* header = lvLibrary->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kNumber, QHeaderView::Fixed);
    for (int column = kName; column <= kGUID; ++column)
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    header->setSectionsClickable(true);
    OKButton = newButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    CancelButton = newButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    OKButton->setDefault(true);
    useButtons(OKButton, CancelButton);

    lblNoGUID = newLabel(this, QStringLiteral("lblNoGUID"), QString());
    lblNoGUID->setWordWrap(true);
    // Both calls come before the signals are connected, so filling and checking rows does not run
    // rowChecked or selectionMoved for each change.
    fillList();
    selectCurrentChoice();
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { sortBy(column); });
    connect(txtFind, &QLineEdit::textEdited, this,
            [this](const QString& text) { findTyped(text); });
    connect(lvLibrary, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* row, int column) { rowChecked(row, column); });
    connect(lvLibrary, &QTreeWidget::itemSelectionChanged, this, [this] { selectionMoved(); });
    // A double click on a grey row does nothing; without the test it would confirm the choice made
    // earlier.
    connect(lvLibrary, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        if (choosable(row))
            OK();
    });
    // Called by hand, since the selection was made before the signal was connected: it takes the
    // selected row over as mChoice and sets the OK button.
    selectionMoved();

    auto* find = new QHBoxLayout;
    find->addWidget(findLabel);
    find->addWidget(txtFind, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(find);
    layout->addWidget(lvLibrary, 1);
    layout->addWidget(lblNoGUID);
    layout->addLayout(buttons);
}

// Searches by the stored number, not by position, so it still finds the row after a sort; null
// when no row has the number.
QTreeWidgetItem* dlgSelectObject::rowOf(int number) const {
    for (int i = 0; i < lvLibrary->topLevelItemCount(); ++i)
        if (numberOf(lvLibrary->topLevelItem(i)) == number)
            return lvLibrary->topLevelItem(i);
    return nullptr;
}

// clear() deletes the rows, and with them whatever mChoice points to, so the list has to be filled
// before a choice is made.
void dlgSelectObject::fillList() {
    lvLibrary->clear();
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    const QFileInfo guidFile(libraryObjectGuidFile());
    const QString fileName = guidFile.fileName();
    const QString folder = QDir::toNativeSeparators(guidFile.path());
    int withoutGuid = 0;
    // Objects count from 1, so entry 0 is passed over. The loop stops at the smaller bound: with a
    // count of 3, an array of 4 entries gives rows 1 to 3, and an array of 3 gives rows 1 and 2.
    for (int i = 1; i <= gLibraryObjectCount && i < gLibraryObjects.size(); ++i) {
        const LibraryObjectEntry& entry = gLibraryObjects.at(i);
        auto* row =
            new QTreeWidgetItem(lvLibrary, {QStringLiteral(" ") + QString::number(i), entry.Name,
                                            entry.TypeOfObject, entry.Location, entry.GUID});
        row->setData(kNumber, Qt::UserRole, i);
        if (entry.GUID.isEmpty()) {
            // Shown for reference only; the tip says what would make it choosable.
            ++withoutGuid;
            row->setFlags(Qt::ItemIsEnabled);
            // One arg call with all three texts replaces them in a single pass, so a "%2" inside
            // an object's name is not taken for a place marker.
            const QString tip = QStringLiteral("No GUID is known for %1, so it cannot be chosen. "
                                               "A line \"%1,GUID\" in %2 (in %3) gives it one.")
                                    .arg(entry.Name, fileName, folder);
            for (int column = kNumber; column <= kGUID; ++column) {
                row->setForeground(column, grey);
                row->setToolTip(column, tip);
            }
        } else {
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // The check state has to be set even when unchecked: without one, Qt draws no check
            // box.
            row->setCheckState(kNumber, Qt::Unchecked);
        }
    }
    // The two counts fill %1 and %2 first, and the file and folder names go in last, so a percent
    // sign in a path is not replaced by a later arg.
    lblNoGUID->setText(
        QStringLiteral("%1 of %2 objects are grey: their GUID is unknown, so they cannot be "
                       "chosen. The file %3 in the folder %4, with one \"Name,GUID\" line "
                       "for each, makes them choosable when the program starts.")
            .arg(withoutGuid)
            .arg(lvLibrary->topLevelItemCount())
            .arg(fileName, folder));
    lblNoGUID->setVisible(withoutGuid > 0);
}

// Looks for the GUID alone, compared exactly, and takes the first row that has it. An empty GUID
// skips the search, and the first choosable row is used without a check mark. When no row is
// choosable, nothing becomes current.
void dlgSelectObject::selectCurrentChoice() {
    QTreeWidgetItem* current = nullptr;
    const QString& guid = gLibrarySelection.GUID;
    for (int i = 0; i < lvLibrary->topLevelItemCount() && !guid.isEmpty(); ++i) {
        QTreeWidgetItem* row = lvLibrary->topLevelItem(i);
        if (choosable(row) && row->text(kGUID) == guid) {
            current = row;
            current->setCheckState(kNumber, Qt::Checked);
            break;
        }
    }
    // Else the first row that can be chosen.
    for (int i = 0; i < lvLibrary->topLevelItemCount() && !current; ++i)
        if (choosable(lvLibrary->topLevelItem(i)))
            current = lvLibrary->topLevelItem(i);
    if (!current)
        return;
    lvLibrary->setCurrentItem(current);
    lvLibrary->scrollToItem(current);
}

// Repeats the scroll from selectCurrentChoice, which ran before the layout gave the list its size.
void dlgSelectObject::loadForm() {
    if (QTreeWidgetItem* current = lvLibrary->currentItem())
        lvLibrary->scrollToItem(current);
}

// A click on the column already sorted turns the order round; another column starts ascending.
// Sorting moves the row items without making new ones, so mChoice still points to the same object.
void dlgSelectObject::sortBy(int column) {
    if (column == mSortColumn) {
        mSortOrder = mSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        mSortColumn = column;
        mSortOrder = Qt::AscendingOrder;
    }
    // As text, so the numbers sort " 1", " 10", " 100" ... " 2".
    lvLibrary->sortItems(mSortColumn, mSortOrder);
    lvLibrary->header()->setSortIndicatorShown(true);
    lvLibrary->header()->setSortIndicator(mSortColumn, mSortOrder);
    if (QTreeWidgetItem* current = lvLibrary->currentItem())
        lvLibrary->scrollToItem(current);
}

void dlgSelectObject::findTyped(const QString& text) {
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return;
    // A name that begins with the text comes before one that only holds it;
    // a row that can be chosen before one that cannot.
    QTreeWidgetItem* best = nullptr;
    // Ranks run from 0 to 3, and 4 means nothing found yet. Typing "tow" gives a grey "Tower" 0 +
    // 2 = 2 and a choosable "Water Tower" 1, so the second wins. Equal ranks keep the row that
    // comes first in the present sort order.
    int bestRank = 4;
    for (int i = 0; i < lvLibrary->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvLibrary->topLevelItem(i);
        const QString name = row->text(kName);
        int rank = 0;
        if (name.startsWith(wanted, Qt::CaseInsensitive))
            rank = 0;
        else if (name.contains(wanted, Qt::CaseInsensitive))
            rank = 1;
        else
            continue;
        if (!choosable(row))
            rank += 2;
        if (rank < bestRank) {
            best = row;
            bestRank = rank;
        }
    }
    if (!best)
        return;
    // A grey match is brought into view, but the selection and the choice stay as they were.
    if (choosable(best))
        lvLibrary->setCurrentItem(best);
    lvLibrary->scrollToItem(best);
}

// itemChanged reports changes in the other columns too, hence the column test. The check mark does
// not decide the choice itself: making the row current leads to selectionMoved, which does.
void dlgSelectObject::rowChecked(QTreeWidgetItem* row, int column) {
    // Setting or clearing a check mark makes that row the selected one.
    if (column == kNumber && choosable(row) && lvLibrary->currentItem() != row)
        lvLibrary->setCurrentItem(row);
}

// Putting the selection back on mChoice sends the signal again; that inner call finds a choosable
// row, takes the first branch and ends there.
void dlgSelectObject::selectionMoved() {
    const QList<QTreeWidgetItem*> selected = lvLibrary->selectedItems();
    if (!selected.isEmpty() && choosable(selected.first()))
        mChoice = selected.first();
    else if (mChoice)
        // A click on a row that cannot be chosen keeps the choice made.
        lvLibrary->setCurrentItem(mChoice);
    OKButton->setEnabled(mChoice != nullptr);
}

// Without a choice it returns false and leaves gLibrarySelection untouched. Name and GUID are read
// from the row's texts, so those columns must show the entry's values unaltered.
bool dlgSelectObject::checkAndStore() {
    if (!mChoice)
        return false;
    gLibrarySelection.Name = mChoice->text(kName);
    gLibrarySelection.GUID = mChoice->text(kGUID);
    return true;
}

// The dialog is gone when this returns, so after true the caller reads the picked object from
// gLibrarySelection.
bool runLibraryObjectPicker(QWidget* parent) {
    dlgSelectObject dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vmk

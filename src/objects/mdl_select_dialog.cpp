/*
 * Shows gMDLObjects as a sortable table and copies the picked row into the caller's entry. Rows
 * hold texts and no link to their entries, so the name column is the key: an edit looks its entry
 * up by it, and selectCurrent finds the caller's model by it. Edits and additions run
 * dlgMDLObject, read its answer from gOKFlag, then change and save the list. Because itemChanged
 * is wired to move the selection, code that rewrites rows already in the tree blocks the tree's
 * signals first.
 */
#include "objects/mdl_select_dialog.h"

#include "airport/dialog_controls.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/twips.h"
#include "objects/mdl_object.h"
#include "objects/mdl_object_dialog.h"
#include "platform/user_prompts.h"
#include "tables/mdl_object_list.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("MDLObjectDialog");
const QString kTitle = QStringLiteral(" MDL Object Selection Dialog");
const QString kSortHint = QStringLiteral(
    "Click on Column Title to Re-sort List using that column.  Clicking Column again will "
    "re-sort in opposite direction.");
const QString kEditHint =
    QStringLiteral("Double-Click on an item to Edit the MDL Object Information");
const QString kAddFailed = QStringLiteral("Error Adding New MDL Object to List");
// The collection's own error for a key already taken.
constexpr int kKeyTaken = 457;

// The values are column positions and must follow the headings given to newReportList. The check
// box sits in the first column, and resizeEvent counts on three columns.
enum Column { kDescription = 0, kName = 1, kLocation = 2 };

// Setting a text on a row that is already in the tree raises itemChanged, so such a caller has to
// block signals around this; a row not yet added raises nothing.
void showEntry(QTreeWidgetItem* row, const MDLObjectClass& entry) {
    row->setText(kDescription, entry.description);
    row->setText(kName, entry.name);
    row->setText(kLocation, entry.sourcefile);
}

} // namespace

dlgSelectMDL::dlgSelectMDL(SceneryModelClass& scenery, MDLObjectClass& current, QWidget* parent)
    : EditorDialog({kFormKey, Placement::PositionAndSize, 0, {.ok = kTrue}, {.ok = kFalse}},
                   parent),
      mScenery(&scenery), mMDLObject(&current) {
    setObjectName(QStringLiteral("dlgSelectMDL"));
    setWindowTitle(boxTitle(kTitle));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A twip is 1/1440 inch, so at 96 dots per inch 9435 by 9810 twips come to 629 by 654 pixels.
    resize(twipsToPixels(9435, this), twipsToPixels(9810, this));

    Label1 = newLabel(this, QStringLiteral("Label1"), kSortHint);
    Label1->setWordWrap(true);
    lvLibrary = newReportList(
        this, QStringLiteral("lvLibrary"),
        {QStringLiteral("Description"), QStringLiteral("Name"), QStringLiteral("Location")}, {});
    // Sorting stays on while rows are added or rewritten, so a row's index can change with its
    // text. Hold the row pointer across a change, not the index.
    lvLibrary->setSortingEnabled(true);
    lvLibrary->sortByColumn(kDescription, Qt::AscendingOrder);
    Label2 = newLabel(this, QStringLiteral("Label2"), kEditHint);
    cmdAdd = newButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add New MDL File"));
    OKButton = newButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    CancelButton = newButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    useButtons(OKButton, CancelButton);

    // The signal reports changed texts as well as ticks; the column test passes on just the column
    // that carries the check box.
    connect(lvLibrary, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (column == kDescription)
            rowChecked(row);
    });
    connect(lvLibrary, &QTreeWidget::itemDoubleClicked, this, [this] { editSelected(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lvLibrary, 1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);

    fillList();
}

// Rebuilds the rows from the list. clear() deletes the old items, so no row pointer may be kept
// across this call, and the current row is lost until selectCurrent runs.
void dlgSelectMDL::fillList() {
    const QSignalBlocker quiet(lvLibrary);
    lvLibrary->clear();
    for (const MDLObjectClass& entry : gMDLObjects.entries()) {
        auto* row = new QTreeWidgetItem;
        showEntry(row, entry);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // A check box is drawn once a row has a check state; the checkable flag alone would show
        // none.
        row->setCheckState(kDescription, Qt::Unchecked);
        lvLibrary->addTopLevelItem(row);
    }
}

// Names are compared exactly, capitals included. Without a match the top row in the present sort
// order becomes current but is not ticked; an empty list is left alone.
void dlgSelectMDL::selectCurrent() {
    if (lvLibrary->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* chosen = lvLibrary->topLevelItem(0);
    for (int i = 0; i < lvLibrary->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvLibrary->topLevelItem(i);
        if (row->text(kName) == mMDLObject->name) {
            chosen = row;
            // Blocked so that this tick does not return through rowChecked while the row is still
            // being chosen.
            const QSignalBlocker quiet(lvLibrary);
            row->setCheckState(kDescription, Qt::Checked);
            break;
        }
    }
    lvLibrary->setCurrentItem(chosen);
    lvLibrary->scrollToItem(chosen);
}

// Ticking and unticking both make the row current. Other ticks stay as they are, because OK goes
// by the current row and not by the check marks.
void dlgSelectMDL::rowChecked(QTreeWidgetItem* row) {
    lvLibrary->setCurrentItem(row);
}

void dlgSelectMDL::showEvent(QShowEvent* event) {
    EditorDialog::showEvent(event);
    selectCurrent();
}

void dlgSelectMDL::resizeEvent(QResizeEvent* event) {
    EditorDialog::resizeEvent(event);
    // The viewport width leaves out the frame and the vertical scroll bar, so a width of 600 gives
    // three columns of 200. Widths the user dragged are replaced at the next resize.
    const int width = lvLibrary->viewport()->width();
    for (int column = 0; column < 3; ++column)
        lvLibrary->setColumnWidth(column, cLng(width / 3.0));
}

void dlgSelectMDL::editSelected() {
    QTreeWidgetItem* row = lvLibrary->currentItem();
    MDLObjectClass* entry = row ? gMDLObjects.Item(row->text(kName)) : nullptr;
    if (!entry)
        return;
    // The editor works on a copy, so Cancel leaves the list as it was. Fields it does not show,
    // such as fileoffset and textures, travel in the copy and survive the assignment back.
    MDLObjectClass edited = *entry;
    dlgMDLObject editor(edited, &gMDLObjects, this);
    editor.mScenery = mScenery;
    editor.exec();
    if (gOKFlag != 0) {
        // The list's own entry changes, so it is found under its new name and
        // the objects using the model see the new texts.
        *entry = edited;
        {
            // Without the block a new description would be taken for a tick and sent to
            // rowChecked.
            const QSignalBlocker quiet(lvLibrary);
            showEntry(row, edited);
        }
        SaveMDLObjectList();
    }
    selectCurrent();
}

void dlgSelectMDL::cmdAdd_Click() {
    MDLObjectClass entry;
    dlgMDLObject editor(entry, &gMDLObjects, this);
    editor.mScenery = mScenery;
    editor.exec();
    if (gOKFlag != 0) {
        // The editor has tested the name against this same list, so a refusal here is a second
        // barrier. In that case nothing is saved and the rows stay as they are.
        if (gMDLObjects.Add(entry)) {
            SaveMDLObjectList();
            fillList();
        } else {
            // The box shows the failure text, then on a new line the number 457 and the reason
            // mdlNameProblem gives.
            msgBox(kAddFailed + QStringLiteral("\r\n") + QString::number(kKeyTaken) +
                       QStringLiteral(" ") + mdlNameProblem(entry.name, gMDLObjects),
                   BoxButtons::OK, BoxIcon::Information, errorTitle());
        }
    }
    selectCurrent();
}

bool dlgSelectMDL::checkAndStore() {
    QTreeWidgetItem* row = lvLibrary->currentItem();
    if (!row) {
        // Nothing to pick: the caller's entry stays as it was.
        closeWith({.ok = kFalse}, QDialog::Rejected);
        return false;
    }
    // The three texts come from the row, not from the list's entry, so the caller's fileoffset,
    // MDLinBGLFlag and textures keep their old values.
    mMDLObject->description = row->text(kDescription);
    mMDLObject->name = row->text(kName);
    mMDLObject->sourcefile = row->text(kLocation);
    return true;
}

// The editors opened from within set the same gOKFlag, but closing this dialog sets it last. It
// must be read before another dialog runs.
bool runMdlSelectDialog(SceneryModelClass& nScenery, MDLObjectClass& mdlObject) {
    dlgSelectMDL dialog(nScenery, mdlObject);
    dialog.exec();
    return gOKFlag == kTrue;
}

} // namespace vmk

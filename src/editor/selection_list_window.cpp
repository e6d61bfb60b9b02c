/*
 * Shows the objects of one kind in a modal list and hands the user's choice back to the owner
 * window. FillList builds the rows from gSelectionType and the owner's objects, storing each
 * object's key in its row; SelectFromList uses that key to find the object again, select it and
 * move the view. The answer travels through the globals gRedrawFlag and gOKFlag, which finish or
 * closeEvent sets on the way out. gSelectionType must hold the kind before the constructor runs,
 * because the constructor already fills the list.
 */
#include "editor/selection_list_window.h"

#include "core/blank_object.h"
#include "core/busy_pointer.h"
#include "core/desktop.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/selection_list_kinds.h"
#include "core/twips.h"
#include "editor/editor_globals.h"
#include "editor/help_topics.h"
#include "editor/scenery_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("SelObForm");
constexpr int kHelpContext = 350;
// Item data role for the object's key, kept apart from the visible text; roles from Qt::UserRole
// up are free for the program.
constexpr int kRowKeyRole = Qt::UserRole + 1;

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

frmSelOb::frmSelOb(frmScenery* owner, QWidget* parent) : QDialog(parent), frmOwner(owner) {
    setObjectName(QStringLiteral("frmSelOb"));
    setModal(true);
    setWindowTitle(kSelectionCaption);
    buildControls();
    resize(twipsToPixels(9000, this), twipsToPixels(5000, this));
    FillList();
}

void frmSelOb::buildControls() {
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setAllColumnsShowFocus(true);
    Command4 = makeButton(this, "Command4");
    Command3 = makeButton(this, "Command3");
    Command1 = makeButton(this, "Command1");
    Command2 = makeButton(this, "Command2");
    // Enter presses Edit Object. The other buttons give up auto-default, or the one with the focus
    // would take Enter instead.
    Command4->setDefault(true);
    for (QPushButton* button : {Command3, Command1, Command2})
        button->setAutoDefault(false);
    connect(Command4, &QPushButton::clicked, this, &frmSelOb::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSelOb::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &frmSelOb::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSelOb::Command2_Click);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Command4_Click(); });
}

void frmSelOb::FillList() {
    BusyPointer busy;
    const QString keyword = gSelectionType;
    setWindowTitle(selectionListCaption(keyword));
    const bool french = gDesktop.language == 1;
    Command4->setText(french ? QStringLiteral("Edition") : QStringLiteral("&Edit Object"));
    Command3->setText(french ? QStringLiteral("&Sélection") : QStringLiteral("&Select"));
    Command1->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2->setText(french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));

    ListView1->clear();
    const QStringList columns = selectionListColumns(keyword);
    ListView1->setColumnCount(columns.size());
    ListView1->setHeaderLabels(columns);
    ListView1->setColumnWidth(0, twipsToPixels(500, this));
    if (!frmOwner || !frmOwner->mScenery)
        return;
    for (const SelectionRow& row : selectionListRows(keyword, frmOwner->mScenery->objects)) {
        auto* item = new QTreeWidgetItem(ListView1);
        item->setText(0, row.number);
        // Column 0 holds the number, so cell i goes one column to the right: cells 0 and 1 land in
        // columns 1 and 2.
        for (int i = 0; i < row.cells.size(); ++i)
            item->setText(i + 1, row.cells.at(i));
        item->setData(0, kRowKeyRole, row.key);
    }
}

// The chosen row's object becomes the owner's selection, and the view is
// centred on it (on 0, 0 when the row's key names no object).
void frmSelOb::SelectFromList() {
    QTreeWidgetItem* row = ListView1->currentItem();
    // A row can be current without being selected, and then counts as no choice: neither the
    // selection nor the view changes.
    if (!row || !row->isSelected() || !frmOwner)
        return;
    frmOwner->SelectNothing();
    SceneryObject* object = frmOwner->mScenery->objects.Item(row->data(0, kRowKeyRole).toString());
    if (object)
        frmOwner->SelectObject(*object);
    WindowClass& view = frmOwner->mWindow;
    const double X = object ? object->posX() : 0;
    const double Y = object ? object->posY() : 0;
    // A zero zoom would divide by zero; the selection made above stays, only the view is left
    // where it was.
    if (view.ZoomMPerPixel == 0)
        return;
    // Map units become pixels here, with Y running the other way: with an origin of 300, 200 and a
    // zoom of 10, an object at 1000, 500 gives xloc 200 and yloc 250.
    view.xloc = cLng(view.OriginX - X / view.ZoomMPerPixel);
    view.yloc = cLng(view.OriginY + Y / view.ZoomMPerPixel);
}

// Common exit of Edit Object, Select and Cancel. gRedrawFlag is set even for Cancel, and the
// dialog result follows okFlag, so Select ends as Rejected just as Cancel does.
void frmSelOb::finish(int16_t okFlag) {
    gRedrawFlag = -1;
    gOKFlag = okFlag;
    SaveFormPlacement(kFormKey, this);
    done(okFlag ? QDialog::Accepted : QDialog::Rejected);
}

void frmSelOb::Command4_Click() {
    SelectFromList();
    finish(-1);
}

void frmSelOb::Command3_Click() {
    SelectFromList();
    finish(0);
}

void frmSelOb::Command1_Click() {
    finish(0);
}

void frmSelOb::Command2_Click() {
    showHelpTopic(kHelpContext);
}

void frmSelOb::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        RestoreFormPlacement(kFormKey, this);
    QDialog::showEvent(event);
}

// The close box closes as Cancel does, so the caller never acts on stale flags.
void frmSelOb::closeEvent(QCloseEvent* event) {
    gRedrawFlag = -1;
    gOKFlag = 0;
    SaveFormPlacement(kFormKey, this);
    event->accept();
    QDialog::closeEvent(event);
}

void frmSelOb::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        Command2_Click();
        return;
    }
    // Escape is caught here because QDialog would only reject, leaving gOKFlag and gRedrawFlag at
    // their earlier values.
    if (event->key() == Qt::Key_Escape) {
        Command1_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSelOb::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
}

// Places everything from the bottom edge: the list ends 700 twips above it, and the buttons start
// 500 above it and are 375 high, which leaves gaps of 200 and 125 twips. The clamps at zero keep a
// very small window from giving negative sizes.
void frmSelOb::layOut() {
    const int margin = twipsToPixels(120, this);
    const int buttonTop = std::max(0, height() - twipsToPixels(500, this));
    ListView1->setGeometry(margin, margin, std::max(0, width() - 2 * margin),
                           std::max(0, height() - margin - twipsToPixels(700, this)));
    const int buttonWidth = twipsToPixels(1300, this);
    const int buttonHeight = twipsToPixels(375, this);
    int left = margin;
    for (QPushButton* button : {Command4, Command3, Command1, Command2}) {
        button->setGeometry(left, buttonTop, buttonWidth, buttonHeight);
        left += buttonWidth + margin;
    }
}

} // namespace vmk

/*
 * Runs a modal dialog that edits the map X/Y of one or two points held in globals. The constructor
 * builds the controls and copies the globals into the labels, so gEditPoint, gEditPoint2 and
 * gDialogParam must be set before the dialog is constructed. OK parses the boxes into temporary
 * values and writes them to the globals only once all have passed. OK and Cancel both end in done,
 * which saves the window's placement, with gOKFlag already set for the caller.
 */
#include "editor/edit_point_dialog.h"

#include "airport/dialog_controls.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/typed_number.h"
#include "editor/editor_globals.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <optional>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("EditPointForm");
// Shapes only the old-value labels; a box left blank keeps the full stored double, not the text
// shown here.
const QString kOldPattern = QStringLiteral("#0.0");

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(90);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(90);
    return edit;
}

QString notANumberText(const QString& text) {
    return QStringLiteral("The new coordinate \"") + text +
           QStringLiteral("\" is not a number.\r\nType the coordinate in metres, with \".\" or "
                          "\",\" as decimal separator, or leave the box empty to keep the old "
                          "value.");
}

} // namespace

frmEditPoint::frmEditPoint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmEditPoint"));
    setWindowTitle(QStringLiteral("Edit Poly/Route Point"));
    setModal(true);
    // The controls must exist first: loadForm writes to the labels and shows or hides widgets
    // through the pointers set here.
    buildControls();
    selectAllTextOnFocus(this);
    loadForm();
}

void frmEditPoint::buildControls() {
    lblOldX = makeLabel(this, "lblOldX");
    lblOldY = makeLabel(this, "lblOldY");
    lblOldX2 = makeLabel(this, "lblOldX2");
    lblOldY2 = makeLabel(this, "lblOldY2");
    txtNewX = makeEdit(this, "txtNewX");
    txtNewY = makeEdit(this, "txtNewY");
    txtNewX2 = makeEdit(this, "txtNewX2");
    txtNewY2 = makeEdit(this, "txtNewY2");

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // A focused auto-default button takes over Enter in a dialog. With that off, Enter cancels
    // even while OK has the focus; a click or the space bar still presses OK.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Cancel is the default button too: Enter, like Esc, leaves the points alone.
    Command2->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("OLD"), this), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("NEW"), this), 0, 2, Qt::AlignHCenter);
    mOldCaption2 = new QLabel(QStringLiteral("OLD"), this);
    grid->addWidget(mOldCaption2, 0, 3, Qt::AlignHCenter);
    mNewCaption2 = new QLabel(QStringLiteral("NEW"), this);
    grid->addWidget(mNewCaption2, 0, 4, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("X Coordinate (m):"), this), 1, 0);
    grid->addWidget(lblOldX, 1, 1);
    grid->addWidget(txtNewX, 1, 2);
    grid->addWidget(lblOldX2, 1, 3);
    grid->addWidget(txtNewX2, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Y Coordinate (m):"), this), 2, 0);
    grid->addWidget(lblOldY, 2, 1);
    grid->addWidget(txtNewY, 2, 2);
    grid->addWidget(lblOldY2, 2, 3);
    grid->addWidget(txtNewY2, 2, 4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The window follows the layout's size hint, so it is narrower when the second point's columns
    // are hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &frmEditPoint::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmEditPoint::Command2_Click);
}

void frmEditPoint::loadForm() {
    lblOldX->setText(FormatDecimal(gEditPoint.posX, kOldPattern));
    lblOldY->setText(FormatDecimal(gEditPoint.posY, kOldPattern));
    lblOldX2->setText(FormatDecimal(gEditPoint2.posX, kOldPattern));
    lblOldY2->setText(FormatDecimal(gEditPoint2.posY, kOldPattern));
    // Any value but 1 shows both points. Hiding the second point's boxes also takes them out of
    // OK, which skips hidden boxes.
    const bool twoPoints = gDialogParam != 1;
    for (QWidget* second : std::array<QWidget*, 6>{lblOldX2, lblOldY2, txtNewX2, txtNewY2,
                                                   mOldCaption2, mNewCaption2})
        second->setVisible(twoPoints);
    // The map window may have left a busy pointer while it picked the point.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmEditPoint::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // placing the window again then would undo a move made since opening.
    if (!event->spontaneous())
        RestoreFormPlacement(kFormKey, this);
    QDialog::showEvent(event);
}

void frmEditPoint::Command1_Click() {
    struct Entry {
        QLineEdit* box;
        double* coordinate;
        const char* field;
    };
    std::array<Entry, 4> entries{Entry{txtNewX, &gEditPoint.posX, "X Coordinate"},
                                 Entry{txtNewY, &gEditPoint.posY, "Y Coordinate"},
                                 Entry{txtNewX2, &gEditPoint2.posX, "Second X Coordinate"},
                                 Entry{txtNewY2, &gEditPoint2.posY, "Second Y Coordinate"}};
    // An empty optional means leave the coordinate alone. With a new X of 250 and a blank Y,
    // values[0] holds 250 and values[1] stays empty, so posX changes and posY keeps its old value.
    std::array<std::optional<double>, 4> values;
    // Every box is checked before anything is stored, so a bad one changes nothing.
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString text = entries[i].box->text();
        // isHidden reports an explicit hide, as loadForm does for a single point; isVisible would
        // also be false for every box while the dialog itself is off screen.
        if (text.trimmed().isEmpty() || entries[i].box->isHidden())
            continue;
        values[i] = typedNumber(text);
        if (!values[i]) {
            msgBox(notANumberText(text.trimmed()), BoxButtons::OK, BoxIcon::Exclamation,
                   boxTitle());
            entries[i].box->setFocus();
            entries[i].box->selectAll();
            return;
        }
        // A point off the map would be drawn nowhere and written as no
        // file can read it back.
        if (refuseNumberOutside(entries[i].box, QLatin1String(entries[i].field), kMapOffsetRange))
            return;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        if (values[i])
            *entries[i].coordinate = *values[i];
    gOKFlag = kTrue;
    QDialog::accept();
}

void frmEditPoint::Command2_Click() {
    reject();
}

// QDialog sends Esc and the close box here too, so leaving without OK clears the flag and no value
// from an earlier opening survives.
void frmEditPoint::reject() {
    gOKFlag = kFalse;
    QDialog::reject();
}

// QDialog's accept and reject both call done, so one save covers OK and Cancel; it runs before the
// base call hides the window.
void frmEditPoint::done(int result) {
    SaveFormPlacement(kFormKey, this);
    QDialog::done(result);
}

void showEditPoint() {
    frmEditPoint dialog;
    dialog.exec();
}

} // namespace vmk

/*
 * Asks for a shift in X and Y and an angle, and applies them to the whole document at once.
 * Nothing is read while the user types: cmdExecute_Click takes the text of the three boxes, turns
 * it into one move and passes that to shiftRotateScenery. The result reaches the caller through
 * the document itself and gRedrawFlag. The window's place is restored on show and saved on hide.
 */
#include "editor/shift_rotate_dialog.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "core/shift_rotate.h"
#include "platform/text_box_selection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("ShiftRotateForm");

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

frmShiftRotate::frmShiftRotate(SceneryModelClass* scenery, QWidget* parent)
    : QDialog(parent), mScenery(scenery) {
    setObjectName(QStringLiteral("frmShiftRotate"));
    setWindowTitle(QStringLiteral("Scenery Global Shift and Rotate"));
    setModal(true);
    buildControls();
}

void frmShiftRotate::buildControls() {
    // The grid has no parent yet; it joins the dialog when addLayout puts it into the outer layout
    // below. The labels, boxes and buttons are children of the dialog from the start, so Qt
    // deletes them with it.
    auto* grid = new QGridLayout;
    txtXShift = makeEdit(this, "txtXShift", QStringLiteral(" "));
    txtYShift = makeEdit(this, "txtYShift", QString());
    txtRotate = makeEdit(this, "txtRotate", QStringLiteral(" "));
    grid->addWidget(makeLabel(this, "Label1", QStringLiteral("Shift Scenery:")), 0, 0);
    grid->addWidget(txtXShift, 0, 1);
    grid->addWidget(makeLabel(this, "Label2", QStringLiteral("meters X")), 0, 2);
    grid->addWidget(txtYShift, 1, 1);
    grid->addWidget(makeLabel(this, "Label3", QStringLiteral("meters Y")), 1, 2);
    grid->addWidget(makeLabel(this, "Label4", QStringLiteral("Rotate:")), 2, 0);
    grid->addWidget(txtRotate, 2, 1);
    grid->addWidget(makeLabel(this, "Label5", QStringLiteral("+/- degrees around 0,0")), 2, 2);

    QLabel* note = makeLabel(
        this, "Label6",
        QStringLiteral("Note:  polygon and road coordinates must be in whole numbers for SCASM.  "
                       "You can enter a shift in decimal meters, however slight alignment "
                       "changes with other objects may occur."));
    note->setWordWrap(true);

    cmdExecute = new QPushButton(QStringLiteral("Execute"), this);
    cmdExecute->setObjectName(QStringLiteral("cmdExecute"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter in a box does not execute: only the button moves the scenery.
    cmdExecute->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdExecute, &QPushButton::clicked, this, &frmShiftRotate::cmdExecute_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmShiftRotate::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExecute);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // Runs last, when the three boxes are already children of the dialog.
    selectAllTextOnFocus(this);
}

void frmShiftRotate::cmdExecute_Click() {
    // Without a document nothing moves, yet the redraw flag is set and the dialog still closes as
    // accepted.
    if (mScenery)
        shiftRotateScenery(*mScenery, readShiftRotateMove(txtXShift->text(), txtYShift->text(),
                                                          txtRotate->text()));
    gRedrawFlag = -1;
    accept();
}

// Leaves gRedrawFlag as it was; Escape reaches the same reject through QDialog.
void frmShiftRotate::cmdCancel_Click() {
    reject();
}

void frmShiftRotate::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        RestoreFormPosition(kFormKey, this);
    QDialog::showEvent(event);
}

// Execute, Cancel and the close box all end by hiding the dialog, so saving here covers each way
// out. Spontaneous hides, such as minimising, are passed over.
void frmShiftRotate::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        SaveFormPlacement(kFormKey, this);
    QDialog::hideEvent(event);
}

} // namespace vmk

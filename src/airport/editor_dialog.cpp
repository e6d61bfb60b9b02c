/*
 * Carries a modal editor from its first show to its close. OK runs the numeric check, then the
 * dialog's own checkAndStore, and closes only when both pass; Cancel closes without either. Both
 * leave through closeWith, which sets the global result flags before done saves the placement and
 * ends the dialog.
 */
#include "airport/editor_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "core/form_placement.h"
#include "core/globals.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShowEvent>

namespace vmk {

namespace {

// A flag left unset keeps its global as it was: {.ok = 0} writes gOKFlag alone.
void setFlags(const EditorDialog::Flags& flags) {
    if (flags.ok)
        gOKFlag = *flags.ok;
    if (flags.cancel)
        gCancelFlag = *flags.cancel;
    if (flags.redraw)
        gRedrawFlag = *flags.redraw;
}

} // namespace

EditorDialog::EditorDialog(const Setup& setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      mSetup(setup) {
    setModal(true);
}

void EditorDialog::OK() {
    if (!numericBoxesHoldNumbers(this)) {
        numberRefused();
        return;
    }
    if (!checkAndStore())
        return;
    closeWith(mSetup.afterOK, QDialog::Accepted);
}

void EditorDialog::Cancel() {
    closeWith(mSetup.afterCancel, QDialog::Rejected);
}

void EditorDialog::useButtons(QAbstractButton* ok, QAbstractButton* cancel, QAbstractButton* help) {
    connect(ok, &QAbstractButton::clicked, this, &EditorDialog::OK);
    connect(cancel, &QAbstractButton::clicked, this, &EditorDialog::Cancel);
    if (help)
        connect(help, &QAbstractButton::clicked, this,
                [this] { showHelpContext(mSetup.helpContext); });
}

void EditorDialog::closeWith(const Flags& flags, int result) {
    // The flags come first so that code reacting to the close already sees the result.
    setFlags(flags);
    done(result);
}

// QDialog sends Esc and the close box here; the virtual Cancel lets a dialog's override run. An
// override that called reject would recurse.
void EditorDialog::reject() {
    Cancel();
}

void EditorDialog::done(int result) {
    if (mSetup.placement != Placement::None)
        SaveFormPlacement(mSetup.formKey, this);
    QDialog::done(result);
}

void EditorDialog::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as a restore after minimizing; loading
    // again then could overwrite what the user typed.
    if (!event->spontaneous() && !mShown) {
        mShown = true;
        loadForm();
        if (mSetup.placement == Placement::PositionAndSize)
            RestoreFormPlacement(mSetup.formKey, this);
        else if (mSetup.placement == Placement::Position)
            RestoreFormPosition(mSetup.formKey, this);
    }
    QDialog::showEvent(event);
}

void EditorDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && mSetup.helpContext > 0) {
        showHelpContext(mSetup.helpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vmk

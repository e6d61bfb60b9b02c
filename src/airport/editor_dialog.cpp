#include "airport/editor_dialog.h"

#include "airport/editor_hooks.h"
#include "core/form_placement.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace vmk {

EditorDialog::EditorDialog(const QString& formKey, int32_t helpContext, bool withSize,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      mFormKey(formKey), mHelpContext(helpContext), mWithSize(withSize) {
    setModal(true);
}

void EditorDialog::reject() {
    Cancel();
}

void EditorDialog::done(int result) {
    SaveFormPlacement(mFormKey, this);
    QDialog::done(result);
}

void EditorDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !mPlaced) {
        mPlaced = true;
        if (mWithSize)
            RestoreFormPlacement(mFormKey, this);
        else
            RestoreFormPosition(mFormKey, this);
    }
    QDialog::showEvent(event);
}

void EditorDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && mHelpContext > 0) {
        ShowHelpContext(mHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vmk

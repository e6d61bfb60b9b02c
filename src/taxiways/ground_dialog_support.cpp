/*
 * Guards the boxes of a ground editor that must hold a number: an unchanged box passes even when
 * empty, and text of spaces alone counts as emptied.
 */
#include "taxiways/ground_dialog_support.h"

#include "airport/dialog_controls.h"
#include "core/globals.h"
#include "platform/user_prompts.h"

#include <QLineEdit>

namespace vmk {

bool boxNotEmpty(QLineEdit* box, const QString& field) {
    if (Unchanged(box) || !box->text().trimmed().isEmpty())
        return true;
    msgBox(numericRefusal(field), BoxButtons::OK, BoxIcon::Critical, errorTitle());
    box->setFocus();
    box->selectAll();
    return false;
}

} // namespace vmk

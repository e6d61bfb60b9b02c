#include "taxiways/ground_dialog_support.h"

#include "airport/dialog_controls.h"
#include "core/globals.h"
#include "platform/user_prompts.h"

#include <QLineEdit>

namespace vmk {

bool boxHoldsNumber(QLineEdit* box, const QString& field, bool emptyIsZero) {
    if (Unchanged(box) || (emptyIsZero && box->text().trimmed().isEmpty()) || strictNumberFrom(box))
        return true;
    msgBox(field + QStringLiteral(" must be numeric."), BoxButtons::OK, BoxIcon::Critical,
           errorTitle());
    box->setFocus();
    box->selectAll();
    return false;
}

} // namespace vmk

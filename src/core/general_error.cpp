/*
 * Puts number, description and source on lines of their own in one critical box with an OK button;
 * the texts appear as passed.
 */
#include "core/general_error.h"

#include "core/globals.h"
#include "platform/user_prompts.h"

namespace vmk {

void ShowGeneralError(long number, const QString& description, const QString& source) {
    msgBox(QStringLiteral("General error : \r\n  Number = ") + QString::number(number) +
               QStringLiteral("\r\n  Description = ") + description +
               QStringLiteral("\r\n  Source = ") + source,
           BoxButtons::OK, BoxIcon::Critical, errorTitle());
}

} // namespace vmk

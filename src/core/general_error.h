#pragma once

#include <QString>

namespace vmk {

// The general error box (critical-stop icon, the program's error title).
void ShowGeneralError(long number, const QString& description, const QString& source);

} // namespace vmk

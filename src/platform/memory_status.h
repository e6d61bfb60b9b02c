#pragma once

#include <QString>

namespace vmk {

// The share of physical memory in use, 0..100 percent, as the system reports
// it; -1 when it cannot be read.
int memoryLoadPercent();
// The same, worked out from the text of /proc/meminfo; -1 when the text does
// not give the total and the available memory.
int memoryLoadFromMeminfo(const QString& meminfo);

} // namespace vmk

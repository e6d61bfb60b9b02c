#pragma once

#include <QString>

class QFileDevice;

namespace vmk {

// Why the write, flush or commit of the file that just failed failed, in the
// system's words ("No space left on device", "File too large"). The file
// device keeps only "Unknown error" for a write the system cut short, so the
// system's error number comes first: the caller sets errno to 0 before the
// step and asks right after it.
QString writeFailureReason(const QFileDevice& file);

} // namespace vmk

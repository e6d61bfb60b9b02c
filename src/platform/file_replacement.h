#pragma once

#include <QString>

namespace vmk {

// Puts the whole file `replacement` in the place of `target` in one step:
// `target` names the old file or the new one at every moment, never a part
// of either. Nothing is forced to disk on the way (some file systems flush a
// file renamed over another at once, which costs more than writing it did):
// meant for output that can be written again, not for the user's own work.
// True when done; otherwise errno tells why and both files are as they were.
bool replaceFile(const QString& replacement, const QString& target);

} // namespace vmk

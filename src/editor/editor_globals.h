#pragma once

#include <QString>

namespace vmk {

// Start folder and file pattern handed to the browse dialog, and its answer:
// the chosen folder (ending with a separator) and the chosen file's full path,
// both empty after Cancel.
extern QString gBrowsePath;
extern QString gBrowseFilter;

// "load" while the project loader shows the progress window; the window picks
// its step caption by it.
extern QString gProgressMode;

} // namespace vmk

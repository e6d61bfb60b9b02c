#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

// Start folder and file pattern handed to the browse dialog, and its answer:
// the chosen folder (ending with a separator) and the chosen file's full path,
// both empty after Cancel.
extern QString gBrowsePath;
extern QString gBrowseFilter;

// A small value handed to a dialog before it opens: the page of the
// preferences (1 display, 2 folders and tools, 3 simulator configurations,
// 4 colours), the number of points the point editor shows, the land/water
// capture spacing.
extern int16_t gDialogParam;

// "load" while the project loader shows the progress window; the window picks
// its step caption by it.
extern QString gProgressMode;

} // namespace vmk

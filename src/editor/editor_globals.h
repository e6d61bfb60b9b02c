#pragma once

#include <QString>

namespace vmk {

class SceneryObject;

// Start folder and file pattern handed to the browse dialog, and its answer:
// the chosen folder (ending with a separator) and the chosen file's full path,
// both empty after Cancel.
extern QString gBrowsePath;
extern QString gBrowseFilter;

// "load" while the project loader shows the progress window; the window picks
// its step caption by it.
extern QString gProgressMode;

// The background map drawn last by the latest redraw of a map window; null
// when none was drawn. It does not own the map: the redraw sets it afresh, and
// whoever acts on it first checks that the document still holds it (the
// keyboard map moves, MoveLastDrawnMap in editor/map_bitmap.h).
extern SceneryObject* gLastDrawnMap;

} // namespace vmk

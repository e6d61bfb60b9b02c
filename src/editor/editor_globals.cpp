#include "editor/editor_globals.h"

namespace vmk {

QString gBrowsePath;
QString gBrowseFilter;
QString gProgressMode;
SceneryObject* gLastDrawnMap = nullptr;

} // namespace vmk

#include "editor/editor_globals.h"

namespace vmk {

QString gBrowsePath;
QString gBrowseFilter;
QString gProgressMode;
int16_t gDialogParam = 0;

} // namespace vmk

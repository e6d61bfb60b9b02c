#include "editor/editor_globals.h"

namespace vmk {

QString gBrowsePath;
QString gBrowseFilter;
QString gProgressMode;
int16_t gDialogParam = 0;
int16_t gPositionMode = 0;
CoordinateClass gCoordinate;
VertexStruct gEditPoint;
VertexStruct gEditPoint2;
LatLonClass gAircraftLat;
LatLonClass gAircraftLon;

} // namespace vmk

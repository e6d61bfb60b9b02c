/*
 * Defines the values the editor's windows share through globals; the strings start empty and the
 * plain numbers at 0.
 */
#include "editor/editor_globals.h"

#include "map/last_drawn_map.h"

namespace vmk {

QString gProgressMode;
QString gSelectionType;
int16_t gPositionMode = 0;
CoordinateClass gCoordinate;
VertexStruct gEditPoint;
VertexStruct gEditPoint2;

LatLonClass gAircraftLat;
LatLonClass gAircraftLon;
double gAircraftHeading = 0;
double gAircraftX = 0;
double gAircraftY = 0;
double gAircraftDrawnHeading = 0;

} // namespace vmk

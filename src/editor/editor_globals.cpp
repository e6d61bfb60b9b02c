#include "editor/editor_globals.h"

#include "core/blank_object.h"

namespace vmk {

QString gProgressMode;
QString gSelectionType;
int16_t gDialogParam = 0;
int16_t gPositionMode = 0;
CoordinateClass gCoordinate;
VertexStruct gEditPoint;
VertexStruct gEditPoint2;

namespace {
BlankClass gNoMap;
} // namespace

SceneryObject* gLastDrawnMap = &gNoMap;

void ResetLastDrawnMap() {
    gLastDrawnMap = &gNoMap;
}

LatLonClass gAircraftLat;
LatLonClass gAircraftLon;
double gAircraftHeading = 0;
double gAircraftX = 0;
double gAircraftY = 0;
double gAircraftDrawnHeading = 0;

NewPointsStruct gNewPoints;

} // namespace vmk

#include "editor/editor_globals.h"

#include "core/blank_object.h"

namespace vmk {

QString gBrowsePath;
QString gBrowseFilter;
QString gProgressMode;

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

} // namespace vmk

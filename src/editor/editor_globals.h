#pragma once

#include "core/coordinate_types.h"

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

// The background map drawn last by the latest redraw of a map window (the
// keyboard map moves act on it); the null object when none was drawn. Never null.
extern SceneryObject* gLastDrawnMap;
// gLastDrawnMap becomes the null object.
void ResetLastDrawnMap();

// The live aircraft: its latitude, longitude and true heading (degrees) as the
// simulator last gave them, and the map metres and heading of the symbol now
// drawn on the active map (both metres 0 when no symbol is drawn).
extern LatLonClass gAircraftLat;
extern LatLonClass gAircraftLon;
extern double gAircraftHeading;
extern double gAircraftX;
extern double gAircraftY;
extern double gAircraftDrawnHeading;

} // namespace vmk

#pragma once

#include "core/coordinate_types.h"
#include "core/globals.h"
#include "map/last_drawn_map.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace vmk {

class SceneryObject;

// The kind word the map window's Sections commands hand to the object tree
// (the tree opens at that kind) or to the selection list (the kind it lists).
extern QString gSelectionType;

// "load" while the project loader shows the progress window; the window picks
// its step caption by it.
extern QString gProgressMode;

// The live aircraft: its latitude, longitude and true heading (degrees) as the
// simulator last gave them, and the map metres and heading of the symbol now
// drawn on the active map (both metres 0 when no symbol is drawn).
extern LatLonClass gAircraftLat;
extern LatLonClass gAircraftLon;
extern double gAircraftHeading;
extern double gAircraftX;
extern double gAircraftY;
extern double gAircraftDrawnHeading;

// Values handed to the positioner and the point editor; their openers set them
// before every opening and read them back after OK.
// Which part of gCoordinate the positioner's opener filled: 1 map X/Y, 2 latitude/longitude.
extern int16_t gPositionMode;
// The position the positioner edits, in every form.
extern CoordinateClass gCoordinate;
// The first and second point of the point editor (posX and posY are edited).
extern VertexStruct gEditPoint;
extern VertexStruct gEditPoint2;

} // namespace vmk

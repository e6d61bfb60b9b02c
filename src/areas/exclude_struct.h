#pragma once

#include "areas/vertex_area_struct.h"
#include "core/coordinate_types.h"

namespace vmk {

// The record of an exclusion area: a rectangle of four corners (vertex 1
// north-west, 2 north-east, 3 south-east, 4 south-west) and the latitude and
// longitude bounds derived from them, inside which the simulator leaves out
// its own objects of the ticked categories. A category flag is set when it is
// not 0 (the editor stores 1, the XML import -1).
struct ExcludeStruct : VertexAreaStruct {
    int16_t ExclAll = 1;
    int16_t ExclBeacons = 1;
    int16_t ExclEffects = 1;
    int16_t ExclBldgs = 1;
    int16_t ExclLibrary = 1;
    int16_t ExclTaxiSigns = 1;
    int16_t ExclTrigger = 1;
    int16_t ExclWindsock = 1;
    LatLonClass latitudeMinimum;
    LatLonClass latitudeMaximum;
    LatLonClass longitudeMinimum;
    LatLonClass longitudeMaximum;
};

// An exclusion area has exactly four corners.
constexpr int32_t kExcludeCorners = 4;

// The eight category flags in the order of the project record and the XML
// element, each with its project key and XML attribute.
struct ExcludeCategory {
    int16_t ExcludeStruct::*flag;
    const char* key;
    const char* attribute;
};
extern const ExcludeCategory kExcludeCategories[8];

// The bounds from the corners (north from vertex 1, south from 3, east from 2,
// west from 4), each pair ordered so that its minimum is not above its maximum.
void boundsFromCorners(ExcludeStruct& area);

// The exclusion edit record.
extern ExcludeStruct gExcludeStruct;

} // namespace vmk

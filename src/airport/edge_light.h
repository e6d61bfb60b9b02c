#pragma once

#include "core/coordinate_types.h"

namespace vmk {

// One edge light of an airport or an apron.
struct EdgeLightClass {
    LatLonClass latitude;
    LatLonClass longitude;
    double posX = 0; // map metres
    double posY = 0;
    UTMCoordClass utm;
};

} // namespace vmk

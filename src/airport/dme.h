#pragma once

#include "core/coordinate_types.h"

namespace vmk {

// The DME of an ILS or a VOR.
struct DMEClass {
    LatLonClass latitude;
    LatLonClass longitude;
    AltitudeClass altitude;
    AirportDistanceClass range;
};

} // namespace vmk

#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

class SimLink;

// The aircraft's values as the simulator gives them, in degrees and metres.
// Latitude and longitude come as a whole part and a fraction of 2^32, the
// fraction taken signed and added or taken away by the whole part's sign.
double aircraftLatitude(int32_t whole, int32_t fraction);
double aircraftLongitude(int32_t whole, int32_t fraction);
// True heading, 0..360.
double aircraftHeading(int32_t raw);
double aircraftMagneticVariation(int16_t raw);
double aircraftGroundElevation(int32_t raw);

// One poll of the live-position bar.
struct LiveReading {
    bool read = false;
    // The result code of the failed request.
    int32_t result = 0;
    // The texts of panels 2 to 7 (index 0 is panel 2) after a full read.
    std::array<QString, 6> panels;
};

// Reads latitude, longitude, heading, magnetic variation, ground elevation
// and surface type, each request sent on its own, into gAircraftLat,
// gAircraftLon and gAircraftHeading, and words the panels.
LiveReading readLiveAircraft(SimLink& link);

} // namespace vmk

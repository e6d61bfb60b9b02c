#pragma once

#include "core/coordinate_types.h"
#include "core/element_datum.h"

namespace vmk {

// The measures the airport, runway and ILS objects write into the generated
// XML and draw on the map: lengths and altitudes in metres, element altitudes
// relative to the current airport, and true headings.

// A length in metres; 0 for an unknown unit word.
double distanceMeters(const AirportDistanceClass& distance);
// An altitude in metres. Its Number is a 32-bit value: it is taken to 7
// significant digits first, so that 123.4 stays 123.4 and does not become
// 123.400001525879.
double altitudeMeters(const AltitudeClass& altitude);
// The altitude of an element standing at the airport of the datum: the
// airport's altitude in metres, plus the elevation in metres when it is
// measured above the ground ("AGL"); any other reference adds nothing.
double elementAltitude(const ElementDatum& datum, const AltitudeClass& elevation);
// The datum of the current airport (gAirportStruct), for parts written at once.
ElementDatum currentAirportDatum();
// heading - magVar, brought once into 0..360: 360 is added to a negative
// value and taken off a value above 360 (360 itself stays).
double trueHeading(double heading, double magVar);

} // namespace vmk

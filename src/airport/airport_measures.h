#pragma once

#include "core/coordinate_types.h"

namespace vmk {

// The measures the airport, runway and ILS objects write into the generated
// XML and draw on the map: lengths and altitudes in metres, element altitudes
// relative to the current airport, and true headings.

// A length in metres; 0 for an unknown unit word.
double DistanceMeters(const AirportDistanceClass& distance);
// An altitude in metres. Its Number is a 32-bit value: it is taken to 7
// significant digits first, so that 123.4 stays 123.4 and does not become
// 123.400001525879.
double AltitudeMeters(const AltitudeClass& altitude);
// The values of the current airport that its elements are measured against.
struct AirportDatum {
    AltitudeClass altitude;
    double MagVar = 0;
};
// The altitude of an element standing at the current airport (ElementDatum):
// the airport's altitude in metres, plus the elevation in metres when it is
// measured above the ground ("AGL"); any other reference adds nothing.
double ElementAltitude(const AltitudeClass& elevation);
// The magnetic variation of the airport elements stand at (ElementDatum).
double ElementMagVar();
// The datum elements are measured against: the current airport's
// (gAirportStruct); on a thread that writes parts of the generated document
// while the generation goes on, the datum as it was when the part's turn came.
// Gives this thread that datum while it lives (null: the current airport's).
class ElementDatumScope {
public:
    explicit ElementDatumScope(const AirportDatum* datum);
    ~ElementDatumScope();
    ElementDatumScope(const ElementDatumScope&) = delete;
    ElementDatumScope& operator=(const ElementDatumScope&) = delete;

private:
    const AirportDatum* mPrevious;
};
// The current airport's datum.
AirportDatum CurrentAirportDatum();
// heading - magVar, brought once into 0..360: 360 is added to a negative
// value and taken off a value above 360 (360 itself stays).
double TrueHeading(double heading, double magVar);

} // namespace vmk

#include "airport/airport_measures.h"

#include "airport/airport_struct.h"
#include "core/numbers.h"
#include "core/units.h"

#include <charconv>
#include <cmath>

namespace vmk {

namespace {

// A single-precision number as its seven-digit text reads back, the way
// altitudes are taken; read from the digits alone, without the text.
double singleAsRead(float value) {
    if (!std::isfinite(value))
        return singleText(value).toDouble();
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                       std::chars_format::scientific, 6);
    double read = 0;
    std::from_chars(digits, written.ptr, read);
    // The text of a negative zero is "0".
    return read == 0 ? 0.0 : read;
}

} // namespace

double distanceMeters(const AirportDistanceClass& distance) {
    return ConvertToMeters(distance.Number, distance.unit);
}

double altitudeMeters(const AltitudeClass& altitude) {
    return ConvertToMeters(singleAsRead(altitude.Number), altitude.unit);
}

ElementDatum currentAirportDatum() {
    return {gAirportStruct.altitude, gAirportStruct.MagVar,
            altitudeMeters(gAirportStruct.altitude)};
}

double elementAltitude(const ElementDatum& datum, const AltitudeClass& elevation) {
    double alt = datum.altitudeMetres;
    if (elevation.ref == QLatin1String("AGL"))
        alt += altitudeMeters(elevation);
    return alt;
}

double trueHeading(double heading, double magVar) {
    double h = heading - magVar;
    if (h < 0)
        h += 360;
    else if (h > 360)
        h -= 360;
    return h;
}

} // namespace vmk

#include "airport/airport_measures.h"

#include "airport/airport_struct.h"
#include "core/numbers.h"
#include "core/units.h"

namespace vmk {

double DistanceMeters(const AirportDistanceClass& distance) {
    return ConvertToMeters(distance.Number, distance.unit);
}

double AltitudeMeters(const AltitudeClass& altitude) {
    return ConvertToMeters(SingleText(altitude.Number).toDouble(), altitude.unit);
}

double ElementAltitude(const AltitudeClass& elevation) {
    double alt = AltitudeMeters(gAirportStruct.altitude);
    if (elevation.ref == QLatin1String("AGL"))
        alt += AltitudeMeters(elevation);
    return alt;
}

double TrueHeading(double heading, double magVar) {
    double h = heading - magVar;
    if (h < 0)
        h += 360;
    else if (h > 360)
        h -= 360;
    return h;
}

} // namespace vmk

/*
 * Holds the one current airport record, with a function that clears part of it and one that
 * derives the master deletion flag.
 */
#include "airport/airport_struct.h"

#include "core/numbers.h"

namespace vmk {

AirportStruct gAirportStruct;

void ResetAirportStruct() {
    gAirportStruct.latitude = LatLonClass{};
    gAirportStruct.longitude = LatLonClass{};
    gAirportStruct.altitude.Number = 0;
    gAirportStruct.altitude.unit = QStringLiteral("FT");
    gAirportStruct.altitude.ref = QStringLiteral("MSL");
    gAirportStruct.City.clear();
    gAirportStruct.Country.clear();
    gAirportStruct.Name.clear();
    gAirportStruct.ICAOIdent.clear();
    gAirportStruct.Region.clear();
    gAirportStruct.State.clear();
}

// Recomputed from all eight flags, so clearing the last of them clears the master too. Call it
// after changing one of them, because airportElementXML tests only the master.
void updateDeleteAirport(AirportStruct& airport) {
    const AirportStruct& a = airport;
    airport.DeleteAirport =
        Flag(a.DeleteApproaches || a.DeleteApronLights || a.DeleteAprons || a.DeleteFrequencies ||
             a.DeleteHelipads || a.DeleteRunways || a.DeleteStarts || a.DeleteTaxiways);
}

} // namespace vmk

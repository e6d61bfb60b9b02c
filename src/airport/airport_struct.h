#pragma once

#include "core/coordinate_types.h"

#include <QString>

namespace vmk {

// The airport record shared by an airport object, its editor, the generator
// and the importer.
struct AirportStruct {
    QString ICAOIdent;
    LatLonClass latitude;
    LatLonClass longitude;
    AltitudeClass altitude;
    double MagVar = 0;
    QString Region;
    QString Country;
    QString State;
    QString City;
    QString Name;
};

// The current airport: the one new airport objects belong to.
extern AirportStruct gAirportStruct;

} // namespace vmk

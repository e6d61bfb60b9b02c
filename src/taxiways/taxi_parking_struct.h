#pragma once

#include "core/coordinate_types.h"
#include "core/guid_value.h"
#include "core/pooled_word.h"
#include "taxiways/taxi_words.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The record of one parking spot (gate, ramp or dock), the end of "PARKING"
// taxiway segments. A value; defaults are those of a new spot.
struct TaxiParkingStruct {
    int16_t active = -1;
    int16_t displaylayer = 6;
    int32_t DisplayColor = 0; // colour of the symbol
    int32_t FillColor = 0;    // kept in the project file only
    // The spot's number within its airport, unique there; "PARKING" segments
    // and the XML name it.
    int32_t Index = 0;
    GuidValue GUID;  // identity; "PARKING" segments link to the spot by it
    double posX = 0; // the master position, map metres
    double posY = 0;
    LatLonClass latitude; // derived
    LatLonClass longitude;
    UTMCoordClass utm;
    double Heading = 0; // of the parked aircraft, degrees 0..360
    double Radius = 50; // metres
    PooledWord Type = taxiWords::kGateSmall;
    PooledWord Name = taxiWords::kGate;
    int32_t Number = 0;
    PooledWord Pushback = taxiWords::kNone; // NONE, LEFT, RIGHT or BOTH
    QString AirlineCodes;
    QString ICAOIdent;
    QString Comment;
};

// The parking spot edit record.
extern TaxiParkingStruct gTaxiParkingStruct;

} // namespace vmk

#pragma once

#include "airport/airport_struct.h"

#include <QString>

namespace vmk {

// The deletion flags that have a DeleteAirport attribute, in the element's
// order; the apron lights flag has none. The writer leaves out those not set
// but the last, deleteAllTaxiways, which it always writes.
struct DeletionAttribute {
    const char* name;
    int16_t AirportStruct::*flag;
};
inline constexpr DeletionAttribute kDeletionAttributes[] = {
    {"deleteAllApproaches", &AirportStruct::DeleteApproaches},
    {"deleteAllAprons", &AirportStruct::DeleteAprons},
    {"deleteAllHelipads", &AirportStruct::DeleteHelipads},
    {"deleteAllRunways", &AirportStruct::DeleteRunways},
    {"deleteAllFrequencies", &AirportStruct::DeleteFrequencies},
    {"deleteAllStarts", &AirportStruct::DeleteStarts},
    {"deleteAllTaxiways", &AirportStruct::DeleteTaxiways},
};

// The BGLComp XML of an airport record. Every line ends in CR LF and its
// leading blanks are part of the text.

// The opening Airport element with its attributes, left open for the
// generator to close, followed by the airport's own children: DeleteAirport
// (when the master deletion flag is set), Tower (when the tower has an
// altitude), one Com per radio frequency and Services (when there are any);
// the text ends with an empty line.
QString airportElementXML(const AirportStruct& airport);

// The EdgeLights element with one Vertex per edge light; the empty text for
// an airport without edge lights.
QString airportEdgeLightsXML(const AirportStruct& airport);

} // namespace vmk

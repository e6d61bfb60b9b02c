#pragma once

#include <QString>

namespace vmk {

struct AirportStruct;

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

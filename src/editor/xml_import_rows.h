#pragma once

#include <QStringList>
#include <array>

namespace vmk {

class AirportClass;
class SceneryModelClass;
class SceneryObject;

// What the import dialog shows of the scanned objects, and its search square.

// The texts of an object's row in the objects list (index, name, latitude,
// longitude, altitude, scale, GUID); empty for a kind that travels with its
// airport and has no row of its own.
QStringList importObjectRow(const SceneryObject& object);
// The texts of an airport's row (ident, name, city, state, country, region,
// latitude, longitude); empty for any other object.
QStringList importAirportRow(const SceneryObject& object);

// The airport's objects by kind, as its details frame counts them: runways,
// helipads, ILS (a runway's active ILS included), aprons, taxi points, taxi
// segments, taxi signs, taxiway names, parking spots.
std::array<int, 9> countAirportDetails(const AirportClass& airport, const SceneryModelClass& scan);

// The half side in degrees of the square Select searches for a radius in
// metres (30.8696 metres to the second of arc, for latitude and longitude alike).
double selectHalfSide(double radiusMetres);
// Whether Select takes a point: above the south edge and at most the north,
// from the west edge to the east edge, both included.
bool withinSelectSquare(double latitude, double longitude, double centreLatitude,
                        double centreLongitude, double halfSide);

} // namespace vmk

#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

class SceneryModelClass;
struct HelipadStruct;

// What a roof helipad is made from: the fields of a generic building's record
// that it reads (named as the building record names them).
struct RoofBuildingValues {
    double posX = 0;
    double posY = 0;
    LatLonClass latitude;
    LatLonClass longitude;
    int16_t length = 0; // metres
    int16_t width = 0;  // metres
    double heading = 0; // the building's orientation, degrees
    AltitudeClass altitude;
    QString comment;
    // Heights in metres of level 1, level 2, level 3 and the roof.
    std::array<float, 4> levelHeights{};
};

// The fields of a helipad record that a roof helipad sets (named as the
// helipad record names them); the others stay as the helipad has them.
struct RoofHelipadValues {
    double posX = 0;
    double posY = 0;
    LatLonClass latitude;
    LatLonClass longitude;
    AirportDistanceClass Length{0, QStringLiteral("M")};
    AirportDistanceClass Width{0, QStringLiteral("M")};
    double Heading = 0;
    QString Ident;
    QString Surface;
    AltitudeClass Altitude;
    QString Texture;
    QString Comment;
};

// Puts a helipad on the building's roof: at the building's position, turned
// with it (orientation - 90, not wrapped), no larger than the roof and at most
// 25 m a side when the pad has no size yet (a size the pad has is kept), at
// the roof's height above sea level in metres, with the pad texture and a
// comment naming the building. Whether the pad is active is the caller's choice.
void MakeRoofHelipad(const RoofBuildingValues& building, RoofHelipadValues& pad,
                     const SceneryModelClass& scenery);
// The same on a helipad's record, as a building does for the pad it owns
// (the record keeps no identifier: "01" goes nowhere).
void MakeRoofHelipad(const RoofBuildingValues& building, HelipadStruct& pad,
                     const SceneryModelClass& scenery);

} // namespace vmk

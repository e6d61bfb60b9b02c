#pragma once

#include "airport/ils_struct.h" // PixelCircle
#include "core/coordinate_types.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace vmk {

// The record of one helipad: a rectangular landing pad of an airport (or on
// the roof of a building). A value; defaults are those of a new pad.
struct HelipadStruct {
    int16_t active = -1;
    int16_t displaylayer = 3;
    int32_t DisplayColor = 0; // outline colour
    int32_t FillColor = 0;    // the scheme's background: no fill
    // The outline of the last drawing, in window pixels: its bounding
    // rectangle (right and bottom exclusive), the rectangle's four sides and
    // the three strokes of the "H", and the circle.
    PixelRect OutlineBounds;
    std::array<PixelSegment, 7> OutlineSegments{};
    PixelCircle OutlineCircle;
    double posX = 0; // centre, map metres
    double posY = 0;
    LatLonClass latitude; // derived
    LatLonClass longitude;
    UTMCoordClass utm;
    AltitudeClass Altitude{0, QStringLiteral("M"), QStringLiteral("AGL")};
    double Heading = 0;                                   // degrees, kept within 0..360 by rotation
    AirportDistanceClass Length{30, QStringLiteral("M")}; // along the heading
    AirportDistanceClass Width{30, QStringLiteral("M")};  // across it
    QString Texture = QStringLiteral("Heliprt.bmp");      // collected by the packages
    QString Comment;
    QString Type = QStringLiteral("MEDICAL"); // NONE, CIRCLE, H, MEDICAL or SQUARE
    QString Surface = QStringLiteral("ASPHALT");
    int16_t Transparent = 0;
    int16_t Closed = 0;
    std::array<uint8_t, 3> PadColor{255, 255, 255}; // red, green, blue; not generated
    QString ICAOIdent;
    int16_t StartPosition = 0;   // 1: a helipad start is written on the pad
    int16_t InvisibleRunway = 0; // 1: an invisible runway is written under it
};

// The helipad edit record; the building editor fills it for a roof pad.
extern HelipadStruct gHelipadStruct;

// The pad's marking words, in their list order.
const QStringList& helipadTypeWords();

} // namespace vmk

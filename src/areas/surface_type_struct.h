#pragma once

#include "core/coordinate_types.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

// The record of a surface area: a rectangle of ground of one surface type,
// given by its centre, its sizes in whole metres and, for an invisible
// runway, its heading. The outline last drawn (in window pixels) is kept for
// the pick.
struct SurfaceTypeStruct {
    int16_t active = -1;
    int16_t displaylayer = 9;
    int32_t displayColor = 0;
    int32_t fillColor = 0; // kept and edited, never drawn
    PixelRect symbolRect;
    std::array<PixelSegment, 4> symbolSegments{};
    double posX = 0;
    double posY = 0;
    AirportDistanceClass range{20, QStringLiteral("KM")};
    AltitudeClass altitude{0, QStringLiteral("M"), QString()};
    int16_t surfaceType = 0;
    int32_t width = 0;
    int32_t length = 0;
    int16_t orientation = 0; // whole degrees: the heading of an invisible runway
    // The unturned corners the drawing keeps for every type but 3 (only their
    // map X and Y).
    std::array<VertexStruct, 4> corners{};
    int16_t numCorners = 0;
    QString comment;
};

// The surface types.
enum SurfaceType : int16_t {
    kSurfaceHard = 0, // asphalt, concrete
    kSurfaceSoft = 1, // dirt, grass
    kSurfaceWater = 2,
    kSurfaceRunway = 3, // invisible runway: length along the heading
    kSurfaceNone = 4,   // hidden, no size
};

// The four corners in map metres. Types 0 to 2: length east-west and width
// north-south, turned counterclockwise by orientation; type 3: length along
// the heading (clockwise from north), width across it.
std::array<QPointF, 4> surfaceCorners(const SurfaceTypeStruct& area);

// The object-tree words of types 0 to 3 ("Water Surface Area "); empty for
// any other type.
QString surfaceTreeWords(int16_t surfaceType);

// The surface edit record.
extern SurfaceTypeStruct gSurfaceTypeStruct;

} // namespace vmk

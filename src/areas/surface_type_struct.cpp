/*
 * Works out the ground rectangle of a surface area and the object-tree words of its type; both
 * functions depend only on their arguments, not on the global edit record defined here.
 */
#include "areas/surface_type_struct.h"

#include <cmath>
#include <numbers>

namespace vmk {

SurfaceTypeStruct gSurfaceTypeStruct;

std::array<QPointF, 4> surfaceCorners(const SurfaceTypeStruct& area) {
    const double hl = area.length / 2.0;
    const double hw = area.width / 2.0;
    // A heading runs clockwise from north, the angle used here counterclockwise from east: heading
    // 0 becomes 90 degrees and the length points north, heading 90 becomes 0 and it points east.
    const double degrees =
        area.surfaceType == kSurfaceRunway ? 90.0 - area.orientation : double(area.orientation);
    // Single precision, as the outline has always been drawn.
    const float radians = static_cast<float>(degrees * std::numbers::pi / 180.0);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double x = area.posX;
    const double y = area.posY;
    // The corners follow one another round the outline, so neighbours share an edge. Centre 0,0,
    // length 100, width 20, angle 0 give (50,-10), (50,10), (-50,10), (-50,-10).
    return {QPointF(x + hl * c + hw * s, y + hl * s - hw * c),
            QPointF(x + hl * c - hw * s, y + hl * s + hw * c),
            QPointF(x - hl * c - hw * s, y - hl * s + hw * c),
            QPointF(x - hl * c + hw * s, y - hl * s - hw * c)};
}

QString surfaceTreeWords(int16_t surfaceType) {
    switch (surfaceType) {
    case kSurfaceHard:
        return QStringLiteral("Concrete/Asphalt Surface Area ");
    case kSurfaceSoft:
        return QStringLiteral("Dirt/Gravel Surface Area ");
    case kSurfaceWater:
        return QStringLiteral("Water Surface Area ");
    case kSurfaceRunway:
        return QStringLiteral("Invisible Runway ");
    default:
        return {};
    }
}

} // namespace vmk

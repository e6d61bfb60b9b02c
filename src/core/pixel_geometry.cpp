/*
 * Answers hit tests from the sign of cross products. The segment tests ask on which side of one
 * segment the ends of the other lie, and the polygon test counts such crossings along a ray. The
 * bounding rectangle has the exclusive right and bottom that the polygon test expects of its
 * bounds.
 */
#include "core/pixel_geometry.h"

#include "core/coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vmk {

namespace {

// Working in double keeps the differences and products of int coordinates from overflowing. With p
// (0,0) and q (10,0), r (5,5) gives 50 > 0, so 1; r (5,0) gives 0 > 0, so -1.
int sideOf(double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) > (qy - py) * (rx - px) ? 1 : -1;
}

} // namespace

int PointSide(QPoint p, QPoint q, QPoint r) {
    return sideOf(p.x(), p.y(), q.x(), q.y(), r.x(), r.y());
}

int PointSideDouble(QPointF p, QPointF q, QPointF r) {
    return sideOf(p.x(), p.y(), q.x(), q.y(), r.x(), r.y());
}

// A side is 1 or -1 and never 0, so a product of -1 means the two ends lie on different sides.
// Collinear points give -1 throughout, hence products of 1 and no crossing.
bool SegmentsIntersect(QPoint p1, QPoint p2, QPoint q1, QPoint q2) {
    return PointSide(p1, p2, q1) * PointSide(p1, p2, q2) <= 0 &&
           PointSide(q1, q2, p1) * PointSide(q1, q2, p2) <= 0;
}

bool SegmentsIntersectDouble(QPointF p1, QPointF p2, QPointF q1, QPointF q2) {
    return PointSideDouble(p1, p2, q1) * PointSideDouble(p1, p2, q2) <= 0 &&
           PointSideDouble(q1, q2, p1) * PointSideDouble(q1, q2, p2) <= 0;
}

bool PointInPolygon(std::span<const PixelSegment> segments, int count, QPoint point,
                    const PixelRect& bounds) {
    if (point.x() < bounds.left || point.x() >= bounds.right || point.y() < bounds.top ||
        point.y() >= bounds.bottom)
        return false;
    // The ray must end beyond the outline for the odd-even count to hold, so bounds has to enclose
    // the segments. The sum is made in 64 bits and capped because QPoint takes an int.
    const auto rayX = std::min<int64_t>(int64_t{bounds.right} + 2000, INT32_MAX);
    const QPoint rayEnd(static_cast<int>(rayX), point.y());
    // A negative count becomes 0 before the cast, which would otherwise make it huge; one beyond
    // the list is cut to its size.
    const size_t n = std::min(segments.size(), static_cast<size_t>(std::max(count, 0)));
    int crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        const PixelSegment& s = segments[i];
        // An end exactly on the ray counts as side -1, so an outline passing through a corner
        // there is counted once: for a ray at y 0, (5,-5)-(5,0) does not cross and (5,0)-(5,5)
        // does.
        if (SegmentsIntersect(point, rayEnd, QPoint(s.x1, s.y1), QPoint(s.x2, s.y2)))
            ++crossings;
    }
    return crossings % 2 == 1;
}

PixelRect SegmentsBoundingRect(std::span<const PixelSegment> segments) {
    if (segments.empty())
        return {};
    // The extremes make the first segment replace every start value; 64 bits also leave room for
    // the + 1 below.
    int64_t left = std::numeric_limits<int64_t>::max();
    int64_t top = left;
    int64_t right = std::numeric_limits<int64_t>::min();
    int64_t bottom = right;
    for (const PixelSegment& s : segments) {
        left = std::min<int64_t>({left, s.x1, s.x2});
        right = std::max<int64_t>({right, s.x1, s.x2});
        top = std::min<int64_t>({top, s.y1, s.y2});
        bottom = std::max<int64_t>({bottom, s.y1, s.y2});
    }
    // One past the largest value, held within the 32-bit range.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return {static_cast<int32_t>(left), static_cast<int32_t>(top),
            static_cast<int32_t>(std::min(right + 1, kMax)),
            static_cast<int32_t>(std::min(bottom + 1, kMax))};
}

bool PointNearLine(double x, double y, double /*length*/, double width, double heading,
                   double mapX, double mapY, double& distance) {
    // The line runs along (sin h, cos h); the distance to it is the cross
    // product with that unit direction, whatever the heading.
    const double h = heading * kDegreesToRadians;
    // Heading 0 leaves |mapX - x|, heading 90 leaves |mapY - y|.
    const double d = std::fabs((mapX - x) * std::cos(h) - (mapY - y) * std::sin(h));
    // Written as a negation so that a NaN distance or width is refused too. Width 10 accepts 4.9
    // but not 5.
    if (!(width / 2 > d))
        return false;
    distance = d;
    return true;
}

} // namespace vmk

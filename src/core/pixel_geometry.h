#pragma once

#include "core/coordinate_types.h"

#include <QPoint>
#include <QPointF>
#include <span>

namespace vmk {

// Geometry for hit testing on the map: sides, crossings and polygon tests on
// pixel segments, and the hit band of a line drawn along a heading.

// +1 when r lies to the positive side of p->q (cross product > 0); -1
// otherwise, collinear points included.
int PointSide(QPoint p, QPoint q, QPoint r);
// True when segment p1p2 crosses q1q2 (collinear overlapping segments do not).
bool SegmentsIntersect(QPoint p1, QPoint p2, QPoint q1, QPoint q2);
int PointSideDouble(QPointF p, QPointF q, QPointF r);
bool SegmentsIntersectDouble(QPointF p1, QPointF p2, QPointF q1, QPointF q2);

// True when point lies inside the outline made of the first count segments:
// false outside the bounding rectangle (right and bottom exclusive), else an
// odd number of crossings of a ray to the right.
bool PointInPolygon(std::span<const PixelSegment> segments, int count, QPoint point,
                    const PixelRect& bounds);
// Bounding rectangle of every segment end; right and bottom are one past the
// largest x and y. An empty list gives an empty rectangle at 0, 0.
PixelRect SegmentsBoundingRect(std::span<const PixelSegment> segments);

// True when (mapX, mapY) lies less than width / 2 from the line through
// (x, y) running along heading (compass degrees, clockwise from north, y
// growing northwards); distance then receives that perpendicular distance and
// is left alone otherwise. The line is taken as endless: length is not used.
bool PointNearLine(double x, double y, double length, double width, double heading,
                   double mapX, double mapY, double& distance);

} // namespace vmk

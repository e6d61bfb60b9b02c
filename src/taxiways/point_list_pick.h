#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vmk {

// Picking an object made of a list of points (an older taxi path, an apron)
// on the map: the point nearest to the pointer decides.

struct PointPick {
    int32_t number = 0;  // 1-based; 0 when the list is empty
    double distance = 0; // metres
};

// The first `count` points (fewer when the list is shorter); among equal
// distances the first point wins.
template <class Point>
PointPick nearestPoint(const std::vector<Point>& points, int32_t count, double x, double y) {
    PointPick nearest;
    const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(points.size()));
    for (int32_t i = 1; i <= n; ++i) {
        const Point& p = points[static_cast<size_t>(i - 1)];
        const double d = std::hypot(x - p.posX, y - p.posY);
        if (nearest.number == 0 || d < nearest.distance)
            nearest = {i, d};
    }
    return nearest;
}

// DistanceFromPoint's answer for the nearest point: 0 with inDragOutline set
// within the drag radius (DragPixels x metres per pixel), else the distance;
// far away for an empty list.
double pickDistance(const PointPick& nearest, double zoom, int16_t& inDragOutline);

} // namespace vmk

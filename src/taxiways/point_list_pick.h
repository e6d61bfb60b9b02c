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

// The selected point after a step forward or back through count points,
// round the ends; from none (0) forward is the first, back the last.
inline int32_t nextPoint(int32_t selected, int32_t count) {
    return selected >= count ? 1 : selected + 1;
}
inline int32_t previousPoint(int32_t selected, int32_t count) {
    return selected < 2 ? count : selected - 1;
}

// GetSelectedPoint of a list: the nearest point becomes the selected one,
// and its position is given when it is one of the first count points.
template <class Point>
void selectNearestPoint(const std::vector<Point>& points, int32_t count, int32_t nearest,
                        int32_t& selected, double& xpt, double& ypt) {
    selected = nearest;
    const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(points.size()));
    if (selected >= 1 && selected <= n) {
        xpt = points[static_cast<size_t>(selected - 1)].posX;
        ypt = points[static_cast<size_t>(selected - 1)].posY;
    }
}

// MoveObject of a list of count points: both increments 0 move to (xctr,
// yctr) by the selected point (by point 1 when the whole list moves and none
// is selected), otherwise by the increments; every point moves with
// allPoints, else the selected one alone. Without a selected point only the
// whole list moves.
template <class Point>
void moveListedPoints(std::vector<Point>& points, int32_t count, int32_t selected, bool allPoints,
                      double xctr, double yctr, double incrX, double incrY) {
    const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(points.size()));
    const bool hasSelected = selected >= 1 && selected <= n;
    if (n < 1 || (!hasSelected && !allPoints))
        return;
    double dx = incrX;
    double dy = incrY;
    if (incrX == 0 && incrY == 0) {
        const Point& reference = points[static_cast<size_t>(hasSelected ? selected - 1 : 0)];
        dx = xctr - reference.posX;
        dy = yctr - reference.posY;
    }
    for (int32_t i = allPoints ? 1 : selected; i <= (allPoints ? n : selected); ++i) {
        points[static_cast<size_t>(i - 1)].posX += dx;
        points[static_cast<size_t>(i - 1)].posY += dy;
    }
}

// InsertPoint of a list of count points with point selected (1..count): a
// new point midway on the edge after it, or after the last point in place 1,
// midway on the edge that closes the list. Points past count are dropped
// first. Returns the new point's place.
template <class Point>
int32_t insertMidpoint(std::vector<Point>& points, int32_t count, int32_t selected) {
    points.resize(static_cast<size_t>(count));
    const int32_t at = selected == count ? 1 : selected + 1;
    points.insert(points.begin() + (at - 1), Point{});
    const Point& before = points[static_cast<size_t>(at == 1 ? count : at - 2)];
    const Point& after = points[static_cast<size_t>(at % (count + 1))];
    Point& added = points[static_cast<size_t>(at - 1)];
    added.posX = (before.posX + after.posX) / 2;
    added.posY = (before.posY + after.posY) / 2;
    return at;
}

// DistanceFromPoint's answer for the nearest point: 0 with inDragOutline set
// within the drag radius (DragPixels x metres per pixel), else the distance;
// far away for an empty list.
double pickDistance(const PointPick& nearest, double zoom, int16_t& inDragOutline);

} // namespace vmk

/*
 * Handles picking, selecting, moving, inserting and colouring for areas stored as a numbered list
 * of map points, reaching each record through the member pointers of its Fields type. A pick in
 * DistanceFromPoint() leaves the nearest number, which GetSelectedPoint() then turns into the
 * selection that moving, insertion and the marker work on. Point numbers run from 1, with 0 for
 * none. Moves and insertions change the coordinates first and then call pointsMoved(), where the
 * kind brings its derived values up to date.
 */
#include "areas/point_list_area.h"

#include "areas/exclude.h"
#include "areas/flatten.h"
#include "areas/lwm_surface.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/numbers.h"
#include "core/scenery_object.h"
#include "map/color_schemes.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"
#include "taxiways/point_list_pick.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace vmk {

// Bounds the recorded count by what the vector holds, so numbers 1 to the result are valid for
// pointAt(), which checks nothing itself. A count of 10 over 7 stored points gives 7, a negative
// count 0.
template <class Fields> int32_t PointListArea<Fields>::pointCount() const {
    const auto& points = mStruct.*Fields::points;
    return std::clamp<int32_t>(static_cast<int32_t>(mStruct.*Fields::numPoints), 0,
                               static_cast<int32_t>(points.size()));
}

// The stored number can outlive a change in the count, so the range is tested at each use.
template <class Fields> bool PointListArea<Fields>::hasSelectedPoint() const {
    return mSelectedPoint >= 1 && mSelectedPoint <= pointCount();
}

template <class Fields>
void PointListArea<Fields>::drawSelectedPointMarker(QPainter& pic, const WindowClass& nWindow) {
    if (!hasSelectedPoint())
        return;
    auto& p = pointAt(mSelectedPoint);
    // No pixel position, no circle.
    if (const std::optional<QPoint> centre = mapToPixel(nWindow, pointX(p), pointY(p))) {
        QPen marker(colorOf(nWindow.Colors.clrSelected));
        marker.setWidth(1);
        pic.setPen(marker);
        pic.setBrush(Qt::NoBrush);
        pic.drawEllipse(*centre, gDesktop.DragPixels, gDesktop.DragPixels);
    }
}

template <class Fields>
void PointListArea<Fields>::placeNewArea(SceneryModelClass& nScenery, WindowClass& nWindow,
                                         std::span<const QPoint> offsets) {
    this->setIndex(countNewObject(nScenery, this->otype()));
    this->mAllPointsFlag = kFalse;
    mSelectedPoint = 0;
    mNearestPoint = 0;
    auto& points = mStruct.*Fields::points;
    points.assign(offsets.size(), {});
    for (size_t i = 0; i < offsets.size(); ++i) {
        // Pixel distance from (xloc, yloc) times metres per pixel: cursor 500, offset 20, xloc 400
        // and 2 m per pixel give 240 m.
        pointX(points[i]) =
            (nWindow.Cursor_X + offsets[i].x() - nWindow.xloc) * nWindow.ZoomMPerPixel;
        // Negated because window pixels count downwards while map Y grows upwards.
        pointY(points[i]) =
            -(nWindow.Cursor_Y + offsets[i].y() - nWindow.yloc) * nWindow.ZoomMPerPixel;
    }
    mStruct.*Fields::numPoints = static_cast<int32_t>(offsets.size());
    mStruct.*Fields::displayColor = schemeColor(nWindow.Colors);
    mStruct.*Fields::fillColor = nWindow.Colors.clrBackground;
}

template <class Fields> bool PointListArea<Fields>::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

template <class Fields>
double PointListArea<Fields>::DistanceFromPoint(double cMapX, double cMapY, double, double,
                                                double Zoom) {
    PointPick nearest;
    const int32_t n = pointCount();
    for (int32_t i = 1; i <= n; ++i) {
        auto& p = pointAt(i);
        const double d = std::hypot(cMapX - pointX(p), cMapY - pointY(p));
        // Ties keep the lower number.
        if (nearest.number == 0 || d < nearest.distance)
            nearest = {i, d};
    }
    // Without points the number of an earlier pick stays; GetSelectedPoint() checks it against the
    // count before using it.
    if (nearest.number != 0)
        mNearestPoint = nearest.number;
    return pickDistance(nearest, Zoom, this->mInDragOutline);
}

template <class Fields>
void PointListArea<Fields>::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showEditor(nScenery, nWindow); });
}

// Needs a valid selection and changes the position only; MoveObject() calls pointsMoved()
// afterwards.
template <class Fields> void PointListArea<Fields>::placeSelectedPoint(double x, double y) {
    auto& p = pointAt(mSelectedPoint);
    pointX(p) = x;
    pointY(p) = y;
}

template <class Fields>
void PointListArea<Fields>::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery,
                                       double incrX, double incrY) {
    const int32_t n = pointCount();
    const bool whole = this->mAllPointsFlag != 0;
    if (n < 1 || (!whole && !hasSelectedPoint()))
        return;
    // Two zero increments mean that (xctr, yctr) is a target position; if either is nonzero, the
    // target is ignored and the move is relative.
    if (incrX == 0 && incrY == 0) {
        if (!whole) {
            placeSelectedPoint(xctr, yctr);
            pointsMoved(nScenery);
            return;
        }
        // A pasted copy has no selected point: it moves by its first one.
        auto& reference = pointAt(hasSelectedPoint() ? mSelectedPoint : 1);
        // The offset is fixed before the loop, which also moves the reference point. From (100,
        // 50) to the target (130, 40) it is 30 and -10 for every point, so the shape is kept.
        incrX = xctr - pointX(reference);
        incrY = yctr - pointY(reference);
    } else if (!whole) {
        auto& p = pointAt(mSelectedPoint);
        placeSelectedPoint(pointX(p) + incrX, pointY(p) + incrY);
        pointsMoved(nScenery);
        return;
    }
    for (int32_t i = 1; i <= n; ++i) {
        auto& p = pointAt(i);
        pointX(p) += incrX;
        pointY(p) += incrY;
    }
    // Called once, after the last point has moved, so derived values are never taken from a
    // half-moved outline.
    pointsMoved(nScenery);
}

template <class Fields> void PointListArea<Fields>::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = selectMenu();
}

template <class Fields>
bool PointListArea<Fields>::InsertPoint(SceneryModelClass& nScenery, WindowClass&) {
    if (!hasSelectedPoint())
        return false;
    auto& points = mStruct.*Fields::points;
    const int32_t n = pointCount();
    // Only ever shortens the vector, as the count is at most its size: entries beyond the points
    // in use are dropped.
    points.resize(static_cast<size_t>(n));
    // After the last point the new one lies on the closing edge, in place 1.
    const int32_t at = mSelectedPoint == n ? 1 : mSelectedPoint + 1;
    // Both neighbours are read by their numbers before the insertion. With 4 points, selection 2
    // puts the new point in place 3, between old points 2 and 3; selection 4 puts it in place 1,
    // between points 4 and 1, and the old points move up by one.
    auto& before = pointAt(at == 1 ? n : at - 1);
    auto& after = pointAt(at == 1 ? 1 : at);
    typename std::remove_reference_t<decltype(points)>::value_type added{};
    pointX(added) = (pointX(before) + pointX(after)) / 2;
    pointY(added) = (pointY(before) + pointY(after)) / 2;
    // The references to the neighbours are invalid from here on, since inserting shifts or
    // reallocates the elements.
    points.insert(points.begin() + (at - 1), added);
    mStruct.*Fields::numPoints = n + 1;
    mSelectedPoint = at;
    mNearestPoint = at;
    pointsMoved(nScenery);
    return true;
}

template <class Fields> void PointListArea<Fields>::RotateObject(double, SceneryModelClass&) {}

template <class Fields> void PointListArea<Fields>::CheckParameters(WindowClass&) {}

// Wraps from the last point to 1, and starts at 1 when nothing is selected.
template <class Fields> void PointListArea<Fields>::MoveNext() {
    mSelectedPoint = mSelectedPoint < pointCount() ? mSelectedPoint + 1 : 1;
    // Keeps the pick in step, otherwise the next GetSelectedPoint() would go back to the point
    // picked before.
    mNearestPoint = mSelectedPoint;
}

// Both point 1 and no selection lead to the last point; an area without points gives 0.
template <class Fields> void PointListArea<Fields>::MovePrevious() {
    mSelectedPoint = mSelectedPoint < 2 ? pointCount() : mSelectedPoint - 1;
    mNearestPoint = mSelectedPoint;
}

template <class Fields>
bool PointListArea<Fields>::SelectedPointPlace(double& xpt, double& ypt) const {
    if (!hasSelectedPoint())
        return false;
    // Indexed directly because pointAt() is not const.
    const auto& p = (mStruct.*Fields::points)[static_cast<size_t>(mSelectedPoint - 1)];
    xpt = pointX(p);
    ypt = pointY(p);
    return true;
}

template <class Fields>
bool PointListArea<Fields>::GetSelectedPoint(double& xpt, double& ypt, int32_t& index,
                                             int32_t& radius) {
    mSelectedPoint = mNearestPoint;
    if (!hasSelectedPoint())
        mSelectedPoint = 0;
    index = mSelectedPoint;
    radius = gDesktop.DragPixels;
    if (hasSelectedPoint()) {
        auto& p = pointAt(mSelectedPoint);
        xpt = pointX(p);
        ypt = pointY(p);
    }
    // True even without a point, so callers have to look at the index: 0 means that xpt and ypt
    // were not set.
    return true;
}

// Mode 0 resets the outline colour and mode 1 the fill; other modes change nothing.
template <class Fields>
void PointListArea<Fields>::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.*Fields::displayColor = schemeColor(nWindow.Colors);
    else if (mode == 1)
        mStruct.*Fields::fillColor = nWindow.Colors.clrBackground;
}

template <class Fields>
void PointListArea<Fields>::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    addObjectTreeNode(objTree, tnode, this->keystring(), treeText(), this->active());
}

// The kinds built on the base.
template class PointListArea<ExcludeFields>;
// The method bodies are visible in this source file only, so a kind that is not instantiated here
// fails to link.
template class PointListArea<FlattenFields>;
template class PointListArea<LWMSurfaceFields>;

} // namespace vmk

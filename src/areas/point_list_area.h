#pragma once

#include "core/coordinate_types.h"
#include "core/record_object.h"
#include "map/select_menu_state.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <span>

namespace vmk {

class ColorClass;

// The map position of a point of an area's outline, whatever the point's type.
inline double& pointX(VertexStruct& p) {
    return p.posX;
}
inline double& pointY(VertexStruct& p) {
    return p.posY;
}
inline double& pointX(CellPointStruct& p) {
    return p.X;
}
inline double& pointY(CellPointStruct& p) {
    return p.Y;
}
inline double pointX(const VertexStruct& p) {
    return p.posX;
}
inline double pointY(const VertexStruct& p) {
    return p.posY;
}
inline double pointX(const CellPointStruct& p) {
    return p.X;
}
inline double pointY(const CellPointStruct& p) {
    return p.Y;
}

// What backs an area made of a list of points: its record names the point
// vector (`points`, point i at points[i - 1]), the count in use
// (`numPoints`) and the two colours (`displayColor`, `fillColor`). A kind
// derives its fields from these and names its edit record. (The record may
// hold these fields in a base struct: the types below are written out so that
// they name the record itself.)
template <class RecordType> struct PointListFields : RecordFields<RecordType> {
    static constexpr int16_t RecordType::*active = &RecordType::active;
    static constexpr int16_t RecordType::*displaylayer = &RecordType::displaylayer;
    static constexpr auto points = &RecordType::points;
    static constexpr auto numPoints = &RecordType::numPoints;
    static constexpr auto displayColor = &RecordType::displayColor;
    static constexpr auto fillColor = &RecordType::fillColor;
    static constexpr bool pointList = true;
};

// The one base of every area made of a list of points on the map (exclusion,
// flatten and land/water-mask areas): the selected point and its stepping,
// the pick on the points, moving one point or the whole area, inserting a
// point on an edge, deleting, the colours, the frame keys, the tree node and
// the editing pattern. A kind adds its record keys, its drawing, its output
// and its editor.
//
// No selected point (0, as after construction, loading or a paste) never
// stands for a point: a single-point move and an insertion then do nothing,
// and a move of the whole area takes point 1 as its reference.
//
// The routines are defined once (point_list_area.cpp) for the kinds' fields.
template <class Fields> class PointListArea : public RecordObject<Fields> {
public:
    using Record = typename Fields::Record;

    int32_t SelectedPoint() const { return mSelectedPoint; }
    int32_t NearestPoint() const { return mNearestPoint; }

    // Deletes the whole area after confirmation, whatever AllPointsFlag says.
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // The distance to the nearest point (ties to the lower number); 0 with
    // InDragOutline set within the drag radius. Far away without points.
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // Both increments 0: the selected point to (xctr, yctr), or with
    // AllPointsFlag every point by the selected point's (else point 1's)
    // offset; otherwise by the increments. Derived values then follow.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    // A point midway on the edge after the selected one (after the last: in
    // place 1, on the closing edge), then selected. False without a selection.
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    // The nearest point of the last pick becomes the selected one; its place,
    // number and DragPixels as radius. Without one: number 0, place untouched.
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    bool SelectedPointPlace(double& xpt, double& ypt) const override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;

protected:
    // The colour a new area of the kind is drawn in.
    virtual int32_t schemeColor(const ColorClass& colors) const = 0;
    // The text of the kind's object-tree node.
    virtual QString treeText() const = 0;
    // What the frame's edit commands allow while an area of the kind is selected.
    virtual SelectMenuState selectMenu() const = 0;
    // Shows the kind's editor modally on its edit record.
    virtual void showEditor(SceneryModelClass& nScenery, WindowClass& nWindow) = 0;
    // After a move or an insertion: what the kind derives from the points'
    // map positions follows them.
    virtual void pointsMoved(SceneryModelClass& nScenery) = 0;
    // Sets the selected point (a valid one) to the map position.
    virtual void placeSelectedPoint(double x, double y);

    // A new area: counted in the model, nothing selected, one point per
    // pixel offset from the window's cursor, the kind's colours.
    void placeNewArea(SceneryModelClass& nScenery, WindowClass& nWindow,
                      std::span<const QPoint> offsets);
    bool hasSelectedPoint() const;
    // The selection's marker: a circle of DragPixels about the selected
    // point, in the scheme's selection colour; nothing without a selection.
    void drawSelectedPointMarker(QPainter& pic, const WindowClass& nWindow);
    // The points in use (numPoints, or fewer when the vector is shorter).
    int32_t pointCount() const;
    auto& pointAt(int32_t number) {
        return (this->mStruct.*Fields::points)[static_cast<size_t>(number - 1)];
    }

    using RecordObject<Fields>::mStruct;
    int32_t mSelectedPoint = 0;
    int32_t mNearestPoint = 0;
};

} // namespace vmk

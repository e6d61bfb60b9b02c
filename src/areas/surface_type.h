#pragma once

#include "areas/surface_type_struct.h"
#include "core/record_object.h"

namespace vmk {

struct SurfaceTypeFields : LayeredRecordFields<SurfaceTypeStruct> {
    static SurfaceTypeStruct& editRecord() { return gSurfaceTypeStruct; }
    static constexpr auto posX = &SurfaceTypeStruct::posX;
    static constexpr auto posY = &SurfaceTypeStruct::posY;
    static constexpr bool pointList = true;
};

// A surface area (section "SURFACETYPE"): a rectangle of ground of one
// surface type about its centre. It generates nothing; the project file keeps
// it. Its corners cannot be dragged one by one: the whole area moves, by the
// mouse or the arrow keys.
class SurfaceTypeClass final : public RecordObject<SurfaceTypeFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    XMLPart XMLPartOf(int16_t mode) const override;
    // At the cursor, no type or size until the editor gives them.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // An invisible runway: the distance to its centre, or, for a click inside
    // its last drawn outline, the offset from its centre line. Every other
    // type: the distance to the nearest edge of the rectangle (inside or out).
    // A surface area is never dragged by its outline.
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    // The outline, dotted (dashed for an invisible runway), on a visible layer
    // only; it is kept for the pick.
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // Both increments 0: the centre to (xctr, yctr); else by the increments.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    // Refuses with a message: the area is a rectangle.
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void InitializeObject(SceneryModelClass& nScenery) override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    // No point to give: (0, 0), radius 0, the selected corner's number.
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    QString otype() const override;
    int32_t SelectedPoint() const { return mSelectedPoint; }

private:
    int32_t mSelectedPoint = 0;
    int32_t mNearestPoint = 0;
};

// The outline colour of a new surface area: magenta.
constexpr int32_t kSurfaceColor = 255 + 255 * 65536;

} // namespace vmk

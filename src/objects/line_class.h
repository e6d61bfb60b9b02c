#pragma once

#include "core/record_object.h"
#include "objects/line_struct.h"

#include <optional>

namespace vmk {

struct MDLObjectClass;

// A line is made of a list of vertices: it has no one position.
struct LineFields : LayeredRecordFields<LineStruct> {
    static LineStruct& editRecord() { return gLineStruct; }
    static constexpr bool pointList = true;
};

// A line of objects (section "LINE"): an open polyline on the map along which
// the scenery object it holds is repeated at a fixed spacing when the scenery
// is generated. The repeated object travels with the record: into the line's
// edit record, and its own record into the scenery object's edit record.
//
// With no vertex selected (selectedPoint 0) the single-vertex operations do
// nothing; an absolute move of the whole line (a paste) then moves it by its
// first vertex.
class LineClass final : public RecordObject<LineFields> {
public:
    int32_t NearestPoint() const { return mNearestPoint; }

    std::unique_ptr<SceneryObject> Duplicate() const override;
    // Mode 3 nothing; mode 1 from gLineStruct (and the repeated object from
    // gSceneryObjectStruct); mode 7 the macro calls of a line of macro
    // objects; any other mode the comment line and the copies' elements.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    // Two vertices 40 pixels apart on the cursor's row, and a new scenery
    // object (counted among the scenery's objects) to repeat.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    // Asks, and the whole line goes; a single vertex is never removed.
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    // The dotted polyline with a red dot where each copy will stand.
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    // The line's own keys; after its vertex lines the keys belong to the
    // repeated object, which takes every key the line does not.
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    // A vertex midway on the segment after the selected one (after the last:
    // in place 1, midway to the first), selected. False when no vertex is
    // selected.
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // The repeated object completed, then every vertex's map position from
    // its latitude and longitude.
    void InitializeObject(SceneryModelClass& nScenery) override;
    void TransferToStruct() override;
    void TransferFromStruct() override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    // A spacing of 0 becomes 100, an empty unit "M"; the colour the window's.
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    bool SelectedPointPlace(double& xpt, double& ypt) const override;
    void ResetDefaultLayer() override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;
    // Latitude, longitude and UTM of every vertex from its map position.
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    QString otype() const override;

private:
    bool hasSelectedPoint() const;
    void deriveLatLon(SceneryModelClass& nScenery);
    VertexStruct* vertexToRead(const QString& numberText);
    void readPoly3D(const QStringList& params);

    int32_t mNearestPoint = 0;
    // Set once a vertex line is read: the keys after it are the repeated
    // object's, as the record is written.
    bool mVertexLinesRead = false;
    // The record held a comment of the line's own.
    bool mLineCommentRead = false;
};

// The object a line repeats; null for any other object.
SceneryObjectClass* repeatedObjectOf(SceneryObject& object);
// For the generator: the MDL model an active line of MDL objects repeats.
std::optional<MDLObjectClass> lineModel(SceneryObject& object);
// True for a line that repeats a macro object.
bool lineCallsMacro(SceneryObject& object);

} // namespace vmk

#pragma once

#include "core/record_object.h"
#include "taxiways/apron_struct.h"

namespace vmk {

// An apron is made of a list of vertices: it has no one position.
struct ApronFields : AirportObjectFields<LayeredRecordFields<ApronStruct>> {
    static ApronStruct& editRecord() { return gApronStruct; }
    static constexpr bool pointList = true;
};

// A paved polygon of an airport (section "APRON", older "POLYGON" and
// "POLYGONE"), edited vertex by vertex on the map and written as an Apron
// element with the lights of its lit edges.
//
// The vertices' latitudes and longitudes are kept current with their map
// positions (after reading, moving, inserting and editing), so that updating
// the map positions from them never throws a vertex elsewhere. With no vertex
// selected (SelectedPoint 0) the single-vertex operations do nothing, and no
// operation leaves fewer than three vertices.
class ApronClass final : public RecordObject<ApronFields> {
public:
    ApronClass() = default;

    int32_t NearestPoint() const { return mNearestPoint; }

    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    // The Apron and EdgeLights elements straight into the document; on the
    // flat map they may be written on another thread.
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    XMLPart XMLPartOf(int16_t mode) const override;
    // A small triangle about the cursor.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    // Removes the selected vertex of an apron of more than three without
    // asking; otherwise asks to delete the whole apron.
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    // A vertex midway on the edge after the selected one (after the last:
    // in position 1, on the closing edge), selected. False when no vertex
    // is selected.
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // The vertices' latitudes and longitudes from their map positions.
    void InitializeObject(SceneryModelClass& nScenery) override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    // The map's "T" command: the edge from the selected vertex gains or loses
    // its lights. False when no vertex is selected.
    bool ToggleSelectedEdgeLights();

    QString otype() const override;
    // Vertex 1's position; 0 without vertices.
    double posX() const override;
    double posY() const override;

private:
    bool hasSelectedPoint() const;
    void deriveLatLon(SceneryModelClass& nScenery);
    void readPoint(const QStringList& params);
    void readOlderEdgeLight(SceneryModelClass& nScenery, const QStringList& params) const;

    int32_t mNearestPoint = 0;
    // The highest vertex number the file named so far: the number of vertices,
    // whatever the order of the lines.
    int32_t mHighestPointRead = 0;
};

} // namespace vmk

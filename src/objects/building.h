#pragma once

#include "core/record_object.h"
#include "objects/building_struct.h"

#include <memory>

namespace vmk {

class HelipadClass;
struct RoofBuildingValues;

// The ICAO ident is stored with the building but ties it to no airport.
struct BuildingFields : PointRecordFields<BuildingStruct> {
    static BuildingStruct& editRecord() { return gBuildingStruct; }
    static constexpr auto ICAOIdent = &BuildingStruct::ICAOIdent;
};

// A generic building: a rectangular, pyramidal or multi-sided box the
// simulator draws from its layers' heights and textures, placed by its centre
// and turned by its heading, drawn on the map as its footprint. Each building
// owns one helipad object as its roof pad, made with it; the pad counts only
// while it is active: it is then drawn, moved, turned and saved with the
// building (its record travels through gHelipadStruct), though it is no part
// of the building's XML.
class BuildingClass final : public RecordObject<BuildingFields> {
public:
    BuildingClass();
    ~BuildingClass() override;

    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The SceneryObject element: mode 1 from gBuildingStruct, 3 nothing, any
    // other mode from the record; the comment numbers it by the object's Index.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    XMLPart XMLPartOf(int16_t mode) const override;
    // Each step on its own, so that one failing leaves the next to run.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // The distance to the centre, without limit; InDragOutline tells whether
    // the pointer's pixel lies inside the footprint last drawn.
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    // Builds the footprint at the window's view and draws it unless it lies
    // outside the picture; an active roof pad is drawn over it.
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    // The footprint puts back all it changes, so the map need not save the
    // painter round each of thousands of buildings (its marker takes the
    // map's line style); an active roof pad is another object's drawing and
    // may change anything.
    PainterAfterDraw DrawLeavesPainter() const override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // The centre moves (an active pad with it), then its latitude and longitude follow.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // Map position from latitude and longitude, and the roof pad put back on
    // the roof (its active flag unchanged).
    void InitializeObject(SceneryModelClass& nScenery) override;
    void TransferToStruct() override;
    void TransferFromStruct() override;
    // Mode 0: the BUILDING section, with an active roof pad's HELIPAD section
    // inside it before its closing line; mode 1 the key lines only.
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    // The heading turns within 0..360; an active pad turns with it.
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetDefaultLayer() override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    QString otype() const override;
    // A write of the centre moves an active roof pad with it.
    void setPosX(double value) override;
    void setPosY(double value) override;

    // The roof pad; null before ConstructObject.
    HelipadClass* roofHelipad() const { return mRoofHelipad.get(); }
    bool hasActiveRoofHelipad() const;
    // The building takes the pad as its roof pad (a pad read with the
    // project, bound after the load); the pad it had is given up.
    void takeRoofHelipad(std::unique_ptr<HelipadClass> pad);

private:
    std::unique_ptr<HelipadClass> mRoofHelipad;
};

// What a roof pad is made from, taken from a building's record.
RoofBuildingValues roofValuesOf(const BuildingStruct& s);

// The object-tree text: shape, roof, length " x " width " : " comment.
QString buildingTreeText(const BuildingStruct& s);

} // namespace vmk

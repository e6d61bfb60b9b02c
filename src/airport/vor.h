#pragma once

#include "airport/vor_struct.h"
#include "core/record_object.h"

namespace vmk {

// A radio station belongs to no airport and is never made of a list of points.
struct VORFields : PointRecordFields<VORStruct> {
    static VORStruct& editRecord() { return gVORStruct; }
};

// A VOR station: a point object with its frequency, class, range, ident and
// name, region, magnetic variation, altitude and DME. It belongs to no
// airport and is generated in the top-level pass after the airports.
class VORClass final : public RecordObject<VORFields> {
public:
    VORClass() = default;

    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The Vor element with its Dme child; mode 1 from gVORStruct, mode 3 empty.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    XMLPart XMLPartOf(int16_t mode) const override;
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    // One key line of a VOR section. A missing truth value or colour is a
    // conversion error (thrown for the loader to report).
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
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

    QString otype() const override;

private:
    // What the key lines of the section being read said about the station
    // kind and the altitude reference, which older files do not carry.
    struct ReadState {
        bool kindRead = false;  // -STATIONKIND seen
        bool flagsRead = false; // -FLAGS seen
        bool tacan = false;     // -TACAN "O" seen
        bool altitudeRefRead = false;
    };
    void deriveStationKind();

    ReadState mRead;
    // A blank region becomes "AA" only once, when the station is first
    // initialised, and never when a -REGION line gave it.
    bool mRegionSettled = false;
};

// The station kind's DME flags: kinds 1, 2, 3 a DME; 4 a DME alone; others none.
void setDMEFlagsOfKind(VORStruct& record);

// The VOR's map symbol at the window's view: a hexagon of fixed size in
// metres round the station, its six segments and their bounding rectangle.
void buildVORSymbol(VORStruct& record, const WindowClass& nWindow);

} // namespace vmk

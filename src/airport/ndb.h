#pragma once

#include "airport/ndb_struct.h"
#include "core/record_object.h"

namespace vmk {

// A radio station belongs to no airport and is never made of a list of points.
struct NDBFields : PointRecordFields<NDBStruct> {
    static NDBStruct& editRecord() { return gNDBStruct; }
};

// A non-directional beacon: a point object with its frequency in kHz, class,
// range, ident and name, region, magnetic variation and altitude. It belongs
// to no airport and is generated in the top-level pass after the airports.
class NDBClass final : public RecordObject<NDBFields> {
public:
    NDBClass() = default;

    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The Ndb element; mode 1 from gNDBStruct, mode 3 empty.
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
    // One key line of an NDB section. A missing truth value or colour is a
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
    // A blank region becomes "AA" only once, when the beacon is first
    // initialised, and never when a -REGION line gave it: a region the user
    // emptied stays empty through save and reopen.
    bool mRegionSettled = false;
};

} // namespace vmk

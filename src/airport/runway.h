#pragma once

#include "airport/runway_struct.h"
#include "core/record_object.h"

namespace vmk {

// A runway stands at its centre.
struct RunwayFields : AirportObjectFields<PointRecordFields<RunwayStruct>> {
    static RunwayStruct& editRecord() { return gRunwayStruct; }
};

// A runway: a rectangle given by its centre, heading, length and width, with
// its markings, lights, approach systems and VASI per end, and the two ILS of
// its ends, which it owns and derives from its own geometry every time it is
// initialised, moved, rotated or edited.
//
// The hit test reads the outline of the runway's last drawing; until it has
// been drawn the distance to its centre decides.
class RunwayClass final : public RecordObject<RunwayFields> {
public:
    // A stand-alone ILS of the document joins the runway: when it belongs to
    // the runway's airport and names one of its ends, it takes that end's ILS
    // place (a copy of it; the caller then removes the stand-alone object).
    // False, changing nothing, when it names neither end.
    bool AttachILS(const ILSClass& ils);

    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    void PrepareXML(SceneryModelClass& nScenery, int16_t mode) override;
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
    void computeVasiPositions();
    void writeILSLines(QStringList& nfile, const ILSStruct& ils, int end) const;
};

} // namespace vmk

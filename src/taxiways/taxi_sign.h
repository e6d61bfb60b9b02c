#pragma once

#include "core/record_object.h"
#include "taxiways/taxi_sign_struct.h"

#include <QPolygon>

namespace vmk {

struct TaxiSignFields : AirportObjectFields<PointRecordFields<TaxiSignStruct>> {
    static TaxiSignStruct& editRecord() { return gTaxiSignStruct; }
};

// A taxiway sign of an airport: a board 12 m long and 4 m wide along its
// heading, centred on its position, drawn as an outline with one thick long
// edge (on the side its justification gives) and picked inside its outline.
class TaxiSignClass final : public RecordObject<TaxiSignFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The TaxiwaySign element; mode 1 from gTaxiSignStruct, mode 2 empty.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    XMLPart XMLPartOf(int16_t mode) const override;
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // The distance from the centre; InDragOutline when the click lies inside
    // the sign's outline, in map metres, so a sign not drawn yet is picked too.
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
    // Latitude, longitude and UTM from the map position; a blank ident becomes
    // the current airport's; a size outside 1..5 is brought to the nearest.
    void InitializeObject(SceneryModelClass& nScenery) override;
    void TransferFromStruct() override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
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
};

// The four corners of a sign's board in map metres, P1 to P4: edge P2-P3 is
// the thick one.
std::array<QPointF, 4> taxiSignCorners(const TaxiSignStruct& sign);
// The TaxiwaySign element of a record placed at (lat, lon).
QString taxiwaySignElement(const TaxiSignStruct& sign, double lat, double lon);

} // namespace vmk

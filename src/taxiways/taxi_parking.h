#pragma once

#include "taxiways/taxi_node_object.h"
#include "taxiways/taxi_parking_struct.h"

namespace vmk {

// A parking spot of an airport (gate, ramp or dock): the end of "PARKING"
// taxiway segments, which link to it by its GUID. It can be dragged and
// rotated (its heading turns).
using TaxiParkingFields = TaxiNodeFields<TaxiParkingStruct, gTaxiParkingStruct>;

class TaxiParkingClass final : public TaxiNodeObject<TaxiParkingFields> {
public:
    // A new, empty spot with a GUID of its own.
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The TaxiwayParking element; mode 1 from gTaxiParkingStruct, mode 2 empty.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    // At the cursor, numbered one above the current airport's highest spot;
    // its parking number one above that.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    // A spot that "PARKING" segments still end at is not removed (an error box
    // says why); otherwise the usual question.
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    // The symbol puts back all of the painter but its pen (taxiway_drawing.h).
    PainterAfterDraw DrawLeavesPainter() const override { return PainterAfterDraw::AllButPen; }
    // The parking editor; after OK the spot is filed under its new key when it
    // changed, and the segments that end at it follow it.
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;

    QString otype() const override;
};

} // namespace vmk

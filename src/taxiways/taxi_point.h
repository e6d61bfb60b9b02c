#pragma once

#include "taxiways/taxi_node_object.h"
#include "taxiways/taxi_point_struct.h"

namespace vmk {

// A taxiway point: a node of its airport's taxiway network, the start or end
// of taxiway segments, which link to it by its GUID. Its map position is the
// master; latitude, longitude and UTM follow it.
using TaxiPointFields = TaxiNodeFields<TaxiPointStruct, gTaxiPointStruct>;

class TaxiPointClass final : public TaxiNodeObject<TaxiPointFields> {
public:
    // A new, empty point with a GUID of its own.
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The TaxiwayPoint element; mode 1 from gTaxiPointStruct, mode 2 empty.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    // At the cursor, numbered one above the current airport's highest point.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    // A point no segment uses goes after a question. One with an incoming and
    // an outgoing segment that can be joined into one (the far end a taxi
    // point of the same airport, other than the near one) goes after the same
    // question, the two segments becoming one; a segment that starts and ends
    // at the point goes with it. Any other use refuses with an error box, and
    // a refusal or No leaves the document as it was.
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // Distance to the point; 0 (and InDragOutline) within DragPixels x Zoom.
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    // The symbol puts back all of the painter but its pen (taxiway_drawing.h).
    PainterAfterDraw DrawLeavesPainter() const override { return PainterAfterDraw::AllButPen; }
    // The point editor; after OK the point is filed under its new key when it
    // changed, and the segments follow it (UpdateTaxiSegments).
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

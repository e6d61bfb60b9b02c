#pragma once

#include "core/record_object.h"
#include "taxiways/taxi_segment_struct.h"

namespace vmk {

// A segment has no latitude or longitude of its own; its map position is the
// start's cached one (read apart, below).
struct TaxiSegmentFields : AirportObjectFields<LayeredRecordFields<TaxiSegmentStruct>> {
    static TaxiSegmentStruct& editRecord() { return gTaxiSegmentStruct; }
    static constexpr bool pointList = true;
};

// A taxiway segment: an edge of its airport's taxiway network from a taxi
// point to another, or to a parking spot for the type "PARKING". It has no
// position of its own: it follows the cached positions of its ends, which the
// network routines refresh (taxi_network.h).
class TaxiSegmentClass final : public RecordObject<TaxiSegmentFields> {
public:
    TaxiSegmentClass() = default;

    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The TaxiwayPath element; mode 1 from gTaxiSegmentStruct, mode 2 empty.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    XMLPart XMLPartOf(int16_t mode) const override;
    // Numbered by the segment counter, of the current airport; the caller sets the ends.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // Distance to the midpoint of the cached ends; a segment is never dragged.
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    // The symbol puts back all of the painter but its pen (taxiway_drawing.h).
    PainterAfterDraw DrawLeavesPainter() const override { return PainterAfterDraw::AllButPen; }
    bool DrawIntoBatch(SymbolBatch& batch, WindowClass& nWindow) override;
    // The segment editor; after OK the segment is filed under its new key when
    // it changed and re-linked (UpdateTaxiSegments).
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // A segment follows its ends: moving it does nothing.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    // Splits the segment at its midpoint with a new taxi point (SplitTaxiSegments).
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // A blank ident becomes the current airport's; NameIndex from the name.
    void InitializeObject(SceneryModelClass& nScenery) override;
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

    // The layer of the type (6 for PARKING, PATH and RUNWAY, else 4); a write
    // sets the stored layer, which is kept in the file only.
    int16_t displaylayer() const override;
    QString otype() const override;
    // The start's cached position; writes are ignored.
    double posX() const override { return mStruct.StartX; }
    double posY() const override { return mStruct.StartY; }
};

} // namespace vmk

#pragma once

#include "core/record_object.h"
#include "taxiways/taxi_path_struct.h"

namespace vmk {

// A taxi path is made of a list of points: it has no one position.
struct TaxiFields : AirportObjectFields<LayeredRecordFields<TaxiStruct>> {
    static TaxiStruct& editRecord() { return gTaxiStruct; }
    static constexpr bool pointList = true;
};

// An older taxi path (sections "TAXI" and "ROADTAXI"): a polyline of points
// with attributes per leg. It is still read, created, edited and drawn, but
// produces no XML: before every save and generation, and after a load,
// ConvertTaxiwaysToNetwork turns it into taxiway points and segments.
//
// Leg j always joins point j and point j + 1, whatever is inserted or
// deleted, so the drawing, the writer and the conversion agree. With no
// point selected (SelectedPoint 0) the single-point operations do nothing.
class TaxiClass final : public RecordObject<TaxiFields> {
public:
    TaxiClass() = default;

    int32_t HitPoint() const { return mHitPoint; }

    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    // A new two-point path, 40 pixels long, centred on the cursor.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    // Removes the selected point of a path of more than two points without
    // asking; otherwise asks to delete the whole path.
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // Both increments 0: the selected point (or, with AllPointsFlag, the whole
    // path by the selected point's offset) to (xctr, yctr), whatever their sum.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    // A point after the selected one: beyond the last point by the last leg,
    // else midway to the next; the leg it splits is copied. False when no
    // point is selected.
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
    bool hasSelectedPoint() const;

    int32_t mHitPoint = 0;
};

} // namespace vmk

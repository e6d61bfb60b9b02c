#pragma once

#include "taxiways/fuel_area_struct.h"
#include "taxiways/ground_point_object.h"

namespace vmk {

// A fuel area has a place of its own but no latitude and longitude, and
// belongs to no airport.
struct FuelAreaFields : LayeredRecordFields<FuelAreaStruct> {
    static FuelAreaStruct& editRecord() { return gFuelAreaStruct; }
    static constexpr auto posX = &FuelAreaStruct::posX;
    static constexpr auto posY = &FuelAreaStruct::posY;
};

// A fuel area: a square on the map where aircraft refuel. It is placed,
// moved, edited, listed and saved, but never rotated, and it writes nothing
// into the generated sources.
class FuelAreaClass final : public GroundPointObject<FuelAreaFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // Empty for every pass.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    XMLPart XMLPartOf(int16_t mode) const override;
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // The unfilled square of its width (at the window's scale) and its centre.
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    void InitializeObject(SceneryModelClass& nScenery) override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;

    QString otype() const override;
};

} // namespace vmk

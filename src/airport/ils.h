#pragma once

#include "airport/ils_struct.h"
#include "core/record_object.h"

namespace vmk {

// An ILS stands where its localizer is; its map position is the glide slope's.
struct ILSFields : AirportObjectFields<LayeredRecordFields<ILSStruct>> {
    static ILSStruct& editRecord() { return gILSStruct; }
    static constexpr auto latitude = &ILSStruct::LocLatitude;
    static constexpr auto longitude = &ILSStruct::LocLongitude;
    static constexpr auto posX = &ILSStruct::posX;
    static constexpr auto posY = &ILSStruct::posY;
};

// An ILS: a localizer and a glide slope with their DME and marker beacons. It
// stands alone in a document (its own ILS section) or serves one end of a
// runway, which holds it by value and writes it inside its own section. It is
// never picked on the map and never moved by a drag.
//
class ILSClass final : public RecordObject<ILSFields> {
public:
    ILSClass() = default;
    ILSClass(const ILSClass&) = default;
    ILSClass& operator=(const ILSClass&) = default;

    std::unique_ptr<SceneryObject> Duplicate() const override;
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
};

} // namespace vmk

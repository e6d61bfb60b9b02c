#pragma once

#include "taxiways/ground_point_object.h"
#include "taxiways/start_position_struct.h"

namespace vmk {

struct PositionFields : AirportObjectFields<PointRecordFields<PositionStruct>> {
    static PositionStruct& editRecord() { return gPositionStruct; }
};

// A start position of an airport: where the simulator puts the aircraft at
// the start of a flight, drawn as a small aircraft pointing along its
// heading and written inside its airport as a Start element.
class PositionClass final : public GroundPointObject<PositionFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The Start element; mode 1 from gPositionStruct, mode 2 empty.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    // The Start element straight into the document; on the flat map it may be
    // written on another thread.
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    XMLPart XMLPartOf(int16_t mode) const override;
    // At the cursor, at the current airport's altitude above sea level.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    // Latitude, longitude and UTM from the map position; a blank ident
    // becomes the current airport's.
    void InitializeObject(SceneryModelClass& nScenery) override;
    // The whole POSITION record whatever the mode, its altitude included.
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;

    QString otype() const override;
};

// The Start element of a record, each line ended by CR LF.
QString startElement(const PositionStruct& record, SceneryModelClass& nScenery);

} // namespace vmk

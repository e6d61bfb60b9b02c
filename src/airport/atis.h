#pragma once

#include "airport/atis_struct.h"
#include "core/record_object.h"

namespace vmk {

// A radio station belongs to no airport and is never made of a list of points.
struct ATISFields : PointRecordFields<ATISStruct> {
    static ATISStruct& editRecord() { return gATISStruct; }
};

// An ATIS marker of older project files. Reading its section gives the current
// airport an ATIS radio frequency; the marker itself can be drawn, picked,
// moved and edited, and writes nothing to the project file or the XML.
class ATISClass final : public RecordObject<ATISFields> {
public:
    ATISClass() = default;

    std::unique_ptr<SceneryObject> Duplicate() const override;
    // Nothing in every mode.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    // One key line of an older ATIS section. Its -FREQUENCE line adds an ATIS
    // frequency to the current airport, both to gAirportStruct and to the
    // current airport object itself. A missing colour is a conversion error.
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void InitializeObject(SceneryModelClass& nScenery) override;
    // Writes nothing: saving drops the marker, the airport keeps the frequency.
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    // Adds no node: the kind's node tnode itself shows the marker.
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    QString otype() const override;
};

// The ATIS radio frequency an ATIS section gives the current airport: added
// to gAirportStruct and to the current airport object, so that the airport
// has it whether or not its record is written back afterwards. Every
// frequency is kept, a second ATIS frequency too.
void addATISFrequency(double frequency);

} // namespace vmk

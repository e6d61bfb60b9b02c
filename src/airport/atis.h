#pragma once

#include "airport/atis_struct.h"
#include "core/scenery_object.h"

namespace vmk {

// An ATIS marker of older project files. Reading its section gives the current
// airport an ATIS radio frequency; the marker itself can be drawn, picked,
// moved and edited, and writes nothing to the project file or the XML.
class ATISClass final : public SceneryObject {
public:
    ATISClass() = default;

    const ATISStruct& record() const { return mStruct; }
    ATISStruct& record() { return mStruct; }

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
    void TransferToStruct() override;
    void TransferFromStruct() override;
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

    double latitude() const override;
    void setLatitude(double value) override;
    double longitude() const override;
    void setLongitude(double value) override;
    QString ICAOIdent() const override;
    void setICAOIdent(const QString& value) override;
    bool AirportObjectFlag() const override;
    void setAirportObjectFlag(bool value) override;
    bool AllPointsFlag() const override;
    void setAllPointsFlag(bool value) override;
    bool InDragOutline() const override;
    void setInDragOutline(bool value) override;
    int32_t Index() const override;
    void setIndex(int32_t value) override;
    bool active() const override;
    void setActive(bool value) override;
    int16_t displaylayer() const override;
    void setDisplaylayer(int16_t value) override;
    QString otype() const override;
    double posX() const override;
    void setPosX(double value) override;
    double posY() const override;
    void setPosY(double value) override;

private:
    ATISStruct mStruct;
    int32_t mIndex = 0;
    int16_t mInDragOutline = 0;
};

// The ATIS radio frequency an ATIS section gives the current airport: added
// to gAirportStruct and to the current airport object, so that the airport
// has it whether or not its record is written back afterwards. Every
// frequency is kept, a second ATIS frequency too.
void AddATISFrequency(double frequency);

} // namespace vmk

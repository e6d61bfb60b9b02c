#pragma once

#include "airport/airport_struct.h"
#include "core/scenery_object.h"

namespace vmk {

// An airport: the record that gives the other airport objects their context
// (ICAO ident, position, altitude, magnetic variation, frequencies, services,
// tower, taxiway names, edge lights). Objects belong to it by exact equality
// of their ICAO ident. On the map it is never picked.
//
// On the map it draws only its edge lights. Not built yet: its editor
// (EditObject ends as a cancelled edit).
class AirportClass final : public SceneryObject {
public:
    AirportClass() = default;
    // A current airport that goes away is current no more.
    ~AirportClass() override;

    // The airport's own record.
    const AirportStruct& record() const { return mStruct; }
    AirportStruct& record() { return mStruct; }

    std::unique_ptr<SceneryObject> Duplicate() const override;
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
    // One key line of an AIRPORT section, and every line of an older
    // REFERENCE or SCENE section. A line that cannot be read is dropped from
    // the value that fails on; what it gave before stays.
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void InitializeObject(SceneryModelClass& nScenery) override;
    void TransferToStruct() override;
    void TransferFromStruct() override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    // Decimal degrees of the reference point.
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
    // The reference point is reached through the record only: 0, and setting is ignored.
    double posX() const override;
    void setPosX(double value) override;
    double posY() const override;
    void setPosY(double value) override;

private:
    AirportStruct mStruct;
    int32_t mIndex = 0;
};

// The airport whose record gAirportStruct holds; null while none is current.
// It is an object of the document being worked on, which owns it.
extern AirportClass* gCurrentAirport;

// Makes a fresh start of the current airport for a new document, a load or an
// import: ResetAirportStruct, then the record lets go of the previous
// document's objects, frequencies, services, taxiway names and edge lights,
// and no airport object is current any more.
void ResetCurrentAirport();

} // namespace vmk

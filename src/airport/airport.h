#pragma once

#include "airport/airport_struct.h"
#include "core/record_object.h"

namespace vmk {

// The airport's reference point is reached through its record only (posX and
// posY read 0); the map never picks an airport.
struct AirportFields : AirportObjectFields<LayeredRecordFields<AirportStruct>> {
    static AirportStruct& editRecord() { return gAirportStruct; }
    static constexpr auto latitude = &AirportStruct::latitude;
    static constexpr auto longitude = &AirportStruct::longitude;
    static constexpr bool pickable = false;
};

// An airport: the record that gives the other airport objects their context
// (ICAO ident, position, altitude, magnetic variation, frequencies, services,
// tower, taxiway names, edge lights). Objects belong to it by exact equality
// of their ICAO ident. On the map it is never picked.
//
// On the map it draws only its edge lights.
class AirportClass final : public RecordObject<AirportFields> {
public:
    AirportClass() = default;
    // A current airport that goes away is current no more.
    ~AirportClass() override;

    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    // The airport editor on the airport's record. After OK the airport takes
    // the record back and its objects follow a new ICAO ident: every object
    // of the document with the old ident (other airports aside) and every
    // object of its list takes the new one and is filed under its new key.
    // After Cancel the airport and gAirportStruct are as they were.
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

    QString otype() const override;

private:
    void carryIdentChange(SceneryModelClass& nScenery, const QString& oldIdent);
};

// The airport whose record gAirportStruct holds; null while none is current.
// It is an object of the document being worked on, which owns it.
extern AirportClass* gCurrentAirport;

// Makes a fresh start of the current airport for a new document, a load or an
// import: ResetAirportStruct, then the record lets go of the previous
// document's objects, frequencies, services, taxiway names and edge lights,
// and no airport object is current any more.
void resetCurrentAirport();

// "Magnetic Declination in FS is: " + the simulator's declination at the
// current airport's position (whole degrees) + " (East is Negative)", or the
// words "not available" in place of the value.
QString AirportMagDecText();

} // namespace vmk

#pragma once

// The one test kind: the null object with its properties kept in plain fields
// that read back what was set, a small record exchanged with a global edit
// record, and the calls tests count or make fail recorded. Tests that need a
// kind to draw or to write derive from it and override just that.
#include "core/blank_object.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vmk::test {

// The fake kind's record: a position and heading, a name and a GUID, and free
// texts.
struct FakeStruct {
    double x = 0;
    double y = 0;
    double heading = 0;
    QString name;
    QString guid;
    QString comment;
    QStringList notes;
};
// The fake kind's one edit record.
inline FakeStruct gFakeStruct;

class FakeObject : public BlankClass {
public:
    explicit FakeObject(QString kind = QStringLiteral("VOR"), int32_t index = 1,
                        QString icao = QString());

    // The properties, as they read and as the setters leave them. posX and
    // posY are the record's x and y.
    QString kind;
    int32_t index;
    QString icao;
    bool airportObject = false;
    bool isActive = true;
    int16_t layer = 0;
    bool allPoints = false;
    bool inDrag = false;
    double lat = 0;
    double lon = 0;

    FakeStruct rec;
    // What DistanceFromPoint answers, and how often it was asked.
    double distance = 0;
    int asked = 0;
    // Every MoveObject call, with the AllPointsFlag it was made under.
    struct Move {
        double xctr, yctr, incrX, incrY;
        bool allPoints;
    };
    std::vector<Move> moves;
    int edits = 0;
    int transfersTo = 0;
    int transfersFrom = 0;
    // Calls of the completion after a load, and failures to make on demand.
    int initializeCalls = 0;
    int checkCalls = 0;
    bool throwOnInitialize = false;
    bool throwOnWrite = false;
    bool throwOnRead = false;

    std::unique_ptr<SceneryObject> Duplicate() const override;
    // Counted in the model, placed at the window's cursor, with a GUID of its own.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // Recorded, and the record's position moved by the interface's rule.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    // "Fake" and the Index.
    QString Ident() const override;
    void InitializeObject(SceneryModelClass& nScenery) override;
    void TransferToStruct() override;
    void TransferFromStruct() override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    // The record's position, index 0, radius 0, false: a point kind.
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetDefaultLayer() override;
    void RenewIdentifiers() override;

    double latitude() const override { return lat; }
    void setLatitude(double value) override { lat = value; }
    double longitude() const override { return lon; }
    void setLongitude(double value) override { lon = value; }
    QString ICAOIdent() const override { return icao; }
    void setICAOIdent(const QString& value) override { icao = value; }
    bool AirportObjectFlag() const override { return airportObject; }
    void setAirportObjectFlag(bool value) override { airportObject = value; }
    bool AllPointsFlag() const override { return allPoints; }
    void setAllPointsFlag(bool value) override { allPoints = value; }
    bool InDragOutline() const override { return inDrag; }
    void setInDragOutline(bool value) override { inDrag = value; }
    int32_t Index() const override { return index; }
    void setIndex(int32_t value) override { index = value; }
    bool active() const override { return isActive; }
    void setActive(bool value) override { isActive = value; }
    int16_t displaylayer() const override { return layer; }
    void setDisplaylayer(int16_t value) override { layer = value; }
    QString keystring() const override;
    QString otype() const override { return kind; }
    double posX() const override { return rec.x; }
    void setPosX(double value) override { rec.x = value; }
    double posY() const override { return rec.y; }
    void setPosY(double value) override { rec.y = value; }
};

} // namespace vmk::test

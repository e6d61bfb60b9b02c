/*
 * Lets tests drive code written against SceneryObject and then read public fields to see what it
 * called. Counters and the moves list collect the calls, the throwOn flags make a read, a
 * completion or a write fail, and many other overrides do nothing or return a fixed value.
 * Transfers pass through one global shared by all instances, so what one object puts there another
 * can pick up.
 */
#pragma once

// A small kind for tests: keeps its properties in plain fields, records the
// edit-record transfers, and has a one-field record with a global edit record.
#include "core/project_error.h"
#include "core/scenery_object.h"

#include <stdexcept>
#include <vector>

namespace vmk::test {

struct FakeStruct {
    QString comment;
};
// Being inline, this is a single variable for all sources that include the header. It keeps its
// value from test to test within a process, so a test should fill it before relying on it.
inline FakeStruct gFakeStruct;

class FakeObject final : public SceneryObject {
public:
    explicit FakeObject(QString kind = QStringLiteral("VOR"), int32_t index = 1,
                        QString icao = QString())
        : mOtype(std::move(kind)), mIndex(index), mIcao(std::move(icao)) {}

    FakeStruct mStruct;
    int transfersTo = 0;
    int transfersFrom = 0;
    // Every MoveObject call, with the AllPointsFlag it was made under.
    struct Move {
        double xctr, yctr, incrX, incrY;
        bool allPoints;
    };
    std::vector<Move> moves;
    // Calls of the completion after a load, and failures to make on demand.
    int initializeCalls = 0;
    int checkCalls = 0;
    bool throwOnInitialize = false;
    bool throwOnWrite = false;
    bool throwOnRead = false;

    std::unique_ptr<SceneryObject> Duplicate() const override {
        // Only the kind is carried over. A copy of a "VOR" with index 5 has index 0, an empty ICAO
        // ident, a default mStruct, zero counters and the throw flags off.
        return std::make_unique<FakeObject>(mOtype, 0);
    }
    QString CreateXML(SceneryModelClass&, int16_t) override { return {}; }
    void ConstructObject(SceneryModelClass& m, WindowClass&, const QString&) override {
        // Replaces the index given to the constructor with the one CountNewObject returns for this
        // kind.
        mIndex = CountNewObject(m, mOtype);
    }
    bool DeleteObject(SceneryModelClass& m) override { return ConfirmDeleteObject(*this, m); }
    double DistanceFromPoint(double, double, double, double, double) override { return 0; }
    void DrawObject(QPainter&, QPainter*, int32_t, WindowClass&, int16_t, SceneryModelClass&,
                    int16_t) override {}
    void EditObject(SceneryModelClass&, WindowClass&) override {}
    void MoveObject(double xctr, double yctr, SceneryModelClass&, double incrX,
                    double incrY) override {
        // The flag is copied at call time, because a caller may change it afterwards. No position
        // is updated: posX and posY stay 0.
        moves.push_back({xctr, yctr, incrX, incrY, mAllPoints});
    }
    void ReadKRVFile(SceneryModelClass&, const QStringList&) override {
        // Throws a standard exception, while the other two flags throw a ProjectError, so tests
        // can exercise both families.
        if (throwOnRead)
            throw std::out_of_range("index beyond the list");
    }
    void SetSelectMenuOptions(WindowClass&) override {}
    // The kind plays no part here: index 3 gives "Fake3" whatever mOtype holds.
    QString Ident() const override { return QStringLiteral("Fake") + QString::number(mIndex); }
    bool InsertPoint(SceneryModelClass&, WindowClass&) override { return false; }
    void InitializeObject(SceneryModelClass&) override {
        // Counted before the throw, so a failed completion still shows up as a call.
        ++initializeCalls;
        if (throwOnInitialize)
            throw ProjectError::typeMismatch();
    }
    void TransferToStruct() override {
        ++transfersTo;
        gFakeStruct = mStruct;
    }
    void TransferFromStruct() override {
        ++transfersFrom;
        // Takes whatever was last put in the global, which need not come from this object.
        mStruct = gFakeStruct;
    }
    void WriteKRVFile(QStringList&, SceneryModelClass&, int16_t) override {
        if (throwOnWrite)
            throw ProjectError::typeMismatch();
    }
    void RotateObject(double, SceneryModelClass&) override {}
    void CheckParameters(WindowClass&) override { ++checkCalls; }
    void MoveNext() override {}
    void MovePrevious() override {}
    bool GetSelectedPoint(double&, double&, int32_t&, int32_t&) override { return false; }
    void ResetColors(int16_t, WindowClass&) override {}
    void ObjectTree(QTreeWidget&, QTreeWidgetItem*) override {}
    void UpdateCoordsFromLatLon(SceneryModelClass&) override {}

    double latitude() const override { return 0; }
    void setLatitude(double) override {}
    double longitude() const override { return 0; }
    void setLongitude(double) override {}
    QString ICAOIdent() const override { return mIcao; }
    void setICAOIdent(const QString& v) override { mIcao = v; }
    bool AirportObjectFlag() const override { return false; }
    void setAirportObjectFlag(bool) override {}
    bool AllPointsFlag() const override { return mAllPoints; }
    void setAllPointsFlag(bool v) override { mAllPoints = v; }
    bool InDragOutline() const override { return false; }
    void setInDragOutline(bool) override {}
    int32_t Index() const override { return mIndex; }
    void setIndex(int32_t v) override { mIndex = v; }
    bool active() const override { return true; }
    // Ignored, so active() stays true even after setActive(false).
    void setActive(bool) override {}
    int16_t displaylayer() const override { return mLayer; }
    void setDisplaylayer(int16_t v) override { mLayer = v; }
    QString otype() const override { return mOtype; }
    double posX() const override { return 0; }
    void setPosX(double) override {}
    double posY() const override { return 0; }
    void setPosY(double) override {}

private:
    QString mOtype;
    int32_t mIndex;
    QString mIcao;
    int16_t mLayer = 0;
    bool mAllPoints = false;
};

} // namespace vmk::test

#pragma once

// A small kind for tests: keeps its properties in plain fields, records the
// edit-record transfers, and has a one-field record with a global edit record.
#include "core/scenery_object.h"

namespace vmk::test {

struct FakeStruct {
    QString comment;
};
inline FakeStruct gFakeStruct;

class FakeObject final : public SceneryObject {
public:
    explicit FakeObject(QString kind = QStringLiteral("VOR"), int32_t index = 1,
                        QString icao = QString())
        : mOtype(std::move(kind)), mIndex(index), mIcao(std::move(icao)) {}

    FakeStruct mStruct;
    int transfersTo = 0;
    int transfersFrom = 0;

    std::unique_ptr<SceneryObject> Duplicate() const override {
        return std::make_unique<FakeObject>(mOtype, 0);
    }
    QString CreateXML(SceneryModelClass&, int16_t) override { return {}; }
    void ConstructObject(SceneryModelClass& m, WindowClass&, const QString&) override {
        mIndex = CountNewObject(m, mOtype);
    }
    bool DeleteObject(SceneryModelClass& m) override { return ConfirmDeleteObject(*this, m); }
    double DistanceFromPoint(double, double, double, double, double) override { return 0; }
    void DrawObject(QPainter&, QPainter*, int32_t, WindowClass&, int16_t, SceneryModelClass&,
                    int16_t) override {}
    void EditObject(SceneryModelClass&, WindowClass&) override {}
    void MoveObject(double, double, SceneryModelClass&, double, double) override {}
    void ReadKRVFile(SceneryModelClass&, const QStringList&) override {}
    void SetSelectMenuOptions(WindowClass&) override {}
    QString Ident() const override { return QStringLiteral("Fake") + QString::number(mIndex); }
    bool InsertPoint(SceneryModelClass&, WindowClass&) override { return false; }
    void InitializeObject(SceneryModelClass&) override {}
    void TransferToStruct() override {
        ++transfersTo;
        gFakeStruct = mStruct;
    }
    void TransferFromStruct() override {
        ++transfersFrom;
        mStruct = gFakeStruct;
    }
    void WriteKRVFile(QStringList&, SceneryModelClass&, int16_t) override {}
    void RotateObject(double, SceneryModelClass&) override {}
    void CheckParameters(WindowClass&) override {}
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
    bool AllPointsFlag() const override { return false; }
    void setAllPointsFlag(bool) override {}
    bool InDragOutline() const override { return false; }
    void setInDragOutline(bool) override {}
    int32_t Index() const override { return mIndex; }
    void setIndex(int32_t v) override { mIndex = v; }
    bool active() const override { return true; }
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
};

} // namespace vmk::test

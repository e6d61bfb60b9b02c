#pragma once

#include "core/numbers.h"
#include "core/scenery_object.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The properties a taxiway point and a parking spot both read straight from
// their record: each is a single point of an airport's network with an
// identity (GUID) and a number within its airport (Index). Writing Index also
// sets the number written after the section keyword.
//
// The routines both kinds share are defined once (taxi_node_object.cpp, for
// the two records).
template <class Record> class TaxiNodeObject : public SceneryObject {
public:
    // A new node has a GUID of its own.
    TaxiNodeObject();

    // Both increments 0: to (xctr, yctr), whatever their sum (also to a point
    // whose X + Y is 0); else by them. Latitude and longitude follow.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    // A node is a single point: nothing to insert.
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // Latitude, longitude and UTM from the map position; a blank ident becomes
    // the current airport's.
    void InitializeObject(SceneryModelClass& nScenery) override;
    void TransferToStruct() override;
    // Takes the kind's edit record whole except its GUID: the node keeps its
    // own identity, so a pasted copy never shares the GUID of its source.
    void TransferFromStruct() override;
    void MoveNext() override;
    void MovePrevious() override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;
    // The element is written apart, but for the preview (the edit record)
    // and grid positions (their conversion may show a box); nothing at the
    // top level.
    XMLPart XMLPartOf(int16_t mode) const override;

    const Record& record() const { return mStruct; }
    Record& record() { return mStruct; }
    int32_t SectionNumber() const { return mSectionNumber; }

    double latitude() const override { return mStruct.latitude.DecimalDegrees; }
    void setLatitude(double value) override { mStruct.latitude.DecimalDegrees = value; }
    double longitude() const override { return mStruct.longitude.DecimalDegrees; }
    void setLongitude(double value) override { mStruct.longitude.DecimalDegrees = value; }
    QString ICAOIdent() const override { return mStruct.ICAOIdent; }
    void setICAOIdent(const QString& value) override { mStruct.ICAOIdent = value; }
    bool AirportObjectFlag() const override { return true; }
    void setAirportObjectFlag(bool) override {}
    bool AllPointsFlag() const override { return mAllPointsFlag != 0; }
    void setAllPointsFlag(bool value) override { mAllPointsFlag = Flag(value); }
    bool InDragOutline() const override { return mInDragOutline != 0; }
    void setInDragOutline(bool value) override { mInDragOutline = Flag(value); }
    int32_t Index() const override { return mStruct.Index; }
    void setIndex(int32_t value) override {
        mStruct.Index = value;
        mSectionNumber = value;
    }
    bool active() const override { return mStruct.active != 0; }
    void setActive(bool value) override { mStruct.active = Flag(value); }
    int16_t displaylayer() const override { return mStruct.displaylayer; }
    void setDisplaylayer(int16_t value) override { mStruct.displaylayer = value; }
    double posX() const override { return mStruct.posX; }
    void setPosX(double value) override { mStruct.posX = value; }
    double posY() const override { return mStruct.posY; }
    void setPosY(double value) override { mStruct.posY = value; }

protected:
    // The project-file keys both kinds write alike (-ACTIVE, -DISPLAY, -GUID,
    // -INDEX, -ICAO, -COMMENT, -LATITUDE, -LONGITUDE) into the record; false
    // for any other key.
    bool ReadNodeKey(const QStringList& params);

    Record mStruct;
    int32_t mSectionNumber = 0;
    int16_t mAllPointsFlag = 0;
    int16_t mInDragOutline = 0;
};

} // namespace vmk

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
template <class Record> class TaxiNodeObject : public SceneryObject {
public:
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
    Record mStruct;
    int32_t mSectionNumber = 0;
    int16_t mAllPointsFlag = 0;
    int16_t mInDragOutline = 0;
};

} // namespace vmk

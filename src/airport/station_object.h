/*
 * Adapts a plain record to the SceneryObject interface. The accessors read and write the record's
 * fields directly and derive nothing, so the geographic position and the map position are two
 * separate pairs here: setting one leaves the other as it was. The class built on this template
 * has to bring them into step by converting one pair into the other. The index and the drag mark
 * live beside the record, so assigning a whole new record leaves both untouched.
 */
#pragma once

#include "core/numbers.h"
#include "core/scenery_object.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The properties every single-point radio station (VOR, NDB, ATIS) reads
// straight from its record: position, layer, active flag. Such stations belong
// to no airport and are never made of a list of points.
template <class Record> class StationObject : public SceneryObject {
public:
    const Record& record() const { return mStruct; }
    // Writes through this reference bypass the setters; they reach the same fields, since the
    // setters keep no other state.
    Record& record() { return mStruct; }

    double latitude() const override { return mStruct.latitude.DecimalDegrees; }
    void setLatitude(double value) override { mStruct.latitude.DecimalDegrees = value; }
    double longitude() const override { return mStruct.longitude.DecimalDegrees; }
    void setLongitude(double value) override { mStruct.longitude.DecimalDegrees = value; }
    QString ICAOIdent() const override { return {}; }
    void setICAOIdent(const QString&) override {}
    bool AirportObjectFlag() const override { return false; }
    void setAirportObjectFlag(bool) override {}
    bool AllPointsFlag() const override { return false; }
    void setAllPointsFlag(bool) override {}
    bool InDragOutline() const override { return mInDragOutline != 0; }
    // Truth values are held as int16_t and tested against 0 on reading.
    void setInDragOutline(bool value) override { mInDragOutline = Flag(value); }
    int32_t Index() const override { return mIndex; }
    void setIndex(int32_t value) override { mIndex = value; }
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
    int32_t mIndex = 0;
    int16_t mInDragOutline = 0;
};

} // namespace vmk

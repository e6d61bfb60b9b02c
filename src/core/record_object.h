#pragma once

#include "core/coordinate_types.h"
#include "core/numbers.h"
#include "core/scenery_object.h"

#include <QString>
#include <cstdint>

namespace vmk {

// Which field of a kind's record backs each property every kind has, and what
// a kind whose record lacks one answers instead. A kind says it once: a
// struct derived from RecordFields<its record> that names its edit record and
// only the fields and answers that differ from these defaults.
template <class RecordType> struct RecordFields {
    using Record = RecordType;

    // Decimal degrees. None: reads 0, a write is ignored (kinds made of a
    // list of points, kinds with no place of their own).
    static constexpr LatLonClass Record::*latitude = nullptr;
    static constexpr LatLonClass Record::*longitude = nullptr;
    // None: reads empty, a write is ignored (objects of no airport).
    static constexpr QString Record::*ICAOIdent = nullptr;
    // A -1/0 flag. None: always active, a write is ignored.
    static constexpr int16_t Record::*active = nullptr;
    // None: reads 0, a write is ignored.
    static constexpr int16_t Record::*displaylayer = nullptr;
    // Map metres. None: reads 0, a write is ignored.
    static constexpr double Record::*posX = nullptr;
    static constexpr double Record::*posY = nullptr;
    // None: the number is kept beside the record.
    static constexpr int32_t Record::*Index = nullptr;

    // What AirportObjectFlag reads; a write is ignored.
    static constexpr bool airportObject = false;
    // Kinds made of a list of points keep AllPointsFlag; the others read false
    // and ignore a write.
    static constexpr bool pointList = false;
    // Kinds the map can pick keep InDragOutline; the others read false and
    // ignore a write.
    static constexpr bool pickable = true;
};

// A record with the usual active and displaylayer fields under those names.
template <class RecordType> struct LayeredRecordFields : RecordFields<RecordType> {
    static constexpr auto active = &RecordType::active;
    static constexpr auto displaylayer = &RecordType::displaylayer;
};

// The usual fields of a record placed at one point of the map: latitude,
// longitude, active, displaylayer, posX and posY under those names.
template <class RecordType> struct PointRecordFields : LayeredRecordFields<RecordType> {
    static constexpr auto latitude = &RecordType::latitude;
    static constexpr auto longitude = &RecordType::longitude;
    static constexpr auto posX = &RecordType::posX;
    static constexpr auto posY = &RecordType::posY;
};

// Fields of an object of an airport: the record's ICAOIdent names the airport.
template <class BaseFields> struct AirportObjectFields : BaseFields {
    static constexpr auto ICAOIdent = &BaseFields::Record::ICAOIdent;
    static constexpr bool airportObject = true;
};

// The base of every kind: the kind's record, the properties it backs (as its
// Fields say), and the record's whole exchange with the kind's one edit
// record (Fields::editRecord()). A kind writes only what differs: its project
// keys, its XML, its drawing and hit test, and the editor it shows.
template <class Fields> class RecordObject : public SceneryObject {
public:
    using Record = typename Fields::Record;

    const Record& record() const { return mStruct; }
    Record& record() { return mStruct; }

    void TransferToStruct() override { Fields::editRecord() = mStruct; }
    void TransferFromStruct() override { mStruct = Fields::editRecord(); }

    double latitude() const override { return degreesOf(Fields::latitude); }
    void setLatitude(double value) override { setDegreesOf(Fields::latitude, value); }
    double longitude() const override { return degreesOf(Fields::longitude); }
    void setLongitude(double value) override { setDegreesOf(Fields::longitude, value); }
    QString ICAOIdent() const override { return valueOf(Fields::ICAOIdent, QString()); }
    void setICAOIdent(const QString& value) override { setValueOf(Fields::ICAOIdent, value); }
    bool AirportObjectFlag() const override { return Fields::airportObject; }
    void setAirportObjectFlag(bool) override {}
    bool AllPointsFlag() const override { return Fields::pointList && mAllPointsFlag != 0; }
    void setAllPointsFlag(bool value) override {
        if constexpr (Fields::pointList)
            mAllPointsFlag = Flag(value);
    }
    bool InDragOutline() const override { return Fields::pickable && mInDragOutline != 0; }
    void setInDragOutline(bool value) override {
        if constexpr (Fields::pickable)
            mInDragOutline = Flag(value);
    }
    int32_t Index() const override {
        if constexpr (Fields::Index != nullptr)
            return mStruct.*Fields::Index;
        else
            return mIndex;
    }
    void setIndex(int32_t value) override {
        if constexpr (Fields::Index != nullptr)
            mStruct.*Fields::Index = value;
        else
            mIndex = value;
    }
    bool active() const override { return valueOf(Fields::active, int16_t{-1}) != 0; }
    void setActive(bool value) override { setValueOf(Fields::active, Flag(value)); }
    int16_t displaylayer() const override { return valueOf(Fields::displaylayer, int16_t{0}); }
    void setDisplaylayer(int16_t value) override { setValueOf(Fields::displaylayer, value); }
    double posX() const override { return valueOf(Fields::posX, 0.0); }
    void setPosX(double value) override { setValueOf(Fields::posX, value); }
    double posY() const override { return valueOf(Fields::posY, 0.0); }
    void setPosY(double value) override { setValueOf(Fields::posY, value); }

protected:
    Record mStruct;
    // The object's number, for kinds whose record does not hold it.
    int32_t mIndex = 0;
    int16_t mAllPointsFlag = 0;
    int16_t mInDragOutline = 0;

private:
    template <class T> T valueOf(T Record::*field, T none) const {
        return field ? mStruct.*field : none;
    }
    template <class T> void setValueOf(T Record::*field, const T& value) {
        if (field)
            mStruct.*field = value;
    }
    double degreesOf(LatLonClass Record::*field) const {
        return field ? (mStruct.*field).DecimalDegrees : 0;
    }
    void setDegreesOf(LatLonClass Record::*field, double value) {
        if (field)
            (mStruct.*field).DecimalDegrees = value;
    }
};

} // namespace vmk

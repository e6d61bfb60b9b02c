#pragma once

#include "core/record_object.h"

#include <QString>
#include <cstdint>

namespace vmk {

// What backs the properties of a taxiway point and a parking spot: the usual
// point fields, and the airport's ident and the number within the airport
// from the record too. Both keep AllPointsFlag as objects of the taxiway
// network do.
template <class RecordType, RecordType& EditRecord>
struct TaxiNodeFields : AirportObjectFields<PointRecordFields<RecordType>> {
    static RecordType& editRecord() { return EditRecord; }
    static constexpr auto Index = &RecordType::Index;
    static constexpr bool pointList = true;
};

// What a taxiway point and a parking spot share: each is a single point of an
// airport's network with an identity (GUID) and a number within its airport
// (Index). Writing Index also sets the number written after the section
// keyword.
//
// The routines both kinds share are defined once (taxi_node_object.cpp, for
// the two records).
template <class Fields> class TaxiNodeObject : public RecordObject<Fields> {
public:
    using Record = typename Fields::Record;
    using XMLPart = SceneryObject::XMLPart;

    // A new node has a GUID of its own.
    TaxiNodeObject();

    // Both increments 0: to (xctr, yctr), whatever their sum (also to a point
    // whose X + Y is 0); else by them. Latitude and longitude follow.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    // A node is a single point: nothing to insert.
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // Latitude, longitude and UTM from the map position; a blank ident becomes
    // the current airport's.
    void InitializeObject(SceneryModelClass& nScenery) override;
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

    void setIndex(int32_t value) override {
        RecordObject<Fields>::setIndex(value);
        mSectionNumber = value;
    }
    int32_t SectionNumber() const { return mSectionNumber; }

protected:
    // The project-file keys both kinds write alike (-ACTIVE, -DISPLAY, -GUID,
    // -INDEX, -ICAO, -COMMENT, -LATITUDE, -LONGITUDE) into the record; false
    // for any other key.
    bool ReadNodeKey(const QStringList& params);

    using RecordObject<Fields>::mStruct;
    int32_t mSectionNumber = 0;
};

} // namespace vmk

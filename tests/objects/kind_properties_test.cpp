// The properties every kind has, through the object interface: each reads
// and writes exactly its record's field (or is kept beside the record, or is
// fixed), the record goes whole to the kind's edit record and back, and a
// cancelled edit leaves the object as it was.
#include "airport/airport.h"
#include "airport/atis.h"
#include "airport/ils.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "areas/flatten.h"
#include "areas/lwm_surface.h"
#include "areas/surface_type.h"
#include "core/globals.h"
#include "core/kept_section.h"
#include "objects/building.h"
#include "objects/line_class.h"
#include "objects/map_bitmap.h"
#include "objects/scenery_object_class.h"
#include "objects/user_api.h"
#include "taxiways/apron.h"
#include "taxiways/fuel_area.h"
#include "taxiways/helipad.h"
#include "taxiways/start_position.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"
#include "taxiways/taxi_sign.h"

#include <gtest/gtest.h>

#include <functional>

namespace vmk {
namespace {

// The record fields behind the properties of one object; null where the
// record backs none (the property is then fixed or kept beside the record).
struct RecordView {
    // Each pointer leads into the record of a living object, so a view must not outlive the object
    // it was made from. The tests read a null pointer as a statement about the kind: a write
    // through the setter must then change nothing, except for the index, which has its own rule.
    double* latitude = nullptr;
    double* longitude = nullptr;
    QString* icao = nullptr;
    int16_t* active = nullptr;
    int16_t* layer = nullptr;
    double* posX = nullptr;
    double* posY = nullptr;
    int32_t* index = nullptr;
};

// One row per kind: how to make a fresh object, how to find its record fields, and which flags it
// supports. A new kind needs only a new row to run through all three tests.
struct KindCase {
    const char* name;
    std::function<std::unique_ptr<SceneryObject>()> make;
    std::function<RecordView(SceneryObject&)> view;
    // The fixed answer AirportObjectFlag must give for this kind, whatever is written to it.
    bool airportObject;
    // AllPointsFlag and InDragOutline are kept on the object; else fixed false.
    bool pointList;
    // Decides whether InDragOutline keeps a written value, as pointList does for AllPointsFlag.
    bool pickable;
    // The layer reads what the record's other values say, not the field written.
    bool layerFromType = false;
};

// The cast is not checked at run time, so the make and view functions of a row must name the same
// class.
template <class Kind> Kind& as(SceneryObject& object) {
    return static_cast<Kind&>(object);
}

// A point record with the usual field names.
template <class Record> RecordView pointView(Record& r) {
    // Leaves icao and index null, because not every record that fits this template backs them. A
    // row whose record does, such as Runway or TaxiPoint, adds them to the returned view.
    RecordView v;
    v.latitude = &r.latitude.DecimalDegrees;
    v.longitude = &r.longitude.DecimalDegrees;
    v.active = &r.active;
    v.layer = &r.displaylayer;
    v.posX = &r.posX;
    v.posY = &r.posY;
    return v;
}

// The three flags at the end of a row are airportObject, pointList and pickable, in that order.
// All are plain bools, so swapped values would still compile. A fourth value, layerFromType, is
// given only for TaxiSegment and is false elsewhere.
const KindCase kKinds[] = {
    {"Airport", [] { return std::make_unique<AirportClass>(); },
     [](SceneryObject& o) {
         // posX and posY stay null here, so the first test expects an airport to ignore writes to
         // its position.
         AirportStruct& r = as<AirportClass>(o).record();
         RecordView v;
         v.latitude = &r.latitude.DecimalDegrees;
         v.longitude = &r.longitude.DecimalDegrees;
         v.icao = &r.ICAOIdent;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         return v;
     },
     true, false, false},
    {"Runway", [] { return std::make_unique<RunwayClass>(); },
     [](SceneryObject& o) {
         RunwayStruct& r = as<RunwayClass>(o).record();
         RecordView v = pointView(r);
         v.icao = &r.ICAOIdent;
         return v;
     },
     true, false, true},
    {"ILS", [] { return std::make_unique<ILSClass>(); },
     [](SceneryObject& o) {
         // This record names its coordinates LocLatitude and LocLongitude, so pointView does not
         // fit and the view is filled by hand.
         ILSStruct& r = as<ILSClass>(o).record();
         RecordView v;
         v.latitude = &r.LocLatitude.DecimalDegrees;
         v.longitude = &r.LocLongitude.DecimalDegrees;
         v.icao = &r.ICAOIdent;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         v.posX = &r.posX;
         v.posY = &r.posY;
         return v;
     },
     true, false, true},
    {"VOR", [] { return std::make_unique<VORClass>(); },
     [](SceneryObject& o) { return pointView(as<VORClass>(o).record()); }, false, false, true},
    {"NDB", [] { return std::make_unique<NDBClass>(); },
     [](SceneryObject& o) { return pointView(as<NDBClass>(o).record()); }, false, false, true},
    {"ATIS", [] { return std::make_unique<ATISClass>(); },
     [](SceneryObject& o) { return pointView(as<ATISClass>(o).record()); }, false, false, true},
    {"TaxiPoint", [] { return std::make_unique<TaxiPointClass>(); },
     [](SceneryObject& o) {
         // The index lies in the record here, as it does for TaxiParking. It therefore has to
         // travel through the edit record, which the second test checks for these two kinds only.
         TaxiPointStruct& r = as<TaxiPointClass>(o).record();
         RecordView v = pointView(r);
         v.icao = &r.ICAOIdent;
         v.index = &r.Index;
         return v;
     },
     true, true, true},
    {"TaxiParking", [] { return std::make_unique<TaxiParkingClass>(); },
     [](SceneryObject& o) {
         TaxiParkingStruct& r = as<TaxiParkingClass>(o).record();
         RecordView v = pointView(r);
         v.icao = &r.ICAOIdent;
         v.index = &r.Index;
         return v;
     },
     true, true, true},
    {"TaxiSign", [] { return std::make_unique<TaxiSignClass>(); },
     [](SceneryObject& o) {
         TaxiSignStruct& r = as<TaxiSignClass>(o).record();
         RecordView v = pointView(r);
         v.icao = &r.ICAOIdent;
         return v;
     },
     true, false, true},
    {"TaxiSegment", [] { return std::make_unique<TaxiSegmentClass>(); },
     [](SceneryObject& o) {
         // No coordinates or position are backed by this record. The final true in this row says
         // that displaylayer() does not return the layer field, though writing the property must
         // still reach that field.
         TaxiSegmentStruct& r = as<TaxiSegmentClass>(o).record();
         RecordView v;
         v.icao = &r.ICAOIdent;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         return v;
     },
     true, true, true, true},
    {"TaxiPath", [] { return std::make_unique<TaxiClass>(); },
     [](SceneryObject& o) {
         TaxiStruct& r = as<TaxiClass>(o).record();
         RecordView v;
         v.icao = &r.ICAOIdent;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         return v;
     },
     true, true, true},
    {"StartPosition", [] { return std::make_unique<PositionClass>(); },
     [](SceneryObject& o) {
         PositionStruct& r = as<PositionClass>(o).record();
         RecordView v = pointView(r);
         v.icao = &r.ICAOIdent;
         return v;
     },
     true, false, true},
    {"FuelArea", [] { return std::make_unique<FuelAreaClass>(); },
     [](SceneryObject& o) {
         FuelAreaStruct& r = as<FuelAreaClass>(o).record();
         // A position without coordinates: posX and posY must take a write, while latitude and
         // longitude must keep their first reading.
         RecordView v;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         v.posX = &r.posX;
         v.posY = &r.posY;
         return v;
     },
     false, false, true},
    {"Helipad", [] { return std::make_unique<HelipadClass>(); },
     [](SceneryObject& o) {
         HelipadStruct& r = as<HelipadClass>(o).record();
         RecordView v = pointView(r);
         v.icao = &r.ICAOIdent;
         return v;
     },
     true, false, true},
    {"Apron", [] { return std::make_unique<ApronClass>(); },
     [](SceneryObject& o) {
         ApronStruct& r = as<ApronClass>(o).record();
         RecordView v;
         v.icao = &r.ICAOIdent;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         return v;
     },
     true, true, true},
    {"KeptSection", [] { return std::make_unique<KeptSectionClass>(QStringLiteral("LIGHTS")); },
     [](SceneryObject&) { return RecordView{}; }, false, false, false},
    {"Macro", [] { return std::make_unique<UserAPIClass>(); },
     [](SceneryObject& o) {
         // With all three flags false, the object must report false for each of them even after
         // setAll has written true.
         UserAPIStruct& r = as<UserAPIClass>(o).record();
         RecordView v;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         return v;
     },
     false, false, false},
    {"SceneryObject", [] { return std::make_unique<SceneryObjectClass>(); },
     [](SceneryObject& o) {
         SceneryObjectStruct& r = as<SceneryObjectClass>(o).record();
         RecordView v = pointView(r);
         v.icao = &r.ICAOIdent;
         return v;
     },
     false, false, true},
    {"Flatten", [] { return std::make_unique<FlattenClass>(); },
     [](SceneryObject& o) {
         FlattenStruct& r = as<FlattenClass>(o).record();
         RecordView v;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         return v;
     },
     false, true, true},
    // Its latitude and longitude read the reference point, which only a load
    // or the coastline tool sets.
    {"LWMSurface", [] { return std::make_unique<LWMSurfaceClass>(); },
     [](SceneryObject& o) {
         LWMSurfaceStruct& r = as<LWMSurfaceClass>(o).record();
         RecordView v;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         return v;
     },
     false, true, true},
    {"SurfaceType", [] { return std::make_unique<SurfaceTypeClass>(); },
     [](SceneryObject& o) {
         // Backs a position but no coordinates, and no ICAOIdent, so writes to those three must
         // have no effect.
         SurfaceTypeStruct& r = as<SurfaceTypeClass>(o).record();
         RecordView v;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         v.posX = &r.posX;
         v.posY = &r.posY;
         return v;
     },
     false, true, true},
    {"Line", [] { return std::make_unique<LineClass>(); },
     [](SceneryObject& o) {
         LineStruct& r = as<LineClass>(o).record();
         RecordView v;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         return v;
     },
     false, true, true},
    {"Building", [] { return std::make_unique<BuildingClass>(); },
     [](SceneryObject& o) {
         BuildingStruct& r = as<BuildingClass>(o).record();
         RecordView v = pointView(r);
         v.icao = &r.ICAOIdent;
         return v;
     },
     false, false, true},
    {"BackgroundMap", [] { return std::make_unique<MapClass>(); },
     [](SceneryObject& o) {
         MapStruct& r = as<MapClass>(o).record();
         RecordView v;
         v.active = &r.active;
         v.layer = &r.displaylayer;
         v.posX = &r.posX;
         v.posY = &r.posY;
         return v;
     },
     false, false, true},
};

// One set of values for every property, apart from each kind's defaults.
struct Values {
    // The members follow the order in which kFirst and kSecond list their values. Several
    // neighbours share a type, so a changed order would compile and quietly swap them.
    double latitude;
    double longitude;
    QString icao;
    bool allPoints;
    bool inDrag;
    int32_t index;
    bool active;
    int16_t layer;
    double posX;
    double posY;
};
// Both flags are true here, so a kind that fixes them at false can be told from one that stores
// them. The fractions, such as 12.5 and -7.25, are exact in binary, which lets the tests compare
// doubles with plain equality.
const Values kFirst{12.5, -7.25, QStringLiteral("ABCD"), true, true, 17, false, 9, 123.5, -45.25};
// Differs from kFirst in every member, so after an edit each checked property shows which of the
// two sets it holds.
const Values kSecond{-33.75, 151.5, QStringLiteral("WXYZ"), false, false, 4, true, 2, -8, 99};

// Writes through the object interface alone, including properties a kind does not support. Those
// writes must be harmless, and the tests rely on being able to make them for every kind.
void setAll(SceneryObject& o, const Values& v) {
    o.setLatitude(v.latitude);
    o.setLongitude(v.longitude);
    o.setICAOIdent(v.icao);
    // Always true, even for kinds that are no airport objects, so the first test can see that the
    // write is ignored.
    o.setAirportObjectFlag(true);
    o.setAllPointsFlag(v.allPoints);
    o.setInDragOutline(v.inDrag);
    o.setIndex(v.index);
    o.setActive(v.active);
    o.setDisplaylayer(v.layer);
    o.setPosX(v.posX);
    o.setPosY(v.posY);
}

// Every property's reading, to compare two objects or one object at two times.
struct Reading {
    double latitude, longitude;
    QString icao;
    bool airportObject, allPoints, inDrag;
    int32_t index;
    bool active;
    int16_t layer;
    double posX, posY;
    // The generated comparison covers all members and is exact for doubles, so a single property
    // that moved makes two readings differ.
    bool operator==(const Reading&) const = default;
};

// The values are matched to the members of Reading by position alone. A property added there must
// be added here at the same place, and in PrintTo if it is to show in failure messages.
Reading read(const SceneryObject& o) {
    return {o.latitude(),      o.longitude(),     o.ICAOIdent(), o.AirportObjectFlag(),
            o.AllPointsFlag(), o.InDragOutline(), o.Index(),     o.active(),
            o.displaylayer(),  o.posX(),          o.posY()};
}

// GoogleTest finds this function by its name and argument type, so it must stay in the namespace
// of Reading. Without it a failed comparison would show only raw bytes.
void PrintTo(const Reading& r, std::ostream* os) {
    *os << r.latitude << ' ' << r.longitude << ' ' << r.icao.toStdString() << ' ' << r.airportObject
        << r.allPoints << r.inDrag << ' ' << r.index << ' ' << r.active << ' ' << r.layer << ' '
        << r.posX << ' ' << r.posY;
}

// The cancel flag is global and the third test sets it to -1. Clearing it before and after each
// test keeps a result from depending on which test ran earlier.
class KindProperties : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override { gCancelFlag = 0; }
    void TearDown() override { gCancelFlag = 0; }
};

// Reads a fresh object, writes every property, then compares the reading with the record fields
// behind it. Checking the field as well as the getter catches a getter and setter that agree with
// each other but use the wrong field.
TEST_P(KindProperties, EachPropertyReadsAndWritesItsOwnField) {
    const KindCase& c = GetParam();
    const auto object = c.make();
    // Must be read before setAll, since these defaults are what a fixed property has to show
    // afterwards.
    const Reading before = read(*object);
    setAll(*object, kFirst);
    const RecordView r = c.view(*object);
    const Reading after = read(*object);

    // A property the record backs holds the value in its field and reads it
    // back; one it does not back is fixed: the write changes nothing.
    auto check = [](auto* field, auto written, auto readBack, auto readBefore, const char* what) {
        // For latitude, a backed field must hold 12.5 and the getter must return 12.5. With a null
        // pointer the getter must still return what the fresh object gave.
        if (field) {
            EXPECT_EQ(*field, written) << what;
            EXPECT_EQ(readBack, written) << what;
        } else {
            EXPECT_EQ(readBack, readBefore) << what << " is fixed";
        }
    };
    check(r.latitude, kFirst.latitude, after.latitude, before.latitude, "latitude");
    check(r.longitude, kFirst.longitude, after.longitude, before.longitude, "longitude");
    check(r.icao, kFirst.icao, after.icao, before.icao, "ICAOIdent");
    // The property is a bool but its field is an int16_t, so false is expected as 0. kFirst.active
    // is false, which makes the 0 fit the getter's result too.
    check(r.active, int16_t{0}, after.active, before.active, "active");
    check(r.posX, kFirst.posX, after.posX, before.posX, "posX");
    check(r.posY, kFirst.posY, after.posY, before.posY, "posY");
    if (c.layerFromType) {
        // Stops the test here if the view lacks the field, since the next line reads through the
        // pointer.
        ASSERT_NE(r.layer, nullptr);
        EXPECT_EQ(*r.layer, kFirst.layer);
        // The write reached the field, 9, but the getter must still give the layer of the fresh
        // object.
        EXPECT_EQ(after.layer, before.layer) << "the layer reads the type";
    } else {
        check(r.layer, kFirst.layer, after.layer, before.layer, "displaylayer");
    }
    // Index is in the record or kept beside it; it reads back either way.
    EXPECT_EQ(after.index, kFirst.index);
    // Where the record holds the index, the getter alone is not enough: the field itself must have
    // taken the 17.
    if (r.index) {
        EXPECT_EQ(*r.index, kFirst.index);
    }

    EXPECT_EQ(after.airportObject, c.airportObject);
    // kFirst.allPoints is true, so the expected value comes down to whether the kind keeps the
    // flag. The same holds for the drag flag below.
    EXPECT_EQ(after.allPoints, c.pointList && kFirst.allPoints);
    EXPECT_EQ(after.inDrag, c.pickable && kFirst.inDrag);
    // setAll wrote true, which says nothing for kinds whose fixed answer is true. Writing the
    // opposite of the fixed answer tests both sorts of kind.
    object->setAirportObjectFlag(!c.airportObject);
    EXPECT_EQ(object->AirportObjectFlag(), c.airportObject) << "fixed for the kind";
}

TEST_P(KindProperties, TheRecordGoesWholeToTheEditRecordAndBack) {
    const KindCase& c = GetParam();
    const auto source = c.make();
    setAll(*source, kFirst);
    // The order matters: the source fills the kind's shared edit record, and only then can the
    // second object take its values from it. Both come from the same make function, so they use
    // the same edit record.
    source->TransferToStruct();
    const auto copy = c.make();
    copy->TransferFromStruct();

    const Reading from = read(*source);
    const Reading to = read(*copy);
    // The view is of the copy, so the pointers tell which properties the record carries and also
    // lead to the values that arrived. Properties kept beside the record are skipped, as they do
    // not travel with it.
    const RecordView r = c.view(*copy);
    if (r.latitude) {
        EXPECT_EQ(to.latitude, from.latitude);
    }
    if (r.longitude) {
        EXPECT_EQ(to.longitude, from.longitude);
    }
    if (r.icao) {
        EXPECT_EQ(to.icao, from.icao);
    }
    if (r.active) {
        EXPECT_EQ(to.active, from.active);
    }
    if (r.layer) {
        // Looks at the field rather than the getter, because the getter of a TaxiSegment does not
        // return it.
        EXPECT_EQ(*r.layer, kFirst.layer);
    }
    if (r.posX) {
        EXPECT_EQ(to.posX, from.posX);
    }
    if (r.posY) {
        EXPECT_EQ(to.posY, from.posY);
    }
    // Only an index held in the record can arrive in the copy; for the other kinds nothing is
    // claimed about it.
    if (r.index) {
        EXPECT_EQ(to.index, from.index);
    }
}

TEST_P(KindProperties, CancelLeavesTheObjectAsItWasOkTakesTheEdit) {
    const KindCase& c = GetParam();
    const auto object = c.make();
    setAll(*object, kFirst);
    // Taken after setAll, so the state to be kept is kFirst and not the defaults. A cancel that
    // reset the object would be noticed.
    const Reading before = read(*object);
    const auto edited = c.make();
    setAll(*edited, kSecond);

    // The editor leaves another object's record in the edit record.
    runEditor(*object, [&] {
        // Stands in for a user's changes: the edit record now holds kSecond when the editor
        // closes. The flag set next decides whether the object takes it, -1 for cancel and 0 for
        // OK.
        edited->TransferToStruct();
        gCancelFlag = -1;
    });
    // Compares the full reading, including the flags and the index kept outside some records, so a
    // cancel may not disturb those either.
    EXPECT_EQ(read(*object), before);

    // Runs on the same object with the same edit, so the flag is the only thing that differs from
    // the cancelled run.
    runEditor(*object, [&] {
        edited->TransferToStruct();
        gCancelFlag = 0;
    });
    const RecordView r = c.view(*object);
    if (r.latitude) {
        EXPECT_EQ(object->latitude(), kSecond.latitude);
    }
    if (r.icao) {
        EXPECT_EQ(object->ICAOIdent(), kSecond.icao);
    }
    if (r.posX) {
        EXPECT_EQ(object->posX(), kSecond.posX);
    }
    // The record field is compared again, since displaylayer() would not show the new value 2 for
    // a kind with layerFromType.
    if (r.layer) {
        EXPECT_EQ(*r.layer, kSecond.layer);
    }
}

// Runs each test of the fixture once for every row of kKinds, with the row's name in the test's
// name. Names must be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindProperties, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vmk

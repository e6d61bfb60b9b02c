/*
 * Checks moving a whole scenery document: a shift in map metres, followed by a clockwise turn
 * about the reference point. The first tests cover the arithmetic alone, on points, typed texts,
 * headings and runway numbers. The rest file objects in a model, run shiftRotateScenery and read
 * the moved records, the derived latitudes and longitudes, and the message boxes. Kinds are
 * handled by a rule, by their own move or by a step that runs after the move; a kind with none of
 * these is reported and left where it is.
 */
#include "airport/airport.h"
#include "airport/atis.h"
#include "airport/editor_test_support.h"
#include "airport/ils.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "core/coordinates.h"
#include "core/kept_section.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "core/shift_rotate.h"
#include "objects/map_bitmap.h"
#include "support/fake_object.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"
#include "taxiways/taxiway_registration.h"

#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// The shortened pi of the angle moves a point by a few micrometres per
// hundred metres; this is well above that and well below any real error.
constexpr double kTolerance = 1e-3;

// Goes through text, as typed input does. QString::number keeps six significant digits by default,
// so a test value with more digits would be rounded before the move is read; 36000.5 just fits.
ShiftRotateMove moveOf(double dX, double dY, double degrees) {
    return readShiftRotateMove(QString::number(dX), QString::number(dY), QString::number(degrees));
}

} // namespace

// ---------------------------------------------------------------------------
// The arithmetic

TEST(ShiftRotateArithmetic, PointsMoveByShiftThenTurnAboutTheReferencePoint) {
    struct Case {
        double x, y, dX, dY, degrees, wantX, wantY;
    };
    // The row with shift 10 and turn 180 fixes the order: (0, 0) is shifted to (10, 0) and turned
    // to (-10, 0). Turning first would leave the origin in place and end at (10, 0).
    const Case cases[] = {
        {100, 0, 0, 0, 90, 0, -100},     // east turns to south
        {0, 100, 0, 0, 90, 100, 0},      // north turns to east
        {0, 0, 0, 0, 37, 0, 0},          // the reference point stays
        {-50, 20, 100, 0, 0, 50, 20},    // a shift alone
        {0, -100, 0, 0, 90, -100, 0},    // south turns to west
        {-100, 0, 0, 0, 90, 0, 100},     // west turns to north
        {30, 40, 0, 0, -90, -40, 30},    // a negative angle turns anticlockwise
        {-100, 0, 100, 0, 45, 0, 0},     // shifted onto the reference point, then turned
        {0, 0, 10, 0, 180, -10, 0},      // shift first, then the turn
        {100, 100, 0, 0, 360, 100, 100}, // a full turn
    };
    for (const Case& c : cases) {
        // Copies are needed because shiftRotatePoint changes the coordinates it is given.
        double X = c.x;
        double Y = c.y;
        shiftRotatePoint(moveOf(c.dX, c.dY, c.degrees), X, Y);
        EXPECT_NEAR(X, c.wantX, kTolerance) << c.x << "," << c.y << " by " << c.degrees;
        EXPECT_NEAR(Y, c.wantY, kTolerance) << c.x << "," << c.y << " by " << c.degrees;
    }
}

TEST(ShiftRotateArithmetic, TypedTextsReadWithEitherDecimalPointAndBlankAsZero) {
    // The comma in "12,5" is read as a decimal point, giving 12.5, and a lone blank counts as 0.
    const ShiftRotateMove move =
        readShiftRotateMove(QStringLiteral("12,5"), QStringLiteral("-3.25"), QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(move.dX, 12.5);
    EXPECT_DOUBLE_EQ(move.dY, -3.25);
    EXPECT_DOUBLE_EQ(move.degrees, 0);
    // Empty and unreadable texts also give 0, so a bad entry means no movement on that axis and
    // not an error.
    const ShiftRotateMove none =
        readShiftRotateMove(QString(), QStringLiteral("abc"), QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(none.dX, 0);
    EXPECT_DOUBLE_EQ(none.dY, 0);
    // The angle uses the shortened pi of earlier versions.
    EXPECT_DOUBLE_EQ(none.radians, 90 * 3.1415926 / 180);
}

TEST(ShiftRotateArithmetic, HeadingsComeBackIntoTheCircleHoweverFarTheyTurn) {
    struct Case {
        double heading, degrees, want;
    };
    // Whole circles can end at either limit, depending on the side they come from: 350 + 730 =
    // 1080 comes down to 360, while 20 - 740 = -720 comes up to 0. Code that compares headings
    // must accept both as north.
    const Case cases[] = {
        {355, 10, 5},
        {10, -20, 350},
        {340, 20, 360},
        {90, 180, 270},
        {0, 0, 0},
        // Turns beyond a whole circle still land in 0..360.
        {10, 725, 15},
        {100, -1000, 180},
        {350, 730, 360},
        {20, -740, 0},
        {180, 36000.5, 180.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(turnHeading(c.heading, moveOf(0, 0, c.degrees)), c.want, 1e-9)
            << c.heading << " by " << c.degrees;
}

TEST(ShiftRotateArithmetic, RunwayNumbersFollowTheHeading) {
    struct Case {
        double heading;
        const char* primary;
        const char* secondary;
    };
    // The heading is divided by ten and halves go to the even number: 85 gives 8.5 and then 08,
    // while 95 gives 9.5 and then 10. A result of 0 is written as 36, so 5 gives 0.5, then 0, then
    // 36. The other end differs by 18, as 19 and 01 do.
    const Case cases[] = {
        {5, "36", "18"},   {270, "27", "09"}, {355, "36", "18"}, {180, "18", "36"},
        {95, "10", "28"},  {85, "08", "26"},  {4.9, "36", "18"}, {360, "36", "18"},
        {190, "19", "01"}, {175, "18", "36"},
    };
    for (const Case& c : cases) {
        QString primary;
        QString secondary;
        runwayNumbersForHeading(c.heading, primary, secondary);
        EXPECT_EQ(primary, QLatin1String(c.primary)) << c.heading;
        EXPECT_EQ(secondary, QLatin1String(c.secondary)) << c.heading;
    }
}

// ---------------------------------------------------------------------------
// A whole document

class ShiftRotateDocument : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // These edit records are global, and placeMap below writes one of them, so they are kept
        // here and put back after the test.
        mSavedVOR = gVORStruct;
        mSavedNDB = gNDBStruct;
        mSavedATIS = gATISStruct;
        mSavedMap = gMapStruct;
        testPrompts().clear();
    }
    void TearDown() override {
        gVORStruct = mSavedVOR;
        gNDBStruct = mSavedNDB;
        gATISStruct = mSavedATIS;
        gMapStruct = mSavedMap;
        // The taxiways' own step after a move, which a test may replace.
        registerTaxiwayKinds();
        // The base class is taken down last, in the reverse order of SetUp, after the globals and
        // the taxiway step are back in place.
        EditorTest::TearDown();
    }

    template <class Kind> Kind& file(std::unique_ptr<Kind> object, int32_t index) {
        // The index is set before the object is initialized and filed, so both steps see it.
        object->setIndex(index);
        object->InitializeObject(*model);
        // The collection takes its argument as a pointer to the base class, hence the move into a
        // second pointer. The reference returned is to the object held by the model, so it must
        // not be used after the object is removed or the model is gone.
        std::unique_ptr<SceneryObject> owned = std::move(object);
        return static_cast<Kind&>(*model->objects.AddWithIndexBump(owned));
    }

    // An object placed at map metres, its latitude and longitude following.
    template <class Kind> Kind& place(double x, double y, int32_t index) {
        auto object = std::make_unique<Kind>();
        auto& s = object->record();
        s.posX = x;
        s.posY = y;
        // Filled by the conversion along with latitude and longitude, but not read here.
        UTMCoordClass utm;
        XYToLatLon(*model, x, y, s.latitude, s.longitude, utm);
        return file(std::move(object), index);
    }

    // A background map's record is written only through its edit record.
    MapClass& placeMap(double x, double y) {
        auto object = std::make_unique<MapClass>();
        MapStruct s;
        s.posX = x;
        s.posY = y;
        UTMCoordClass utm;
        XYToLatLon(*model, x, y, s.latitude, s.longitude, utm);
        // The global record has to be filled before TransferFromStruct, which copies from it into
        // the object.
        gMapStruct = s;
        object->TransferFromStruct();
        return file(std::move(object), 1);
    }

    AirportClass& addAirport() {
        auto object = std::make_unique<AirportClass>();
        AirportStruct& a = object->record();
        a.ICAOIdent = QStringLiteral("LSZH");
        UTMCoordClass utm;
        XYToLatLon(*model, 0, 0, a.latitude, a.longitude, utm);
        EdgeLightClass light;
        light.posX = 100;
        light.posY = 0;
        // The light gets map metres but no latitude or longitude, so a later check of those reads
        // values that the program worked out itself.
        a.EdgeLights.append(light);
        gAirportStruct = a;
        return file(std::move(object), 1);
    }

    RunwayClass& addRunway(double x, double y, double heading) {
        auto object = std::make_unique<RunwayClass>();
        RunwayStruct& r = object->record();
        r.ICAOIdent = QStringLiteral("LSZH");
        r.posX = x;
        r.posY = y;
        r.Heading = heading;
        // The numbers are fixed at 35 and 17 whatever heading is passed, so a test can tell
        // whether the runway was renumbered.
        r.PrimaryNumber = QStringLiteral("35");
        r.SecondaryNumber = QStringLiteral("17");
        r.PrimaryDesignator = QStringLiteral("L");
        r.SecondaryDesignator = QStringLiteral("R");
        return file(std::move(object), 1);
    }

    // The map position a latitude and longitude give back.
    QPointF mapOf(LatLonClass lat, LatLonClass lon) {
        double x = 0;
        double y = 0;
        UTMCoordClass utm;
        LatLonToXY(*model, lat, lon, x, y, utm);
        return {x, y};
    }

    VORStruct mSavedVOR;
    NDBStruct mSavedNDB;
    ATISStruct mSavedATIS;
    MapStruct mSavedMap;
};

TEST_F(ShiftRotateDocument, RunwayTurnedRenumbersAndRederivesItsILS) {
    addAirport();
    RunwayClass& runway = addRunway(0, 0, 355);
    // 355 + 10 = 365 wraps to 5, and 5 degrees makes the primary end 36 and the other 18, in place
    // of the 35 and 17 the fixture wrote.
    shiftRotateScenery(*model, moveOf(0, 0, 10));
    const RunwayStruct& r = runway.record();
    EXPECT_NEAR(r.Heading, 5, 1e-9);
    EXPECT_EQ(r.PrimaryNumber, QStringLiteral("36"));
    EXPECT_EQ(r.SecondaryNumber, QStringLiteral("18"));
    // Designators stay; the ILS name the renumbered ends.
    EXPECT_EQ(r.PrimaryDesignator, QStringLiteral("L"));
    // The runway name is the new number followed by the designator that was kept: 36 and L, 18 and
    // R.
    EXPECT_EQ(r.PrimaryILS.record().RunwayName, QStringLiteral("36L"));
    EXPECT_EQ(r.SecondaryILS.record().RunwayName, QStringLiteral("18R"));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(ShiftRotateDocument, RunwayTurnedHalfRound) {
    addAirport();
    RunwayClass& runway = addRunway(200, 0, 90);
    // Half a turn takes (200, 0) to (-200, 0) and heading 90 to 270, which gives 27 and 09.
    shiftRotateScenery(*model, moveOf(0, 0, 180));
    EXPECT_NEAR(runway.record().Heading, 270, 1e-9);
    EXPECT_EQ(runway.record().PrimaryNumber, QStringLiteral("27"));
    EXPECT_EQ(runway.record().SecondaryNumber, QStringLiteral("09"));
    EXPECT_NEAR(runway.posX(), -200, kTolerance);
    EXPECT_NEAR(runway.posY(), 0, kTolerance);
}

TEST_F(ShiftRotateDocument, AShiftMovesEveryKindAndKeepsHeadings) {
    AirportClass& airport = addAirport();
    RunwayClass& runway = addRunway(50, 60, 120);
    VORClass& vor = place<VORClass>(1000, -500, 1);
    NDBClass& ndb = place<NDBClass>(-300, 700, 1);
    ATISClass& atis = place<ATISClass>(20, 30, 1);
    MapClass& map = placeMap(-40, -50);
    // This ILS is filed on its own, not as part of a runway. Its record holds two places, GSX with
    // GSY and LocX with LocY, and both have to move.
    auto ils = std::make_unique<ILSClass>();
    ILSStruct& s = ils->record();
    s.ICAOIdent = QStringLiteral("LSZH");
    s.posX = s.GSX = 400;
    s.posY = s.GSY = 10;
    s.LocX = 700;
    s.LocY = 10;
    s.Heading = 270;
    ILSClass& standAlone = file(std::move(ils), 1);

    shiftRotateScenery(*model, moveOf(100, 0, 0));

    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_NEAR(airport.record().posX, 100, kTolerance);
    // The light's own map position is stored, not an offset from the airport, so it must be
    // shifted as well: 100 + 100 = 200.
    EXPECT_NEAR(airport.record().EdgeLights.at(0).posX, 200, kTolerance);
    EXPECT_NEAR(runway.posX(), 150, kTolerance);
    EXPECT_NEAR(runway.posY(), 60, kTolerance);
    // A shift alone keeps the runway's own numbers (35 at heading 120 here).
    EXPECT_NEAR(runway.record().Heading, 120, 1e-9);
    EXPECT_EQ(runway.record().PrimaryNumber, QStringLiteral("35"));
    EXPECT_NEAR(vor.posX(), 1100, kTolerance);
    EXPECT_NEAR(vor.posY(), -500, kTolerance);
    EXPECT_NEAR(ndb.posX(), -200, kTolerance);
    EXPECT_NEAR(atis.posX(), 120, kTolerance);
    EXPECT_NEAR(map.posX(), 60, kTolerance);
    EXPECT_NEAR(standAlone.record().GSX, 500, kTolerance);
    EXPECT_NEAR(standAlone.record().LocX, 800, kTolerance);
    EXPECT_NEAR(standAlone.record().Heading, 270, 1e-9);
}

TEST_F(ShiftRotateDocument, NavaidsTurnWithTheirAirportAndTheirPlacesFollow) {
    AirportClass& airport = addAirport();
    VORClass& vor = place<VORClass>(0, 1000, 1);
    NDBClass& ndb = place<NDBClass>(1000, 0, 1);
    auto ils = std::make_unique<ILSClass>();
    ILSStruct& s = ils->record();
    s.posX = s.GSX = 0;
    s.posY = s.GSY = -500;
    s.LocX = 0;
    s.LocY = -1500;
    s.Heading = 350;
    ILSClass& standAlone = file(std::move(ils), 1);

    // A quarter turn takes (x, y) to (y, -x). The VOR goes from (0, 1000) to (1000, 0), the NDB
    // from (1000, 0) to (0, -1000), and the ILS heading from 350 to 440, which wraps to 80.
    shiftRotateScenery(*model, moveOf(0, 0, 90));

    // The airport's edge light east of it is now south of it, as are its navaids.
    EXPECT_NEAR(airport.record().EdgeLights.at(0).posX, 0, kTolerance);
    EXPECT_NEAR(airport.record().EdgeLights.at(0).posY, -100, kTolerance);
    EXPECT_NEAR(vor.posX(), 1000, 0.01);
    EXPECT_NEAR(vor.posY(), 0, 0.01);
    EXPECT_NEAR(ndb.posX(), 0, 0.01);
    EXPECT_NEAR(ndb.posY(), -1000, 0.01);
    EXPECT_NEAR(standAlone.record().GSX, -500, 0.01);
    EXPECT_NEAR(standAlone.record().LocX, -1500, 0.01);
    EXPECT_NEAR(standAlone.record().Heading, 80, 1e-9);
    // Latitude and longitude describe the new places, so a save and reload keeps them.
    const QPointF vorPlace = mapOf(vor.record().latitude, vor.record().longitude);
    // The tolerance is a centimetre here because the position has been converted to latitude and
    // longitude and back.
    EXPECT_NEAR(vorPlace.x(), 1000, 0.01);
    EXPECT_NEAR(vorPlace.y(), 0, 0.01);
    const QPointF light = mapOf(airport.record().EdgeLights.at(0).latitude,
                                airport.record().EdgeLights.at(0).longitude);
    EXPECT_NEAR(light.y(), -100, 0.01);
    const QPointF loc = mapOf(standAlone.record().LocLatitude, standAlone.record().LocLongitude);
    EXPECT_NEAR(loc.x(), -1500, 0.01);
}

TEST_F(ShiftRotateDocument, TheCurrentAirportRecordHoldsTheMovedAirport) {
    addAirport();
    // addAirport copied the airport into the global record before this move, so the record would
    // show the old place if the move did not refresh it.
    shiftRotateScenery(*model, moveOf(25, -5, 0));
    EXPECT_EQ(gAirportStruct.ICAOIdent, QStringLiteral("LSZH"));
    EXPECT_NEAR(gAirportStruct.posX, 25, kTolerance);
    EXPECT_NEAR(gAirportStruct.posY, -5, kTolerance);
}

TEST_F(ShiftRotateDocument, KindsWithoutARuleStayAndAreReportedOneBoxEach) {
    std::unique_ptr<SceneryObject> mystery =
        std::make_unique<FakeObject>(QStringLiteral("Mystery"));
    model->objects.AddWithIndexBump(mystery);
    // A section of a kind not built yet is only kept as text: it cannot move.
    std::unique_ptr<SceneryObject> kept = std::make_unique<KeptSectionClass>(QStringLiteral("BUILDING"));
    ASSERT_TRUE(isKeptSection(kept.get()));
    kept->setIndex(1);
    // Read before the pointer is handed to the collection, since it may not be usable afterwards.
    const QString keptWord = kept->otype();
    model->objects.AddWithIndexBump(kept);
    // Filed after the two objects that cannot move, so its new position shows that they did not
    // stop the run.
    VORClass& vor = place<VORClass>(0, 0, 1);

    shiftRotateScenery(*model, moveOf(10, 0, 0));

    const auto boxes = testPrompts().boxes();
    // An assertion, because the next lines index into the list and need both boxes to exist.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0).text, QStringLiteral("Unknown Object: Mystery"));
    EXPECT_EQ(boxes.at(1).text, QStringLiteral("Unknown Object: ") + keptWord);
    EXPECT_EQ(boxes.at(0).buttons, BoxButtons::OK);
    // The run went on past them.
    EXPECT_NEAR(vor.posX(), 10, kTolerance);
}

TEST_F(ShiftRotateDocument, PointKindsBuiltElsewhereMoveThroughTheirOwnMove) {
    // The plain pointer is kept to read the recorded moves later; the model owns the object once
    // it is filed.
    auto* point = new FakeObject(QStringLiteral("TaxiPoint"));
    std::unique_ptr<SceneryObject> owned(point);
    model->objects.AddWithIndexBump(owned);
    shiftRotateScenery(*model, moveOf(30, 40, 0));
    ASSERT_EQ(point->moves.size(), 1u);
    // The shift reaches the object in xctr and yctr as 30 and 40, while incrX stays 0.
    EXPECT_NEAR(point->moves[0].xctr, 30, kTolerance);
    EXPECT_NEAR(point->moves[0].yctr, 40, kTolerance);
    EXPECT_EQ(point->moves[0].incrX, 0);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(ShiftRotateDocument, TaxiSegmentsAreRelinkedAfterTheMove) {
    int relinks = 0;
    // Takes the place of the taxiways' step of the same name. The function refers to a local
    // counter, so it must not be called after this test; TearDown registers the usual step again.
    setSceneryMoveStep(SceneryMoveStage::After, QStringLiteral("taxiways"),
                       [&](SceneryModelClass& scenery) {
                           EXPECT_EQ(&scenery, model.get());
                           ++relinks;
                       });
    std::unique_ptr<SceneryObject> segment =
        std::make_unique<FakeObject>(QStringLiteral("TaxiSegment"));
    model->objects.AddWithIndexBump(segment);
    shiftRotateScenery(*model, moveOf(1, 1, 1));
    EXPECT_EQ(relinks, 1);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

// An exclusion rectangle keeps its shape: all four corners shift, none turns.
TEST_F(ShiftRotateDocument, ExclusionRectangleRuleMovesAllFourCorners) {
    struct Corner {
        double X, Y;
        LatLonClass lat, lon;
    };
    // Local corners stand in for the record of an object, because a FakeObject has none of its
    // own.
    std::array<Corner, 4> corners{Corner{-10, -10, {}, {}}, Corner{10, -10, {}, {}},
                                  Corner{10, 10, {}, {}}, Corner{-10, 10, {}, {}}};
    // The rule captures the corners by reference and must be taken away before they go out of
    // scope.
    setShiftRotateRule(QStringLiteral("Exclude"), [&](SceneryObject&, const ShiftRotateMove& move,
                                                      SceneryModelClass& m) {
        auto ref = [](Corner& c) { return GeoPointRef{c.X, c.Y, c.lat, c.lon, nullptr}; };
        shiftRectangleCorners(move, m,
                              {ref(corners[0]), ref(corners[1]), ref(corners[2]), ref(corners[3])});
    });
    std::unique_ptr<SceneryObject> exclude =
        std::make_unique<FakeObject>(QStringLiteral("Exclude"));
    model->objects.AddWithIndexBump(exclude);
    // The 30 degrees must have no effect: (-10, -10) goes to (90, 40) by the shift of 100 and 50
    // alone.
    shiftRotateScenery(*model, moveOf(100, 50, 30));
    // A null rule removes the entry, which the last check confirms. If it stayed, later runs would
    // call a function whose corners no longer exist.
    setShiftRotateRule(QStringLiteral("Exclude"), nullptr);

    const double want[4][2] = {{90, 40}, {110, 40}, {110, 60}, {90, 60}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(corners[k].X, want[k][0], 1e-9) << k;
        EXPECT_NEAR(corners[k].Y, want[k][1], 1e-9) << k;
        EXPECT_NEAR(mapOf(corners[k].lat, corners[k].lon).x(), want[k][0], 0.01) << k;
    }
    EXPECT_EQ(findShiftRotateRule(QStringLiteral("Exclude")), nullptr);
}

} // namespace vmk::test

/*
 * Checks how one airport is made current by its ident, how its record travels between the airport
 * object and the global record, and how objects and positions are found by ident. The shared state
 * is the pair gCurrentAirport and gAirportStruct: a switch first stores the global record in the
 * old airport, then loads the new one. Tests build a local scenery with the add helpers and, where
 * they need a current airport, set both globals through makeCurrent. Because the globals outlive a
 * test, the fixture resets them.
 */
#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "support/fake_object.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

namespace vmk {

using test::FakeObject;

namespace {

// The index and ident have to be set before Add, since the key is taken from the object at that
// moment. Airports that share an ident are given different indexes.
AirportClass* addAirport(SceneryModelClass& scenery, int index, const QString& icao,
                         const QString& name = QString()) {
    auto airport = std::make_unique<AirportClass>();
    airport->setIndex(index);
    airport->record().ICAOIdent = icao;
    airport->record().Name = name;
    std::unique_ptr<SceneryObject> object = std::move(airport);
    return static_cast<AirportClass*>(scenery.objects.Add(object->keystring(), object));
}

// The fake records each move it receives, so a test can read back the arguments.
FakeObject* addObject(SceneryModelClass& scenery, const QString& kind, int index,
                      const QString& icao) {
    std::unique_ptr<SceneryObject> object = std::make_unique<FakeObject>(kind, index, icao);
    return static_cast<FakeObject*>(scenery.objects.Add(object->keystring(), object));
}

// Makes the airport current the way the routines do: its record loaded.
void makeCurrent(AirportClass* airport) {
    // The pointer and the global record have to change together; a pointer set alone would leave
    // gAirportStruct holding another airport's values.
    gCurrentAirport = airport;
    airport->TransferToStruct();
}

class AirportContextTest : public ::testing::Test {
protected:
    // The scenery of a test is a local and is gone before TearDown runs, so a pointer left in
    // gCurrentAirport must not reach the next test.
    void SetUp() override { resetCurrentAirport(); }
    void TearDown() override { resetCurrentAirport(); }
};

} // namespace

TEST_F(AirportContextTest, SelectMakesTheFirstAirportOfThatIdentCurrent) {
    SceneryModelClass scenery;
    AirportClass* other = addAirport(scenery, 1, "AAAA", "Other");
    AirportClass* first = addAirport(scenery, 2, "XXXX", "First");
    addAirport(scenery, 3, "XXXX", "Second");
    makeCurrent(other);
    // This edit exists only in the global record; it survives the switch only if it is written
    // back before the new record is loaded.
    gAirportStruct.City = "Changed in the record";

    QString ident = "XXXX";
    SelectAirportByICAO(ident, scenery);
    EXPECT_EQ(gCurrentAirport, first);
    EXPECT_EQ(gAirportStruct.Name, "First");
    // The old record went back into its own airport first.
    EXPECT_EQ(other->record().City, "Changed in the record");
}

TEST_F(AirportContextTest, IdentsCompareExactlyAndTheCurrentOneIsNotReloaded) {
    SceneryModelClass scenery;
    AirportClass* current = addAirport(scenery, 1, "AAAA", "Current");
    addAirport(scenery, 2, "XXXX");
    makeCurrent(current);
    // This marks the global record: a write-back would copy the city into the airport, a reload
    // would wipe it here. Neither may happen when the ident is unknown or already current.
    gAirportStruct.City = "Not written back";

    QString lower = "xxxx";
    SelectAirportByICAO(lower, scenery);
    EXPECT_EQ(gCurrentAirport, current);
    QString same = "AAAA";
    SelectAirportByICAO(same, scenery);
    EXPECT_EQ(gCurrentAirport, current);
    EXPECT_EQ(current->record().City, "");
    EXPECT_EQ(gAirportStruct.City, "Not written back");
}

TEST_F(AirportContextTest, ABlankIdentReceivesTheCurrentOne) {
    SceneryModelClass scenery;
    // No airport is current or even in the scenery, so the ident can only come from the global
    // record. The ident argument is both input and output.
    gAirportStruct.ICAOIdent = "KSEA";
    QString ident = "  ";
    SelectAirportByICAO(ident, scenery);
    EXPECT_EQ(ident, "KSEA");
}

TEST_F(AirportContextTest, AnAirportOfAnotherDocumentIsNeverCurrentHere) {
    SceneryModelClass first;
    SceneryModelClass second;
    // Both airports have the same ident and index, so only the scenery they belong to tells them
    // apart.
    AirportClass* firstAirport = addAirport(first, 1, "XXXX", "In the first");
    AirportClass* secondAirport = addAirport(second, 1, "XXXX", "In the second");
    makeCurrent(firstAirport);
    EXPECT_TRUE(isCurrentAirportOf(first));
    EXPECT_FALSE(isCurrentAirportOf(second));

    // The same ident in the other document: its own airport becomes current.
    QString ident = "XXXX";
    // Comparing idents alone would find the request already met and keep the airport of the first
    // scenery.
    SelectAirportByICAO(ident, second);
    EXPECT_EQ(gCurrentAirport, secondAirport);
    EXPECT_EQ(gAirportStruct.Name, "In the second");
}

TEST_F(AirportContextTest, WithoutACurrentAirportThereIsNothingToWriteBack) {
    SceneryModelClass scenery;
    AirportClass* airport = addAirport(scenery, 1, "XXXX", "Only");
    EXPECT_THROW(writeBackCurrentAirport(), ProjectError);
    EXPECT_THROW(reloadCurrentAirport(), ProjectError);
    QString ident = "XXXX";
    // Selecting has to skip the write-back when nothing is current, as that call throws in this
    // state.
    EXPECT_NO_THROW(SelectAirportByICAO(ident, scenery));
    EXPECT_EQ(gCurrentAirport, airport);
    EXPECT_EQ(gAirportStruct.Name, "Only");
}

TEST_F(AirportContextTest, MoveAirportObjectsMovesOnlyThatAirportsObjects) {
    SceneryModelClass scenery;
    FakeObject* runway = addObject(scenery, "Runway", 1, "XXXX");
    FakeObject* vor = addObject(scenery, "VOR", 1, "XXXX");
    FakeObject* lower = addObject(scenery, "VOR", 2, "xxxx");
    FakeObject* none = addObject(scenery, "NDB", 1, "");

    // Idents are matched with regard to case, so the object filed under "xxxx" stays where it is.
    MoveAirportObjects(scenery, "XXXX", 12.5, -3);
    for (FakeObject* moved : {runway, vor}) {
        ASSERT_EQ(moved->moves.size(), 1u);
        const FakeObject::Move& m = moved->moves.front();
        EXPECT_EQ(m.xctr, 0);
        EXPECT_EQ(m.yctr, 0);
        EXPECT_EQ(m.incrX, 12.5);
        EXPECT_EQ(m.incrY, -3);
        EXPECT_TRUE(m.allPoints);
        // The all-points choice is passed as an argument of the move; the object's own flag is not
        // left set.
        EXPECT_FALSE(moved->AllPointsFlag());
    }
    EXPECT_TRUE(lower->moves.empty());
    EXPECT_TRUE(none->moves.empty());

    // A blank ident must not be taken as a match for objects that have no ident.
    MoveAirportObjects(scenery, "  ", 1, 1);
    EXPECT_TRUE(none->moves.empty());
    MoveAirportObjects(scenery, "ZZZZ", 1, 1);
    EXPECT_EQ(runway->moves.size(), 1u);
}

TEST_F(AirportContextTest, AnAirportPositionIsItsReferencePoint) {
    SceneryModelClass scenery;
    AirportClass* first = addAirport(scenery, 1, "XXXX");
    first->record().posX = 120.5;
    first->record().posY = -40;
    // With two airports of one ident the first one gives the position, so 999 must not show up.
    addAirport(scenery, 2, "XXXX")->record().posX = 999;
    EXPECT_EQ(GetAirportPosition("XXXX", scenery), std::make_pair(120.5, -40.0));
    // Blank and unknown idents both give (0, 0), which a caller cannot tell from an airport that
    // lies at the origin.
    EXPECT_EQ(GetAirportPosition(" ", scenery), std::make_pair(0.0, 0.0));
    EXPECT_EQ(GetAirportPosition("YYYY", scenery), std::make_pair(0.0, 0.0));
}

} // namespace vmk

/*
 * Checks how one airport at a time is held as current, and how objects are found and moved by
 * airport ident. The current airport and gAirportStruct are global: selecting another airport
 * first writes the struct back into the old one and then loads it from the new one. The tests set
 * that state by hand, call the function and read the call counts and recorded moves of FakeObject.
 * Ident and struct must be set to match, because selection looks at both.
 */
#include "airport/airport_struct.h"
#include "core/airport_context.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "fake_scenery_object.h"

#include <gtest/gtest.h>

namespace vmk {

using test::FakeObject;

namespace {

// Files a fake object in the scenery under its own key and returns a plain pointer to it. The
// scenery holds the object, so the pointer is good only until the object is removed or the scenery
// ends.
FakeObject* addObject(SceneryModelClass& scenery, const QString& kind, int index,
                      const QString& icao) {
    std::unique_ptr<SceneryObject> object = std::make_unique<FakeObject>(kind, index, icao);
    return static_cast<FakeObject*>(scenery.objects.Add(object->keystring(), object));
}

class AirportContextTest : public ::testing::Test {
protected:
    // The current airport outlives a test because it is global, so it is cleared on both sides;
    // otherwise a test could start with a pointer into a scenery that is gone.
    void SetUp() override { ResetCurrentAirport(); }
    void TearDown() override { ResetCurrentAirport(); }
};

} // namespace

TEST_F(AirportContextTest, SelectMakesTheFirstAirportOfThatIdentCurrent) {
    SceneryModelClass scenery;
    FakeObject* other = addObject(scenery, "Airport", 1, "AAAA");
    FakeObject* first = addObject(scenery, "Airport", 2, "XXXX");
    FakeObject* second = addObject(scenery, "Airport", 3, "XXXX");
    gCurrentAirport.set(other, scenery);
    gAirportStruct.ICAOIdent = "AAAA";

    // A named variable is needed, since the function may write to its argument, as the blank ident
    // test shows.
    QString ident = "XXXX";
    SelectAirportByICAO(ident, scenery);
    EXPECT_EQ(gCurrentAirport.get(), first);
    EXPECT_EQ(other->transfersFrom, 1); // the old record went back into its airport
    EXPECT_EQ(first->transfersTo, 1);
    // Two airports share the ident, and only the first one filed is loaded; the second must not be
    // touched.
    EXPECT_EQ(second->transfersTo, 0);
}

TEST_F(AirportContextTest, IdentsCompareExactly) {
    SceneryModelClass scenery;
    FakeObject* current = addObject(scenery, "Airport", 1, "AAAA");
    addObject(scenery, "Airport", 2, "XXXX");
    gCurrentAirport.set(current, scenery);
    gAirportStruct.ICAOIdent = "AAAA";

    QString lower = "xxxx";
    SelectAirportByICAO(lower, scenery);
    // Nothing matches in this case, so the old airport stays current and its record is not even
    // written back.
    EXPECT_EQ(gCurrentAirport.get(), current);
    EXPECT_EQ(current->transfersFrom, 0);
}

TEST_F(AirportContextTest, TheCurrentAirportIsNotReloaded) {
    SceneryModelClass scenery;
    FakeObject* current = addObject(scenery, "Airport", 1, "XXXX");
    gCurrentAirport.set(current, scenery);
    gAirportStruct.ICAOIdent = "XXXX";
    QString ident = "XXXX";
    SelectAirportByICAO(ident, scenery);
    // Neither direction may run: loading the airport again would overwrite whatever had been
    // changed in gAirportStruct.
    EXPECT_EQ(current->transfersFrom, 0);
    EXPECT_EQ(current->transfersTo, 0);
}

TEST_F(AirportContextTest, ABlankIdentReceivesTheCurrentOne) {
    SceneryModelClass scenery;
    gAirportStruct.ICAOIdent = "KSEA";
    QString ident = "  ";
    SelectAirportByICAO(ident, scenery);
    // A blank ident is a question rather than a choice; the argument is filled with the ident held
    // in gAirportStruct.
    EXPECT_EQ(ident, "KSEA");
}

TEST_F(AirportContextTest, AnAirportOfAnotherDocumentIsNeverCurrentHere) {
    SceneryModelClass first;
    SceneryModelClass second;
    FakeObject* firstAirport = addObject(first, "Airport", 1, "XXXX");
    FakeObject* secondAirport = addObject(second, "Airport", 1, "XXXX");
    gCurrentAirport.set(firstAirport, first);
    gAirportStruct.ICAOIdent = "XXXX";

    // The same ident in the other document: its own airport becomes current.
    QString ident = "XXXX";
    // The struct already holds XXXX, so the ident alone would suggest that nothing has to be done.
    // The document is compared as well, and the record goes back into the first document's airport
    // before the second's is loaded.
    SelectAirportByICAO(ident, second);
    EXPECT_EQ(gCurrentAirport.get(), secondAirport);
    EXPECT_TRUE(gCurrentAirport.BelongsTo(second));
    EXPECT_EQ(firstAirport->transfersFrom, 1);
}

TEST_F(AirportContextTest, AnAirportGoneFromItsDocumentIsNoLongerCurrent) {
    FakeObject* airport = nullptr;
    {
        SceneryModelClass scenery;
        airport = addObject(scenery, "Airport", 1, "XXXX");
        gCurrentAirport.set(airport, scenery);
        EXPECT_EQ(gCurrentAirport.get(), airport);
        scenery.objects.Remove(airport);
        // From here the old pointer must not be used; the test asks only whether get() has noticed
        // the removal.
        EXPECT_EQ(gCurrentAirport.get(), nullptr);
        // A second airport is made current so that the end of the block tests the other way of
        // losing it, with the whole scenery going away.
        airport = addObject(scenery, "Airport", 2, "XXXX");
        gCurrentAirport.set(airport, scenery);
    }
    // The document closed.
    EXPECT_EQ(gCurrentAirport.get(), nullptr);
    // Writing back without a current airport is an error that throws, which is why selection has
    // to check for one first.
    EXPECT_THROW(gCurrentAirport.TransferFromStruct(), ProjectError);
}

TEST_F(AirportContextTest, WithoutACurrentAirportSelectGivesNothingBack) {
    SceneryModelClass scenery;
    FakeObject* airport = addObject(scenery, "Airport", 1, "XXXX");
    QString ident = "XXXX";
    // With nothing current the write-back is skipped, as it would throw, and the found airport is
    // loaded all the same.
    EXPECT_NO_THROW(SelectAirportByICAO(ident, scenery));
    EXPECT_EQ(gCurrentAirport.get(), airport);
    EXPECT_EQ(airport->transfersTo, 1);
}

TEST_F(AirportContextTest, ResetAirportStructLeavesNoCurrentAirport) {
    SceneryModelClass scenery;
    gCurrentAirport.set(addObject(scenery, "Airport", 1, "XXXX"), scenery);
    // Resetting the struct also drops the current airport; otherwise the emptied record could
    // later be written back into it.
    ResetAirportStruct();
    EXPECT_EQ(gCurrentAirport.get(), nullptr);
}

TEST_F(AirportContextTest, MoveAirportObjectsMovesOnlyThatAirportsObjects) {
    SceneryModelClass scenery;
    FakeObject* runway = addObject(scenery, "Runway", 1, "XXXX");
    FakeObject* vor = addObject(scenery, "VOR", 1, "XXXX");
    FakeObject* lower = addObject(scenery, "VOR", 2, "xxxx");
    FakeObject* none = addObject(scenery, "NDB", 1, "");

    // The runway and the first VOR match; the second VOR differs only in case and the NDB has no
    // ident, so both stay.
    MoveAirportObjects(scenery, "XXXX", 12.5, -3);
    for (FakeObject* moved : {runway, vor}) {
        ASSERT_EQ(moved->moves.size(), 1u);
        const FakeObject::Move& m = moved->moves.front();
        // The move is relative: the target is (0, 0) and the offset is in the increments. The
        // whole-area flag is on during the call and off again afterwards, so a later drag of the
        // object is not widened by it.
        EXPECT_EQ(m.xctr, 0);
        EXPECT_EQ(m.yctr, 0);
        EXPECT_EQ(m.incrX, 12.5);
        EXPECT_EQ(m.incrY, -3);
        EXPECT_TRUE(m.allPoints);
        EXPECT_FALSE(moved->AllPointsFlag());
    }
    EXPECT_TRUE(lower->moves.empty());
    EXPECT_TRUE(none->moves.empty());

    // A blank ident must not match objects whose own ident is empty, or every object without an
    // airport would be moved.
    MoveAirportObjects(scenery, "  ", 1, 1);
    EXPECT_TRUE(none->moves.empty());
    MoveAirportObjects(scenery, "ZZZZ", 1, 1);
    // The count is still 1, from the first call, so the unknown ident moved nothing.
    EXPECT_EQ(runway->moves.size(), 1u);
}

TEST_F(AirportContextTest, NoAirportPositionForABlankOrUnknownIdent) {
    SceneryModelClass scenery;
    addObject(scenery, "Airport", 1, "XXXX");
    // Not found is answered with (0, 0), not with an error, both for a blank ident and for one
    // that no airport has.
    EXPECT_EQ(GetAirportPosition(" ", scenery), std::make_pair(0.0, 0.0));
    EXPECT_EQ(GetAirportPosition("YYYY", scenery), std::make_pair(0.0, 0.0));
}

} // namespace vmk

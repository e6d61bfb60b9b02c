/*
 * Checks that resetting a used scenery gives the starting state, apart from a few members that
 * must survive. The first test fills the model with other values, resets it, compares it member by
 * member and then constructs an object to see numbering start over. The second shows that
 * LoadInProgress turns the reset into a no-op.
 */
#include "core/kept_section.h"
#include "core/lat_lon.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "map/window_class.h"

#include <gtest/gtest.h>

namespace vmk {

namespace {

class SceneryDefaultsTest : public ::testing::Test {
protected:
    SceneryModelClass scenery;
    WindowClass window;
};

} // namespace

TEST_F(SceneryDefaultsTest, ResetGivesTheNewSceneryState) {
    // These values differ from the ones expected after the reset, so a member that the reset
    // forgets shows up as a failure.
    scenery.centerLat.DecimalDegrees = 47;
    scenery.Author = "A";
    scenery.name = "N";
    scenery.description = "D";
    scenery.MagVar = 3;
    scenery.nVor = 4;
    scenery.nAirport = 2;
    scenery.nUserAPI = 5;
    scenery.IncludeMacroCount = 3;
    scenery.ScaleCMper100m = 2;
    scenery.ExcludeFlag = -1;
    scenery.FlattenFlag = -1;
    scenery.FlatLat[3].DecimalDegrees = 4;
    scenery.Group = "G";
    scenery.UTMGrid = "7";
    scenery.Datum = "3";
    scenery.PartialLoadFlag = -1;
    scenery.filename = "keep.vmk";
    // An object has to be in the list beforehand, or the isEmpty() check below would prove
    // nothing.
    std::unique_ptr<SceneryObject> vor = std::make_unique<KeptSectionClass>("VOR");
    scenery.objects.Add("VOR00001", vor);

    ResetSceneryModel(scenery);
    EXPECT_EQ(scenery.centerLat.DecimalDegrees, 0);
    EXPECT_EQ(scenery.MetersPerSecLat, 30.8696);
    EXPECT_EQ(scenery.MetersPerSecLong, 30.922067);
    EXPECT_EQ(scenery.Author, "");
    EXPECT_EQ(scenery.name, "");
    EXPECT_EQ(scenery.description, "");
    EXPECT_EQ(scenery.altitude.Number, 0);
    EXPECT_EQ(scenery.altitude.unit, "FT");
    EXPECT_EQ(scenery.altitude.ref, "MSL");
    EXPECT_EQ(scenery.LatRange, 0.25);
    EXPECT_EQ(scenery.MagVar, 0);
    EXPECT_EQ(scenery.nVor, 0);
    // A reset is not the same as a new SceneryModelClass, which starts with one airport and a
    // range of 0 M.
    EXPECT_EQ(scenery.nAirport, 0);
    EXPECT_EQ(scenery.nUserAPI, 5); // macro objects keep their count
    EXPECT_EQ(scenery.IncludeMacroCount, 0);
    EXPECT_EQ(scenery.range.Number, 30);
    EXPECT_EQ(scenery.range.unit, "KM");
    EXPECT_EQ(scenery.ScaleCMper100m, 1);
    EXPECT_EQ(scenery.ExcludeFlag, 0);
    EXPECT_EQ(scenery.FlattenFlag, 0);
    EXPECT_EQ(scenery.FlatLat[3].DecimalDegrees, 0);
    EXPECT_EQ(scenery.Group, "");
    EXPECT_TRUE(scenery.objects.isEmpty());
    EXPECT_EQ(scenery.UTMGrid, "1");
    EXPECT_EQ(scenery.Datum, "1");
    EXPECT_EQ(scenery.PartialLoadFlag, 0);
    EXPECT_EQ(scenery.filename, "keep.vmk");
    EXPECT_GT(scenery.utm.Easting, 0); // computed from the cleared point

    // After a reset the next new VOR is number 1.
    KeptSectionClass next("VOR");
    // nVor was 4 before the reset, so an index of 1 depends on the counter having been cleared.
    next.ConstructObject(scenery, window, QString());
    EXPECT_EQ(next.Index(), 1);
}

TEST_F(SceneryDefaultsTest, ADocumentBeingLoadedIsNotReset) {
    scenery.name = "Loading";
    scenery.LoadInProgress = true;
    ResetSceneryModel(scenery);
    EXPECT_EQ(scenery.name, "Loading");
    scenery.LoadInProgress = false;
}

} // namespace vmk

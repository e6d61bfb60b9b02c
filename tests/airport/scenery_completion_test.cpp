/*
 * Checks how InitializeScenery completes a scenery model that lacks values or holds unusable ones.
 * The fixture sets the sources it draws on, the global airport record and the configured BGL
 * directory; the tests then prepare a model, run the call and read the model back. The view window
 * takes part through one flag that decides which directory wins. The last test covers the objects
 * in the model, where one failure must not stop the rest.
 */
#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "airport/scenery_completion.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "support/fake_object.h"
#include "support/test_prompts.h"

#include <gtest/gtest.h>

namespace vmk {

using test::FakeObject;
using test::testPrompts;

namespace {

// The airport record and the desktop configuration are globals shared by the whole test program,
// so the fixture resets the one and restores the other around every test.
class SceneryCompletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCurrentAirport();
        // Saved before the override, or TearDown would put the test path back instead of the
        // configured one.
        mSavedBgl = gDesktop.ActiveConfig().BGLDirectory;
        gDesktop.ActiveConfig().BGLDirectory = QStringLiteral("/sim/scenery");
    }
    void TearDown() override {
        resetCurrentAirport();
        gDesktop.ActiveConfig().BGLDirectory = mSavedBgl;
    }
    void airportAt(double lat, double lon) {
        gAirportStruct.latitude.DecimalDegrees = lat;
        gAirportStruct.longitude.DecimalDegrees = lon;
    }
    SceneryModelClass scenery;
    WindowClass window;
    QString mSavedBgl;
};

} // namespace

TEST_F(SceneryCompletionTest, ANewSceneryWithoutAirportPositionStartsAtZero) {
    ResetSceneryModel(scenery);
    InitializeScenery(scenery, window);
    EXPECT_EQ(scenery.centerLat.DecimalDegrees, 0);
    EXPECT_EQ(scenery.centerLon.DecimalDegrees, 0);
    EXPECT_EQ(scenery.name, "New scenery");
    EXPECT_EQ(scenery.BGLDirectory, "/sim/scenery");
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

struct ReferencePointCase {
    const char* what;
    double lat, lon;
    double expectLat, expectLon;
};

class ReferencePointTest : public SceneryCompletionTest,
                           public ::testing::WithParamInterface<ReferencePointCase> {};

// A point counts as missing when both numbers are 0: 0, 0 becomes 47.5, -122.25, while 0, 12 on
// the equator stays.
TEST_P(ReferencePointTest, OnlyAMissingPointTakesTheAirports) {
    const ReferencePointCase& c = GetParam();
    airportAt(47.5, -122.25);
    scenery.centerLat.DecimalDegrees = c.lat;
    scenery.centerLon.DecimalDegrees = c.lon;
    InitializeScenery(scenery, window);
    EXPECT_DOUBLE_EQ(scenery.centerLat.DecimalDegrees, c.expectLat) << c.what;
    EXPECT_DOUBLE_EQ(scenery.centerLon.DecimalDegrees, c.expectLon) << c.what;
    // Latitude 0 belongs to neither hemisphere, so the letter is left unchecked for the equator
    // case.
    if (c.expectLat != 0) {
        EXPECT_EQ(scenery.centerLat.Char, c.expectLat < 0 ? u'S' : u'N') << c.what;
    }
    // The small factor turns degrees into radians. At 47.5 degrees the cosine is about 0.6756,
    // which gives about 20.89; on the equator the full 30.922067 remains. The scale must follow
    // the completed latitude, not the 0 passed in.
    EXPECT_NEAR(scenery.MetersPerSecLong, 30.922067 * std::cos(c.expectLat * 0.017453292519943278),
                1e-9)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferencePointTest,
                         ::testing::Values(ReferencePointCase{"no point", 0, 0, 47.5, -122.25},
                                           // Opposite numbers are a real point, not a missing one.
                                           ReferencePointCase{"opposite numbers", 10, -10, 10, -10},
                                           ReferencePointCase{"on the equator", 0, 12, 0, 12},
                                           ReferencePointCase{"a point", 46, 7, 46, 7}));

TEST_F(SceneryCompletionTest, RepairsScaleRangeGridAndTexts) {
    scenery.ScaleCMper100m = 0;
    scenery.InverseScale = 0;
    scenery.range = {0, ""};
    scenery.UTMGrid = "0";
    scenery.Datum = "-2";
    scenery.altitude = {0, "", "MSL"};
    scenery.IncludeMacroCount = 4;
    scenery.IncludeXMLFilename = "inc.xml";
    gAirportStruct.altitude = {120, "M", "MSL"};
    gAirportStruct.MagVar = -3.5;
    InitializeScenery(scenery, window);
    EXPECT_EQ(scenery.ScaleCMper100m, 1);
    EXPECT_EQ(scenery.InverseScale, 1);
    EXPECT_EQ(scenery.range.Number, 30);
    EXPECT_EQ(scenery.range.unit, "KM");
    EXPECT_EQ(scenery.UTMGrid, "1");
    EXPECT_EQ(scenery.Datum, "1");
    EXPECT_EQ(scenery.altitude.Number, 120);
    EXPECT_EQ(scenery.altitude.unit, "M");
    EXPECT_EQ(scenery.MagVar, -3.5);
    EXPECT_EQ(scenery.IncludeMacroCount, 0);
    EXPECT_EQ(scenery.IncludeXMLFilename, "");

    // An altitude without a unit, the airport's without one too: metres.
    SceneryModelClass bare;
    // The 5 is kept although the airport still says 120, so a missing unit alone does not replace
    // the number.
    bare.altitude = {5, "", ""};
    InitializeScenery(bare, window);
    EXPECT_EQ(bare.altitude.Number, 5);
    EXPECT_EQ(bare.altitude.unit, "M");
}

TEST_F(SceneryCompletionTest, TheDocumentsOwnFolderIsKeptOnlyWhenTheViewAsksForIt) {
    scenery.BGLDirectory = "/own/folder";
    // -1 is the set state of the flag and 0 the cleared one. The second call reuses the model, so
    // it also shows that a folder kept once is replaced when the flag goes off.
    window.UseFileBGLDirectory = -1;
    InitializeScenery(scenery, window);
    EXPECT_EQ(scenery.BGLDirectory, "/own/folder");
    window.UseFileBGLDirectory = 0;
    InitializeScenery(scenery, window);
    EXPECT_EQ(scenery.BGLDirectory, "/sim/scenery");
    // Two spaces count as no folder, so the configured one is used even with the flag set.
    scenery.BGLDirectory = "  ";
    window.UseFileBGLDirectory = -1;
    InitializeScenery(scenery, window);
    EXPECT_EQ(scenery.BGLDirectory, "/sim/scenery");
}

TEST_F(SceneryCompletionTest, EveryObjectIsInitialisedThenCheckedAndAFailureGoesOn) {
    gLibraryXMLPath = "lib.xml";
    gLibraryBGLPath = "lib.bgl";
    std::unique_ptr<SceneryObject> a = std::make_unique<FakeObject>("VOR", 1);
    std::unique_ptr<SceneryObject> b = std::make_unique<FakeObject>("VOR", 2);
    auto* first = static_cast<FakeObject*>(scenery.objects.Add("VOR00001", a));
    auto* second = static_cast<FakeObject*>(scenery.objects.Add("VOR00002", b));
    // The first object fails on purpose: the second must still be initialised, and the first is
    // still checked.
    first->throwOnInitialize = true;
    InitializeScenery(scenery, window);
    EXPECT_EQ(first->initializeCalls, 1);
    EXPECT_EQ(first->checkCalls, 1);
    EXPECT_EQ(second->initializeCalls, 1);
    EXPECT_EQ(second->checkCalls, 1);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "Error Initializing Scenery : 13 Type mismatch");
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Information);
    EXPECT_EQ(gLibraryXMLPath, "");
    EXPECT_EQ(gLibraryBGLPath, "");
}

} // namespace vmk

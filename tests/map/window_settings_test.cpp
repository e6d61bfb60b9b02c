/*
 * Checks how a window's view is kept for each project file, in a section below Files named after
 * the file. Loading starts from defaults, takes the stored keys that convert, brings zoom,
 * position and origin back into range and then copies the colours of the chosen scheme. Saving
 * writes the view's keys and refreshes the colours too. The settings store and gColorSchemes are
 * shared by the whole program, so the fixture resets them around each test.
 */
#include "map/color_schemes.h"
#include "map/window_class.h"
#include "map/window_settings.h"
#include "platform/settings_store.h"
#include "support/settings_helpers.h"

#include <gtest/gtest.h>

namespace vmk {

namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllSettings();
        mSchemes = gColorSchemes;
        // Loading and saving take colours from this table, so it starts from the built-in schemes
        // whatever ran before.
        for (int n = 0; n <= 2; ++n)
            InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
    }
    void TearDown() override {
        clearAllSettings();
        gColorSchemes = mSchemes;
    }
    std::array<ColorSchemeStruct, 3> mSchemes;
};

// The home pixel is half the frame less 10: 800 / 2 - 10 = 390 and 600 / 2 - 10 = 290.
const QSize kFrame(800, 600);

} // namespace

TEST_F(WindowSettingsTest, NothingStoredGivesTheDefaultView) {
    WindowClass w;
    w.ShowNav = 0; // a new window has these off; a file without a stored view has them on
    w.ShowPolygons = 0;
    // With no section for this file, the two flags cleared above must come back as -1, so loading
    // resets fields and does not just skip missing keys.
    LoadWindowSettings("map.VMK", w, kFrame);
    EXPECT_EQ(w.ZoomMPerPixel, 5);
    EXPECT_EQ(w.xloc, 390);
    EXPECT_EQ(w.OriginX, 390);
    EXPECT_EQ(w.yloc, 290);
    EXPECT_EQ(w.OriginY, 290);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(w.Layer(i), -1);
    EXPECT_EQ(w.ColorScheme, 0);
    EXPECT_EQ(w.GridSpaceM, 1000);
    EXPECT_EQ(w.StatusBar, -1);
    EXPECT_EQ(w.showGrid, -1);
    EXPECT_EQ(w.Scrollbars, -1);
    EXPECT_EQ(w.ShowLatLong, -1);
    EXPECT_EQ(w.ShowNav, -1);
    EXPECT_EQ(w.ShowRoads, -1);
    EXPECT_EQ(w.showTexture, -1);
    EXPECT_EQ(w.ShowPoints, -1);
    EXPECT_EQ(w.ShowPolygons, -1);
    EXPECT_EQ(w.showExclude, 0);
    EXPECT_EQ(w.showFlatten, 0);
    EXPECT_EQ(w.showColoration, -1);
    EXPECT_EQ(w.ShowNorthArrow, -1);
    EXPECT_EQ(w.ShowCellArea, 0);
    EXPECT_EQ(w.showCornerIndex, 0);
    EXPECT_EQ(w.UseFileBGLDirectory, 0);
    EXPECT_EQ(w.Colors.clrBackground, 0);
    // Reading must not create the file's section as a side effect.
    EXPECT_TRUE(settingsSections().isEmpty()); // loading stores nothing

    // A frame that cannot be measured puts both home pixels at 0.
    WindowClass unmeasured;
    // A default QSize is -1 by -1, for which half the frame less 10 would be negative.
    LoadWindowSettings("map.VMK", unmeasured, QSize());
    EXPECT_EQ(unmeasured.xloc, 0);
    EXPECT_EQ(unmeasured.OriginX, 0);
    EXPECT_EQ(unmeasured.yloc, 0);
    EXPECT_EQ(unmeasured.OriginY, 0);
}

// Stored keys of a view and what the loading checks make of them.
struct ViewCase {
    // The pairs are key and value as written to the store; the test uses the first pair to name a
    // failing case, so the list must not be empty.
    std::vector<std::pair<const char*, const char*>> stored;
    double zoom;
    int xloc, yloc, originX, originY;
};

TEST_F(WindowSettingsTest, LoadingBringsTheViewBackIntoReach) {
    // A zoom below 0.01 becomes 1 and one above 300 becomes 5, while both limits pass. An origin
    // beyond 10000 either way on one axis sends both axes to 500. A position out of reach moves to
    // the origin and sets the zoom to 1. The origin is put right first: with CurrentX -20000 and
    // OriginX 20000, the position ends on the corrected 500.
    const std::vector<ViewCase> cases = {
        {{{"ZoomFactor", "0.005"}}, 1, 390, 290, 390, 290},
        {{{"ZoomFactor", "500"}}, 5, 390, 290, 390, 290},
        {{{"ZoomFactor", "0.01"}}, 0.01, 390, 290, 390, 290},
        {{{"ZoomFactor", "300"}}, 300, 390, 290, 390, 290},
        {{{"ZoomFactor", "2,5"}}, 2.5, 390, 290, 390, 290},
        {{{"OriginX", "-10001"}, {"OriginY", "40"}}, 5, 390, 290, 500, 500},
        {{{"OriginY", "10001"}}, 5, 390, 290, 500, 500},
        {{{"OriginX", "-10000"}}, 5, 390, 290, -10000, 290},
        {{{"CurrentY", "15000"}, {"ZoomFactor", "20"}}, 1, 390, 290, 390, 290},
        {{{"CurrentX", "-20000"}, {"OriginX", "100"}, {"OriginY", "120"}}, 1, 100, 120, 100, 120},
        {{{"CurrentX", "-20000"}, {"OriginX", "20000"}}, 1, 500, 500, 500, 500},
        {{{"CurrentX", "-9000"}, {"CurrentY", "9000"}}, 5, -9000, 9000, 390, 290},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(std::string(c.stored.front().first) + "=" + c.stored.front().second);
        // Keys of the previous case would otherwise mix with this one.
        clearAllSettings();
        for (const auto& [key, value] : c.stored)
            WriteSetting("Files\\map.VMK", key, value);
        WindowClass w;
        LoadWindowSettings("map.VMK", w, kFrame);
        EXPECT_DOUBLE_EQ(w.ZoomMPerPixel, c.zoom);
        EXPECT_EQ(w.xloc, c.xloc);
        EXPECT_EQ(w.yloc, c.yloc);
        EXPECT_EQ(w.OriginX, c.originX);
        EXPECT_EQ(w.OriginY, c.originY);
    }
}

TEST_F(WindowSettingsTest, ValuesThatDoNotConvertKeepTheField) {
    WriteSetting("Files\\map.VMK", "ZoomFactor", "abc");
    WriteSetting("Files\\map.VMK", "GridSpace", "nan");
    // This is a number, but too large for an int, so it counts as one that does not convert.
    WriteSetting("Files\\map.VMK", "CurrentX", "1e30");
    WriteSetting("Files\\map.VMK", "ShowGrid", "maybe");
    WriteSetting("Files\\map.VMK", "Layer3", "0");
    WindowClass w;
    // None of these values is a default, so a field reset to 5, 1000 or 390 would be noticed. A
    // missing key gives the default, but a bad value leaves what the window had.
    w.ZoomMPerPixel = 7;
    w.GridSpaceM = 250;
    w.xloc = 12;
    w.showGrid = 0;
    LoadWindowSettings("map.VMK", w, kFrame);
    EXPECT_EQ(w.ZoomMPerPixel, 7);
    EXPECT_EQ(w.GridSpaceM, 250);
    EXPECT_EQ(w.xloc, 12);
    EXPECT_EQ(w.showGrid, 0);
    // A good key after four bad ones is still taken.
    EXPECT_EQ(w.Layer(3), 0);
}

TEST_F(WindowSettingsTest, ASchemeNumberOutOfRangeIsTheFirstScheme) {
    const struct {
        const char* stored;
        // The field has 16 bits: 40000 does not fit, and cutting it down to that size would give a
        // negative number.
        int16_t scheme;
    } cases[] = {{"5", 0}, {"-1", 0}, {"40000", 0}, {"x", 0}, {"1", 1}, {"2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each round overwrites the same key, so the store needs no clearing between cases.
        WriteSetting("Files\\map.VMK", "ColorScheme", c.stored);
        WindowClass w;
        LoadWindowSettings("map.VMK", w, kFrame);
        EXPECT_EQ(w.ColorScheme, c.scheme);
        EXPECT_EQ(w.Colors.clrBackground, gColorSchemes[static_cast<size_t>(c.scheme)].Background);
    }
}

TEST_F(WindowSettingsTest, EveryViewKeySurvivesSaveAndLoad) {
    // Every field set below differs from what loading gives when nothing is stored, so a key lost
    // on the way shows up as a default. A new setting needs a value here chosen the same way.
    WindowClass out;
    out.ZoomMPerPixel = 2.5;
    out.xloc = -12;
    out.yloc = 345;
    out.OriginX = 410;
    out.OriginY = 300;
    // Layers alternate between visible and hidden, so a shift by one layer number would be caught.
    for (int i = 1; i <= 10; ++i)
        out.setLayer(i, i % 2 == 0 ? 0 : -1);
    out.ColorScheme = 2;
    out.GridSpaceM = 250;
    out.StatusBar = 0;
    out.showGrid = 0;
    out.Scrollbars = 0;
    out.ShowLatLong = 0;
    out.ShowNav = 0;
    out.ShowRoads = 0;
    out.showTexture = 0;
    out.ShowPoints = 0;
    out.ShowPolygons = 0;
    out.showExclude = -1;
    out.showFlatten = -1;
    out.showColoration = 0;
    out.ShowNorthArrow = 0;
    out.ShowCellArea = -1;
    out.showCornerIndex = -1;
    out.UseFileBGLDirectory = -1;
    SaveWindowSettings("map.VMK", out);
    EXPECT_EQ(out.Colors.clrBackground, gColorSchemes[2].Background); // colours follow the scheme

    QStringList keys = {"ZoomFactor",   "CurrentX",        "OriginX",         "CurrentY",
                        "OriginY",      "ColorScheme",     "ShowStatusBar",   "ShowGrid",
                        "GridSpace",    "ShowScrollBars",  "ShowLatLong",     "ShowNav",
                        "ShowRoads",    "ShowTexture",     "ShowPoints",      "ShowPolygons",
                        "ShowExclude",  "ShowFlatten",     "ShowColor",       "ShowNorthArrow",
                        "ShowCellArea", "ShowCornerIndex", "SaveBGLDirectory"};
    for (int i = 1; i <= 10; ++i)
        keys << QStringLiteral("Layer%1").arg(i);
    // The comparison is exact: 23 named keys and 10 layers. A key added to the saving code has to
    // be added to this list as well.
    EXPECT_EQ(test::storedKeys("Files\\map.VMK"), test::sorted(keys));
    EXPECT_EQ(ReadSetting("Files\\map.VMK", "ZoomFactor"), "2.5");
    // Unlike the stored colours, these numbers have no leading blank.
    EXPECT_EQ(ReadSetting("Files\\map.VMK", "CurrentY"), "345");
    EXPECT_EQ(ReadSetting("Files\\map.VMK", "CurrentX"), "-12");
    // Flags are stored as words, and layer 2 was switched off above.
    EXPECT_EQ(ReadSetting("Files\\map.VMK", "Layer2"), "False");

    WindowClass in;
    // The target is a fresh window, so the values compared below can only come from the store or
    // the defaults.
    LoadWindowSettings("map.VMK", in, kFrame);
    EXPECT_EQ(in.ZoomMPerPixel, out.ZoomMPerPixel);
    EXPECT_EQ(in.xloc, out.xloc);
    EXPECT_EQ(in.yloc, out.yloc);
    EXPECT_EQ(in.OriginX, out.OriginX);
    EXPECT_EQ(in.OriginY, out.OriginY);
    EXPECT_EQ(in.LayerList, out.LayerList);
    EXPECT_EQ(in.ColorScheme, out.ColorScheme);
    EXPECT_EQ(in.GridSpaceM, out.GridSpaceM);
    EXPECT_EQ(in.StatusBar, out.StatusBar);
    EXPECT_EQ(in.showGrid, out.showGrid);
    EXPECT_EQ(in.Scrollbars, out.Scrollbars);
    EXPECT_EQ(in.ShowLatLong, out.ShowLatLong);
    EXPECT_EQ(in.ShowNav, out.ShowNav);
    EXPECT_EQ(in.ShowRoads, out.ShowRoads);
    EXPECT_EQ(in.showTexture, out.showTexture);
    EXPECT_EQ(in.ShowPoints, out.ShowPoints);
    EXPECT_EQ(in.ShowPolygons, out.ShowPolygons);
    EXPECT_EQ(in.showExclude, out.showExclude);
    EXPECT_EQ(in.showFlatten, out.showFlatten);
    EXPECT_EQ(in.showColoration, out.showColoration);
    EXPECT_EQ(in.ShowNorthArrow, out.ShowNorthArrow);
    EXPECT_EQ(in.ShowCellArea, out.ShowCellArea);
    EXPECT_EQ(in.showCornerIndex, out.showCornerIndex);
    EXPECT_EQ(in.UseFileBGLDirectory, out.UseFileBGLDirectory);
    EXPECT_EQ(in.Colors.clrBackground, gColorSchemes[2].Background);
}

TEST_F(WindowSettingsTest, OnlyThePlainFileNameKeysTheView) {
    WindowClass w;
    w.GridSpaceM = 250;
    SaveWindowSettings("/home/pilot/projects/map.VMK", w);
    // Both kinds of slash separate folders. If the dots were kept as part of the section path,
    // this name could lead out of Files.
    SaveWindowSettings("..\\..\\Desktop", w);
    EXPECT_EQ(test::sorted(settingsSections("Files")), test::sorted({"map.VMK", "Desktop"}));
    // Nothing was written to a section of that name at the top level.
    EXPECT_TRUE(test::storedKeys("Desktop").isEmpty());
    WindowClass in;
    // Another folder and another style of path reach the same stored view, because only map.VMK
    // counts.
    LoadWindowSettings("C:\\Scenery\\map.VMK", in, kFrame);
    EXPECT_EQ(in.GridSpaceM, 250);
}

TEST_F(WindowSettingsTest, AFileWithoutANameHasNoStoredView) {
    WindowClass w;
    w.GridSpaceM = 250;
    w.ColorScheme = 1;
    SaveWindowSettings("", w);
    EXPECT_TRUE(settingsSections().isEmpty());
    // The colours are refreshed even though nothing could be stored.
    EXPECT_EQ(w.Colors.clrBackground, gColorSchemes[1].Background);

    // An empty name added to the path would point at Files itself, so a key placed directly there
    // shows whether loading looks it up.
    WriteSetting("Files", "GridSpace", "40"); // nothing here belongs to a nameless file
    LoadWindowSettings("", w, kFrame);
    // Loading without a name still resets the used window: 250 goes back to 1000 and scheme 1 to
    // scheme 0.
    EXPECT_EQ(w.GridSpaceM, 1000);
    EXPECT_EQ(w.ColorScheme, 0);
}

} // namespace vmk

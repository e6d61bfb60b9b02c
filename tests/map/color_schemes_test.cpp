/*
 * Checks how a scheme gets its built-in colours, how a window copies the scheme its number
 * selects, and how a scheme travels to and from a section of the settings store. Whole records are
 * flattened into integer arrays, so one comparison also covers colours that no test names. The
 * fixture empties the store and puts the global scheme table back around its tests, because they
 * write to both. The window test at the end needs no such state.
 */
#include "map/color_schemes.h"
#include "map/window_class.h"
#include "platform/settings_store.h"
#include "support/settings_helpers.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace vmk {

namespace {

// Both records are 36 colours in one order; seen as arrays they compare field by field.
static_assert(sizeof(ColorClass) == 36 * sizeof(int32_t));
// If a colour is added to one record only, the build stops here; the 36 in colorsOf and setColors
// has to follow the records.
static_assert(sizeof(ColorSchemeStruct) == 36 * sizeof(int32_t));

// Copying the bytes out avoids reading the record through a pointer of another type, and the
// returned array outlives a temporary such as builtIn(7).
template <class Record> std::array<int32_t, 36> colorsOf(const Record& record) {
    std::array<int32_t, 36> colors;
    std::memcpy(colors.data(), &record, sizeof colors);
    return colors;
}

// The inverse of colorsOf: element 0 lands in the first colour and element 35 in the last.
template <class Record> void setColors(Record& record, const std::array<int32_t, 36>& colors) {
    // GCC can warn about memcpy onto a class type that is not trivial; the cast marks the raw
    // write as intended.
    std::memcpy(static_cast<void*>(&record), colors.data(), sizeof colors);
}

// Gives a baseline of its own, without going through gColorSchemes, which a test may have
// overwritten.
ColorSchemeStruct builtIn(int n) {
    ColorSchemeStruct scheme;
    InitColorScheme(scheme, n);
    return scheme;
}

class ColorSchemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllSettings();
        mSchemes = gColorSchemes;
    }
    // GoogleTest also runs this after a failed ASSERT, so a broken test does not pass its colours
    // on.
    void TearDown() override {
        clearAllSettings();
        gColorSchemes = mSchemes;
    }
    std::array<ColorSchemeStruct, 3> mSchemes;
};

} // namespace

TEST_F(ColorSchemeTest, BuiltInSchemes) {
    const ColorSchemeStruct black = builtIn(0), white = builtIn(1), blue = builtIn(2);
    EXPECT_EQ(black.Background, rgbColor(0, 0, 0));
    EXPECT_EQ(white.Background, rgbColor(255, 255, 255));
    // 255 + 255 * 256 + 255 * 65536 = 16777215, which pins the number itself and not just what
    // rgbColor makes of it.
    EXPECT_EQ(white.Background, 16777215);
    EXPECT_EQ(blue.Background, rgbColor(0, 0, 255));
    EXPECT_EQ(blue.Background, 16711680); // blue is the high byte
    EXPECT_EQ(black.GridXmain, rgbColor(200, 200, 200));
    EXPECT_EQ(white.GridYmain, rgbColor(0, 0, 255));
    EXPECT_EQ(blue.TaxiEdge, rgbColor(255, 255, 0));
    EXPECT_EQ(blue.River, rgbColor(0, 200, 200));
    EXPECT_EQ(black.DynamicObject, rgbColor(255, 170, 0));
    EXPECT_EQ(white.RunwayOutline, 0);
    EXPECT_EQ(blue._3DObject, rgbColor(255, 255, 255));
    EXPECT_EQ(black.ElevPolyFill, rgbColor(128, 255, 128));
    EXPECT_EQ(black.TaxiwaySign, rgbColor(255, 0, 0));
    // Any other number is the black-background scheme.
    EXPECT_EQ(colorsOf(builtIn(7)), colorsOf(black));
    EXPECT_EQ(colorsOf(builtIn(-1)), colorsOf(black));
}

TEST_F(ColorSchemeTest, SetWindowColorsCopiesEveryColourByName) {
    // Scheme n holds 1000 * n + 1 to 1000 * n + 36, so a wrong number tells both the scheme and
    // the field it came from.
    for (size_t n = 0; n < 3; ++n) {
        std::array<int32_t, 36> values;
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<int32_t>(1000 * n + i + 1);
        setColors(gColorSchemes[n], values);
    }
    WindowClass w;
    w.ColorScheme = 1;
    EXPECT_EQ(w.Colors.clrBackground, 0); // nothing until the colours are set
    w.SetWindowColors();
    EXPECT_EQ(colorsOf(w.Colors), colorsOf(gColorSchemes[1]));
    // The last of the 36 colours in scheme 1: 1000 * 1 + 35 + 1.
    EXPECT_EQ(w.Colors.clrTaxiwaySign, 1036);

    // A scheme number the program does not have gives the first scheme, not a crash.
    w.ColorScheme = 3;
    // The free function is held to the same copy as the member used above. The window still holds
    // scheme 1 here, so colours left unchanged would fail.
    SetWindowColors(w);
    EXPECT_EQ(colorsOf(w.Colors), colorsOf(gColorSchemes[0]));
    w.ColorScheme = -1;
    SetWindowColors(w);
    EXPECT_EQ(colorsOf(w.Colors), colorsOf(gColorSchemes[0]));
}

TEST_F(ColorSchemeTest, StoredColourForms) {
    // Starts from the white scheme, so a colour that loading must keep has a known value to
    // compare with.
    ColorSchemeStruct scheme = builtIn(1);
    WriteSetting("Color1", "Background", "255"); // without the leading blank
    WriteSetting("Color1", "Selected", " 65280");
    WriteSetting("Color1", "GridXMain", "-1");
    // The digits at the front count and the rest is dropped, giving 12.
    WriteSetting("Color1", "Line", "12abc");
    WriteSetting("Color1", "River", "abc");     // no number: the colour stays
    WriteSetting("Color1", "ElevPolygon", "7"); // not a stored colour
    loadColorScheme(scheme, "Color1");
    EXPECT_EQ(scheme.Background, 255);
    EXPECT_EQ(scheme.Selected, 65280);
    EXPECT_EQ(scheme.GridXmain, -1);
    EXPECT_EQ(scheme.Line, 12);
    EXPECT_EQ(scheme.River, builtIn(1).River);
    EXPECT_EQ(scheme.ElevPolygon, builtIn(1).ElevPolygon);
    EXPECT_EQ(scheme.Building, builtIn(1).Building); // missing: kept

    saveColorScheme(scheme, "Color1");
    // A number that is not negative is written with a blank where the minus sign would stand, even
    // though this one was stored without it.
    EXPECT_EQ(ReadSetting("Color1", "Background"), " 255");
    EXPECT_EQ(ReadSetting("Color1", "GridXMain"), "-1");
    // This key was not in the store before, so saving also writes colours that loading had merely
    // kept: 255 * 65536 for blue.
    EXPECT_EQ(ReadSetting("Color1", "3DObject"), " 16711680");
}

TEST_F(ColorSchemeTest, EveryStoredColourSurvivesSaveAndLoad) {
    ColorSchemeStruct out;
    std::array<int32_t, 36> values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int32_t>(i * 1001) - 7;
    // The values run from -7 to 35 * 1001 - 7 = 35028 with no two alike, so swapped keys show up,
    // and the first takes a minus sign through the store.
    setColors(out, values);
    saveColorScheme(out, "Color2");
    // The lists are compared sorted, so the order of writing does not matter. There are 34 keys
    // for 36 colours.
    EXPECT_EQ(test::storedKeys("Color2"),
              test::sorted(
                  {"3DObject",      "AdvBldgFill",   "ATIS",        "Background",    "Building",
                   "DynamicObject", "FuelArea",      "GridX",       "GridXMain",     "GridY",
                   "GridYMain",     "ILS",           "InnerMarker", "Line",          "MiddleMarker",
                   "NDB",           "ObjectsLine",   "OuterMarker", "PolygonEdge",   "Position",
                   "Ramp",          "River",         "RunwayFill",  "RunwayOutline", "Selected",
                   "StandardRoad",  "TaxiEdge",      "TextureRoad", "VOR",           "PolygonPoint",
                   "ExcludeObject", "flattenObject", "LWMObject",   "TaxiwaySign"}));
    ColorSchemeStruct in = builtIn(0);
    loadColorScheme(in, "Color2");
    ColorSchemeStruct expected = out;
    expected.ElevPolygon = in.ElevPolygon; // the two elevation colours are not stored
    expected.ElevPolyFill = in.ElevPolyFill;
    EXPECT_EQ(colorsOf(in), colorsOf(expected));
    EXPECT_EQ(in.ElevPolygon, builtIn(0).ElevPolygon);
}

TEST(WindowClassTest, ANewWindowAndItsLayers) {
    WindowClass w;
    EXPECT_EQ(w.ZoomMPerPixel, 5);
    EXPECT_EQ(w.xloc, 0);
    EXPECT_EQ(w.yloc, 0);
    EXPECT_EQ(w.GridSpaceM, 1000);
    EXPECT_EQ(w.ColorScheme, 0);
    // Flags are -1 for on and 0 for off, so a new window shows its ten layers and locks none.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(w.Layer(i), -1);
        EXPECT_EQ(w.Locked(i), 0);
    }
    w.setLayer(10, 0);
    w.setLocked(1, -1);
    EXPECT_EQ(w.Layer(10), 0);
    EXPECT_EQ(w.Locked(1), -1);
    // Outside 1..10: a visible, unlocked layer that cannot be changed.
    w.setLayer(0, 0);
    w.setLayer(11, 0);
    w.setLocked(11, -1);
    EXPECT_EQ(w.Layer(0), -1);
    EXPECT_EQ(w.Layer(11), -1);
    EXPECT_EQ(w.Locked(11), 0);
    // The neighbour of layer 10 shows that neither the valid change nor the refused ones spilled
    // over.
    EXPECT_EQ(w.Layer(9), -1);
}

} // namespace vmk

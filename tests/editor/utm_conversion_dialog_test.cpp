/*
 * Works the coordinate conversion window through its own widgets: choose a grid and a datum, type
 * into the fields, click a button and read the fields back. Command2 turns latitude and longitude
 * into grid coordinates, and Command1 goes the other way. The fixture finds widgets by object
 * name, and the national grid tests build on the same helpers with one parameter row per grid.
 * Refusals are read from the test prompts.
 */
#include "editor/utm_conversion_dialog.h"

#include "core/numbers.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vmk {

namespace {

// Holds one new window per test. The tests show it themselves, because the grid and datum it opens
// on are set before show().
class ConverterWindowTest : public ::testing::Test {
protected:
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    QLabel* label(const char* name) { return find<QLabel>(name); }
    QComboBox* list(const char* name) { return find<QComboBox>(name); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Sends real key events, so the text passes through whatever the field does with typed input.
    // An empty text only clears the field.
    void type(const char* name, const QString& text) {
        QLineEdit* e = edit(name);
        e->clear();
        QTest::keyClicks(e, text);
    }
    void choose(const char* listName, const char* item) {
        QComboBox* box = list(listName);
        const int index = box->findText(QString::fromUtf8(item));
        // A failed ASSERT leaves this helper only: the test is marked as failed but goes on with
        // the old choice.
        ASSERT_GE(index, 0) << item;
        box->setCurrentIndex(index);
    }
    double number(const char* name) { return ParseDecimal(edit(name)->text()); }

    // EXPECT_NE reports an unknown name without stopping, and the helpers above use the result
    // straight away, so a name passed in must exist in the window.
    template <typename T> T* find(const char* name) {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    frmUTMConversion window;
};

} // namespace

TEST_F(ConverterWindowTest, OpensOnTheFramesDatumAndGrid) {
    window.mGrid = 0;
    window.mDatum = -3;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("UTM Coords to Lat/Long Conversion"));
    // The list lengths are fixed here, so a grid or datum added to the window has to be counted in
    // as well.
    EXPECT_EQ(list("cmbGrid")->count(), 51);
    EXPECT_EQ(list("cmbGeoid")->count(), 28);
    EXPECT_EQ(list("cmbGrid")->currentText(), QStringLiteral("UTM_NORTH"));
    EXPECT_EQ(list("cmbGeoid")->currentText(), QStringLiteral("WGS 84"));
    EXPECT_EQ(find<QPushButton>("Command1")->text(), QStringLiteral("UTM to Lat/Long --->"));
    EXPECT_EQ(find<QPushButton>("Command2")->text(), QStringLiteral("<----  Lat/Long to UTM"));
    click("cmdClose");
    EXPECT_FALSE(window.isVisible());

    // The window is reused after closing: show() takes up the new grid and datum each time, not
    // just at the first opening.
    window.mGrid = 3;
    window.mDatum = 3;
    window.show();
    EXPECT_EQ(list("cmbGrid")->currentText(), QStringLiteral("BRITISH_GRID"));
    EXPECT_EQ(list("cmbGeoid")->currentText(), QStringLiteral("OSGB 36"));
}

TEST_F(ConverterWindowTest, LatLongToUTMAndBack) {
    window.show();
    type("txtLat", "48,8584"); // either decimal separator
    type("txtLong", "2.2945");
    click("Command2");
    // cs2cs EPSG:4326 EPSG:32631: 448252.00138 5411954.90995
    EXPECT_EQ(edit("txtEasting")->text(), QStringLiteral("448252.00138"));
    EXPECT_EQ(edit("txtNorthing")->text(), QStringLiteral("5411954.90995"));
    // Longitude 2.2945 lies in zone 31, which runs from 0 to 6 degrees east, and the middle of
    // that zone is 3.
    EXPECT_EQ(edit("txtZone")->text(), QStringLiteral("31U"));
    EXPECT_EQ(edit("txtZoneCM")->text(), QStringLiteral("3"));
    // 0.8584 degrees are 51.504 minutes, and 0.504 minutes are 30.24 seconds.
    EXPECT_EQ(label("lblEquivLat")->text(), QStringLiteral("N48d 51m 30.2400s"));
    EXPECT_EQ(label("lblEquivLong")->text(), QStringLiteral("E02d 17m 40.2000s"));

    // With both fields emptied, the values read after Command1 can only come from the easting,
    // northing and zone left by the first conversion.
    type("txtLat", "");
    type("txtLong", "");
    type("txtAltitude", "12,5");
    click("Command1");
    EXPECT_NEAR(number("txtLat"), 48.8584, 1e-9);
    EXPECT_NEAR(number("txtLong"), 2.2945, 1e-9);
    EXPECT_EQ(label("lblEquivLat")->text(), QStringLiteral("N48d 51m 30.2400s"));
    EXPECT_EQ(label("lblAltitude")->text(), QStringLiteral("12.5"));

    type("txtAltitude", "0.25");
    click("Command1");
    // The altitude is repeated with a decimal point and without a leading zero, so 0.25 reads .25
    // and the 12,5 above reads 12.5.
    EXPECT_EQ(label("lblAltitude")->text(), QStringLiteral(".25"));
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
}

TEST_F(ConverterWindowTest, SouthernPointOnTheSouthernGrid) {
    window.show();
    // The hemisphere comes from the grid chosen here: southern northings count from 10,000,000 at
    // the equator, so this point lies below it.
    choose("cmbGrid", "UTM_SOUTH");
    type("txtNorthing", "6252288.7529");
    type("txtEasting", "334900.5697");
    type("txtZone", "56H");
    click("Command1");
    // The central meridian follows from the zone: 56 * 6 - 183 = 153. The letter after the number
    // does no harm.
    EXPECT_EQ(edit("txtZoneCM")->text(), QStringLiteral("153"));
    EXPECT_NEAR(number("txtLat"), -33.8568, 1e-8);
    EXPECT_NEAR(number("txtLong"), 151.2153, 1e-8);
    EXPECT_TRUE(label("lblEquivLat")->text().startsWith('S'));
}

// National grids picked from the grid list; expected values from cs2cs
// between the datum's and the grid's EPSG systems.
struct NationalCase {
    // Grid and datum must be spelled exactly as in the window's lists, because choose() looks them
    // up by their text.
    const char* grid;
    const char* datum;
    double lat, lon;
    // In metres; the test allows a difference of one millimetre.
    double easting, northing;
};

class ConverterWindowGridTest : public ConverterWindowTest,
                                public ::testing::WithParamInterface<NationalCase> {};

TEST_P(ConverterWindowGridTest, ThroughTheGridList) {
    const NationalCase& c = GetParam();
    window.show();
    choose("cmbGrid", c.grid);
    choose("cmbGeoid", c.datum);
    // Twelve digits are needed: the usual six would cut 51.500729 to 51.5007, which moves the
    // point by about three metres.
    type("txtLat", QString::number(c.lat, 'g', 12));
    type("txtLong", QString::number(c.lon, 'g', 12));
    click("Command2");
    EXPECT_NEAR(number("txtEasting"), c.easting, 0.001);
    EXPECT_NEAR(number("txtNorthing"), c.northing, 0.001);
    // A national grid has no zones, so both zone fields stay empty after the conversion.
    EXPECT_TRUE(edit("txtZone")->text().isEmpty());
    EXPECT_TRUE(edit("txtZoneCM")->text().isEmpty());

    // Back again: the window asks for a zone even on a grid without zones.
    type("txtLat", "");
    type("txtLong", "");
    click("Command1");
    EXPECT_EQ(test::testPrompts().lastBox().text,
              QStringLiteral("ERROR - Zone required for UTM Conversion"));
    EXPECT_TRUE(edit("txtLat")->text().isEmpty());
    // The zone only has to be present: 1 is not the UTM zone of these places, and the position
    // still comes back right.
    type("txtZone", "1");
    click("Command1");
    EXPECT_NEAR(number("txtLat"), c.lat, 1e-8);
    EXPECT_NEAR(number("txtLong"), c.lon, 1e-8);
    // Still the one box from the refused attempt, so the second click raised no other.
    EXPECT_EQ(test::testPrompts().boxCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ConverterWindowGridTest,
    ::testing::Values(
        // Big Ben, EPSG:4277 to EPSG:27700.
        NationalCase{"BRITISH_GRID", "OSGB 36", 51.500729, -0.124625, 530155.13664, 179697.88374},
        // The Federal Palace in Bern, EPSG:4150 to EPSG:2056.
        NationalCase{"SWISS_GRID_LV95", "CH 1903+", 46.94653, 7.44426, 2600356.00004,
                     1199346.89907},
        // The same on the older LV03 grid, EPSG:4150 to EPSG:21781.
        NationalCase{"SWISS_GRID", "CH 1903+", 46.94653, 7.44426, 600356.00004, 199346.89907},
        // The Eiffel Tower, EPSG:4258 to EPSG:2154.
        NationalCase{"FRENCH_GRID_RGF_93", "ETRS 89", 48.8584, 2.2945, 648237.30155, 6862271.68155},
        // The Eiffel Tower, EPSG:4275 to EPSG:27572.
        NationalCase{"FRENCH_GRID_ZONE_2_ETENDU", "NTF", 48.8584, 2.2945, 596862.7640,
                     2428889.2069}),
    [](const auto& info) {
        // The test name is made from the grid alone, so a grid can appear in only one row:
        // GoogleTest wants unique names.
        std::string name = info.param.grid;
        // GoogleTest allows letters, digits and underscores in a name. The cast matters because
        // isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(ConverterWindowTest, GridWithoutDefinitionShowsTheReason) {
    window.show();
    choose("cmbGrid", "SPCS_27");
    type("txtLat", "40");
    type("txtLong", "-100");
    click("Command2");
    // The grid can be chosen from the list although it cannot be converted. The reason comes as a
    // box without an icon, and the result fields stay empty.
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_EQ(test::testPrompts().lastBox().text,
              QStringLiteral("The chosen grid is not available"));
    EXPECT_EQ(test::testPrompts().lastBox().icon, BoxIcon::None);
    EXPECT_TRUE(edit("txtEasting")->text().isEmpty());
}

TEST_F(ConverterWindowTest, CalcZoneFromTheCentralMeridian) {
    window.show();
    struct Case {
        const char* meridian;
        const char* zone;
    };
    // The zone is (meridian + 180) / 6, rounded down, plus 1: 3 gives 30.5 and so 31, -81 gives
    // 16.5 and so 17. The rows share one window and their order counts, as "abc" must find the 56
    // left by the row before it.
    for (const Case& c : {Case{"3", "31"}, Case{"-81", "17"}, Case{"153", "56"},
                          Case{"abc", "56"} /* not a number: zone unchanged */}) {
        type("txtZoneCM", QString::fromLatin1(c.meridian));
        click("cmdCalcZone");
        EXPECT_EQ(edit("txtZone")->text(), QString::fromLatin1(c.zone)) << c.meridian;
    }
}

TEST_F(ConverterWindowTest, ClearEmptiesAllButTheAltitude) {
    window.show();
    for (const char* name :
         {"txtLat", "txtLong", "txtNorthing", "txtEasting", "txtZone", "txtZoneCM", "txtAltitude"})
        type(name, "12");
    click("cmdClear");
    for (const char* name :
         {"txtLat", "txtLong", "txtNorthing", "txtEasting", "txtZone", "txtZoneCM"})
        EXPECT_TRUE(edit(name)->text().isEmpty()) << name;
    EXPECT_EQ(edit("txtAltitude")->text(), QStringLiteral("12"));
}

} // namespace vmk

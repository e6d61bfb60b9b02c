/*
 * Opens the object positioner, types and clicks in it, and compares what it shows and stores with
 * what the coordinate functions give when called directly. A test fills gCoordinate, opens the
 * dialog with a mode that chooses the form to start from (2 for latitude and longitude, otherwise
 * X/Y), and reads the result back from gCoordinate and the OK and Cancel flags. These are globals,
 * so the fixture sets them up before each test and restores or clears them afterwards. The
 * expected positions use the conversion functions themselves, so they mainly show that the dialog
 * agrees with them.
 */
#include "editor/position_dialog.h"

#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/utm.h"
#include "editor/editor_globals.h"
#include "support/dialog_helpers.h"
#include "support/qstring_print.h"
#include "support/settings_helpers.h"
#include "support/test_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace vmk {

namespace {

// Only the signed decimal value is given; NormalizeLatLon derives the degrees, the minutes and the
// hemisphere letter from it. With "LON", -122.3 becomes 122 degrees, 18 minutes, W.
LatLonClass coordinate(double decimal, const char* kind) {
    LatLonClass v;
    v.DecimalDegrees = decimal;
    NormalizeLatLon(v, QString::fromLatin1(kind));
    return v;
}

// A document with its reference point and the reference point's UTM position.
std::unique_ptr<SceneryModelClass> sceneryAt(double lat, double lon) {
    auto scenery = std::make_unique<SceneryModelClass>();
    // The centre comes first, then the scale that depends on it, and last the UTM position, which
    // is computed from both the centre and the scenery.
    scenery->centerLat = coordinate(lat, "LAT");
    scenery->centerLon = coordinate(lon, "LON");
    UpdateMetersPerSecond(*scenery);
    LatLonToUTM(scenery->centerLat, scenery->centerLon, scenery->utm, *scenery);
    return scenery;
}

// Every positioner test runs on its own dialog and puts the shared values back.
class PositionerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedSystem = gDesktop.CoordinateSystem;
        mSavedShowFSUIPC = gDesktop.ShowFSUIPC;
        mSavedCoordinate = gCoordinate;
        mSavedMode = gPositionMode;
        mSavedAircraft = {gAircraftLat, gAircraftLon};
        // System 1 converts by way of UTM. System 0 is the flat model, which has a test of its
        // own.
        gDesktop.CoordinateSystem = 1;
        gCoordinate = CoordinateClass{};
        // The tests expect -1 or 0 after the dialog closes, so a flag still at 7 shows that it has
        // not been answered.
        gOKFlag = 7;
        gCancelFlag = 7;
        mScenery = sceneryAt(47.45, -122.3);
    }
    void TearDown() override {
        // The dialog is destroyed before the globals are put back, so nothing it does on the way
        // out can overwrite the restored values.
        mDialog.reset();
        gDesktop.CoordinateSystem = mSavedSystem;
        gDesktop.ShowFSUIPC = mSavedShowFSUIPC;
        gCoordinate = mSavedCoordinate;
        gPositionMode = mSavedMode;
        gAircraftLat = mSavedAircraft.first;
        gAircraftLon = mSavedAircraft.second;
        gOKFlag = 0;
        gCancelFlag = 0;
    }

    // Opens the dialog as an opener does; gCoordinate is filled already.
    frmPosition& open(int16_t mode) {
        // A second call in one test replaces the dialog of the first, so a loop over cases starts
        // with fresh fields each time.
        mDialog = std::make_unique<frmPosition>();
        mDialog->mScenery = mScenery.get();
        mDialog->mRefUTM = mScenery->utm;
        // The mode and the position must be in place before show(), since the fields are filled
        // from them when the dialog opens. show() returns at once even for a modal dialog, which
        // lets the test go on typing.
        gPositionMode = mode;
        mDialog->show();
        return *mDialog;
    }
    template <typename T> T* control(const char* name) const {
        // A missing control is reported by name, but the null pointer is still returned, so a
        // caller that uses it crashes right after that message.
        auto* widget = mDialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString text(const char* name) const {
        // Line edits are tried first and without a failure, because a name that is not found there
        // may belong to a label.
        if (auto* edit = mDialog->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        return control<QLabel>(name)->text();
    }
    void type(const char* name, const QString& value) {
        test::replaceText(control<QLineEdit>(name), value);
    }
    void click(const char* name) { control<QPushButton>(name)->click(); }

    // What the fields must show for a position.
    void expectShown(const CoordinateClass& c) {
        // The boxes show rounded text without a sign: -122.3 appears as 122 with W beside it. The
        // minutes box holds minutes and seconds as one decimal number, so 47.5 degrees reads 47
        // and 30.00000.
        EXPECT_EQ(text("txtXCoord"), FormatDecimal(c.CoordX, "0.0000"));
        EXPECT_EQ(text("txtYCoord"), FormatDecimal(c.CoordY, "0.0000"));
        EXPECT_EQ(text("txtNS"), hemisphereText(c.lat));
        EXPECT_EQ(text("TextLatDeg"), FormatDecimal(c.lat.Degrees, "0"));
        EXPECT_EQ(text("TextLatMin"), FormatDecimal(c.lat.decimalMinutesSeconds(), "0.00000"));
        EXPECT_EQ(text("lblEquivLat"), latLonDMSText(c.lat));
        EXPECT_EQ(text("txtEW"), hemisphereText(c.lon));
        EXPECT_EQ(text("TextLonDeg"), FormatDecimal(c.lon.Degrees, "0"));
        EXPECT_EQ(text("TextLonMin"), FormatDecimal(c.lon.decimalMinutesSeconds(), "0.00000"));
        EXPECT_EQ(text("lblEquivLong"), latLonDMSText(c.lon));
        EXPECT_EQ(text("lblNorthing"), "Northing: " + formatNumber(c.utm.Northing, "0,000.000"));
        EXPECT_EQ(text("lblEasting"), "Easting: " + formatNumber(c.utm.Easting, "0,000.000"));
        EXPECT_EQ(text("lblZone"), "Zone: " + utmZoneText(c.utm.Zone));
    }

    std::unique_ptr<SceneryModelClass> mScenery;
    std::unique_ptr<frmPosition> mDialog;
    int16_t mSavedSystem = 0;
    int16_t mSavedShowFSUIPC = 0;
    int16_t mSavedMode = 0;
    CoordinateClass mSavedCoordinate;
    std::pair<LatLonClass, LatLonClass> mSavedAircraft;
};

} // namespace

TEST_F(PositionerTest, ControlsAndCaptions) {
    open(1);
    EXPECT_EQ(mDialog->objectName(), "frmPosition");
    EXPECT_EQ(mDialog->windowTitle(), "Object Positioner");
    EXPECT_TRUE(mDialog->isModal());
    EXPECT_EQ(control<QPushButton>("cmdRefresh")->text(), "&Refresh Positions");
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&OK");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Cancel");
    EXPECT_EQ(control<QPushButton>("cmdFSUIPC")->text(), "Flt Sim Position");
    // The plain captions are looked up by their text among the labels, so their object names do
    // not matter here.
    QStringList captions;
    for (const QLabel* label : mDialog->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption :
         {"Coordinate X:", "Coordinate Y:", "deg.", "min.", "Position UTM:", "Reference UTM:"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    // The hemisphere letters are never read back.
    EXPECT_TRUE(control<QLineEdit>("txtNS")->isReadOnly());
    EXPECT_TRUE(control<QLineEdit>("txtEW")->isReadOnly());
}

TEST_F(PositionerTest, MapXYOpeningShowsEveryForm) {
    gCoordinate.CoordX = 1234.56789;
    gCoordinate.CoordY = -987.6;
    open(1);
    CoordinateClass expected;
    expected.CoordX = 1234.56789;
    expected.CoordY = -987.6;
    // Fills in the other forms from X and Y in the same way the dialog is expected to.
    XYToLatLon(*mScenery, expected.CoordX, expected.CoordY, expected.lat, expected.lon,
               expected.utm);
    expectShown(expected);
    // The box rounds to four places, but the stored value keeps its digits, as the conversion back
    // at the end shows.
    EXPECT_EQ(text("txtXCoord"), "1234.5679");
    EXPECT_EQ(text("txtNS"), "N");
    EXPECT_EQ(text("txtEW"), "W");
    EXPECT_EQ(text("lblRefNorthing"),
              "Northing: " + formatNumber(mScenery->utm.Northing, "0,000.000"));
    EXPECT_EQ(text("lblRefEasting"),
              "Easting: " + formatNumber(mScenery->utm.Easting, "0,000.000"));
    EXPECT_EQ(text("lblRefZone"), "Zone: " + utmZoneText(mScenery->utm.Zone));
    EXPECT_TRUE(
        text("lblNorthing").contains(QRegularExpression("^Northing: \\d,\\d{3},\\d{3}\\.\\d{3}$")))
        << text("lblNorthing").toStdString();
    // Nothing has been typed yet, so there is nothing to refresh.
    EXPECT_FALSE(control<QPushButton>("cmdRefresh")->isEnabled());

    // The latitude/longitude shown lead back to the same map point.
    LatLonClass lat = gCoordinate.lat, lon = gCoordinate.lon;
    double x = 0, y = 0;
    UTMCoordClass utm;
    LatLonToXY(*mScenery, lat, lon, x, y, utm);
    EXPECT_NEAR(x, 1234.56789, 1e-6);
    EXPECT_NEAR(y, -987.6, 1e-6);
}

TEST_F(PositionerTest, LatLonOpeningShowsEveryForm) {
    gCoordinate.lat = coordinate(47.4712345, "LAT");
    gCoordinate.lon = coordinate(-122.3187654, "LON");
    open(2);
    CoordinateClass expected;
    // Built anew rather than copied from gCoordinate, which the dialog has been free to change
    // since it opened.
    expected.lat = coordinate(47.4712345, "LAT");
    expected.lon = coordinate(-122.3187654, "LON");
    LatLonToXY(*mScenery, expected.lat, expected.lon, expected.CoordX, expected.CoordY,
               expected.utm);
    expectShown(expected);
    EXPECT_EQ(text("TextLatDeg"), "47");
    EXPECT_EQ(text("TextLonDeg"), "122");
    EXPECT_EQ(text("txtEW"), "W");
}

TEST_F(PositionerTest, OKWithoutTypingKeepsThePositionExactly) {
    // The boxes show only four or five decimals. If OK read them back without any typing, an X of
    // 250.123456789 would return as 250.1235, so the comparisons below are exact.
    for (const int16_t mode : {1, 2}) {
        gCoordinate = CoordinateClass{};
        gCoordinate.CoordX = 250.123456789;
        gCoordinate.CoordY = -75.987654321;
        gCoordinate.lat = coordinate(47.4671234567891, "LAT");
        gCoordinate.lon = coordinate(-122.3098765432101, "LON");
        const CoordinateClass given = gCoordinate;
        open(mode);
        click("Command3");
        EXPECT_EQ(gOKFlag, -1);
        EXPECT_EQ(gCancelFlag, 0);
        EXPECT_FALSE(mDialog->isVisible());
        // Only the form that was handed over must come back bit for bit; the other one is computed
        // from it.
        if (mode == 1) {
            EXPECT_EQ(gCoordinate.CoordX, given.CoordX);
            EXPECT_EQ(gCoordinate.CoordY, given.CoordY);
        } else {
            EXPECT_EQ(gCoordinate.lat.DecimalDegrees, given.lat.DecimalDegrees);
            EXPECT_EQ(gCoordinate.lon.DecimalDegrees, given.lon.DecimalDegrees);
            EXPECT_EQ(gCoordinate.lat.Char, u'N');
            EXPECT_EQ(gCoordinate.lon.Char, u'W');
        }
    }
}

TEST_F(PositionerTest, TypedXYNumbers) {
    // Comma and point both serve as the decimal sign, but only one may appear: "1.234,5" and
    // "12,5,0" are not numbers. Spaces around a number are ignored and an exponent is accepted.
    const struct {
        const char* typed;
        double stored; // 500 (the value before) when the text is not a number
    } cases[] = {{"12,5", 12.5},   {"12.5", 12.5}, {"-3", -3},       {" 7 ", 7},
                 {"abc", 500},     {"", 500},      {"1.234,5", 500}, {"12,5,0", 500},
                 {"-0,25", -0.25}, {"1e3", 1000}};
    for (const auto& c : cases) {
        gCoordinate.CoordX = 500;
        gCoordinate.CoordY = 500;
        open(1);
        // The text is replaced as a whole, so no shorter number is stored on the way; compare
        // KeystrokesStoreAsTheyGo, where typing key by key does leave one.
        type("txtXCoord", QString::fromLatin1(c.typed));
        EXPECT_EQ(gCoordinate.CoordX, c.stored) << c.typed;
        // Any change enables the refresh, even text that is not a number. The refresh then has the
        // stored value to put back into the box.
        EXPECT_TRUE(control<QPushButton>("cmdRefresh")->isEnabled()) << c.typed;
        type("txtYCoord", QString::fromLatin1(c.typed));
        EXPECT_EQ(gCoordinate.CoordY, c.stored) << c.typed;
    }
}

TEST_F(PositionerTest, RefreshConvertsTypedXY) {
    open(1);
    type("txtXCoord", "1500,25");
    type("txtYCoord", "-250");
    click("cmdRefresh");
    EXPECT_FALSE(control<QPushButton>("cmdRefresh")->isEnabled());
    CoordinateClass expected;
    expected.CoordX = 1500.25;
    expected.CoordY = -250;
    XYToLatLon(*mScenery, expected.CoordX, expected.CoordY, expected.lat, expected.lon,
               expected.utm);
    expectShown(expected);
    EXPECT_NEAR(gCoordinate.lat.DecimalDegrees, expected.lat.DecimalDegrees, 1e-12);
    // X and Y are metres from the reference point, so an X of 1500.25 moves the easting by the
    // same amount, and a Y of -250 lowers the northing by 250.
    EXPECT_NEAR(gCoordinate.utm.Easting - mScenery->utm.Easting, 1500.25, 1e-6);
    EXPECT_NEAR(gCoordinate.utm.Northing - mScenery->utm.Northing, -250, 1e-6);
}

TEST_F(PositionerTest, TypedDegreesAndMinutes) {
    gCoordinate.CoordX = 0;
    gCoordinate.CoordY = 0;
    open(1);
    // A fraction in the degree box is carried into the minutes: 47.5 and 0 become 47 and 30 after
    // the refresh.
    type("TextLatDeg", "47.5");
    type("TextLatMin", "0");
    click("cmdRefresh");
    EXPECT_EQ(text("TextLatDeg"), "47");
    EXPECT_EQ(text("TextLatMin"), "30.00000");
    EXPECT_DOUBLE_EQ(gCoordinate.lat.DecimalDegrees, 47.5);
    EXPECT_EQ(gCoordinate.lat.Minutes, 30);

    // Minutes with a comma, on the longitude: the hemisphere stays west.
    type("TextLonDeg", "122");
    type("TextLonMin", "15,5");
    // OK is clicked without a refresh first, so it has to convert what was typed by itself. The
    // degrees were typed without a sign, and the west of the stored position makes the result
    // -(122 + 15.5 / 60).
    click("Command3");
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_DOUBLE_EQ(gCoordinate.lon.DecimalDegrees, -(122 + 15.5 / 60));
    EXPECT_EQ(gCoordinate.lon.Char, u'W');
    // The map point follows the typed position.
    LatLonClass lat = coordinate(47.5, "LAT");
    LatLonClass lon = coordinate(-(122 + 15.5 / 60), "LON");
    double x = 0, y = 0;
    UTMCoordClass utm;
    LatLonToXY(*mScenery, lat, lon, x, y, utm);
    EXPECT_NEAR(gCoordinate.CoordX, x, 1e-6);
    EXPECT_NEAR(gCoordinate.CoordY, y, 1e-6);
}

TEST_F(PositionerTest, TypedLatitudeThatIsNotANumberKeepsTheStoredValue) {
    gCoordinate.lat = coordinate(47.25, "LAT");
    gCoordinate.lon = coordinate(-122.5, "LON");
    open(2);
    // A latitude of 47.25 stands in the boxes as 47 and 15.00000. With the degree box unreadable,
    // the stored 47 and the 15 minutes make 47.25 again.
    type("TextLatDeg", "x4");
    click("cmdRefresh");
    // The degree box was not a number: 47 stays, the minutes come from their box.
    EXPECT_DOUBLE_EQ(gCoordinate.lat.DecimalDegrees, 47.25);
    EXPECT_EQ(text("TextLatDeg"), "47");
}

TEST_F(PositionerTest, EscRefreshesAndKeepsTheDialogOpen) {
    open(1);
    type("txtXCoord", "100");
    // In a plain Qt dialog Esc rejects and closes it. Here it acts as the refresh button while
    // something typed is waiting.
    QTest::keyClick(control<QLineEdit>("txtXCoord"), Qt::Key_Escape);
    EXPECT_TRUE(mDialog->isVisible());
    EXPECT_FALSE(control<QPushButton>("cmdRefresh")->isEnabled());
    EXPECT_EQ(text("txtXCoord"), "100.0000");
    CoordinateClass expected;
    expected.CoordX = 100;
    XYToLatLon(*mScenery, expected.CoordX, expected.CoordY, expected.lat, expected.lon,
               expected.utm);
    expectShown(expected);
    // With nothing typed since, Esc does nothing at all.
    QTest::keyClick(mDialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(mDialog->isVisible());
    // Still at its starting value: neither key press counted as OK or Cancel.
    EXPECT_EQ(gOKFlag, 7);
}

TEST_F(PositionerTest, CancelAndCloseBoxLeaveThePositionAsHandedOver) {
    // The Cancel button and the window's close box must end the same way.
    for (const bool closeBox : {false, true}) {
        gCoordinate = CoordinateClass{};
        gCoordinate.CoordX = 42.125;
        gCoordinate.CoordY = -17.5;
        // This zone lies far from the reference point, so any conversion would replace it. Finding
        // it again at the end shows that the whole position was restored, not just X and Y.
        gCoordinate.utm.Zone = utmZoneFromText(QStringLiteral("60X"));
        open(1);
        type("txtXCoord", "9999");
        type("TextLatMin", "12,5");
        // The refresh has already written a converted position to gCoordinate, and the Y typed
        // afterwards is still waiting. Cancelling must undo both.
        click("cmdRefresh");
        type("txtYCoord", "5");
        if (closeBox)
            mDialog->close();
        else
            click("Command1");
        EXPECT_FALSE(mDialog->isVisible());
        EXPECT_EQ(gOKFlag, 0);
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gCoordinate.CoordX, 42.125);
        EXPECT_EQ(gCoordinate.CoordY, -17.5);
        EXPECT_EQ(utmZoneText(gCoordinate.utm.Zone), "60X");
        // The position handed over had a blank hemisphere letter; the one filled in while the
        // dialog was open must not remain.
        EXPECT_EQ(gCoordinate.lat.Char, u' ');
    }
}

TEST_F(PositionerTest, MapXYOpeningAfterALatLonOpeningStartsFromTheNewXY) {
    gCoordinate.lat = coordinate(47.48, "LAT");
    gCoordinate.lon = coordinate(-122.28, "LON");
    open(2);
    // OK leaves a complete position in gCoordinate, so the next opening finds a latitude and
    // longitude there as well.
    click("Command3");
    // The opener now hands X/Y; the latitude/longitude left from before are stale.
    gCoordinate.CoordX = -300;
    gCoordinate.CoordY = 400;
    open(1);
    EXPECT_EQ(text("txtXCoord"), "-300.0000");
    EXPECT_EQ(text("txtYCoord"), "400.0000");
    CoordinateClass expected;
    expected.CoordX = -300;
    expected.CoordY = 400;
    XYToLatLon(*mScenery, expected.CoordX, expected.CoordY, expected.lat, expected.lon,
               expected.utm);
    expectShown(expected);
    click("Command3");
    EXPECT_EQ(gCoordinate.CoordX, -300);
    EXPECT_EQ(gCoordinate.CoordY, 400);
}

TEST_F(PositionerTest, AnyOtherModeStartsFromXY) {
    gCoordinate.CoordX = 10;
    gCoordinate.CoordY = 20;
    // A latitude far from the reference point, which mode 0 must ignore. The Y of 20 metres is
    // about 0.0002 degrees, so the result stays within 0.01 of 47.45.
    gCoordinate.lat = coordinate(10, "LAT");
    open(0);
    EXPECT_EQ(text("txtXCoord"), "10.0000");
    EXPECT_NEAR(gCoordinate.lat.DecimalDegrees, 47.45, 0.01);
}

TEST_F(PositionerTest, FlightSimulatorPositionKeepsItsHemisphere) {
    // The three cases pair north with west, south with east and south with west, so a lost or
    // swapped sign shows up in at least one of them.
    const struct {
        double refLat, refLon, lat, lon;
        const char *ns, *ew;
    } cases[] = {{47.45, -122.3, 47.4612, -122.3155, "N", "W"},
                 {-33.95, 151.18, -33.9461, 151.1772, "S", "E"},
                 {-22.8, -43.25, -22.8099, -43.2506, "S", "W"}};
    for (const auto& c : cases) {
        mScenery = sceneryAt(c.refLat, c.refLon);
        gAircraftLat = coordinate(c.lat, "LAT");
        gAircraftLon = coordinate(c.lon, "LON");
        // The button is enabled according to this setting when the dialog opens, so it must be set
        // beforehand.
        gDesktop.ShowFSUIPC = -1;
        gCoordinate = CoordinateClass{};
        open(1);
        ASSERT_TRUE(control<QPushButton>("cmdFSUIPC")->isEnabled());
        click("cmdFSUIPC");
        EXPECT_EQ(text("txtNS"), c.ns);
        EXPECT_EQ(text("txtEW"), c.ew);
        EXPECT_NEAR(gCoordinate.lat.DecimalDegrees, c.lat, 1e-12);
        EXPECT_NEAR(gCoordinate.lon.DecimalDegrees, c.lon, 1e-12);
        LatLonClass lat = gAircraftLat, lon = gAircraftLon;
        double x = 0, y = 0;
        UTMCoordClass utm;
        LatLonToXY(*mScenery, lat, lon, x, y, utm);
        EXPECT_NEAR(gCoordinate.CoordX, x, 1e-6);
        EXPECT_NEAR(gCoordinate.CoordY, y, 1e-6);
        EXPECT_EQ(text("txtXCoord"), FormatDecimal(x, "0.0000"));
        // The simulator position is converted at once, so no refresh is left waiting.
        EXPECT_FALSE(control<QPushButton>("cmdRefresh")->isEnabled());
    }
    gDesktop.ShowFSUIPC = 0;
    open(1);
    EXPECT_FALSE(control<QPushButton>("cmdFSUIPC")->isEnabled());
}

TEST_F(PositionerTest, FlatModelLeavesThePositionUTMAlone) {
    gDesktop.CoordinateSystem = 0;
    gCoordinate.CoordX = 800;
    gCoordinate.CoordY = -1200;
    // The flat model does not compute UTM, so these made-up values must come through the opening
    // untouched.
    gCoordinate.utm.Zone = utmZoneFromText(QStringLiteral("33X"));
    gCoordinate.utm.Northing = 1;
    open(1);
    EXPECT_EQ(text("lblZone"), "Zone: 33X");
    // The format pads with zeros up to the thousands, which turns 1 into 0,001.000.
    EXPECT_EQ(text("lblNorthing"), "Northing: 0,001.000");
    CoordinateClass expected;
    expected.CoordX = 800;
    expected.CoordY = -1200;
    // The UTM part is handed over as it is, so that expectShown compares against the same
    // untouched values.
    expected.utm = gCoordinate.utm;
    XYToLatLon(*mScenery, expected.CoordX, expected.CoordY, expected.lat, expected.lon,
               expected.utm);
    expectShown(expected);
    // And back: the typed latitude/longitude give the flat model's X/Y.
    type("TextLatMin", "28");
    click("Command3");
    LatLonClass lat = gCoordinate.lat, lon = gCoordinate.lon;
    double x = 0, y = 0;
    UTMCoordClass utm;
    LatLonToXY(*mScenery, lat, lon, x, y, utm);
    EXPECT_NEAR(gCoordinate.CoordX, x, 1e-9);
    EXPECT_NEAR(gCoordinate.CoordY, y, 1e-9);
    EXPECT_EQ(gCoordinate.lat.Minutes, 28);
}

TEST_F(PositionerTest, EveryBoxSelectsItsTextOnFocus) {
    gCoordinate.CoordX = 12;
    open(1);
    test::expectBoxesSelectOnFocus(mDialog.get(),
                                   {"txtXCoord", "txtYCoord", "txtNS", "TextLatDeg", "TextLatMin",
                                    "txtEW", "TextLonDeg", "TextLonMin"});
}

TEST_F(PositionerTest, KeystrokesStoreAsTheyGo) {
    // Each keystroke is a change: what was a number last is what stays.
    gCoordinate.CoordX = 500;
    open(1);
    // With the whole text selected, the first key replaces it instead of adding to it.
    control<QLineEdit>("txtXCoord")->selectAll();
    QTest::keyClicks(control<QLineEdit>("txtXCoord"), "1.234,5");
    // The keys store 1, then 1.2, 1.23 and 1.234. The comma makes a second decimal sign, so from
    // there on the text is not a number and 1.234 stays.
    EXPECT_DOUBLE_EQ(gCoordinate.CoordX, 1.234);
    control<QLineEdit>("txtXCoord")->selectAll();
    QTest::keyClicks(control<QLineEdit>("txtXCoord"), "-12,5");
    // The lone minus is not a number and stores nothing; the digits then lead through -1 and -12
    // to -12.5.
    EXPECT_DOUBLE_EQ(gCoordinate.CoordX, -12.5);
}

TEST_F(PositionerTest, PlacementIsKept) {
    open(1);
    click("Command3");
    // Closing with OK is enough to store the placement, under the four keys of the form's own
    // section.
    EXPECT_EQ(test::storedKeys("Forms\\PositionForm"),
              (QStringList{"Height", "Left", "Top", "Width"}));
}

TEST_F(PositionerTest, ShownModallyByItsOpener) {
    gCoordinate.CoordX = 5;
    gPositionMode = 1;
    // Queued before the call because showPositioner blocks until the dialog closes; the timer
    // fires inside the dialog's event loop and answers it from there.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmPosition*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->txtXCoord->text(), "5.0000");
        dialog->Command3->click();
    });
    showPositioner(mScenery.get(), nullptr, mScenery->utm);
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCoordinate.CoordX, 5);
}

} // namespace vmk

/*
 * Gives the navaid tests a common start and a way to compare records. NavaidTest builds on the
 * airport fixture, fills in the current airport and the view, and puts the global edit records
 * back afterwards. Its editedVOR and editedNDB make filled records, which tests can pass through
 * an editor or a file and then hand to the ExpectSame functions. Those use expectations that do
 * not stop the test, so one run names all the fields that differ.
 */
#pragma once

// A document, a current airport and a map view for the VOR, NDB and ATIS
// tests, with records that every editor keeps as they are.
#include "airport/atis_struct.h"
#include "airport/ndb_struct.h"
#include "airport/record_test_support.h"
#include "airport/vor_struct.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "map/window_class.h"

namespace vmk::test {

// The current airport stands at 432 m with a magnetic variation of 2.5; the
// view's background is white and the kinds have their own colours.
class NavaidTest : public AirportRecordTest {
protected:
    // The base fixture goes first, so the airport values set here stand on top of whatever it
    // prepares. The edit records are copied before a test can touch them.
    void SetUp() override {
        AirportRecordTest::SetUp();
        mSavedVOR = gVORStruct;
        mSavedNDB = gNDBStruct;
        mSavedATIS = gATISStruct;
        gAirportStruct.Name = QStringLiteral("Zurich");
        gAirportStruct.ICAOIdent = QStringLiteral("LSZH");
        // The height's reference is left empty, and editedVOR and editedNDB take it over that way.
        gAirportStruct.altitude = {432, QStringLiteral("M"), QString()};
        gAirportStruct.MagVar = 2.5;
        // The numbers hold red in the lowest byte, then green, then blue: the VOR is red, the NDB
        // green (65280 = 255 * 256), the ATIS blue (255 * 65536) and the selection yellow.
        window.Colors.clrBackground = 16777215;
        window.Colors.clrSelected = 65535;
        window.Colors.clrVOR = 255;
        window.Colors.clrNDB = 65280;
        window.Colors.clrATIS = 16711680;
        window.ZoomMPerPixel = 1;
        gCancelFlag = 0;
        gRedrawFlag = 0;
        gOKFlag = 0;
    }
    // Undoes SetUp in reverse, with the base fixture last. The three flags are global and are
    // cleared again, so that a cancel or OK from one test is not seen by the next.
    void TearDown() override {
        gVORStruct = mSavedVOR;
        gNDBStruct = mSavedNDB;
        gATISStruct = mSavedATIS;
        gCancelFlag = 0;
        gRedrawFlag = 0;
        gOKFlag = 0;
        AirportRecordTest::TearDown();
    }

    // A VOR/DME as the editor leaves it: the airport's altitude, its own
    // position on the DME, a two-letter region and a class of the list.
    VORStruct editedVOR() const {
        // Call it after SetUp: the altitude is copied from the current airport, 432 M there. The
        // map position is not set and stays at its default until something works it out from the
        // degrees.
        VORStruct s;
        s.active = -1;
        s.displaylayer = 6;
        s.color = 255;
        s.fillColor = 12345;
        s.latitude = Degrees(47.4647, "LAT");
        s.longitude = Degrees(8.5492, "LON");
        s.frequency = 114.85;
        s.range = {40, QStringLiteral("NM")};
        s.type = QStringLiteral("TERMINAL");
        s.region = QStringLiteral("LS");
        s.stationKind = 3;
        s.dmeFlag = -1;
        s.dmeOnlyFlag = 0;
        // Differs from the airport's variation of 2.5, so a test can tell whether the station kept
        // its own value or took the airport's.
        s.magvar = -2.25;
        // Ident and name are padded with blanks to 5 and 24 characters, the form in which the
        // loader also leaves them; unpadded text would not compare equal after a round trip.
        s.ident = QStringLiteral("ZUE  ");
        s.name = QStringLiteral("ZURICH EAST             ");
        s.altitude = gAirportStruct.altitude;
        s.angle = 0;
        s.visible = -1;
        s.comment = QStringLiteral("Kloten; east side");
        // The DME is copied from the station, so these lines must follow the ones that set its
        // position, altitude and range.
        s.dme.latitude = s.latitude;
        s.dme.longitude = s.longitude;
        s.dme.altitude = s.altitude;
        s.dme.range = s.range;
        return s;
    }

    NDBStruct editedNDB() const {
        NDBStruct s;
        // Inactive, where the VOR is active, and visible is 1 where the VOR has -1. Between them
        // the two records carry both forms of a true value, and the comparisons below tell 1 from
        // -1.
        s.active = 0;
        s.displaylayer = 9;
        s.color = 65280;
        s.fillColor = 16777215;
        s.latitude = Degrees(47.3, "LAT");
        s.longitude = Degrees(8.6, "LON");
        s.type = QStringLiteral("HH");
        s.frequency = 370.5;
        s.range = {25, QStringLiteral("NM")};
        s.ident = QStringLiteral("ZH   ");
        s.name = QStringLiteral("ZURICH                  ");
        s.altitude = gAirportStruct.altitude;
        s.visible = 1;
        s.region = QStringLiteral("LS");
        s.magvar = 2.125;
        s.comment = QStringLiteral("outer locator");
        return s;
    }

    WindowClass window;

private:
    VORStruct mSavedVOR;
    NDBStruct mSavedNDB;
    ATISStruct mSavedATIS;
};

// Compares the degrees, the letter of the hemisphere and the text in degrees and minutes, since
// two values can agree in degrees and still be shown differently. The label tells the station's
// fields from those of its DME in a failure.
inline void ExpectSameLatLon(const LatLonClass& a, const LatLonClass& b, const char* what) {
    EXPECT_DOUBLE_EQ(a.DecimalDegrees, b.DecimalDegrees) << what;
    EXPECT_EQ(a.Char, b.Char) << what;
    EXPECT_EQ(latLonDMText(a), latLonDMText(b)) << what;
}

// The number is compared exactly, and unit and reference as text: the same height in feet, or with
// an empty reference in place of MSL, counts as different.
inline void ExpectSameAltitude(const AltitudeClass& a, const AltitudeClass& b, const char* what) {
    EXPECT_EQ(a.Number, b.Number) << what;
    EXPECT_EQ(a.unit, b.unit) << what;
    EXPECT_EQ(a.ref, b.ref) << what;
}

// Every field a VOR keeps, the map position to the millimetre.
inline void ExpectSameVOR(const VORStruct& a, const VORStruct& b) {
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.displaylayer, b.displaylayer);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.fillColor, b.fillColor);
    // The position may be worked out anew from latitude and longitude, so it gets a tolerance of
    // 0.001 where other numbers must agree to within a few units in the last place.
    EXPECT_NEAR(a.posX, b.posX, 0.001);
    EXPECT_NEAR(a.posY, b.posY, 0.001);
    ExpectSameLatLon(a.latitude, b.latitude, "latitude");
    ExpectSameLatLon(a.longitude, b.longitude, "longitude");
    EXPECT_DOUBLE_EQ(a.frequency, b.frequency);
    EXPECT_DOUBLE_EQ(a.range.Number, b.range.Number);
    EXPECT_EQ(a.range.unit, b.range.unit);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.region, b.region);
    EXPECT_EQ(a.stationKind, b.stationKind);
    EXPECT_DOUBLE_EQ(a.magvar, b.magvar);
    EXPECT_EQ(a.ident, b.ident);
    EXPECT_EQ(a.name, b.name);
    ExpectSameAltitude(a.altitude, b.altitude, "altitude");
    EXPECT_DOUBLE_EQ(a.angle, b.angle);
    EXPECT_EQ(a.visible, b.visible);
    // The DME is compared apart from the station, as it has a position, altitude and range of its
    // own. The symbol's rectangle is left out: it depends on the view's zoom and not on the
    // station.
    ExpectSameLatLon(a.dme.latitude, b.dme.latitude, "DME latitude");
    ExpectSameLatLon(a.dme.longitude, b.dme.longitude, "DME longitude");
    ExpectSameAltitude(a.dme.altitude, b.dme.altitude, "DME altitude");
    EXPECT_DOUBLE_EQ(a.dme.range.Number, b.dme.range.Number);
    EXPECT_EQ(a.dme.range.unit, b.dme.range.unit);
    EXPECT_EQ(a.dmeFlag, b.dmeFlag);
    EXPECT_EQ(a.dmeOnlyFlag, b.dmeOnlyFlag);
    EXPECT_EQ(a.comment, b.comment);
}

inline void ExpectSameNDB(const NDBStruct& a, const NDBStruct& b) {
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.displaylayer, b.displaylayer);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.fillColor, b.fillColor);
    EXPECT_NEAR(a.posX, b.posX, 0.001);
    EXPECT_NEAR(a.posY, b.posY, 0.001);
    ExpectSameLatLon(a.latitude, b.latitude, "latitude");
    ExpectSameLatLon(a.longitude, b.longitude, "longitude");
    EXPECT_EQ(a.type, b.type);
    EXPECT_DOUBLE_EQ(a.frequency, b.frequency);
    EXPECT_DOUBLE_EQ(a.range.Number, b.range.Number);
    EXPECT_EQ(a.range.unit, b.range.unit);
    EXPECT_EQ(a.ident, b.ident);
    EXPECT_EQ(a.name, b.name);
    ExpectSameAltitude(a.altitude, b.altitude, "altitude");
    EXPECT_EQ(a.visible, b.visible);
    EXPECT_EQ(a.region, b.region);
    EXPECT_DOUBLE_EQ(a.magvar, b.magvar);
    EXPECT_EQ(a.comment, b.comment);
}

// Has no latitude or longitude to compare, so the map position alone places the ATIS. It is held
// to the full precision of a double instead of the millimetre allowed for the VOR and NDB.
inline void ExpectSameATIS(const ATISStruct& a, const ATISStruct& b) {
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.displaylayer, b.displaylayer);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.fillColor, b.fillColor);
    EXPECT_DOUBLE_EQ(a.posX, b.posX);
    EXPECT_DOUBLE_EQ(a.posY, b.posY);
    EXPECT_DOUBLE_EQ(a.range.Number, b.range.Number);
    EXPECT_EQ(a.range.unit, b.range.unit);
    EXPECT_DOUBLE_EQ(a.frequency, b.frequency);
    EXPECT_EQ(a.runway1, b.runway1);
    EXPECT_EQ(a.runway2, b.runway2);
    EXPECT_EQ(a.runway3, b.runway3);
    EXPECT_EQ(a.runway4, b.runway4);
    EXPECT_EQ(a.message, b.message);
    EXPECT_EQ(a.comment, b.comment);
    EXPECT_EQ(a.visible, b.visible);
}

} // namespace vmk::test

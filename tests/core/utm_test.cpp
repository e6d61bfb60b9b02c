#include "core/utm.h"

#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <gtest/gtest.h>

namespace vmk {

namespace {

LatLonClass fromDecimal(double decimal, const char* kind) {
    LatLonClass v;
    v.DecimalDegrees = decimal;
    NormalizeLatLon(v, QString::fromLatin1(kind));
    return v;
}

} // namespace

TEST(UTMTablesTest, ListPositionsAreTheStoredIndices) {
    InitUTMTables();
    ASSERT_EQ(gDatumNames.size(), 28);
    ASSERT_EQ(gGridNames.size(), 51);
    EXPECT_EQ(gDatumNames[1], QStringLiteral("WGS 84"));
    EXPECT_EQ(gDatumNames[17], QStringLiteral("ED 50"));
    EXPECT_EQ(gDatumNames[27], QStringLiteral("ED 50 DENMARK"));
    EXPECT_EQ(gGridNames[1], QStringLiteral("UTM_NORTH"));
    EXPECT_EQ(gGridNames[2], QStringLiteral("UTM_SOUTH"));
    EXPECT_EQ(gGridNames[36], QStringLiteral("ITALIAN_GRID_ZONE_2"));
    EXPECT_EQ(gGridNames[37], QStringLiteral("NORWEGIAN_GRID_ZONE_1"));
    EXPECT_EQ(gGridNames[44], QStringLiteral("NORWEGIAN_GRID_ZONE_8"));
    EXPECT_EQ(gGridNames[45], QStringLiteral("FRENCH_GRID_ZONE_2_ETENDU"));
    EXPECT_EQ(gGridNames[50], QStringLiteral("SWEDEN_LINKOPING"));
}

TEST(UTMTest, ZoneCentralMeridian) {
    EXPECT_EQ(utmZoneCentralMeridian(QStringLiteral("31U")), 3);
    EXPECT_EQ(utmZoneCentralMeridian(QStringLiteral("17")), -81);
    EXPECT_EQ(utmZoneCentralMeridian(QStringLiteral("56H")), 153);
    EXPECT_EQ(utmZoneNumber(QStringLiteral("9X")), 9);
}

// Values from cs2cs (EPSG:4326 to EPSG:326zz / EPSG:327zz).
struct PlaceCase {
    const char* place;
    double lat, lon;
    double easting, northing;
    const char* zone;
    int16_t zoneCM;
    const char* grid;
};

class LatLonToUTMTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LatLonToUTMTest, GridPositionAndGridOfTheHemisphere) {
    const PlaceCase& c = GetParam();
    SceneryModelClass s;
    s.UTMGrid = QStringLiteral("7");
    LatLonClass lat = fromDecimal(c.lat, "LAT");
    LatLonClass lon = fromDecimal(c.lon, "LON");
    UTMCoordClass utm;
    ASSERT_TRUE(LatLonToUTM(lat, lon, utm, s));
    EXPECT_NEAR(utm.Easting, c.easting, 0.001) << c.place;
    EXPECT_NEAR(utm.Northing, c.northing, 0.001) << c.place;
    EXPECT_EQ(utmZoneText(utm.Zone), QString::fromLatin1(c.zone));
    EXPECT_EQ(utm.ZoneCM, c.zoneCM);
    EXPECT_EQ(s.UTMGrid, QString::fromLatin1(c.grid));

    // And back, through the zone's band letter.
    s.UTMGrid = QStringLiteral("7");
    LatLonClass backLat, backLon;
    ASSERT_TRUE(UTMToLatLon(utm, backLat, backLon, s));
    EXPECT_NEAR(backLat.DecimalDegrees, c.lat, 1e-8) << c.place;
    EXPECT_NEAR(backLon.DecimalDegrees, c.lon, 1e-8) << c.place;
    EXPECT_EQ(s.UTMGrid, QString::fromLatin1(c.grid));
}

INSTANTIATE_TEST_SUITE_P(
    RealPlaces, LatLonToUTMTest,
    ::testing::Values(
        PlaceCase{"Paris", 48.8584, 2.2945, 448252.00138, 5411954.90995, "31U", 3, "1"},
        PlaceCase{"Sydney", -33.8568, 151.2153, 334900.5697, 6252288.7529, "56H", 153, "2"},
        PlaceCase{"Quito", -0.1807, -78.4678, 781861.45746, 9980007.56689, "17M", -81, "2"},
        PlaceCase{"West of 6E", 45.0, 5.9999, 736438.1446, 4987329.2126, "31T", 3, "1"},
        PlaceCase{"East of 6E", 45.0, 6.0001, 263561.8554, 4987329.2126, "32T", 9, "1"}));

TEST(UTMToLatLonTest, BandLetterChoosesTheHemisphere) {
    SceneryModelClass s;
    UTMCoordClass sydney;
    sydney.Easting = 334900.5697;
    sydney.Northing = 6252288.7529;
    LatLonClass lat, lon;
    for (const char* zone : {"56H", "56h"}) {
        sydney.Zone = utmZoneFromText(QString::fromLatin1(zone));
        s.UTMGrid = QStringLiteral("1");
        ASSERT_TRUE(UTMToLatLon(sydney, lat, lon, s));
        EXPECT_EQ(s.UTMGrid, QStringLiteral("2")) << zone;
        EXPECT_NEAR(lat.DecimalDegrees, -33.8568, 1e-8) << zone;
        EXPECT_EQ(lat.Char, u'S');
        EXPECT_NEAR(lon.DecimalDegrees, 151.2153, 1e-8) << zone;
    }

    // No letter: the converter's own grid (northern UTM) stays.
    UTMCoordClass paris;
    paris.Zone = utmZoneFromText(QStringLiteral("31"));
    paris.Easting = 448252.00138;
    paris.Northing = 5411954.90995;
    s.UTMGrid = QStringLiteral("2");
    ASSERT_TRUE(UTMToLatLon(paris, lat, lon, s));
    EXPECT_EQ(s.UTMGrid, QStringLiteral("1"));
    EXPECT_NEAR(lat.DecimalDegrees, 48.8584, 1e-8);
    EXPECT_EQ(latLonDMSText(lat), QStringLiteral("N48d 51m 30.2400s"));
}

TEST(UTMTest, DocumentDatumIsUsed) {
    // ED 50 (datum 17), cs2cs EPSG:4230 EPSG:23030.
    SceneryModelClass s;
    s.Datum = QStringLiteral("17");
    LatLonClass lat = fromDecimal(40.4168, "LAT");
    LatLonClass lon = fromDecimal(-3.7038, "LON");
    UTMCoordClass utm;
    ASSERT_TRUE(LatLonToUTM(lat, lon, utm, s));
    EXPECT_NEAR(utm.Easting, 440287.7522, 0.001);
    EXPECT_NEAR(utm.Northing, 4474334.6145, 0.001);
}

TEST(UTMTest, FailuresShowTheirBox) {
    SceneryModelClass s;
    s.Datum = QStringLiteral("40");
    LatLonClass lat = fromDecimal(10, "LAT");
    LatLonClass lon = fromDecimal(10, "LON");
    UTMCoordClass utm;
    EXPECT_FALSE(LatLonToUTM(lat, lon, utm, s));
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    BoxRequest box = test::testPrompts().lastBox();
    EXPECT_EQ(box.title, errorTitle());
    EXPECT_EQ(box.icon, BoxIcon::Exclamation);
    EXPECT_EQ(box.text, QStringLiteral("Error in Converting Lat/Lon to UTM Coordinate\n5 Datum "
                                       "\"40\" is not in the datum list"));

    SceneryModelClass ok;
    utm.Zone = utmZoneFromText(QStringLiteral("0"));
    EXPECT_FALSE(UTMToLatLon(utm, lat, lon, ok));
    box = test::testPrompts().lastBox();
    EXPECT_EQ(box.text, QStringLiteral("Error in Converting UTM Coordinate to Lat/Long\n5 UTM zone "
                                       "0 is not between 1 and 60"));
    EXPECT_EQ(box.icon, BoxIcon::Exclamation);
}

// A zone keeps the converter's text exactly; a text of any other shape is no zone.
TEST(UTMTest, ZoneTextRoundTrips) {
    const struct {
        const char* text;
        const char* back;
        int16_t centralMeridian;
    } cases[] = {
        {"31U", "31U", 3}, {"56h", "56h", 153}, {"7", "7", -141},   {"-40", "-40", -423},
        {"", "", -183},    {"031", "", -183},   {"31UV", "", -183}, {"zone", "", -183},
    };
    for (const auto& c : cases) {
        const UTMZone zone = utmZoneFromText(QString::fromLatin1(c.text));
        EXPECT_EQ(utmZoneText(zone), QString::fromLatin1(c.back)) << c.text;
        EXPECT_EQ(utmZoneCentralMeridian(zone), c.centralMeridian) << c.text;
    }
}

TEST(UTMTest, OffsetAndDifference) {
    UTMCoordClass reference;
    reference.Easting = 700000;
    reference.Northing = 5000000;
    reference.Zone = utmZoneFromText(QStringLiteral("31U"));
    reference.ZoneCM = 3;
    UTMCoordClass out;
    out.ZoneCM = 42;
    // Past the zone's eastern edge the point stays in the reference zone.
    OffsetToUTM(out, reference, 150000, -2500);
    EXPECT_EQ(out.Easting, 850000);
    EXPECT_EQ(out.Northing, 4997500);
    EXPECT_EQ(utmZoneText(out.Zone), QStringLiteral("31U"));
    EXPECT_EQ(out.ZoneCM, 42);

    double x = 0, y = 0;
    UTMDifference(out, reference, x, y);
    EXPECT_EQ(x, 150000);
    EXPECT_EQ(y, -2500);
}

} // namespace vmk

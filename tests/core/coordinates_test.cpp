/*
 * Checks the conversions between latitude and longitude, map metres, screen pixels and grid cells.
 * The global coordinate system setting picks the path: 0 is the flat model, which multiplies arc
 * seconds by metres per second and the scale, and 1 works with UTM eastings and northings. Tests
 * that depend on the setting save it, set it and put it back, since it outlives a single test. A
 * scenery needs its centre and metres per second ready before a flat conversion, and its UTM
 * reference before a UTM one.
 */
#include "core/coordinates.h"

#include "airport/airport_struct.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "core/utm.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <gtest/gtest.h>
#include <memory>

#include <cmath>

namespace vmk {

namespace {

// Sets only the decimal degrees and lets NormalizeLatLon work out the other fields for this axis.
LatLonClass latitude(double decimal) {
    LatLonClass v;
    v.DecimalDegrees = decimal;
    NormalizeLatLon(v, QStringLiteral("LAT"));
    return v;
}

LatLonClass longitude(double decimal) {
    LatLonClass v;
    v.DecimalDegrees = decimal;
    NormalizeLatLon(v, QStringLiteral("LON"));
    return v;
}

std::unique_ptr<SceneryModelClass> sceneryAt(double lat, double lon, double scale = 1) {
    auto model = std::make_unique<SceneryModelClass>();
    SceneryModelClass& s = *model;
    s.centerLat.DecimalDegrees = lat;
    s.centerLon.DecimalDegrees = lon;
    s.ScaleCMper100m = scale;
    // Must follow the centre: the length of a second of longitude depends on the centre's
    // latitude.
    UpdateMetersPerSecond(s);
    return model;
}

// Runs a test in the flat model and puts the setting back afterwards.
class FlatModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSaved = gDesktop.CoordinateSystem;
        gDesktop.CoordinateSystem = 0;
    }
    void TearDown() override { gDesktop.CoordinateSystem = mSaved; }
    int16_t mSaved = 0;
};

} // namespace

TEST_F(FlatModelTest, OneArcSecondInMetres) {
    auto model = sceneryAt(47.5, 8.5);
    SceneryModelClass& s = *model;
    // A second of longitude shrinks with the cosine of the latitude: at 47.5 degrees 30.922067 m
    // becomes about 20.89 m.
    EXPECT_NEAR(s.MetersPerSecLong, 30.922067 * std::cos(47.5 * kDegreesToRadians), 1e-12);

    LatLonClass lat = latitude(47.5 + 1.0 / 3600);
    LatLonClass lon = longitude(8.5);
    // Starting at -1 shows that the zero result is really written.
    double x = -1, y = -1;
    UTMCoordClass utm;
    // The flat model has no use for a zone, so the 60X set here must still be there after the
    // conversion.
    utm.Zone = utmZoneFromText(QStringLiteral("60X"));
    LatLonToXY(s, lat, lon, x, y, utm);
    EXPECT_NEAR(y, 30.8696, 1e-9);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_EQ(utmZoneText(utm.Zone), QStringLiteral("60X"));

    lat = latitude(47.5);
    lon = longitude(8.5 + 1.0 / 3600);
    LatLonToXY(s, lat, lon, x, y, utm);
    EXPECT_NEAR(x, 30.922067 * std::cos(47.5 * kDegreesToRadians), 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);

    // Map metres grow with the scale: at 2 the same second of longitude measures about 41.78.
    s.ScaleCMper100m = 2;
    LatLonToXY(s, lat, lon, x, y, utm);
    EXPECT_NEAR(x, 2 * 30.922067 * std::cos(47.5 * kDegreesToRadians), 1e-9);
}

// One scenery centre with its scale, and the point that is sent to map metres and back.
struct FlatRoundTrip {
    double centreLat, centreLon, scale;
    double lat, lon;
};

// Repeats the save and restore of FlatModelTest because TEST_P needs a fixture based on
// TestWithParam.
class FlatRoundTripTest : public ::testing::TestWithParam<FlatRoundTrip> {
protected:
    void SetUp() override {
        mSaved = gDesktop.CoordinateSystem;
        gDesktop.CoordinateSystem = 0;
    }
    void TearDown() override { gDesktop.CoordinateSystem = mSaved; }
    int16_t mSaved = 0;
};

TEST_P(FlatRoundTripTest, XYToLatLonUndoesLatLonToXY) {
    const FlatRoundTrip& c = GetParam();
    auto model = sceneryAt(c.centreLat, c.centreLon, c.scale);
    SceneryModelClass& s = *model;
    LatLonClass lat = latitude(c.lat);
    LatLonClass lon = longitude(c.lon);
    double x = 0, y = 0;
    UTMCoordClass utm;
    LatLonToXY(s, lat, lon, x, y, utm);

    LatLonClass backLat, backLon;
    XYToLatLon(s, x, y, backLat, backLon, utm);
    EXPECT_NEAR(backLat.DecimalDegrees, c.lat, 1e-10);
    EXPECT_NEAR(backLon.DecimalDegrees, c.lon, 1e-10);
    // The hemisphere letters must return too; in the equator case the centre is north and west
    // while the point is south and east.
    EXPECT_EQ(backLat.Char, lat.Char);
    EXPECT_EQ(backLon.Char, lon.Char);
}

INSTANTIATE_TEST_SUITE_P(Scales, FlatRoundTripTest,
                         ::testing::Values(FlatRoundTrip{47.5, 8.5, 1, 47.52, 8.47},
                                           FlatRoundTrip{47.5, 8.5, 0.25, 47.4, 8.61},
                                           FlatRoundTrip{47.5, 8.5, 3, 47.5, 8.5},
                                           // Across the equator and the prime meridian.
                                           FlatRoundTrip{0.001, -0.001, 1, -0.02, 0.03},
                                           FlatRoundTrip{-33.9, 151.2, 1.5, -33.85, 151.25},
                                           FlatRoundTrip{64.1, -21.9, 1, 64.2, -22.1}));

TEST_F(FlatModelTest, ScaleAtOrBelowOneThousandthIsRepaired) {
    auto model = sceneryAt(10, 10);
    SceneryModelClass& s = *model;
    s.ScaleCMper100m = 0;
    LatLonClass lat, lon;
    UTMCoordClass utm;
    // A scale of 0 could not be divided by, so the conversion first sets the scenery's own scale
    // to 1. At that scale 30.8696 m north is one arc second.
    XYToLatLon(s, 0, 30.8696, lat, lon, utm);
    EXPECT_EQ(s.ScaleCMper100m, 1);
    EXPECT_NEAR(lat.DecimalDegrees, 10 + 1.0 / 3600, 1e-12);
}

TEST(CoordinatesTest, LatToYAndLonToXMeasureFromTheCurrentAirport) {
    const AirportStruct saved = gAirportStruct;
    gAirportStruct.latitude = latitude(47.5);
    gAirportStruct.longitude = longitude(-8.5);
    // The scenery centre is far from the airport on purpose: measuring from it instead of from
    // gAirportStruct would give quite different distances.
    auto model = sceneryAt(0, 0, 2);
    SceneryModelClass& s = *model;

    LatLonClass north;
    north.Char = u'N';
    north.Degrees = 47;
    north.Minutes = 30;
    north.Seconds = 10;
    // The airport lies at 47 degrees 30 minutes, so 10 seconds remain: 10 x 2 x 30.8696 = 617.392.
    // Only the letter, degrees, minutes and seconds were filled in, not the decimal degrees.
    EXPECT_NEAR(LatToY(s, north), 10 * 2 * 30.8696, 1e-9);

    LatLonClass west;
    west.Char = u'w'; // the letter counts in either case
    west.Degrees = 8;
    west.Minutes = 30;
    west.Seconds = 10;
    // West is negative, so ten seconds further west than the airport gives -400 with 20 m per
    // second and scale 2.
    EXPECT_NEAR(LonToX(s, west, 20), -10 * 2 * 20, 1e-9);
    gAirportStruct = saved;
}

TEST(CoordinatesTest, PixelsToMetres) {
    WindowClass w;
    w.xloc = 100;
    w.yloc = 200;
    w.ZoomMPerPixel = 2.5;
    EXPECT_DOUBLE_EQ(PixelToMetersX(140, w), 100);
    // Screen y grows downwards and map y upwards: row 180 is 20 pixels above the origin at 200,
    // which gives +50, and row 260 gives -150.
    EXPECT_DOUBLE_EQ(PixelToMetersY(180, w), 50);
    EXPECT_DOUBLE_EQ(PixelToMetersY(260, w), -150);
}

// A scenery centre, a point in map metres from it, and the indexes expected at three levels of
// detail plus the point values.
struct CellCase {
    double centreLat, centreLon, x, y;
    int16_t cellX, cellY, areaX, areaY, subX, subY, pointX, pointY;
};

class GetCellIndexTest : public ::testing::TestWithParam<CellCase> {
protected:
    void SetUp() override {
        mSaved = gDesktop.CoordinateSystem;
        gDesktop.CoordinateSystem = 0;
    }
    void TearDown() override { gDesktop.CoordinateSystem = mSaved; }
    int16_t mSaved = 0;
};

TEST_P(GetCellIndexTest, IndexesOfAMapPoint) {
    const CellCase& c = GetParam();
    auto model = sceneryAt(c.centreLat, c.centreLon);
    SceneryModelClass& s = *model;
    CellPointStruct cell;
    GetCellIndex(s, c.x, c.y, cell);
    EXPECT_EQ(cell.CellX, c.cellX);
    EXPECT_EQ(cell.CellY, c.cellY);
    EXPECT_EQ(cell.AreaX, c.areaX);
    EXPECT_EQ(cell.AreaY, c.areaY);
    EXPECT_EQ(cell.SubX, c.subX);
    EXPECT_EQ(cell.SubY, c.subY);
    EXPECT_EQ(cell.PointX, c.pointX);
    EXPECT_EQ(cell.PointY, c.pointY);
    // The metres passed in are also kept in the result, unchanged.
    EXPECT_EQ(cell.X, c.x);
    EXPECT_EQ(cell.Y, c.y);
}

// Cell numbers grow eastward and southward: going from 0, 0 to 47.5 N 8.5 E raises the column from
// 384 to 402 and lowers the row from 256 to 120.
INSTANTIATE_TEST_SUITE_P(
    Points, GetCellIndexTest,
    ::testing::Values(CellCase{0, 0, 0, 0, 384, 256, 0, 0, 0, 0, 4080, 4080},
                      // 47.5 N 8.5 E: 402 x 120, area 4 x 28, 1/256 steps 68 east and 113 south.
                      CellCase{47.5, 8.5, 0, 0, 402, 120, 4, 28, 68, 113, 5168, 11333}));

TEST(UTMDispatchTest, MapMetresAreGridDifferencesFromTheReference) {
    const int16_t saved = gDesktop.CoordinateSystem;
    gDesktop.CoordinateSystem = 1;
    SceneryModelClass s;
    // The reference has to be converted into s.utm before any map conversion, because map metres
    // are differences from it.
    s.centerLat = latitude(48.8584);
    s.centerLon = longitude(2.2945);
    // Reference of cs2cs EPSG:4326 EPSG:32631: 448252.00138 5411954.90995.
    ASSERT_TRUE(LatLonToUTM(s.centerLat, s.centerLon, s.utm, s));
    EXPECT_NEAR(s.utm.Easting, 448252.00138, 0.001);

    // cs2cs EPSG:32631 EPSG:4326 of the reference + 1000 m east and north.
    LatLonClass lat = latitude(48.867477784);
    LatLonClass lon = longitude(2.308008322);
    double x = 0, y = 0;
    UTMCoordClass utm;
    LatLonToXY(s, lat, lon, x, y, utm);
    EXPECT_NEAR(x, 1000, 0.01);
    EXPECT_NEAR(y, 1000, 0.01);
    EXPECT_EQ(utmZoneText(utm.Zone), QStringLiteral("31U"));

    LatLonClass backLat, backLon;
    UTMCoordClass backUTM;
    backUTM.ZoneCM = 77;
    XYToLatLon(s, 1000, 1000, backLat, backLon, backUTM);
    EXPECT_NEAR(backLat.DecimalDegrees, 48.867477784, 1e-8);
    EXPECT_NEAR(backLon.DecimalDegrees, 2.308008322, 1e-8);
    // XYToLatLon also fills in the caller's record: the easting is the reference plus x, and the
    // zone is set.
    EXPECT_EQ(backUTM.Easting, s.utm.Easting + 1000);
    EXPECT_EQ(utmZoneText(backUTM.Zone), QStringLiteral("31U"));
    EXPECT_EQ(backUTM.ZoneCM, 77); // the offset keeps the record's own central meridian

    // A point in the next zone still gets plain easting/northing differences
    // (cs2cs EPSG:4326 EPSG:32632: 316633.65173 5414728.54147).
    lat = latitude(48.8584);
    lon = longitude(6.5);
    LatLonToXY(s, lat, lon, x, y, utm);
    EXPECT_EQ(utmZoneText(utm.Zone), QStringLiteral("32U"));
    // Each zone counts eastings from its own origin, so x is about -131618 although the point lies
    // east of the reference.
    EXPECT_NEAR(x, 316633.65173 - 448252.00138, 0.001);
    EXPECT_NEAR(y, 5414728.54147 - 5411954.90995, 0.001);
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
    gDesktop.CoordinateSystem = saved;
}

TEST(UTMDispatchTest, FailedConversionIsReportedAndLeavesPartialResults) {
    const int16_t saved = gDesktop.CoordinateSystem;
    gDesktop.CoordinateSystem = 1;
    SceneryModelClass s;
    // A datum of "99" makes the conversion fail.
    s.Datum = QStringLiteral("99");
    s.utm.Easting = 100;
    s.utm.Northing = 200;
    LatLonClass lat = latitude(48.8584);
    LatLonClass lon = longitude(2.2945);
    UTMCoordClass utm;
    utm.Easting = 150;
    utm.Northing = 260;
    double x = 0, y = 0;
    LatLonToXY(s, lat, lon, x, y, utm);
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_TRUE(test::testPrompts().lastBox().text.startsWith(
        QStringLiteral("Error in Converting Lat/Lon to UTM Coordinate\n5 ")));
    // The differences are still taken after the failure, from what the record already held: 150 -
    // 100 and 260 - 200.
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
    gDesktop.CoordinateSystem = saved;
}

} // namespace vmk

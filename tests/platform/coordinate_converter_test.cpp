/*
 * Checks conversion between latitude/longitude and map grids in both directions. One set of cases
 * compares results with reference values, another sends a point through each listed grid and back,
 * and single tests cover datum shift, altitude, text input and errors. The converter is used by
 * setting datum, grid and one kind of coordinate, then reading the other kind. The conversion
 * happens on reading, so that is also where an impossible position or an undefined grid is
 * reported.
 */
#include "platform/coordinate_converter.h"

#include "support/qstring_print.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

namespace vmk {

namespace {

// Datum and grid list positions used below.
constexpr int16_t kNoDatum = 0, kWGS84 = 1, kETRS89 = 2, kOSGB36 = 3, kCH1903Plus = 4, kGDA94 = 11,
                  kNTF = 15, kED50 = 17, kPotsdam = 18;
// Datums and grids are numbered separately, so 3 is OSGB 36 as a datum but the British grid as a
// grid. The numbers must match the converter's lists; reordering those would make the cases test
// other systems.
constexpr int16_t kUTMNorth = 1, kUTMSouth = 2, kBritish = 3, kSwissLV95 = 8, kMGA94 = 16,
                  kFrenchZone2Etendu = 45, kLambert93 = 27, kUTMED50 = 28, kDHDN = 29, kSPCS27 = 30;

// Passes the whole decimal value as degrees, with minutes and seconds 0, and moves the sign into
// the hemisphere letter: -3.7038 goes in as 3.7038 W.
void setDecimal(CoordinateConverter& c, double lat, double lon) {
    c.SetLatitude(std::fabs(lat), 0, 0, lat < 0 ? u'S' : u'N');
    c.SetLongitude(std::fabs(lon), 0, 0, lon < 0 ? u'W' : u'E');
}

double decimalOf(double d, double m, double s, QChar hemisphere) {
    const double v = d + m / 60 + s / 3600;
    return hemisphere == u'S' || hemisphere == u'W' ? -v : v;
}

} // namespace

// Expected values were taken once with PROJ's cs2cs between the matching EPSG
// geographic and projected systems (for example EPSG:4277 to EPSG:27700).
struct GridCase {
    const char* place;
    // kNoDatum takes the position on the grid's own datum, so no shift is applied.
    int16_t datum;
    int16_t grid;
    // Decimal degrees, negative for south and west.
    double lat, lon;
    double easting, northing;
    // Number and band letter for UTM, a bare number for the zoned German grid, and empty for grids
    // without zones.
    const char* zone;
};

class ConverterGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(ConverterGridTest, GeographicToGridMatchesReference) {
    const GridCase& c = GetParam();
    CoordinateConverter converter;
    converter.SetDatum(c.datum);
    // The position is set before the grid here, while the reverse test sets the grid first and the
    // datum last. Both must work, so a setter may not rely on what has been set before it.
    setDecimal(converter, c.lat, c.lon);
    converter.setGrid(c.grid);
    // Grid values are in metres, so this allows one millimetre.
    EXPECT_NEAR(converter.Easting(), c.easting, 0.001) << c.place;
    EXPECT_NEAR(converter.Northing(), c.northing, 0.001) << c.place;
    EXPECT_EQ(converter.Zone(), QString::fromLatin1(c.zone)) << c.place;
}

TEST_P(ConverterGridTest, GridToGeographicComesBack) {
    const GridCase& c = GetParam();
    CoordinateConverter converter;
    converter.setGrid(c.grid);
    // atof reads the leading number and drops the letter: "31U" gives 31 and an empty zone gives
    // 0. With the band gone, the northern or southern half can be known only from the grid.
    converter.setZone(std::atof(c.zone));
    converter.setEasting(c.easting);
    converter.setNorthing(c.northing);
    converter.SetDatum(c.datum);
    double d, m, s;
    QChar h;
    converter.GetLatitude(d, m, s, h);
    // 1e-8 degrees of latitude is about a millimetre on the ground, in line with the tolerance of
    // the forward test.
    EXPECT_NEAR(decimalOf(d, m, s, h), c.lat, 1e-8) << c.place;
    // The sign belongs in the hemisphere letter alone, and 60 minutes or seconds must carry over
    // into the next unit.
    EXPECT_TRUE(d >= 0 && m >= 0 && s >= 0 && m < 60 && s < 60) << c.place;
    converter.GetLongitude(d, m, s, h);
    EXPECT_NEAR(decimalOf(d, m, s, h), c.lon, 1e-8) << c.place;
}

// GoogleTest does not accept spaces in parameter names, so "West of 6E" becomes "West_of_6E".
// Names must also stay unique after this replacement. The cast is needed because isalnum is
// undefined for negative char values.
std::string caseName(const char* text) {
    std::string name;
    for (const char* c = text; *c; ++c)
        name.push_back(std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    RealPlaces, ConverterGridTest,
    ::testing::Values(
        GridCase{"Paris", kWGS84, kUTMNorth, 48.8584, 2.2945, 448252.00138, 5411954.90995, "31U"},
        GridCase{"Sydney", kWGS84, kUTMSouth, -33.8568, 151.2153, 334900.5697, 6252288.7529, "56H"},
        GridCase{"Cape Town", kWGS84, kUTMSouth, -33.9249, 18.4241, 261881.59852, 6243182.35452,
                 "34H"},
        GridCase{"Quito", kWGS84, kUTMSouth, -0.1807, -78.4678, 781861.45746, 9980007.56689, "17M"},
        // Both sides of the 6° E zone edge.
        GridCase{"West of 6E", kWGS84, kUTMNorth, 45.0, 5.9999, 736438.1446, 4987329.2126, "31T"},
        GridCase{"East of 6E", kWGS84, kUTMNorth, 45.0, 6.0001, 263561.8554, 4987329.2126, "32T"},
        // South-west Norway lies in zone 32 although west of 6° E.
        GridCase{"Bergen", kWGS84, kUTMNorth, 60.3913, 5.3221, 297353.9327, 6700648.3452, "32V"},
        // UTM on the chosen datum's ellipsoid (EPSG:4230 to EPSG:23030).
        GridCase{"Madrid ED50", kED50, kUTMNorth, 40.4168, -3.7038, 440287.7522, 4474334.6145,
                 "30T"},
        GridCase{"Madrid UTM_ED_50", kED50, kUTMED50, 40.4168, -3.7038, 440287.7522, 4474334.6145,
                 "30T"},
        GridCase{"Melbourne MGA", kGDA94, kMGA94, -37.8136, 144.9631, 320704.4463, 5812911.6996,
                 "55H"},
        GridCase{"Big Ben", kOSGB36, kBritish, 51.500729, -0.124625, 530155.13664, 179697.88374,
                 ""},
        GridCase{"Bern", kCH1903Plus, kSwissLV95, 46.94653, 7.44426, 2600356.00004, 1199346.89907,
                 ""},
        GridCase{"Eiffel Tower", kETRS89, kLambert93, 48.8584, 2.2945, 648237.30155, 6862271.68155,
                 ""},
        GridCase{"Eiffel Tower own datum", kNoDatum, kLambert93, 48.8584, 2.2945, 648237.30155,
                 6862271.68155, ""},
        GridCase{"Eiffel Tower NTF", kNTF, kFrenchZone2Etendu, 48.8584, 2.2945, 596862.7640,
                 2428889.2069, ""},
        GridCase{"Berlin", kPotsdam, kDHDN, 52.5163, 13.3777, 4593511.5536, 5821086.1537, "4"}),
    [](const auto& info) { return caseName(info.param.place); });

// Every grid that has a definition converts a point of its own country and
// back (on its own datum, so no datum shift blurs the round trip).
struct RoundTripCase {
    int16_t grid;
    double lat, lon;
};

class ConverterRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ConverterRoundTripTest, EveryDefinedGridRoundTrips) {
    const RoundTripCase& c = GetParam();
    // Separate converters are used for the two directions, so the second cannot simply return the
    // position stored in the first.
    CoordinateConverter forward;
    forward.SetDatum(kNoDatum);
    forward.setGrid(c.grid);
    setDecimal(forward, c.lat, c.lon);
    const double easting = forward.Easting();
    const double northing = forward.Northing();
    // The zone has to be carried over as well, because UTM eastings and northings repeat in every
    // zone.
    const QString zone = forward.Zone();

    CoordinateConverter back;
    back.SetDatum(kNoDatum);
    back.setGrid(c.grid);
    back.setZone(zone.isEmpty() ? 0 : std::atof(zone.toLatin1().constData()));
    back.setEasting(easting);
    back.setNorthing(northing);
    double d, m, s;
    QChar h;
    back.GetLatitude(d, m, s, h);
    // About a centimetre, ten times wider than in the reference cases.
    EXPECT_NEAR(decimalOf(d, m, s, h), c.lat, 1e-7) << "grid " << c.grid;
    back.GetLongitude(d, m, s, h);
    EXPECT_NEAR(decimalOf(d, m, s, h), c.lon, 1e-7) << "grid " << c.grid;
}

// Grids 30, 31 and 46 are not in the list; 30 is the one that BadArgumentsAreReportedNotConverted
// expects to fail. A newly defined grid is covered only once it has a line here.
INSTANTIATE_TEST_SUITE_P(
    AllGrids, ConverterRoundTripTest,
    ::testing::Values(
        RoundTripCase{1, 48.86, 2.35}, RoundTripCase{2, -33.87, 151.2},
        RoundTripCase{3, 51.5, -0.12}, RoundTripCase{4, 53.35, -6.26},
        RoundTripCase{5, 53.35, -6.26}, RoundTripCase{6, 59.33, 18.07},
        RoundTripCase{7, 46.95, 7.44}, RoundTripCase{8, 46.95, 7.44}, RoundTripCase{9, 62, 21},
        RoundTripCase{10, 62, 24}, RoundTripCase{11, 62, 27}, RoundTripCase{12, 62, 30},
        RoundTripCase{13, 52.37, 4.9}, RoundTripCase{14, 49.61, 6.13},
        RoundTripCase{15, -33.87, 151.2}, RoundTripCase{16, -37.8, 144.96},
        RoundTripCase{17, 47.26, 11.39}, RoundTripCase{18, 47.8, 13.04},
        RoundTripCase{19, 48.2, 16.37}, RoundTripCase{20, -41.29, 174.78},
        RoundTripCase{21, -41.29, 174.78}, RoundTripCase{22, 50.85, 4.35},
        RoundTripCase{23, 50.63, 3.06}, RoundTripCase{24, 48.86, 2.35},
        RoundTripCase{25, 43.3, 5.37}, RoundTripCase{26, 42.15, 9.1},
        RoundTripCase{27, 48.86, 2.35}, RoundTripCase{28, 40.42, -3.7},
        RoundTripCase{29, 52.52, 13.38}, RoundTripCase{32, 40.7, -74}, RoundTripCase{33, 40.7, -74},
        RoundTripCase{34, 52.37, 4.9}, RoundTripCase{35, 45.46, 9.19},
        RoundTripCase{36, 41.9, 12.5}, RoundTripCase{37, 62, 6.06}, RoundTripCase{38, 62, 8.39},
        RoundTripCase{39, 62, 10.72}, RoundTripCase{40, 62, 13.22}, RoundTripCase{41, 64, 16.89},
        RoundTripCase{42, 68, 20.89}, RoundTripCase{43, 69, 24.89}, RoundTripCase{44, 70, 29.06},
        RoundTripCase{45, 48.86, 2.35}, RoundTripCase{47, 55.68, 12.57}));

TEST(CoordinateConverterTest, DatumShiftAppliesWhenTheGridHasItsOwnDatum) {
    // WGS 84 latitude/longitude onto the British grid (OSGB 36): about 120 m
    // away from the same numbers taken as OSGB 36 (cs2cs EPSG:4326 EPSG:27700).
    CoordinateConverter converter;
    converter.SetDatum(kWGS84);
    setDecimal(converter, 51.500729, -0.124625);
    converter.setGrid(kBritish);
    // Compared with the Big Ben case, which has the same numbers on OSGB 36, this lies about 113 m
    // further east and 54 m further south. Equal results would mean that the shift was skipped.
    EXPECT_NEAR(converter.Easting(), 530268.0846, 0.01);
    EXPECT_NEAR(converter.Northing(), 179643.8978, 0.01);
}

TEST(CoordinateConverterTest, AltitudeIsKeptAsSet) {
    CoordinateConverter converter;
    converter.SetAltitude(120.5, 0);
    setDecimal(converter, 48.8584, 2.2945);
    // No datum or grid is set, yet the Paris easting comes out, so a new converter starts on WGS
    // 84 and northern UTM. The altitude must not disturb that result.
    EXPECT_NEAR(converter.Easting(), 448252.00138, 0.001);
    EXPECT_DOUBLE_EQ(converter.GetAltitude(0), 120.5);
}

TEST(CoordinateConverterTest, DatumTakenAsText) {
    CoordinateConverter converter;
    // The blanks around the number are ignored, so this is datum 17, ED50, and the easting matches
    // the Madrid case.
    converter.SetDatum(QStringLiteral(" 17 "));
    setDecimal(converter, 40.4168, -3.7038);
    EXPECT_NEAR(converter.Easting(), 440287.7522, 0.001);
}

TEST(CoordinateConverterTest, BadArgumentsAreReportedNotConverted) {
    CoordinateConverter converter;
    // 28 is refused as a datum although it is a valid grid number; each list has its own upper
    // limit.
    EXPECT_THROW(converter.SetDatum(int16_t{28}), CoordinateConverterError);
    EXPECT_THROW(converter.SetDatum(QStringLiteral("abc")), CoordinateConverterError);
    EXPECT_THROW(converter.setGrid(51), CoordinateConverterError);

    // A grid without a definition can be chosen but does not convert.
    converter.setGrid(kSPCS27);
    setDecimal(converter, 40, -100);
    try {
        converter.Easting();
        // Reached only if Easting returns, so a missing exception fails the test instead of
        // passing unnoticed.
        FAIL() << "converted on a grid without a definition";
    } catch (const CoordinateConverterError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("The chosen grid is not available"));
    }

    CoordinateConverter grid;
    // UTM zones run from 1 to 60. Zone 0 is accepted by the setter, and the error comes when the
    // latitude is read.
    grid.setZone(0);
    grid.setEasting(500000);
    grid.setNorthing(0);
    double d, m, s;
    QChar h;
    EXPECT_THROW(grid.GetLatitude(d, m, s, h), CoordinateConverterError);
}

TEST(CoordinateConverterTest, ImpossibleLatitudeFailsWithPROJsReason) {
    CoordinateConverter converter;
    // 95 degrees lies beyond the pole but is stored without complaint; the failure appears when
    // Easting converts it.
    converter.SetLatitude(95, 0, 0, u'N');
    converter.SetLongitude(3, 0, 0, u'E');
    try {
        converter.Easting();
        FAIL() << "converted latitude 95";
    } catch (const CoordinateConverterError& error) {
        // Only the presence of a number and a text is checked, because the wording is PROJ's own.
        EXPECT_NE(error.number(), 0);
        EXPECT_FALSE(error.description().isEmpty());
    }
}

} // namespace vmk

/*
 * Checks how MakeRunwayILS places the glide slope and localizer points of both runway ends, and
 * how ApproachLightCode turns a word or number into its code. The fixture holds one runway and two
 * ILS records; a test changes the runway, the global airport record, the model or the ILS records,
 * calls derive() and reads the outcome from primary and secondary. The same two records go into
 * each derivation, so what a test stores in them beforehand is input, and a second call starts
 * from the first one's results.
 */
#include "airport/record_test_support.h"
#include "airport/runway_ils.h"
#include "airport/runway_struct.h"
#include "core/coordinates.h"

#include <cmath>

namespace vmk::test {

namespace {

class MakeRunwayILSTest : public AirportRecordTest {
protected:
    void SetUp() override {
        AirportRecordTest::SetUp();
        gAirportStruct.ICAOIdent = QStringLiteral("XXXX");
        runway.PrimaryNumber = QStringLiteral("09");
        runway.PrimaryDesignator = QStringLiteral("L");
        runway.SecondaryNumber = QStringLiteral("27");
        runway.SecondaryDesignator = QStringLiteral("R");
        runway.Elevation = {12, QStringLiteral("FT"), QStringLiteral("AGL")};
    }

    void derive() { MakeRunwayILS(runway, primary, secondary, *model); }

    RunwayStruct runway;
    ILSStruct primary;
    ILSStruct secondary;
};

} // namespace

TEST_F(MakeRunwayILSTest, RunwayAlongTheXAxis) {
    primary.Frequency = 110.3;
    primary.Ident = QStringLiteral("IXX");
    derive();
    EXPECT_EQ(primary.RunwayName, "09L");
    // The points lie at fixed fractions of the length from the centre: 0.375 of 1000 m on the
    // approach side, 0.475 on the far side. The secondary end mirrors both signs.
    EXPECT_DOUBLE_EQ(primary.GSX, -375);
    EXPECT_DOUBLE_EQ(primary.GSY, 0);
    EXPECT_DOUBLE_EQ(primary.posX, -375);
    EXPECT_DOUBLE_EQ(primary.LocX, 475);
    EXPECT_DOUBLE_EQ(primary.LocY, 0);
    EXPECT_DOUBLE_EQ(primary.Heading, 90);
    EXPECT_EQ(secondary.RunwayName, "27R");
    EXPECT_DOUBLE_EQ(secondary.Heading, 270);
    EXPECT_DOUBLE_EQ(secondary.GSX, 375);
    EXPECT_DOUBLE_EQ(secondary.LocX, -475);
    // The airport's ident and variation, the runway's elevation, and the
    // points' latitude and longitude.
    EXPECT_EQ(secondary.ICAOIdent, "XXXX");
    EXPECT_DOUBLE_EQ(secondary.MagVar, 0);
    EXPECT_FLOAT_EQ(primary.GSElevation.Number, 12);
    EXPECT_EQ(primary.LocElevation.unit, "FT");
    EXPECT_EQ(primary.LocElevation.ref, "AGL");
    LatLonClass lat, lon;
    UTMCoordClass utm;
    XYToLatLon(*model, 475, 0, lat, lon, utm);
    EXPECT_DOUBLE_EQ(primary.LocLongitude.DecimalDegrees, lon.DecimalDegrees);
    EXPECT_DOUBLE_EQ(primary.GSLatitude.DecimalDegrees, 47.5);
    // What the derivation does not place stays.
    EXPECT_DOUBLE_EQ(primary.Frequency, 110.3);
    EXPECT_EQ(primary.Ident, "IXX");
}

TEST_F(MakeRunwayILSTest, MagneticVariationTurnsThePointsNotTheHeadings) {
    gAirportStruct.MagVar = 10;
    derive();
    const double a = 80 * kDegreesToRadians;
    // The points use heading minus variation, 90 - 10 = 80 degrees, and are rounded to whole
    // numbers: -369.3 becomes -369 and -65.1 becomes -65.
    EXPECT_DOUBLE_EQ(primary.GSX, std::nearbyint(-std::sin(a) * 375));
    EXPECT_DOUBLE_EQ(primary.GSY, std::nearbyint(-std::cos(a) * 375));
    EXPECT_NE(primary.GSY, 0);
    EXPECT_DOUBLE_EQ(primary.Heading, 90);
    EXPECT_DOUBLE_EQ(secondary.Heading, 270);
    EXPECT_DOUBLE_EQ(primary.MagVar, 10);
}

TEST_F(MakeRunwayILSTest, ReverseHeadings) {
    // A heading up to 180 gains 180 and a larger one loses it, so 180 gives 360 and not 0.
    const double cases[][2] = {{180, 360}, {0, 180}, {270, 90}, {90.3, 270.3}, {359.9, 179.9}};
    for (const auto& c : cases) {
        runway.Heading = c[0];
        derive();
        EXPECT_DOUBLE_EQ(secondary.Heading, c[1]) << c[0];
    }
}

TEST_F(MakeRunwayILSTest, LengthInFeetAndTheSceneryScale) {
    runway.Length = {1000, QStringLiteral("FT")}; // 304.8 m: 114.3 and 144.78 from the centre
    derive();
    EXPECT_DOUBLE_EQ(primary.GSX, -114);
    EXPECT_DOUBLE_EQ(primary.LocX, 145);
    // At this scale the distances double before they are rounded: 228.6 gives 229 and 289.56 gives
    // 290, not twice 114 and 145.
    model->ScaleCMper100m = 2;
    derive();
    EXPECT_DOUBLE_EQ(primary.GSX, -229);
    EXPECT_DOUBLE_EQ(primary.LocX, 290);
}

TEST_F(MakeRunwayILSTest, OffsetsMoveThePointsOnlyAndAreNeverWritten) {
    runway.posX = 1000;
    runway.posY = -500;
    primary.GSOffsetX = 20;
    primary.LocOffsetY = -7;
    derive();
    // posX is the point without its offset, 1000 - 375; GSX adds the 20 on top. LocY is -500 - 7.
    EXPECT_DOUBLE_EQ(primary.posX, 625);
    EXPECT_DOUBLE_EQ(primary.GSX, 645);
    EXPECT_DOUBLE_EQ(primary.LocY, -507);
    // Deriving again must give the same points. If the offsets were added to the stored result,
    // GSX would creep from 645 to 665.
    const ILSStruct first = primary;
    const ILSStruct firstSecondary = secondary;
    derive();
    EXPECT_DOUBLE_EQ(primary.GSX, first.GSX);
    EXPECT_DOUBLE_EQ(primary.LocY, first.LocY);
    EXPECT_DOUBLE_EQ(primary.GSOffsetX, 20);
    EXPECT_DOUBLE_EQ(secondary.LocX, firstSecondary.LocX);
    EXPECT_DOUBLE_EQ(primary.GSLatitude.DecimalDegrees, first.GSLatitude.DecimalDegrees);
}

TEST_F(MakeRunwayILSTest, EndsWithoutDesignator) {
    runway.PrimaryDesignator = QStringLiteral("NONE");
    runway.SecondaryDesignator = QStringLiteral("NONE");
    derive();
    EXPECT_EQ(primary.RunwayName, "09");
    EXPECT_EQ(secondary.RunwayName, "27");
}

TEST(ApproachLightCodeTest, OlderWordsAndNumbers) {
    // Blanks around the word and its case do not matter. Text that starts with a number is read as
    // that number, with halves going to the even neighbour: 2.5 gives 2, and 3.5x gives 4.
    const std::pair<const char*, int16_t> cases[] = {
        {" alsf-2 ", 7}, {"12", 12},     {"ODALS", 0},     {"NON", 0},        {"NONE", 0},
        {"FLASH", 1},    {"MALSF", 2},   {"MALSR", 3},     {"SSALF", 4},      {"SSALR", 5},
        {"ALSF-1", 6},   {"STROBES", 8}, {"ICAOIII-1", 9}, {"ICAOIII-2", 10}, {"2.5", 2},
        {"3.5x", 4},     {"", 0},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ApproachLightCode(QString::fromLatin1(text)), code) << text;
}

} // namespace vmk::test

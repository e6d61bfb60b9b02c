/*
 * Checks how MakeRoofHelipad derives a helipad from the building under it: position, size,
 * heading, altitude and comment. The fixture holds a building, a scenery whose altitude stands in
 * for the ground, and an empty pad; a test changes one of them, makes the call and reads the pad
 * back. The pad is input as well as output, because a size it already has is kept. The same call
 * also fills a full helipad record, whose other fields must survive.
 */
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "support/qstring_print.h"
#include "taxiways/helipad_struct.h"
#include "taxiways/roof_helipad.h"

#include <gtest/gtest.h>
#include <memory>

namespace vmk::test {

namespace {

class RoofHelipadTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenery = std::make_unique<SceneryModelClass>();
        scenery->altitude = {100, QStringLiteral("M"), QStringLiteral("MSL")};
        building.posX = 120.5;
        building.posY = -44;
        building.latitude.DecimalDegrees = -33.9;
        building.longitude.DecimalDegrees = 151.2;
        building.length = 40;
        building.width = 18;
        building.heading = 30;
        building.altitude = {0, QStringLiteral("MAGL"), QString()};
        building.comment = QStringLiteral("Hospital");
        // The levels add up to 11 m, which is part of every expected roof altitude below: 100 m of
        // ground gives 111.
        building.levelHeights = {3, 3, 3, 2};
    }

    std::unique_ptr<SceneryModelClass> scenery;
    RoofBuildingValues building;
    RoofHelipadValues pad;
};

} // namespace

TEST_F(RoofHelipadTest, PadOnTheRoof) {
    MakeRoofHelipad(building, pad, *scenery);
    EXPECT_DOUBLE_EQ(pad.posX, 120.5);
    EXPECT_DOUBLE_EQ(pad.posY, -44);
    EXPECT_DOUBLE_EQ(pad.latitude.DecimalDegrees, -33.9);
    // The building sets only decimal degrees, so the hemisphere letters must come from the sign:
    // -33.9 is S and 151.2 is E.
    EXPECT_EQ(pad.latitude.Char, u'S');
    EXPECT_EQ(pad.longitude.Char, u'E');
    EXPECT_DOUBLE_EQ(pad.Length.Number, 25); // a 40 m roof gives at most 25 m
    // Below the 25 m limit the roof's own measure is taken unchanged.
    EXPECT_DOUBLE_EQ(pad.Width.Number, 18);
    EXPECT_EQ(pad.Length.unit, "M");
    // The pad lies a quarter turn back from the building: 30 - 90 = -60.
    EXPECT_DOUBLE_EQ(pad.Heading, -60);
    EXPECT_EQ(pad.Ident, "01");
    EXPECT_EQ(pad.Surface, "0");
    EXPECT_EQ(pad.Texture, "Heliprt.bmp");
    EXPECT_EQ(pad.Comment, "Top of Building Hospital");
    EXPECT_EQ(pad.Altitude.unit, "M");
    EXPECT_EQ(pad.Altitude.ref, "MSL");
}

// A size that is not zero wins over the roof's, number and unit together: the 10 FT stay feet
// although the roof is measured in metres.
TEST_F(RoofHelipadTest, PadKeepsTheSizeItHas) {
    pad.Length = {10, QStringLiteral("M")};
    pad.Width = {10, QStringLiteral("FT")};
    MakeRoofHelipad(building, pad, *scenery);
    EXPECT_DOUBLE_EQ(pad.Length.Number, 10);
    EXPECT_DOUBLE_EQ(pad.Width.Number, 10);
    EXPECT_EQ(pad.Width.unit, "FT");
}

TEST_F(RoofHelipadTest, HeadingIsNotWrapped) {
    building.heading = 0;
    MakeRoofHelipad(building, pad, *scenery);
    // 0 - 90 stays -90 and does not become 270.
    EXPECT_DOUBLE_EQ(pad.Heading, -90);
}

TEST_F(RoofHelipadTest, RoofHeight) {
    struct Case {
        float buildingNumber;
        const char* unit;
        const char* ref;
        float sceneryNumber;
        const char* sceneryUnit;
        float expected;
    };
    // A positive MSL altitude stands alone: 50 + 11 = 61. Otherwise the scenery's altitude in
    // metres is the base and a building height above ground is added: 20 + 10 + 11 = 41. In the
    // first row 100 FT become 30.48 m before the sum.
    const Case cases[] = {
        {12, "M", "AGL", 100, "FT", 30.48F + 12 + 11}, // 53.48 m
        {0, "M", "AGL", 100, "M", 111},                // no building altitude: the scenery's
        {-5, "M", "MSL", 100, "M", 111},
        {50, "M", "MSL", 100, "M", 61}, // above sea level: the building's own
        {10, "MAGL", "", 20, "M", 41},  // any reference but MSL is above ground
    };
    for (const Case& c : cases) {
        building.altitude = {c.buildingNumber, QString::fromLatin1(c.unit),
                             QString::fromLatin1(c.ref)};
        scenery->altitude = {c.sceneryNumber, QString::fromLatin1(c.sceneryUnit),
                             QStringLiteral("MSL")};
        // The pad is reused from case to case, which works because its altitude is written afresh
        // by each call, unlike its size.
        MakeRoofHelipad(building, pad, *scenery);
        EXPECT_NEAR(pad.Altitude.Number, c.expected, 1e-4) << c.buildingNumber << c.ref;
    }
}

TEST_F(RoofHelipadTest, BuildingWithoutComment) {
    building.comment.clear();
    MakeRoofHelipad(building, pad, *scenery);
    // The prefix keeps its trailing space when there is nothing to follow it.
    EXPECT_EQ(pad.Comment, "Top of Building ");
}

// A helipad's own record takes the roof's values and keeps what the roof
// does not give (its marking, flags and colours).
TEST_F(RoofHelipadTest, HelipadRecordOnTheRoof) {
    HelipadStruct record;
    // Zero counts as no size, so the roof's 25 and 18 are filled in below.
    record.Length = {0, QStringLiteral("M")};
    record.Width = {0, QStringLiteral("M")};
    record.Type = QStringLiteral("H");
    record.StartPosition = 1;
    MakeRoofHelipad(building, record, *scenery);
    EXPECT_DOUBLE_EQ(record.posX, 120.5);
    EXPECT_EQ(record.latitude.Char, u'S');
    EXPECT_DOUBLE_EQ(record.Length.Number, 25);
    EXPECT_DOUBLE_EQ(record.Width.Number, 18);
    EXPECT_DOUBLE_EQ(record.Heading, -60);
    EXPECT_EQ(record.Surface, "0");
    // 100 m of scenery, 0 of building altitude and 11 m of levels.
    EXPECT_FLOAT_EQ(record.Altitude.Number, 111);
    EXPECT_EQ(record.Altitude.ref, "MSL");
    EXPECT_EQ(record.Comment, "Top of Building Hospital");
    EXPECT_EQ(record.Type, "H");
    EXPECT_EQ(record.StartPosition, 1);
}

} // namespace vmk::test

/*
 * Fills the global airport record with values unlike its defaults, calls ResetAirportStruct and
 * checks which fields were cleared and which were kept.
 */
#include "airport/airport_struct.h"

#include <gtest/gtest.h>

namespace vmk {

TEST(AirportStructTest, ResetAirportStructClearsIdentityAndPositionOnly) {
    gAirportStruct.ICAOIdent = QStringLiteral("LFPG");
    gAirportStruct.Name = QStringLiteral("Charles de Gaulle");
    gAirportStruct.City = QStringLiteral("Paris");
    gAirportStruct.Country = QStringLiteral("France");
    gAirportStruct.State = QStringLiteral("IDF");
    gAirportStruct.Region = QStringLiteral("LF");
    gAirportStruct.latitude.DecimalDegrees = 49.0;
    gAirportStruct.latitude.Char = u'N';
    gAirportStruct.longitude.DecimalDegrees = 2.5;
    // Unit and reference both differ from the FT and MSL expected after the reset.
    gAirportStruct.altitude = {392, QStringLiteral("M"), QStringLiteral("AGL")};
    gAirportStruct.MagVar = -1.5;

    ResetAirportStruct();

    EXPECT_EQ(gAirportStruct.ICAOIdent, "");
    EXPECT_EQ(gAirportStruct.Name, "");
    EXPECT_EQ(gAirportStruct.City, "");
    EXPECT_EQ(gAirportStruct.Country, "");
    EXPECT_EQ(gAirportStruct.State, "");
    EXPECT_EQ(gAirportStruct.Region, "");
    EXPECT_EQ(gAirportStruct.latitude.DecimalDegrees, 0);
    // The hemisphere letter becomes a blank, not N, so a cleared position has no side.
    EXPECT_EQ(gAirportStruct.latitude.Char, u' ');
    EXPECT_EQ(gAirportStruct.longitude.DecimalDegrees, 0);
    EXPECT_EQ(gAirportStruct.altitude.Number, 0);
    EXPECT_EQ(gAirportStruct.altitude.unit, "FT");
    EXPECT_EQ(gAirportStruct.altitude.ref, "MSL");
    EXPECT_EQ(gAirportStruct.MagVar, -1.5); // other fields keep their values
    // The record is global and MagVar outlives the reset, so a full default record is assigned to
    // keep these values out of later tests.
    gAirportStruct = AirportStruct{};
}

} // namespace vmk

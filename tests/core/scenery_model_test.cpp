#include "airport/airport_struct.h"
#include "core/scenery_model.h"

#include <gtest/gtest.h>

namespace vmk {

TEST(SceneryModelTest, NewDocumentHoldsItsCreationDefaults) {
    SceneryModelClass model;
    EXPECT_EQ(model.nAirport, 1);
    EXPECT_EQ(model.nVor, 0);
    EXPECT_EQ(model.nUserAPI, 0);
    EXPECT_EQ(model.UTMGrid, "1");
    EXPECT_EQ(model.Datum, "1");
    EXPECT_EQ(model.ScaleCMper100m, 1);
    EXPECT_EQ(model.InverseScale, 1);
    EXPECT_EQ(model.LatRange, 0.25);
    EXPECT_EQ(model.MetersPerSecLat, 30.8696);
    EXPECT_EQ(model.IncludeMacroCount, 0);
    EXPECT_EQ(model.FileModifiedFlag, 0);
    EXPECT_TRUE(model.objects.isEmpty());
    EXPECT_EQ(model.range.Number, 0);
    EXPECT_EQ(model.range.unit, "M");
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(model.IncludeMacroNames[k].isEmpty() && model.IncludeMacroParams[k].isEmpty());
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(model.FlatLat[k].Char, " ");
    EXPECT_EQ(model.ExclLon[2].DecimalDegrees, 0);
}

TEST(SceneryModelTest, ResetAirportStructClearsIdentityAndPositionOnly) {
    gAirportStruct.ICAOIdent = QStringLiteral("LFPG");
    gAirportStruct.Name = QStringLiteral("Charles de Gaulle");
    gAirportStruct.City = QStringLiteral("Paris");
    gAirportStruct.Country = QStringLiteral("France");
    gAirportStruct.State = QStringLiteral("IDF");
    gAirportStruct.Region = QStringLiteral("LF");
    gAirportStruct.latitude.DecimalDegrees = 49.0;
    gAirportStruct.latitude.Char = QStringLiteral("N");
    gAirportStruct.longitude.DecimalDegrees = 2.5;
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
    EXPECT_EQ(gAirportStruct.latitude.Char, " ");
    EXPECT_EQ(gAirportStruct.longitude.DecimalDegrees, 0);
    EXPECT_EQ(gAirportStruct.altitude.Number, 0);
    EXPECT_EQ(gAirportStruct.altitude.unit, "FT");
    EXPECT_EQ(gAirportStruct.altitude.ref, "MSL");
    EXPECT_EQ(gAirportStruct.MagVar, -1.5); // other fields keep their values
    gAirportStruct = AirportStruct{};
}

} // namespace vmk

/*
 * Fixes the values a SceneryModelClass holds straight after construction, before any reset or load
 * has touched it.
 */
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
    // The slots are checked from 1, so index 0 is left out here and in the FlatLat loop below.
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(model.IncludeMacroNames[k].isEmpty() && model.IncludeMacroParams[k].isEmpty());
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(model.FlatLat[k].Char, u' ');
    EXPECT_EQ(model.ExclLon[2].DecimalDegrees, 0);
}

} // namespace vmk

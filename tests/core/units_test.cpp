#include "core/units.h"

#include <gtest/gtest.h>

#include <limits>

namespace vmk {

namespace {
// Every unit word the program accepts, grouped by what it means.
const char* const kMetreWords[] = {"m", "mA", "M", "MM", "MA", "Mètres", "Meters", "MAGL"};
const char* const kFeetWords[] = {"ft", "FT", "fT", "Ft", "Pieds", "Feet", "FAGL", "FTAGL", "f", "F"};
const char* const kKilometreWords[] = {"km", "KM", "kM", "Km", "Kilomètres", "Kilometers"};
const char* const kNauticalMileWords[] = {"nm", "NM", "nM", "Nm", "Miles nautiques",
                                          "Nautical miles"};
} // namespace

TEST(UnitsTest, ConvertToMetersKnowsEveryUnitWord) {
    for (const char* w : kMetreWords)
        EXPECT_DOUBLE_EQ(ConvertToMeters(2, QString::fromUtf8(w)), 2) << w;
    for (const char* w : kFeetWords)
        EXPECT_DOUBLE_EQ(ConvertToMeters(100, QString::fromUtf8(w)), 30.48) << w;
    for (const char* w : kKilometreWords)
        EXPECT_DOUBLE_EQ(ConvertToMeters(1.5, QString::fromUtf8(w)), 1500) << w;
    for (const char* w : kNauticalMileWords)
        EXPECT_DOUBLE_EQ(ConvertToMeters(3, QString::fromUtf8(w)), 5556) << w;
}

TEST(UnitsTest, ConvertToMetersGivesZeroForUnknownOrEmpty) {
    EXPECT_EQ(ConvertToMeters(10, QString()), 0);
    EXPECT_EQ(ConvertToMeters(10, QStringLiteral("yd")), 0);
    EXPECT_EQ(ConvertToMeters(10, QStringLiteral("Ft ")), 0); // compared exactly
    EXPECT_EQ(ConvertToMeters(10, QStringLiteral("mf")), 0);
    EXPECT_EQ(ConvertToMeters(0, QStringLiteral("M")), 0);
}

TEST(UnitsTest, ConvertToFeetKnowsTheSameWordsAsConvertToMeters) {
    // The altitude words ("mA", "MAGL", "FAGL", "FTAGL") included.
    for (const char* w : kMetreWords)
        EXPECT_DOUBLE_EQ(ConvertToFeet(10, QString::fromUtf8(w)), 32.808) << w;
    for (const char* w : kFeetWords)
        EXPECT_DOUBLE_EQ(ConvertToFeet(10, QString::fromUtf8(w)), 10) << w;
    for (const char* w : kKilometreWords)
        EXPECT_DOUBLE_EQ(ConvertToFeet(2, QString::fromUtf8(w)), 6561.6) << w;
    for (const char* w : kNauticalMileWords)
        EXPECT_DOUBLE_EQ(ConvertToFeet(1, QString::fromUtf8(w)), 1852 * 3.2808) << w;
    EXPECT_EQ(ConvertToFeet(10, QStringLiteral("yd")), 0);
    EXPECT_EQ(ConvertToFeet(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("M")), 0);
}

TEST(UnitsTest, RoundToLongRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int32_t rounded;
    };
    for (const Case& c : {Case{2.5, 3}, Case{-2.5, -3}, Case{2.49, 2}, Case{-2.49, -2},
                          Case{0.49999999999999994, 0}, Case{3.5, 4}, Case{0, 0},
                          Case{1e12, std::numeric_limits<int32_t>::max()},
                          Case{-1e12, std::numeric_limits<int32_t>::min()}})
        EXPECT_EQ(RoundToLong(c.value), c.rounded) << c.value;
}

TEST(UnitsTest, ClampIntegerForcesIntoRange) {
    int16_t v = -5;
    ClampInteger(v, 0, 10);
    EXPECT_EQ(v, 0);
    v = 50;
    ClampInteger(v, 0, 10);
    EXPECT_EQ(v, 10);
    v = 7;
    ClampInteger(v, 0, 10);
    EXPECT_EQ(v, 7);
}

} // namespace vmk

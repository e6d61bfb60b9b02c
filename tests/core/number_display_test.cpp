// Numbers as dialogs show them: the noise of conversions goes, every digit a
// user or a file gave stays, and a box filled with a number still gives back
// every digit of it.
#include "airport/dialog_controls.h"
#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "support/qstring_print.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace vmk {
namespace {

struct DisplayCase {
    double value;
    const char* shown;
};

class NumberDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NumberDisplayTest, ShowsTheShortestTextWithinTheNoise) {
    EXPECT_EQ(displayNumber(GetParam().value), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Values, NumberDisplayTest,
                         ::testing::Values(
                             // Conversion noise goes.
                             DisplayCase{18.2499999999996, "18.25"},
                             DisplayCase{30.5000000000004, "30.5"}, DisplayCase{0.1 + 0.2, "0.3"},
                             DisplayCase{-27.0000000000002, "-27"},
                             DisplayCase{5262345.1200000001, "5262345.12"},
                             // Digits given stay, with no exponent.
                             DisplayCase{47.4498888889, "47.4498888889"},
                             DisplayCase{0.00001, "0.00001"}, DisplayCase{-3.5, "-3.5"},
                             DisplayCase{0, "0"}, DisplayCase{113.45, "113.45"},
                             DisplayCase{123456789012.5, "123456789012.5"}));

TEST(NumberDisplay, ABoxShowsTheValueWithoutNoiseAndGivesItBackWhole) {
    QLineEdit box;
    const double imported = 18.2499999999996;
    showNumber(&box, imported, numText(imported));
    EXPECT_EQ(box.text(), "18.25");
    EXPECT_EQ(numberFrom(&box), imported) << "an unchanged box gives back every digit";
    // A text in a pattern of its own is shown as given.
    showNumber(&box, 18.2499999999996, formatNumber(18.2499999999996, "#0.000"));
    EXPECT_EQ(box.text(), "18.250");
}

LatLonClass longitude(double decimal) {
    LatLonClass value;
    value.DecimalDegrees = decimal;
    NormalizeLatLon(value, QStringLiteral("LON"));
    return value;
}

TEST(NumberDisplay, ColonFormShowsSecondsWithoutNoise) {
    // 122 deg 18.25 min splits into 14.9999999999762 seconds.
    const LatLonClass west = longitude(-(122 + 18.25 / 60));
    ASSERT_NE(numText(west.Seconds), "15");
    EXPECT_EQ(latLonEquivalentText(west), "W122:18:15");
    // 27 minutes whole leave a trace of seconds.
    EXPECT_EQ(latLonEquivalentText(longitude(33 + 27.0 / 60)), "E33:27:0");
    // Given digits stay.
    EXPECT_EQ(latLonEquivalentText(longitude(122 + 30.0 / 60 + 12.3456 / 3600)), "E122:30:12.3456");
    // Seconds that round up to 60 carry into the minute.
    LatLonClass carried;
    ClearLatLon(carried);
    carried.Char = u'N';
    carried.Degrees = 47;
    carried.Minutes = 59;
    carried.Seconds = 59.99999999998;
    NormalizeLatLon(carried, QStringLiteral("LAT"));
    EXPECT_EQ(latLonEquivalentText(carried), "N48:0:0");
}

} // namespace
} // namespace vmk

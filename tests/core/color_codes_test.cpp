/*
 * Checks splitting a colour number into red, green and blue and choosing a text colour for a
 * two-digit code.
 */
#include "core/color_codes.h"

#include <gtest/gtest.h>

namespace vmk {

TEST(ColorRoutinesTest, SplitsAndContrasts) {
    int r = -1, g = -1, b = -1;
    ColorToRGB(16777215, r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(255, 255, 255));
    // Red is the lowest byte: 197121 gives 1, 2, 3.
    ColorToRGB(1 + 2 * 256 + 3 * 65536, r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(1, 2, 3));
    for (const char* dark : {"03", "04", "06", "09", "10", "14", "15", "16"})
        EXPECT_EQ(ContrastTextColor(dark), 0) << dark;
    // The leading zero counts: "3" gives 16777215 but "03" gives 0.
    for (const char* light : {"00", "01", "05", "11", "17", "3"})
        EXPECT_EQ(ContrastTextColor(light), 16777215) << light;
}

} // namespace vmk

/*
 * Checks that density words, whatever their case or outer blanks, and digits give codes 0 to 4,
 * and that unknown text gives 0.
 */
#include "core/density_code.h"

#include <gtest/gtest.h>

namespace vmk {

TEST(DensityCodeTest, WordsAndDigits) {
    const struct {
        const char* text;
        int code;
    } cases[] = {{" dense ", 3}, {"VERYSPARSE", 0}, {"sparse", 1}, {"Normal", 2}, {"VeryDense", 4},
                 {"4", 4},       {"2", 2},          {"5", 0},      {"thick", 0},  {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DensityCode(c.text), c.code) << c.text;
}

} // namespace vmk

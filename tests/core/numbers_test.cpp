#include "core/numbers.h"

#include <gtest/gtest.h>

namespace vmk {

struct ParseCase {
    const char* text;
    double value;
};

class ParseDecimalTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalTest, ReadsEitherSeparator) {
    EXPECT_DOUBLE_EQ(ParseDecimal(QString::fromUtf8(GetParam().text)), GetParam().value)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDecimalTest,
    ::testing::Values(ParseCase{"12,5", 12.5}, ParseCase{"12.5", 12.5}, ParseCase{"1.234,5", 1},
                      ParseCase{"1 234", 1234}, ParseCase{"", 0}, ParseCase{"-0,25", -0.25},
                      ParseCase{"\"3,14\"", 3.14}, ParseCase{".", 0}, ParseCase{"abc", 0},
                      ParseCase{"  7  ", 7}, ParseCase{"1e3", 1000}, ParseCase{"12abc", 12}));

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, FollowsPicture) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(FormatCase{118.3, "###0.0##############", "118.3"},
                      FormatCase{800 * 0.3048, "###0.0##############", "243.84"},
                      FormatCase{0, "###0.0##############", "0.0"},
                      FormatCase{-1e-20, "###0.0##############", "0.0"},
                      FormatCase{121, "###.###", "121."}, FormatCase{0.5, "#.0#", ".5"},
                      FormatCase{2.5, "#0", "3"}, FormatCase{-2.5, "#0", "-3"},
                      FormatCase{7, "#000", "007"}, FormatCase{1000, "#000", "1000"},
                      FormatCase{1234567.891, "#,##0.00", "1,234,567.89"},
                      FormatCase{0.0049, "0.00", "0.00"}, FormatCase{-0.0049, "0.00", "0.00"},
                      FormatCase{9.9996, "0.000", "10.000"}, FormatCase{47.5, "00000", "00048"},
                      FormatCase{1e20, "#0", "100000000000000000000"},
                      FormatCase{0.000123, "0.0000#", "0.00012"}));

TEST(NumberTextTest, StrPutsBlankBeforeNonNegative) {
    EXPECT_EQ(Str(1), " 1");
    EXPECT_EQ(Str(-2), "-2");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(NumText(118.3), "118.3");
    EXPECT_EQ(NumText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumText(1e-20), "1E-20");
    EXPECT_EQ(SingleText(0.1f), "0.1");
}

TEST(NumberTextTest, WholeConversionsRoundHalvesToEven) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(1e9), 32767);
    EXPECT_EQ(CLng(-1e12), INT32_MIN);
    EXPECT_DOUBLE_EQ(Fix(-2.7), -2);
    EXPECT_DOUBLE_EQ(IntFloor(-2.2), -3);
    EXPECT_DOUBLE_EQ(RoundTo(2.675, 2), 2.68);
}

} // namespace vmk

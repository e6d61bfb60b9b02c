/*
 * Pins how numbers are read from text and written as text, down to the single character.
 * ParseDecimal and val read; formatNumber, FormatDecimal, appendDecimal and decimalBytes write by
 * a picture of # and 0, while Str, numText and singleText choose the digits themselves. Values are
 * taken to 15 significant digits before a picture rounds them, which explains many of the expected
 * texts. One test changes the locale for a while to show that neither direction depends on it.
 */
#include "core/numbers.h"
#include "support/comma_locale.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace vmk {

struct ParseCase {
    const char* text;
    double value;
};

class ParseDecimalTest : public ::testing::TestWithParam<ParseCase> {};

// The text is read as UTF-8, and the result is compared within a few units in the last place, not
// bit by bit.
TEST_P(ParseDecimalTest, ReadsEitherSeparator) {
    EXPECT_DOUBLE_EQ(ParseDecimal(QString::fromUtf8(GetParam().text)), GetParam().value)
        << GetParam().text;
}

// Reading is lenient. Blanks and quotes are skipped, so "1 234" is 1234; reading ends at the first
// character that fits no number, so "12abc" is 12; a text without digits gives 0 and no error.
// With both a point and a comma, "1.234,5" gives 1, so neither mark is taken for a thousands mark.
INSTANTIATE_TEST_SUITE_P(Cases, ParseDecimalTest,
                         ::testing::Values(ParseCase{"12,5", 12.5}, ParseCase{"12.5", 12.5},
                                           ParseCase{"1.234,5", 1}, ParseCase{"1 234", 1234},
                                           ParseCase{"", 0}, ParseCase{"-0,25", -0.25},
                                           ParseCase{"\"3,14\"", 3.14}, ParseCase{".", 0},
                                           ParseCase{"abc", 0}, ParseCase{"  7  ", 7},
                                           ParseCase{"1e3", 1000}, ParseCase{"12abc", 12}));

// The same texts mean the same numbers, and numbers give the same texts,
// whatever comma-decimal locale the user runs.
TEST(NumbersInACommaLocale, ReadAndWriteAsInTheCLocale) {
    // The texts cover signs, both decimal marks, blanks, a missing leading zero and exponents.
    const std::array<const char*, 8> texts = {"47.26",    "-122.51", "12,5", "+0.75",
                                              " 1 234.5", ".5",      "1e-3", "-2.5E2"};
    // Filled before the locale changes, so these are the reference values. Each is the sum of what
    // the two readers give, so one comparison notices a change in either.
    std::vector<double> plain;
    for (const char* t : texts)
        plain.push_back(val(QString::fromLatin1(t)) + ParseDecimal(QString::fromLatin1(t)));
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // The object lives for one pass of the loop. The check on the next line has to come before
        // the expectations, which would prove nothing if the decimal mark were still a point.
        const test::CommaLocale comma(name);
        ASSERT_COMMA_LOCALE(comma);
        EXPECT_EQ(val(QStringLiteral("47.26")), 47.26);
        EXPECT_EQ(val(QStringLiteral("-122.51 x")), -122.51);
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString t = QString::fromLatin1(texts[i]);
            // Exact equality is meant: the same text has to give the same double, not a near one.
            EXPECT_EQ(val(t) + ParseDecimal(t), plain[i]) << texts[i] << " under " << name;
        }
        EXPECT_EQ(FormatDecimal(12.5, QStringLiteral("###0.0##############")), "12.5");
        EXPECT_EQ(numText(-0.125), "-0.125");
        EXPECT_EQ(Str(3.5), " 3.5");
    }
}

// A value, the picture it is written by and the text expected.
struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, FollowsPicture) {
    const auto& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " " << c.pattern;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Zeros in a picture force digits, so 7
// by #000 is 007, but they never cut a number short. A # leaves out zeros that are not needed
// while the point stays, so 121 by ###.### is "121.". A value that rounds to zero loses its minus
// sign. 800 * 0.3048 carries a trace of binary error that the 15 digits remove, leaving 243.84.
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

// The formatters run for every number of a generated document and a saved
// project; their text must not move by one character, whichever way a value
// is taken apart: halves at every position, zero and minus zero, values
// rounding to zero, the edges of 15 significant digits, large and tiny values.
struct TextCase {
    // One row of the table below. The texts in byPattern stand in the order of kTextPatterns and
    // have its length: a new pattern needs the array size raised and one more text in every row,
    // since the test uses one index for both.
    double value;
    std::array<const char*, 7> byPattern; // FormatDecimal by each of kTextPatterns
    const char* str;
    const char* numText;
};

constexpr std::array kTextPatterns{
    "###0.0##############", "#0.000", "#0", "0.#####", "###.###", "#,##0.00", "x#0.0y"};

// clang-format off
const TextCase kTextCases[] = {
    {0.0, {"0.0", "0.000", "0", "0.", ".", "0.00", "x0.0y", }, " 0", "0"},
    {-0.0, {"0.0", "0.000", "0", "0.", ".", "0.00", "x0.0y", }, " 0", "0"},
    {0.5, {"0.5", "0.500", "1", "0.5", ".5", "0.50", "x0.5y", }, " .5", "0.5"},
    {-0.5, {"-0.5", "-0.500", "-1", "-0.5", "-.5", "-0.50", "x-0.5y", }, "-.5", "-0.5"},
    {2.5, {"2.5", "2.500", "3", "2.5", "2.5", "2.50", "x2.5y", }, " 2.5", "2.5"},
    {-2.5, {"-2.5", "-2.500", "-3", "-2.5", "-2.5", "-2.50", "x-2.5y", }, "-2.5", "-2.5"},
    {0.125, {"0.125", "0.125", "0", "0.125", ".125", "0.13", "x0.1y", }, " .125", "0.125"},
    {-0.125, {"-0.125", "-0.125", "0", "-0.125", "-.125", "-0.13", "x-0.1y", }, "-.125", "-0.125"},
    {0.0005, {"0.0005", "0.001", "0", "0.0005", ".001", "0.00", "x0.0y", }, " .0005", "0.0005"},
    {0.00049999999, {"0.00049999999", "0.000", "0", "0.0005", ".", "0.00", "x0.0y", }, " .00049999999", "0.00049999999"},
    {-0.0049, {"-0.0049", "-0.005", "0", "-0.0049", "-.005", "0.00", "x0.0y", }, "-.0049", "-0.0049"},
    {9.9995, {"9.9995", "10.000", "10", "9.9995", "10.", "10.00", "x10.0y", }, " 9.9995", "9.9995"},
    {-9.9995, {"-9.9995", "-10.000", "-10", "-9.9995", "-10.", "-10.00", "x-10.0y", }, "-9.9995", "-9.9995"},
    {99999.5, {"99999.5", "99999.500", "100000", "99999.5", "99999.5", "99.999.50", "x99999.5y", }, " 99999.5", "99999.5"},
    {123456789012345.6, {"123456789012346.0", "123456789012346.000", "123456789012346", "123456789012346.", "123456789012346.", "123.456.789.012.346.00", "x123456789012346.0y", }, " 123456789012346", "123456789012346"},
    {123456789012345.5, {"123456789012346.0", "123456789012346.000", "123456789012346", "123456789012346.", "123456789012346.", "123.456.789.012.346.00", "x123456789012346.0y", }, " 123456789012346", "123456789012346"},
    {999999999999999.0, {"999999999999999.0", "999999999999999.000", "999999999999999", "999999999999999.", "999999999999999.", "999.999.999.999.999.00", "x999999999999999.0y", }, " 999999999999999", "999999999999999"},
    {1e15, {"1000000000000000.0", "1000000000000000.000", "1000000000000000", "1000000000000000.", "1000000000000000.", "1.000.000.000.000.000.00", "x1000000000000000.0y", }, " 1E+15", "1E+15"},
    {-1e16, {"-10000000000000000.0", "-10000000000000000.000", "-10000000000000000", "-10000000000000000.", "-10000000000000000.", "-10.000.000.000.000.000.00", "x-10000000000000000.0y", }, "-1E+16", "-1E+16"},
    {1e20, {"100000000000000000000.0", "100000000000000000000.000", "100000000000000000000", "100000000000000000000.", "100000000000000000000.", "100.000.000.000.000.000.000.00", "x100000000000000000000.0y", }, " 1E+20", "1E+20"},
    {-1e-300, {"0.0", "0.000", "0", "0.", ".", "0.00", "x0.0y", }, "-1E-300", "-1E-300"},
    {5e-324, {"0.0", "0.000", "0", "0.", ".", "0.00", "x0.0y", }, " 4.94065645841247E-324", "4.94065645841247E-324"},
    {1e-5, {"0.00001", "0.000", "0", "0.00001", ".", "0.00", "x0.0y", }, " .00001", "0.00001"},
    {1e-15, {"0.000000000000001", "0.000", "0", "0.", ".", "0.00", "x0.0y", }, " .000000000000001", "0.000000000000001"},
    {1e-16, {"0.0", "0.000", "0", "0.", ".", "0.00", "x0.0y", }, " 1E-16", "1E-16"},
    {118.3, {"118.3", "118.300", "118", "118.3", "118.3", "118.30", "x118.3y", }, " 118.3", "118.3"},
    {800 * 0.3048, {"243.84", "243.840", "244", "243.84", "243.84", "243.84", "x243.8y", }, " 243.84", "243.84"},
    {47.123456789012345, {"47.1234567890123", "47.123", "47", "47.12346", "47.123", "47.12", "x47.1y", }, " 47.1234567890123", "47.1234567890123"},
    {-122.987654321, {"-122.987654321", "-122.988", "-123", "-122.98765", "-122.988", "-122.99", "x-123.0y", }, "-122.987654321", "-122.987654321"},
    {4294967295.5, {"4294967295.5", "4294967295.500", "4294967296", "4294967295.5", "4294967295.5", "4.294.967.295.50", "x4294967295.5y", }, " 4294967295.5", "4294967295.5"},
    {1234567.891, {"1234567.891", "1234567.891", "1234568", "1234567.891", "1234567.891", "1.234.567.89", "x1234567.9y", }, " 1234567.891", "1234567.891"},
    {0.1 + 0.2, {"0.3", "0.300", "0", "0.3", ".3", "0.30", "x0.3y", }, " .3", "0.3"},
    {-2.0 / 3, {"-0.666666666666667", "-0.667", "-1", "-0.66667", "-.667", "-0.67", "x-0.7y", }, "-.666666666666667", "-0.666666666666667"},
    {0.045, {"0.045", "0.045", "0", "0.045", ".045", "0.05", "x0.0y", }, " .045", "0.045"},
    {1.005, {"1.005", "1.005", "1", "1.005", "1.005", "1.01", "x1.0y", }, " 1.005", "1.005"},
    {2.675, {"2.675", "2.675", "3", "2.675", "2.675", "2.68", "x2.7y", }, " 2.675", "2.675"},
    {0.99999999999999989, {"1.0", "1.000", "1", "1.", "1.", "1.00", "x1.0y", }, " 1", "1"},
    {7.0, {"7.0", "7.000", "7", "7.", "7.", "7.00", "x7.0y", }, " 7", "7"},
};
// clang-format on

TEST(NumberTextTest, KeepsTheTextOfEveryAwkwardValue) {
    // Some rows depend on two roundings in turn. The double written 1.005 lies just below that
    // number, yet two decimals give 1.01, because 15 digits first make it exactly 1.005 and the
    // half then goes up. In the same way 123456789012345.6 has 16 digits and becomes
    // 123456789012346 before any picture is applied, so its decimals are zeros.
    for (const TextCase& c : kTextCases) {
        for (size_t i = 0; i < kTextPatterns.size(); ++i) {
            const QString pattern = QString::fromLatin1(kTextPatterns[i]);
            EXPECT_EQ(FormatDecimal(c.value, pattern), QString::fromLatin1(c.byPattern[i]))
                << c.value << " " << kTextPatterns[i];
            // Starts with a character in place, so the test sees that appendDecimal adds to the
            // text and does not replace it.
            QString appended = QStringLiteral("=");
            appendDecimal(appended, c.value, pattern);
            EXPECT_EQ(appended, QLatin1Char('=') + QString::fromLatin1(c.byPattern[i]));
            // The byte form must agree with the QString form character for character.
            EXPECT_EQ(decimalBytes(c.value, pattern), QByteArray(c.byPattern[i]))
                << c.value << " " << kTextPatterns[i];
        }
        // Str and numText differ in two ways: Str puts a blank where a minus could stand and drops
        // the zero before the point, so 0.5 is " .5" against "0.5". Both go over to an exponent
        // from 1E+15 upwards, and for small values at 1E-16, where 1e-15 is still written out.
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.str)) << c.value;
        EXPECT_EQ(numText(c.value), QString::fromLatin1(c.numText)) << c.value;
    }
}

// Not-a-number and infinity have no digits to write and come out as zero, so a caller cannot tell
// them from a real zero by the text.
TEST(NumberTextTest, ValuesOutsideTheRangeStayReadable) {
    EXPECT_EQ(FormatDecimal(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("#0.0")),
              "0.0");
    EXPECT_EQ(numText(-std::numeric_limits<double>::infinity()), "0");
    // A picture never uses an exponent: 1e300 is a one and 300 zeros, 301 characters.
    EXPECT_EQ(FormatDecimal(1e300, QStringLiteral("#0")).size(), 301);
    // The 17 digits are rounded up to 1.79769313486232, slightly more than the largest double, so
    // this text cannot be read back as a finite value.
    EXPECT_EQ(numText(1.7976931348623157e308), "1.79769313486232E+308");
    // Taken to 15 digits the largest value no longer fits a double.
    EXPECT_EQ(roundTo(1.7976931348623157e308, 2), std::numeric_limits<double>::infinity());
    // Text around the picture stays; a pattern without one is the text itself.
    EXPECT_EQ(FormatDecimal(1.5, QStringLiteral("no digits, here")), "no digits2 here");
    // Neither character belongs to a picture, so the number is not written at all. In the case
    // above, the comma alone counts as a picture without decimals, and 1.5 lands in its place as
    // 2.
    EXPECT_EQ(FormatDecimal(1.5, QStringLiteral("a;b")), "a;b");
}

TEST(NumberTextTest, StrPutsBlankBeforeNonNegative) {
    EXPECT_EQ(Str(1), " 1");
    EXPECT_EQ(Str(-2), "-2");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(numText(118.3), "118.3");
    EXPECT_EQ(numText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numText(1e-20), "1E-20");
    // As a double, 0.1f is 0.100000001490116, and all of that fits in 15 digits; a float therefore
    // needs a writer of its own that stops at single precision.
    EXPECT_EQ(singleText(0.1f), "0.1");
}

// cInt sends a half to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, unlike the pictures and
// roundTo, which go away from zero.
TEST(NumberTextTest, WholeConversionsRoundHalvesToEven) {
    EXPECT_EQ(cInt(2.5), 2);
    EXPECT_EQ(cInt(3.5), 4);
    EXPECT_EQ(cInt(-2.5), -2);
    // Values out of range stop at the nearest limit and do not wrap: 32767 is the top of 16 bits
    // for cInt, INT32_MIN the bottom for cLng.
    EXPECT_EQ(cInt(1e9), 32767);
    EXPECT_EQ(cLng(-1e12), INT32_MIN);
    // fix cuts towards zero and intFloor goes down, which differs for negative values: -2.7
    // becomes -2, while -2.2 becomes -3.
    EXPECT_DOUBLE_EQ(fix(-2.7), -2);
    EXPECT_DOUBLE_EQ(intFloor(-2.2), -3);
    // The nearest double to 2.675 lies below it and would round to 2.67 directly; taken to 15
    // digits first, it is a true half and goes up.
    EXPECT_DOUBLE_EQ(roundTo(2.675, 2), 2.68);
}

} // namespace vmk

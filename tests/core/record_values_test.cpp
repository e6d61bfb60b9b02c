/*
 * Pins down how the text of a record line becomes numbers, truth values and free text. The number
 * and truth conversions return success and write through a reference, so their cases first put in
 * a value that no case expects. A success must overwrite it and a failure must leave it alone.
 * Free text goes the other way first: it is written into a line, split by KeyLine and joined
 * again.
 */
#include "airport/record_test_support.h"
#include "core/record_values.h"

#include <QRegularExpression>

namespace vmk::test {

TEST(RecordValuesTest, WholeNumbers) {
    // Point and comma both mark decimals, and a half goes to the even neighbour: "2.5" gives 2
    // while "3,5" gives 4. The lowest value is written as -2147483647 - 1 because 2147483648 alone
    // does not fit an int.
    const std::pair<const char*, int32_t> good[] = {
        {"12", 12},
        {" -3 ", -3},
        {"2.5", 2},
        {"3,5", 4},
        {"1e3", 1000},
        {"+7", 7},
        {".6", 1},
        {"007", 7},
        {"-0", 0},
        {"999999999", 999999999},
        {"-999999999", -999999999},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"+0012.0", 12},
    };
    for (const auto& [text, expected] : good) {
        int32_t value = -99;
        EXPECT_TRUE(krvWholeNumber(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // Blanks around a number are accepted above, but a blank inside it is not. 2147483648 is one
    // past the int32_t maximum and must fail rather than wrap.
    for (const char* text : {"", "x", "12abc", "1 2", "3000000000", "2147483648", "-", "+", "1-"}) {
        int32_t value = -99;
        EXPECT_FALSE(krvWholeNumber(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, -99) << text;
    }
    // The range follows the type of the output: 40000 fits an int32_t but exceeds 32767.
    int16_t narrow = 5;
    EXPECT_FALSE(krvWholeNumber(QStringLiteral("40000"), narrow));
    EXPECT_EQ(narrow, 5);
}

// The written-out test of a number agrees with the pattern that says what a
// number is, on numbers, near misses and characters that only look like digits.
TEST(RecordValuesTest, NumberTextAgreesWithThePattern) {
    // Without the Unicode option \d matches ASCII digits only, so U+0663 is no number. The $ also
    // matches before one final newline, so "1e3\n" passes and "1\n\n" does not.
    const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$)"));
    const char* const texts[] = {
        "",      "0",   "12",    "-3",      "+7",     "2.5",     "3,5",    "5.",
        "5,",    ".6",  ",6",    ".",       ",",      "+",       "-",      "+.",
        "-.5",   "1e3", "1E-3",  "2.5e+10", "5.e3",   ".5e3",    ".e3",    "e3",
        "1e",    "1e+", "1e3.5", "1.2.3",   "1,2,3",  "1..2",    "--1",    "+-1",
        "1-",    " 1",  "1 ",    "1 2",     "12abc",  "abc",     "0x1F",   "1e3\n",
        "1\n\n", "\n",  "1\r",   "\u0663",  "\uff11", "1\u00b2", "\u00bd", "1\u00a0",
    };
    for (const char* text : texts) {
        const QString value = QString::fromUtf8(text);
        EXPECT_EQ(krvNumberText(value), number.match(value).hasMatch()) << text;
    }
}

TEST(RecordValuesTest, LeadingNumbersAndTruth) {
    EXPECT_EQ(krvLeadingNumber(QStringLiteral("12abc")), 12);
    EXPECT_EQ(krvLeadingNumber(QStringLiteral("1,9")), 1); // only "." is a decimal point
    EXPECT_EQ(krvLeadingNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(krvLeadingNumber(QStringLiteral("2.5")), 2);
    // Any nonzero number is true, stored as -1. "0.5" shows that the value is not rounded to a
    // whole number first, which would make it 0.
    const std::pair<const char*, int16_t> truths[] = {
        {"True", -1}, {"TRUE", -1}, {"false", 0}, {"-1", -1}, {"1", -1}, {"0", 0}, {"0.5", -1},
    };
    for (const auto& [text, expected] : truths) {
        int16_t value = 7;
        EXPECT_TRUE(krvTruth(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    int16_t value = 7;
    EXPECT_FALSE(krvTruth(QStringLiteral("yes"), value));
    EXPECT_FALSE(krvTruth(QString(), value));
    EXPECT_EQ(value, 7);
}

TEST(RecordValuesTest, FreeTextsReadBackWhole) {
    const char* texts[] = {"plain words", "a;b", "x \"quoted\" y", "line\r\nbreak\ttab", ";"};
    for (const char* text : texts) {
        const QStringList tokens = KeyLine("-COMMENT = " + krvText(QString::fromLatin1(text)));
        // The expected text follows what writing loses: quotes vanish, and line breaks and tabs
        // become blanks that simplified() folds together. "line\r\nbreak\ttab" comes back as "line
        // break tab", while a semicolon survives.
        QString expected = QString::fromLatin1(text);
        expected.remove(QLatin1Char('"'));
        expected.replace(QLatin1String("\r\n"), QLatin1String("  "));
        expected.replace(QLatin1Char('\t'), QLatin1Char(' '));
        EXPECT_EQ(krvJoinedValues(tokens, 1), expected.simplified()) << text;
    }
    EXPECT_EQ(krvQuotedText(QStringLiteral("a \"b\"")), "\"a b\"");
    EXPECT_EQ(krvValueCount(KeyLine("-K = a b  c")), 3);
    EXPECT_EQ(krvValue(KeyLine("-K = a"), 9), "");
}

} // namespace vmk::test

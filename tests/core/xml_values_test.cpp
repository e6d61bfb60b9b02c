/*
 * Checks the functions that turn numbers, flags, codes and free text into XML attribute values,
 * comments and element text. The tables pair an input with the exact text wanted, and many cases
 * run twice: through the function that returns a QString and through the one that appends to a
 * GeneratedSource. Where syntax matters, the result is also set into a small element and parsed by
 * QXmlStreamReader, so a text that agrees with its table but is not well-formed still fails.
 */
#include "core/xml_values.h"

#include "core/generated_source.h"
#include "support/qstring_print.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vmk {

namespace {

// The value of attribute "a" of <E a=.../> as a reader sees it; a parse error fails the test.
QString readBack(const QString& quotedValue) {
    // The value brings its own quotation marks, so none are added here: "0.0" in quotes gives <E
    // a="0.0"/>.
    QXmlStreamReader reader(QStringLiteral("<E a=") + quotedValue + QStringLiteral("/>"));
    QString value;
    // atEnd() also becomes true after a parse error, so broken XML ends the loop and is reported
    // below.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            value = reader.attributes().value(QStringLiteral("a")).toString();
    }
    // The fatal ASSERT macros need a function that returns void; this check only records the
    // failure and the value still goes back.
    EXPECT_FALSE(reader.hasError())
        << reader.errorString().toStdString() << " in " << quotedValue.toStdString();
    return value;
}

struct DecimalCase {
    double value;
    // Includes the quotation marks on both sides.
    const char* quoted;
};

class QuoteDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

} // namespace

TEST_P(QuoteDecimalTest, FifteenDigitsPointNoExponent) {
    const DecimalCase& c = GetParam();
    const QString expected = QString::fromLatin1(c.quoted);
    EXPECT_EQ(QuoteDecimal(c.value), expected) << c.value;
    // Both writers are held against the table rather than against each other, so a mistake they
    // share still shows.
    EXPECT_EQ(generatedText([&](GeneratedSource& out) { appendQuotedDecimal(out, c.value); }),
              expected)
        << c.value;
    // Cutting one character at each end removes the quotes: "0.0" with its quotes has 5
    // characters, and the 3 from index 1 remain.
    EXPECT_EQ(readBack(expected), expected.mid(1, expected.size() - 2));
}

// Fifteen significant digits are kept and the rest filled with zeros: the 18 digits of
// 123456789012345678 become 123456789012346 and three zeros. Values that round to nothing lose
// their sign as well, so -1e-20 gives 0.0.
INSTANTIATE_TEST_SUITE_P(
    Values, QuoteDecimalTest,
    ::testing::Values(DecimalCase{0, "\"0.0\""}, DecimalCase{1234.5, "\"1234.5\""},
                      DecimalCase{-0.25, "\"-0.25\""},
                      DecimalCase{1.0 / 3, "\"0.333333333333333\""},
                      DecimalCase{118.3, "\"118.3\""},
                      DecimalCase{800 * 0.3048, "\"243.84\""}, // 243.84000000000003
                      DecimalCase{0.1 + 0.2, "\"0.3\""}, DecimalCase{-0.0, "\"0.0\""},
                      DecimalCase{-1e-20, "\"0.0\""}, DecimalCase{1e-16, "\"0.0\""},
                      DecimalCase{1e20, "\"100000000000000000000.0\""},
                      DecimalCase{123456789012345678.0, "\"123456789012346000.0\""},
                      DecimalCase{-47.508333333333333, "\"-47.5083333333333\""},
                      DecimalCase{1234567.5, "\"1234567.5\""}));

TEST(QuoteDecimal, PointInACommaLocale) {
    // A default-constructed QLocale takes the default of that moment, so it has to be made before
    // the default changes.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(QuoteDecimal(-1234.5), "\"-1234.5\"");
    EXPECT_EQ(QuoteDecimal(0.125), "\"0.125\"");
    // The default locale belongs to the whole process; left French, it would reach the tests that
    // run later.
    QLocale::setDefault(saved);
}

// A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A negative value that rounds
// to zero is written without a minus sign, as -0.4 shows.
TEST(QuoteInteger, RoundsHalvesToEven) {
    const struct {
        double value;
        const char* quoted;
    } cases[] = {{2.5, "\"2\""},
                 {3.5, "\"4\""},
                 {-2.5, "\"-2\""},
                 {-7, "\"-7\""},
                 {0, "\"0\""},
                 {-0.4, "\"0\""},
                 {1.5f, "\"2\""},
                 {2147483647, "\"2147483647\""},
                 {-2147483648.0, "\"-2147483648\""},
                 {-2147483648.5, "\"-2147483648\""}, // to even: stays in range
                 {2147483646.5, "\"2147483646\""}};
    for (const auto& c : cases) {
        EXPECT_EQ(QuoteInteger(c.value), QString::fromLatin1(c.quoted)) << c.value;
        EXPECT_EQ(readBack(QuoteInteger(c.value)), QString::fromLatin1(c.quoted).mid(1).chopped(1));
        EXPECT_EQ(generatedText([&](GeneratedSource& out) { appendQuotedInteger(out, c.value); }),
                  QString::fromLatin1(c.quoted));
    }
    // Integer arguments of two widths; 40000 does not fit into a signed 16-bit number and would
    // change if it were narrowed on the way.
    EXPECT_EQ(QuoteInteger(int16_t(-1)), "\"-1\"");
    EXPECT_EQ(QuoteInteger(int32_t(40000)), "\"40000\"");
}

// The range applies to the rounded value. 2147483647.5 goes to the even 2147483648, one past the
// largest 32-bit integer, and fails, while -2147483648.5 in the test above rounds back into range.
TEST(QuoteInteger, OutsideThirtyTwoBitsFailsTheStep) {
    for (const double value :
         {2147483647.5, 2147483648.0, -2147483649.0, 1e20, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity()}) {
        try {
            QuoteInteger(value);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << "no overflow for " << value;
        } catch (const XMLValueOverflow& error) {
            EXPECT_EQ(error.number(), 6);
            EXPECT_EQ(error.description(), "Overflow");
        }
        GeneratedSource out;
        EXPECT_THROW(appendQuotedInteger(out, value), XMLValueOverflow) << value;
        // A failed append must leave no opening quote or partial number in the output.
        EXPECT_EQ(out.size(), 0) << value;
    }
}

TEST(QuoteBoolean, AnyNonZeroIsTrue) {
    for (const int flag : {-1, 1, 2, 0}) {
        const QString expected = flag != 0 ? "\"TRUE\"" : "\"FALSE\"";
        EXPECT_EQ(QuoteBoolean(flag), expected);
        EXPECT_EQ(generatedText([&](GeneratedSource& out) { appendQuotedBoolean(out, flag); }),
                  expected);
    }
}

// Codes outside 0 to 5, negative ones included, give the same name as code 2.
TEST(QuoteDensity, NamesByCode) {
    const struct {
        int code;
        const char* quoted;
    } cases[] = {{0, "\"VERY_SPARSE\""}, {1, "\"SPARSE\""},     {2, "\"NORMAL\""},
                 {3, "\"DENSE\""},       {4, "\"VERY_DENSE\""}, {5, "\"EXTREMELY_DENSE\""},
                 {6, "\"NORMAL\""},      {-1, "\"NORMAL\""},    {32767, "\"NORMAL\""}};
    for (const auto& c : cases)
        EXPECT_EQ(QuoteDensity(c.code), QString::fromLatin1(c.quoted)) << c.code;
}

// Blanks are trimmed before unusable characters are replaced: the lone surrogate ahead of "x"
// turns into a blank that stays. Tab, carriage return and line feed are written as character
// references, because a reader turns the raw characters in an attribute into blanks.
TEST(QuoteText, TrimsBlanksAndEscapes) {
    const struct {
        QString text;
        QString quoted;
        QString readBack; // what a reader takes from the attribute
    } cases[] = {
        {"  Seattle Tacoma  ", "\"Seattle Tacoma\"", "Seattle Tacoma"},
        {"", "\"\"", ""},
        {"   ", "\"\"", ""},
        {"AT&T <Hangar> \"B\"", "\"AT&amp;T &lt;Hangar&gt; &quot;B&quot;\"", "AT&T <Hangar> \"B\""},
        {"it's", "\"it's\"", "it's"},
        {"&amp;", "\"&amp;amp;\"", "&amp;"},
        {"Zürich Flughafen", "\"Zürich Flughafen\"", "Zürich Flughafen"},
        {"a\tb\r\nc", "\"a&#9;b&#13;&#10;c\"", "a\tb\r\nc"},
        {QStringLiteral("bell\x07 here"), "\"bell  here\"", "bell  here"},
        {QString(QChar(0xD800)) + "x", "\" x\"", " x"},
        {"]]>", "\"]]&gt;\"", "]]>"},
        // Plain texts on both sides of the length put down in one pass.
        {QString(126, 'a'), "\"" + QString(126, 'a') + "\"", QString(126, 'a')},
        {QString(127, 'b'), "\"" + QString(127, 'b') + "\"", QString(127, 'b')},
        {" " + QString(126, 'c') + "   ", "\"" + QString(126, 'c') + "\"", QString(126, 'c')},
        {" V1 \"Vor\"", "\"V1 &quot;Vor&quot;\"", "V1 \"Vor\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuoteText(c.text), c.quoted) << c.text.toStdString();
        EXPECT_EQ(generatedText([&](GeneratedSource& out) { appendQuotedText(out, c.text); }),
                  c.quoted)
            << c.text.toStdString();
        EXPECT_EQ(readBack(QuoteText(c.text)), c.readBack) << c.text.toStdString();
    }
}

// XML allows no double hyphen inside a comment, so a blank goes between neighbouring hyphens:
// "---" becomes "- - -". Markup characters stay as they are, since references are not expanded in
// comments. A single hyphen at the end is kept too, and is well-formed here because the
// surrounding text puts a blank before the closing mark.
TEST(xmlCommentText, BreaksUpDoubleHyphens) {
    const struct {
        QString text;
        QString comment;
    } cases[] = {{"Jane Doe", "Jane Doe"},
                 {"A--B", "A- -B"},
                 {"---", "- - -"},
                 {"----", "- - - -"},
                 {"x -> <y> & z", "x -> <y> & z"},
                 {"end-", "end-"},
                 {"end-->", "end- ->"},
                 {QStringLiteral("c\x01"), "c "}};
    for (const auto& c : cases) {
        const QString comment = xmlCommentText(c.text);
        EXPECT_EQ(comment, c.comment) << c.text.toStdString();
        QXmlStreamReader reader(QStringLiteral("<E><!-- ") + comment + QStringLiteral(" --></E>"));
        QString read;
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::Comment)
                read = reader.text().toString();
        EXPECT_FALSE(reader.hasError()) << comment.toStdString();
        // The reader returns the comment with the two blanks the test put around it.
        EXPECT_EQ(read, QLatin1Char(' ') + c.comment + QLatin1Char(' '));
    }
}

// Quotation marks need no escape between tags, unlike in QuoteText.
TEST(xmlElementText, EscapesMarkup) {
    EXPECT_EQ(xmlElementText("C:\\A&B\\<x>.xml"), "C:\\A&amp;B\\&lt;x&gt;.xml");
    EXPECT_EQ(xmlElementText("\"quoted\""), "\"quoted\"");
}

} // namespace vmk

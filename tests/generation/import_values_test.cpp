/*
 * Checks the functions that turn attribute texts into coordinates, numbers, flags, distances and
 * plain text. Readers that take a tokenizer are fed by ValueLine and consume the "=" and the value
 * themselves; the others get the text directly. Two ways of failing run through the tests: lenient
 * readers give 0 for what they cannot use, while strict ones throw ImportValueError.
 */
#include "core/coordinate_types.h"
#include "core/lat_lon.h"
#include "generation/import_tokenizer.h"
#include "generation/import_values.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace vmk {
namespace {

// A tokenizer standing on the attribute name of `value = "<text>"`, so the
// next two tokens are the "=" and the value.
class ValueLine {
public:
    // The text is put between quotes as it is, so a quote inside it must be written as &quot; or
    // the value would end early.
    explicit ValueLine(const QString& text) {
        mFile.setData("value = \"" + text.toUtf8() + "\"\r\n");
        mFile.open(QIODevice::ReadOnly);
        tokens.nextToken();
    }

private:
    QBuffer mFile;

public:
    // The tokenizer is built from mFile, and members are built in the order of their declaration,
    // so it has to stand below mFile. That is why a second public section follows the private one.
    ImportTokenizer tokens{mFile};
};

struct CoordinateCase {
    const char* text;
    const char* word;
    double degrees;
    const char* letter;
};

class CoordinateTable : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTable, ReadsDegreesAndHemisphere) {
    const CoordinateCase& c = GetParam();
    ValueLine line(c.text);
    LatLonClass value;
    GetLatLonValue(line.tokens, value, c.word);
    EXPECT_NEAR(value.DecimalDegrees, c.degrees, 1e-9) << c.text;
    EXPECT_EQ(hemisphereText(value), QString::fromLatin1(c.letter)) << c.text;
}

// Minutes count as sixtieths and seconds as 3600ths: N47 25.5 is 47 + 25.5/60 = 47.425, and N47 25
// 30 is 47 + 25/60 + 30/3600 = 47.41667. S and W make the value negative. A plain number keeps its
// sign, and the letter follows from the sign and the word: -122.3 with LON is W. In the last row
// the 4 is taken as the letter, which leaves 7 + 25.5/60 = 7.425.
INSTANTIATE_TEST_SUITE_P(
    Coordinates, CoordinateTable,
    ::testing::Values(CoordinateCase{"N47 25.5", "LAT", 47.425, "N"},
                      CoordinateCase{"S33 52.2", "LAT", -33.87, "S"},
                      CoordinateCase{"W122 18.25", "LON", -122.30416666666667, "W"},
                      CoordinateCase{"-122.3", "LON", -122.3, "W"},
                      CoordinateCase{"47.5", "lat", 47.5, "N"},
                      CoordinateCase{"N47 25 30", "LAT", 47.416666666666664, "N"},
                      // Without a letter the first digit takes its place.
                      CoordinateCase{"47 25.5", "LAT", 7.425, "4"}));

TEST(ImportValues, AnEmptyCoordinateFailsItsElement) {
    ValueLine line("");
    LatLonClass value;
    // Zero would be a real place on the equator, so an empty coordinate throws instead of becoming
    // 0 as an empty number does.
    EXPECT_THROW(GetLatLonValue(line.tokens, value, "LAT"), ImportValueError);
}

TEST(ImportValues, WholeNumbersRoundHalvesToEvenWithinSixteenBits) {
    // 12.5 goes down to 12 and 13.5 up to 14, the even neighbour each time. 40000 is above 32767
    // and gives 0 rather than a wrapped number, while -32768 still fits.
    const std::pair<const char*, int> cases[] = {{"12.5", 12}, {"13.5", 14},       {"40000", 0},
                                                 {"word", 0},  {"-32768", -32768}, {"", 0}};
    for (const auto& [text, expected] : cases) {
        ValueLine line(text);
        EXPECT_EQ(GetIntegerValue(line.tokens), expected) << text;
    }
}

TEST(ImportValues, IndexesAreThirtyTwoBits) {
    ValueLine big("40000");
    EXPECT_EQ(GetIndexValue(big.tokens), 40000);
    // 3000000000 is above 2147483647, the largest signed value of 32 bits, and gives 0.
    ValueLine huge("3000000000");
    EXPECT_EQ(GetIndexValue(huge.tokens), 0);
}

TEST(ImportValues, NumbersTakeTheLeadingNumber) {
    // Reading stops at the first character that cannot belong to the number, so 124.5M is 124.5. A
    // comma counts as the decimal point.
    const std::pair<const char*, double> cases[] = {
        {"124.5M", 124.5}, {"", 0}, {"12,5", 12.5}, {"-3", -3}, {"abc", 0}};
    for (const auto& [text, expected] : cases) {
        ValueLine line(text);
        EXPECT_DOUBLE_EQ(GetNumberValue(line.tokens), expected) << text;
    }
}

TEST(ImportValues, FlagIsOnlyUpperCaseTrueOrYes) {
    // The words must match exactly, and even "1" gives 0. True is 1 here, but -1 in truthWord
    // below.
    const std::pair<const char*, int> cases[] = {{"TRUE", 1}, {"True", 0}, {"true", 0}, {"1", 0},
                                                 {"YES", 1},  {"Yes", 0},  {"NO", 0}};
    for (const auto& [text, expected] : cases) {
        ValueLine line(text);
        EXPECT_EQ(GetBooleanValue(line.tokens), expected) << text;
    }
}

TEST(ImportValues, TruthWordsAndTheirFailures) {
    EXPECT_EQ(truthWord("True"), -1);
    EXPECT_EQ(truthWord("false"), 0);
    EXPECT_EQ(truthWord("2"), -1);
    EXPECT_EQ(truthWord("0"), 0);
    EXPECT_EQ(truthWord("YES"), -1);
    EXPECT_EQ(truthWord("yes"), -1);
    EXPECT_EQ(truthWord("No"), 0);
    // An unknown word throws instead of passing for false.
    EXPECT_THROW(truthWord("MAYBE"), ImportValueError);
}

// Every unit the format lets follow a distance, in metres.
TEST(ImportValues, DistancesInEveryUnitAreMetres) {
    // A foot is 0.3048 m, so 6000F is 1828.8; a nautical mile is 1852 m, so 75N is 138900. M or no
    // unit means metres, and a unit without a number gives 0.
    const std::pair<const char*, double> cases[] = {{"6000F", 1828.8},
                                                    {"6000 ft", 1828.8},
                                                    {"1500.0F", 457.2},
                                                    {"75N", 138900},
                                                    {"2nm", 3704},
                                                    {"3000.0M", 3000},
                                                    {"12.5", 12.5},
                                                    {"12,5m", 12.5},
                                                    {"-100F", -30.48},
                                                    {"", 0},
                                                    {"F", 0}};
    for (const auto& [text, metres] : cases) {
        EXPECT_NEAR(distanceMetres(text), metres, 1e-9) << text;
        // The same text is read through the tokenizer as well, so both ways must agree.
        ValueLine line(text);
        EXPECT_NEAR(GetDistanceValue(line.tokens), metres, 1e-9) << text;
    }
}

TEST(ImportValues, StrictConversionsFailOutOfRange) {
    EXPECT_EQ(longWhole("500000"), 500000);
    EXPECT_EQ(longWhole("2.5"), 2);
    EXPECT_THROW(longWhole("heavy"), ImportValueError);
    EXPECT_THROW(longWhole("1e12"), ImportValueError);
    EXPECT_EQ(byteValue("255"), 255);
    EXPECT_THROW(byteValue("256"), ImportValueError);
    EXPECT_THROW(byteValue("-1"), ImportValueError);
    // A text without a number gives 0, but a number that is too large throws.
    EXPECT_EQ(leadingNumber("3 strobes"), 3);
    EXPECT_EQ(leadingNumber("none"), 0);
    EXPECT_THROW(leadingNumber("70000"), ImportValueError);
    EXPECT_EQ(strictWhole("7"), 7);
    EXPECT_THROW(strictWhole("seven"), ImportValueError);
}

TEST(ImportValues, DensityWords) {
    // An empty word gives 2, the code of NORMAL.
    const std::pair<const char*, int> cases[] = {
        {"VERY_SPARSE", 0}, {"SPARSE", 1},     {"NORMAL", 2},         {"normal", 2}, {"", 2},
        {"DENSE", 3},       {"VERY_DENSE", 4}, {"EXTREMELY_DENSE", 5}};
    for (const auto& [word, code] : cases)
        EXPECT_EQ(GetDensityCode(word), code) << word;
}

TEST(ImportValues, EntitiesAndCharacterReferencesAreDecoded) {
    // The decimal &#38; and the hexadecimal &#x26; both become &, while an unknown entity and a
    // lone & stay as written.
    ValueLine line(
        "Jane &amp; Doe &lt;B&gt; &quot;q&quot; &apos;s&apos; &#38;&#x26;&#233; &bogus; & end");
    EXPECT_EQ(GetTextValue(line.tokens),
              QString::fromUtf8("Jane & Doe <B> \"q\" 's' &&é &bogus; & end"));
    // A tab kept through a character reference survives the tokenizer.
    EXPECT_EQ(decodeXmlText("a&#9;b&#xD;&#xA;"), QStringLiteral("a\tb\r\n"));
}

TEST(ImportValues, TextKeepsItsCaseAndMayBeEmpty) {
    ValueLine line("Mixed Case");
    EXPECT_EQ(GetTextValue(line.tokens), "Mixed Case");
    ValueLine empty("");
    EXPECT_EQ(GetTextValue(empty.tokens), "");
}

} // namespace
} // namespace vmk

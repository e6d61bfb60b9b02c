/*
 * Checks the small conversions between values and the text of a project file: free text, doubles
 * and singles on the way out, numbers and list indexes on the way in, and the names derived from a
 * project's path. Text is checked both as written and as the line reader gives it back, because
 * the two can differ. Tables of cases drive the text, double and root name tests, so a new case is
 * one more row.
 */
#include "core/project_error.h"
#include "core/project_line_reader.h"
#include "core/project_paths.h"
#include "core/project_values.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "support/comma_locale.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vmk {

namespace {

// The free text a reader rebuilds from a written key line.
QString readBack(const QString& written) {
    // The reader works on whole lines, so the value is wrapped in a key line; quotes, semicolons
    // and runs of blanks are then treated as they would be in a file.
    TextLineFile file(QStringList{QStringLiteral("-NAME = ") + written});
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    LectureLigneKrv(tokens, lineCount, count, file);
    return krvJoinedValues(tokens, 1);
}

} // namespace

// The written and read-back texts are kept apart because writing can lose characters on purpose
// and reading can shorten blanks.
struct KrvTextCase {
    const char* value;
    const char* written;
    const char* readBack;
};

class KrvTextTest : public ::testing::TestWithParam<KrvTextCase> {};

TEST_P(KrvTextTest, TextSurvivesAWriteAndARead) {
    const KrvTextCase& c = GetParam();
    const QString written = krvText(QString::fromUtf8(c.value));
    EXPECT_EQ(written, QString::fromUtf8(c.written));
    EXPECT_EQ(readBack(written), QString::fromUtf8(c.readBack));
}

// A value holding ";" is put in quotes so that the rest is not lost as a comment, and quotes
// inside it are dropped. CR and LF each turn into one blank: "two\r\nlines" is written with two
// blanks, and the reader joins the words with one.
INSTANTIATE_TEST_SUITE_P(
    Cases, KrvTextTest,
    ::testing::Values(KrvTextCase{"Runway 09", "Runway 09", "Runway 09"},
                      KrvTextCase{"Runway; closed", "\"Runway; closed\"", "Runway; closed"},
                      KrvTextCase{"a;b;c", "\"a;b;c\"", "a;b;c"},
                      KrvTextCase{"say \"hi\"; bye", "\"say hi; bye\"", "say hi; bye"},
                      KrvTextCase{"two\r\nlines", "two  lines", "two lines"},
                      KrvTextCase{"tab\there", "tab here", "tab here"},
                      KrvTextCase{"line\nwith; semicolon", "\"line with; semicolon\"",
                                  "line with; semicolon"},
                      KrvTextCase{"", "", ""}));

struct KrvNumberCase {
    double value;
    const char* text;
};

class KrvNumberTest : public ::testing::TestWithParam<KrvNumberCase> {};

TEST_P(KrvNumberTest, NoExponentNoCommaFifteenDigits) {
    const KrvNumberCase& c = GetParam();
    EXPECT_EQ(krvNumber(c.value), QString::fromUtf8(c.text));
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and
// comes out as "0.3". Digits are counted from the first nonzero one, so 1e-20 keeps its value in
// plain decimals. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, KrvNumberTest,
                         ::testing::Values(KrvNumberCase{118.3, "118.3"},
                                           KrvNumberCase{243.84, "243.84"},
                                           KrvNumberCase{-0.5, "-0.5"}, KrvNumberCase{-0.0, "0"},
                                           KrvNumberCase{0.1 + 0.2, "0.3"},
                                           KrvNumberCase{47.123456789012345, "47.1234567890123"},
                                           KrvNumberCase{1e-20, "0.00000000000000000001"},
                                           KrvNumberCase{1.5e-15, "0.0000000000000015"},
                                           KrvNumberCase{1e20, "100000000000000000000"},
                                           KrvNumberCase{4000, "4000"},
                                           KrvNumberCase{-122.25, "-122.25"}));

// A tiny negative value is not rounded to zero, so unlike -0.0 it keeps its minus sign.
TEST(KrvNumberTest, TinyValuesAreWrittenInFull) {
    EXPECT_EQ(krvNumber(-1e-20), "-0.00000000000000000001");
}

// Both locales use a decimal comma, which would leak into the file if the formatting followed the
// locale. The check on the locale comes first, since without a comma in force the expectations
// would prove nothing.
TEST(KrvNumberTest, TheLocaleNeverChangesTheDecimalPoint) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const test::CommaLocale comma(name);
        ASSERT_COMMA_LOCALE(comma);
        EXPECT_EQ(krvNumber(1234.5), "1234.5");
        EXPECT_EQ(krvSingle(12.25f), "12.25");
    }
}

// A single holds 243.84 as about 243.839996; seven significant digits bring back 243.84, while
// fifteen would show the error.
TEST(KrvNumberTest, SinglesHaveSevenDigits) {
    EXPECT_EQ(krvSingle(243.84f), "243.84");
    EXPECT_EQ(krvSingle(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(krvSingle(1e-12f), "0.000000000001");
}

// Values just outside the bounds (0 and 13) fail like distant ones. 1e12 does not fit a 32-bit
// integer, and NaN compares false with everything, so a plain "below or above" test would let it
// through.
TEST(IndexInRangeTest, NoIndexFromAFileReachesPastItsList) {
    EXPECT_EQ(indexInRange(3, 1, 12), 3);
    EXPECT_EQ(indexInRange(2.5, 1, 12), 2); // halves to even
    for (double bad : {0.0, 13.0, -1.0, 1e12, std::nan("")}) {
        try {
            indexInRange(bad, 1, 12);
            // Reached only when no error was thrown, which makes a silently accepted index fail
            // the test.
            ADD_FAILURE() << bad;
        } catch (const ProjectError& error) {
            EXPECT_EQ(error.number(), 9);
            EXPECT_EQ(error.description(), "Subscript out of range");
        }
    }
}

// Reading stops at the first character that cannot continue the number, so "12,5" gives 12, and
// text with no leading number gives 0 instead of an error.
TEST(PlainNumberTest, OnlyThePointIsADecimalPoint) {
    EXPECT_EQ(plainNumber("300117"), 300117);
    EXPECT_EQ(plainNumber("12,5"), 12);
    EXPECT_EQ(plainNumber("12.5abc"), 12.5);
    EXPECT_EQ(plainNumber("x"), 0);
}

struct RootNameCase {
    const char* filename;
    const char* root;
};

class ProjectRootFilenameTest : public ::testing::TestWithParam<RootNameCase> {};

TEST_P(ProjectRootFilenameTest, StripsOnlyTheRealSuffix) {
    EXPECT_EQ(projectRootFilename(QString::fromUtf8(GetParam().filename)),
              QString::fromUtf8(GetParam().root));
}

// Only the part from the last dot goes, whatever the suffix or its case: "my.field.vmk" keeps its
// inner dot, and a name without a dot is unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectRootFilenameTest,
                         ::testing::Values(RootNameCase{"my.field.vmk", "my.field"},
                                           RootNameCase{"Airport.VMK", "Airport"},
                                           RootNameCase{"old.krv", "old"},
                                           RootNameCase{"NoSuffix", "NoSuffix"},
                                           RootNameCase{"a.b", "a"}, RootNameCase{"x.json5", "x"},
                                           RootNameCase{"", ""}));

// The names are cut from the path text, so a folder that does not exist still yields them.
TEST(ProjectPathsTest, FileNamesComeFromThePath) {
    SceneryModelClass scenery;
    setProjectFilePaths(scenery, QStringLiteral("/tmp/no such folder/my.field.vmk"));
    EXPECT_EQ(scenery.pathfilename, "/tmp/no such folder/my.field.vmk");
    EXPECT_EQ(scenery.filename, "my.field.vmk");
    EXPECT_EQ(scenery.filepath, "/tmp/no such folder");
    EXPECT_EQ(scenery.RootFilename, "my.field");
    EXPECT_EQ(scenery.XMLFilename, "my.field.XML");
    EXPECT_EQ(scenery.shortfilename, ""); // the file does not exist
}

} // namespace vmk

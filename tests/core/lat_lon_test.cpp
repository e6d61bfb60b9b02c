/*
 * Checks how a latitude or longitude is read from typed text, completed from whichever fields are
 * set, and written in its text forms. ResolveLatLon parses a text into a LatLonClass and leaves it
 * completed; NormalizeLatLon does the completing alone, from a decimal value or from letter,
 * degrees, minutes and seconds. The text functions then build their result from the fields, so
 * they have to be called after one of these. The kind, "LAT" or "LON", decides which letters a
 * sign turns into.
 */
#include "core/lat_lon.h"

#include "support/qstring_print.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace vmk {

// One typed text with the kind it is read as, and the letter and numbers expected. The sign is in
// decimal alone; degrees, minutes and seconds are magnitudes.
struct ResolveCase {
    const char* text;
    const char* kind;
    const char* letter;
    double decimal;
    double degrees, minutes, seconds;
};

class ResolveLatLonTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveLatLonTest, ReadsTypedForms) {
    const ResolveCase& c = GetParam();
    LatLonClass value;
    ResolveLatLon(QString::fromUtf8(c.text), value, QString::fromLatin1(c.kind));
    EXPECT_EQ(hemisphereText(value), QString::fromLatin1(c.letter)) << c.text;
    EXPECT_NEAR(value.DecimalDegrees, c.decimal, 1e-12) << c.text;
    EXPECT_NEAR(value.Degrees, c.degrees, 1e-12) << c.text;
    EXPECT_NEAR(value.Minutes, c.minutes, 1e-12) << c.text;
    // Seconds are 3600 times finer than degrees, so a rounding error in the decimal value shows
    // 3600 times larger here and the tolerance is wider than for the fields above.
    EXPECT_NEAR(value.Seconds, c.seconds, 1e-9) << c.text;
    // Every resolved value is completed: its arc-seconds carry the sign of the decimal value.
    EXPECT_NEAR(value.decimalSeconds(), c.decimal * 3600, 1e-8) << c.text;
}

// The last field typed may carry a fraction, which is split further: "S33 52.5" gives 33 degrees,
// 52 minutes and 0.5 * 60 = 30 seconds, with the decimal value -(33 + 52.5 / 60) = -33.875. A
// minus sign and the letters S and W mean the same, blanks and colons both part the fields, and a
// text with neither sign nor letter counts as positive.
INSTANTIATE_TEST_SUITE_P(
    Forms, ResolveLatLonTest,
    ::testing::Values(
        ResolveCase{"N47 30 12", "LAT", "N", 47 + 30.0 / 60 + 12.0 / 3600, 47, 30, 12},
        ResolveCase{"-47:30", "LAT", "S", -47.5, 47, 30, 0},
        ResolveCase{"122.25", "LON", "E", 122.25, 122, 15, 0},
        ResolveCase{"W122.25", "LON", "W", -122.25, 122, 15, 0},
        ResolveCase{"S33 52.5", "LAT", "S", -33.875, 33, 52, 30},
        ResolveCase{"47:30:12.5", "LAT", "N", 47 + 30.0 / 60 + 12.5 / 3600, 47, 30, 12.5},
        ResolveCase{"N47:30.25", "LAT", "N", 47 + 30.25 / 60, 47, 30, 15},
        ResolveCase{"-122:15:00", "LON", "W", -122.25, 122, 15, 0},
        ResolveCase{"+8.5", "LON", "E", 8.5, 8, 30, 0},
        ResolveCase{".5", "LON", "E", 0.5, 0, 30, 0},
        ResolveCase{"  E8 30 ", "LON", "E", 8.5, 8, 30, 0},
        ResolveCase{"N47 30 12,5", "LAT", "N", 47 + 30.0 / 60 + 12.5 / 3600, 47, 30, 12.5},
        // Any kind but "LAT" reads a longitude.
        ResolveCase{"-8.5", "XYZ", "W", -8.5, 8, 30, 0},
        // A lower-case hemisphere letter counts as its capital in every form.
        ResolveCase{"s47.5", "LAT", "S", -47.5, 47, 30, 0},
        ResolveCase{"s47 30", "LAT", "S", -47.5, 47, 30, 0},
        ResolveCase{"w8:30", "LON", "W", -8.5, 8, 30, 0},
        // A blank after the letter, or doubled blanks, do not shift the fields.
        ResolveCase{"N 47 30", "LAT", "N", 47.5, 47, 30, 0},
        ResolveCase{"N 47.5", "LAT", "N", 47.5, 47, 30, 0},
        ResolveCase{"S  33  52  30", "LAT", "S", -33.875, 33, 52, 30}));

// A blank text is no error and does not keep the old value: it clears it, and a cleared value has
// empty texts until it is normalised again.
TEST(ResolveLatLonTest, EmptyTextLeavesTheValueCleared) {
    for (const char* text : {"", "   "}) {
        LatLonClass value;
        value.DecimalDegrees = 12;
        value.Degrees = 12;
        // Gives the value a letter and texts first, so that the checks below can see ResolveLatLon
        // take them away.
        NormalizeLatLon(value, QStringLiteral("LAT"));
        ResolveLatLon(QString::fromLatin1(text), value, QStringLiteral("LAT"));
        EXPECT_EQ(value.Char, u' ');
        EXPECT_EQ(value.DecimalDegrees, 0);
        EXPECT_EQ(value.Degrees, 0);
        EXPECT_FALSE(value.Normalized);
        EXPECT_TRUE(latLonDMSText(value).isEmpty());
        EXPECT_TRUE(latLonEquivalentText(value).isEmpty());
        EXPECT_TRUE(latLonDMText(value).isEmpty());
        EXPECT_TRUE(latLonFileFormatText(value).isEmpty());
    }
}

// Seconds are written with four decimals even when they are whole.
TEST(ResolveLatLonTest, DMSTextOfAResolvedValue) {
    LatLonClass value;
    ResolveLatLon(QStringLiteral("N47 30 12"), value, QStringLiteral("LAT"));
    EXPECT_EQ(latLonDMSText(value), QStringLiteral("N47d 30m 12.0000s"));
}

// The letter and the three fields are the input, here without a decimal value; decimal and the
// four texts are what normalising must make of them.
struct FormsCase {
    const char* letter;
    double degrees, minutes, seconds;
    const char* kind;
    double decimal;
    const char* equivalent;
    const char* dms;
    const char* dm;
    const char* fileFormat;
};

class NormalizeLatLonTest : public ::testing::TestWithParam<FormsCase> {};

TEST_P(NormalizeLatLonTest, BuildsEveryForm) {
    const FormsCase& c = GetParam();
    LatLonClass value;
    // An empty text gives a letter that leaves no character in the written forms, unlike a blank,
    // which is written as one.
    value.Char = hemisphereLetter(QString::fromLatin1(c.letter));
    value.Degrees = c.degrees;
    value.Minutes = c.minutes;
    value.Seconds = c.seconds;
    NormalizeLatLon(value, QString::fromLatin1(c.kind));
    EXPECT_NEAR(value.DecimalDegrees, c.decimal, 1e-12);
    EXPECT_EQ(latLonEquivalentText(value), QString::fromLatin1(c.equivalent));
    EXPECT_EQ(latLonDMSText(value), QString::fromLatin1(c.dms));
    EXPECT_EQ(latLonDMText(value), QString::fromLatin1(c.dm));
    EXPECT_EQ(latLonFileFormatText(value), QString::fromLatin1(c.fileFormat));
}

// The forms round differently. For 30 minutes 12.3456 seconds the degree and minute form has 30 +
// 12.3456 / 60 = 30.20576. For 30.5 minutes the DMS form rounds to a whole 31, while the others
// keep 30.5. The colon form pads nothing, as in W8:5:3, the DMS and file forms pad to two digits,
// and the file form keeps the point after whole minutes, as in "30.".
INSTANTIATE_TEST_SUITE_P(
    Forms, NormalizeLatLonTest,
    ::testing::Values(
        FormsCase{"N", 47, 30, 12.3456, "LAT", 47 + 30.0 / 60 + 12.3456 / 3600, "N47:30:12.3456",
                  "N47d 30m 12.3456s", "N47 30.20576", "N 47 d 30. m 12.3456 s"},
        FormsCase{"w", 8, 5, 3, "LON", -(8 + 5.0 / 60 + 3.0 / 3600), "W8:5:3", "W08d 05m 03.0000s",
                  "W08 5.05", "W 08 d 05. m 03.0000 s"},
        // A cleared value: texts on a blank letter.
        FormsCase{" ", 0, 0, 0, "LAT", 0, " 0:0:0", " 00d 00m 00.0000s", " 00 0.00",
                  "  00 d 00. m 00.0000 s"},
        // A letter read from an empty text: the texts have none.
        FormsCase{"", 47, 30, 0, "LAT", 47.5, "47:30:0", "47d 30m 00.0000s", "47 30.00",
                  " 47 d 30. m 00.0000 s"},
        // Seconds that round up show as 60 without a carry into the minutes.
        FormsCase{"N", 10, 59, 59.99996, "LAT", 10 + 59.0 / 60 + 59.99996 / 3600, "N10:59:59.99996",
                  "N10d 59m 60.0000s", "N10 59.99999933", "N 10 d 59. m 59.99996 s"},
        // Minutes with a fraction (typed degrees and decimal minutes) keep it in the texts.
        FormsCase{"N", 47, 30.5, 0, "LAT", 47 + 30.5 / 60, "N47:30.5:0", "N47d 31m 00.0000s",
                  "N47 30.50", "N 47 d 30.5 m 00.0000 s"},
        FormsCase{"S", 0, 0, 1.5, "LAT", -1.5 / 3600, "S0:0:1.5", "S00d 00m 01.5000s", "S00 0.025",
                  "S 00 d 00. m 01.5000 s"}));

TEST(NormalizeLatLonTest, DecimalDegreesGiveLetterAndFields) {
    struct Case {
        double decimal;
        const char* kind;
        const char* letter;
        double degrees, minutes, seconds;
    };
    for (const Case& c : {Case{-122.25, "LON", "W", 122, 15, 0}, Case{47.5, "lat", "N", 47, 30, 0},
                          Case{-33.875, "LAT", "S", 33, 52, 30}, Case{0.5, "LON", "E", 0, 30, 0}}) {
        LatLonClass value;
        value.DecimalDegrees = c.decimal;
        NormalizeLatLon(value, QString::fromLatin1(c.kind));
        EXPECT_EQ(hemisphereText(value), QString::fromLatin1(c.letter)) << c.decimal;
        EXPECT_EQ(value.Degrees, c.degrees) << c.decimal;
        EXPECT_EQ(value.Minutes, c.minutes) << c.decimal;
        EXPECT_NEAR(value.Seconds, c.seconds, 1e-9) << c.decimal;
        // Compared exactly: the decimal value must not be rebuilt from the rounded fields.
        EXPECT_EQ(value.DecimalDegrees, c.decimal);
        EXPECT_NEAR(value.decimalSeconds(), c.decimal * 3600, 1e-8);
    }
}

// A kind that is neither latitude nor longitude has no letters of its own to choose from, so the
// letter already set decides the sign: S turns 10 into -10, and -10 * 3600 gives -36000
// arc-seconds.
TEST(NormalizeLatLonTest, OtherKindKeepsTheLetterAndItsSign) {
    LatLonClass value;
    value.Char = u'S';
    value.DecimalDegrees = 10;
    NormalizeLatLon(value, QStringLiteral("XYZ"));
    EXPECT_EQ(value.Char, u'S');
    EXPECT_EQ(value.DecimalDegrees, -10);
    EXPECT_EQ(value.decimalSeconds(), -36000);
}

// Normalisations repeated and interleaved, as a load makes them: each result
// follows its own input only (the same number as a latitude, a longitude or
// under another kind's letter; the same fields under another letter).
TEST(NormalizeLatLonTest, RepeatedValuesKeepTheirOwnForms) {
    // The first four members are the input; dms and decimalAfter are the result. Members not set
    // here stay as LatLonClass makes them.
    struct Case {
        double decimal;
        const char* letter;
        double degrees;
        const char* kind;
        const char* dms;
        double decimalAfter;
    };
    // Neighbouring rows differ in one input, so a result carried over from the row before would
    // show. A decimal value of 0 counts as not given: the rows with 12 degrees take their value
    // from the fields and the letter, -12 for S and 12 for N. Minus zero counts as zero too, so
    // that row keeps its blank letter.
    const Case cases[] = {
        {47.5, " ", 0, "LAT", "N47d 30m 00.0000s", 47.5},
        {47.5, " ", 0, "LON", "E47d 30m 00.0000s", 47.5},
        {47.5, "S", 0, "XYZ", "S47d 30m 00.0000s", -47.5},
        {47.5, " ", 0, "LAT", "N47d 30m 00.0000s", 47.5},
        {-47.5, " ", 0, "LAT", "S47d 30m 00.0000s", -47.5},
        {0, "S", 12, "LAT", "S12d 00m 00.0000s", -12},
        {0, "N", 12, "LAT", "N12d 00m 00.0000s", 12},
        {0, "S", 12, "LAT", "S12d 00m 00.0000s", -12},
        {-0.0, " ", 0, "LAT", " 00d 00m 00.0000s", 0},
        {47.5, " ", 0, "lon", "E47d 30m 00.0000s", 47.5},
    };
    // In the second round each input comes back after all the others have been through, which
    // would expose a remembered result filed under too few of its inputs.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            LatLonClass value;
            value.DecimalDegrees = c.decimal;
            value.Char = hemisphereLetter(QString::fromLatin1(c.letter));
            value.Degrees = c.degrees;
            NormalizeLatLon(value, QString::fromLatin1(c.kind));
            EXPECT_EQ(latLonDMSText(value), QString::fromLatin1(c.dms))
                << c.decimal << ' ' << c.kind;
            EXPECT_EQ(value.DecimalDegrees, c.decimalAfter) << c.decimal << ' ' << c.kind;
        }
    }
}

TEST(NormalizeLatLonTest, TextsUseAPointInAnyLocale) {
    // A default-made QLocale is a copy of the current default, kept here because setDefault acts
    // on the whole process and later tests would otherwise run in French.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    LatLonClass value;
    value.DecimalDegrees = 47.25;
    NormalizeLatLon(value, QStringLiteral("LAT"));
    EXPECT_EQ(latLonDMSText(value), QStringLiteral("N47d 15m 00.0000s"));
    EXPECT_EQ(latLonDMText(value), QStringLiteral("N47 15.00"));
    QLocale::setDefault(saved);
}

// The text forms are built from the fields when asked: a copy gives the same
// texts, a change of the fields and a new normalisation show in them, and a
// cleared value normalised again has its texts on a blank letter.
TEST(LatLonTest, TextFormsFollowTheFields) {
    struct Step {
        double decimal; // set before the step unless NAN
        const char* dms;
        const char* dm;
    };
    // The NAN steps normalise the same value a second time. It must come out unchanged: -47.25
    // with the letter S already set must not have its sign turned again.
    const Step steps[] = {
        {47.5, "N47d 30m 00.0000s", "N47 30.00"},   {NAN, "N47d 30m 00.0000s", "N47 30.00"},
        {-47.25, "S47d 15m 00.0000s", "S47 15.00"}, {NAN, "S47d 15m 00.0000s", "S47 15.00"},
        {47.25, "N47d 15m 00.0000s", "N47 15.00"},
    };
    LatLonClass value;
    for (const Step& step : steps) {
        if (!std::isnan(step.decimal))
            value.DecimalDegrees = step.decimal;
        NormalizeLatLon(value, QStringLiteral("LAT"));
        // Taken after normalising, so the copy must carry everything the texts are built from.
        const LatLonClass copy = value;
        EXPECT_EQ(latLonDMSText(value), QString::fromLatin1(step.dms)) << step.dms;
        EXPECT_EQ(latLonDMText(value), QString::fromLatin1(step.dm)) << step.dms;
        EXPECT_EQ(latLonDMSText(copy), latLonDMSText(value));
    }
    // Clearing alone gives empty texts; normalising the cleared value gives zeros. The two states
    // differ although the numbers are the same.
    ClearLatLon(value);
    NormalizeLatLon(value, QStringLiteral("LAT"));
    EXPECT_EQ(latLonDMSText(value), QStringLiteral(" 00d 00m 00.0000s"));
}

TEST(LatLonTest, ClearAndCopy) {
    LatLonClass value;
    ResolveLatLon(QStringLiteral("S33 52.5"), value, QStringLiteral("LAT"));
    LatLonClass copy;
    // The source comes first and the target second.
    CopyLatLon(value, copy);
    EXPECT_EQ(latLonDMSText(copy), latLonDMSText(value));
    EXPECT_EQ(copy.DecimalDegrees, value.DecimalDegrees);
    EXPECT_EQ(latLonFileFormatText(copy), latLonFileFormatText(value));

    // The copy was compared before this point, since clearing wipes the value it is compared with.
    ClearLatLon(value);
    EXPECT_EQ(value.Char, u' ');
    EXPECT_EQ(value.DecimalDegrees, 0);
    EXPECT_EQ(value.decimalSeconds(), 0);
    EXPECT_EQ(value.decimalMinutesSeconds(), 0);
    EXPECT_TRUE(latLonDMSText(value).isEmpty());
    EXPECT_TRUE(latLonFileFormatText(value).isEmpty());
}

} // namespace vmk

/*
 * Checks the runway's section in the project file and the behaviour of the runway object around
 * it. The first group writes a record to text lines with WriteKRVFile, feeds lines to ReadKRVFile
 * and compares the fields, including the older keys and line forms that are still read. The second
 * group covers construction, repair of old values, moving and rotating, the two ILS records
 * derived from the runway, the hit test, the tree and the copy to and from gRunwayStruct. The
 * tests share gAirportStruct and the fixture's model, so a test that depends on the airport's
 * ident, its variation or the object counts sets them first.
 */
#include "airport/record_test_support.h"
#include "airport/runway.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "map/window_class.h"
#include "support/test_prompts.h"

#include <QTreeWidget>

namespace vmk::test {

namespace {

class RunwayProjectRecord : public AirportRecordTest {};

AirportDistanceClass distance(double number, const char* unit) {
    return {number, QString::fromLatin1(unit)};
}

// A runway record with every field of its section set away from the defaults.
RunwayStruct fullRecord() {
    // The values differ from the defaults so that a key that is not written, or not read, shows up
    // as a default in the comparison.
    RunwayStruct s;
    s.ICAOIdent = QStringLiteral("LSZH");
    s.PrimaryNumber = QStringLiteral("14");
    s.PrimaryDesignator = QStringLiteral("L");
    s.SecondaryNumber = QStringLiteral("32");
    s.SecondaryDesignator = QStringLiteral("R");
    s.active = 0;
    s.displaylayer = 4;
    s.DisplayColor = 8421504;
    s.FillColor = 4210752;
    s.posX = -125.375;
    s.posY = 2048.0625;
    // Length and width are whole numbers here because a round trip drops their fraction; 3300.5
    // would come back as 3300 and fail the comparison.
    s.Length = distance(3300, "M");
    s.Width = distance(197, "FT");
    s.Elevation = {1.5F, QStringLiteral("M"), QStringLiteral("MSL")};
    s.Heading = 137.75;
    s.PrimaryPattern = QStringLiteral("RIGHT");
    s.PrimaryTakeoff = 0;
    s.PrimaryLanding = 1;
    // Closed and Stol are set the opposite way round at the two ends, so that a mix-up of the ends
    // or of the two flags is noticed.
    s.Closed[0] = 1;
    s.Stol[0] = 0;
    s.SecondaryPattern = QStringLiteral("LEFT");
    s.SecondaryTakeoff = 1;
    s.SecondaryLanding = 0;
    s.Closed[1] = 0;
    s.Stol[1] = 1;
    s.MarkEdges = 0;
    s.MarkThreshold = 1;
    s.MarkTouchdown = 0;
    s.EdgePavement = 1;
    s.MarkFixedDistance = 0;
    s.MarkDashes = 1;
    s.MarkIdent = 0;
    s.MarkPrecision = 1;
    s.CenterRed = 1;
    s.LightsCenter = QStringLiteral("LOW");
    s.LightsEdge = QStringLiteral("HIGH");
    s.Surface = QStringLiteral("CONCRETE");
    const char* surfaces[2][3] = {{"GRASS", "DIRT", "SAND"}, {"ASPHALT", "GRAVEL", "TARMAC"}};
    for (int e = 0; e < 2; ++e) {
        // Adding the end's index gives each end its own number, 150.5 and 151.5 here, so that
        // swapped ends cannot pass unnoticed.
        s.ThresholdLength[e] = distance(150.5 + e, "M");
        s.ThresholdSurface[e] = QString::fromLatin1(surfaces[e][0]);
        s.OverrunLength[e] = distance(60 + e, "FT");
        s.OverrunSurface[e] = QString::fromLatin1(surfaces[e][1]);
        s.BlastPadLength[e] = distance(30.25 + e, "M");
        s.BlastPadSurface[e] = QString::fromLatin1(surfaces[e][2]);
        // The two light flags run against each other: end 0 has touchdown lights and no end
        // lights, end 1 the reverse. Exchanging the words on the line or the ends would change the
        // result.
        s.TouchdownLights[e] = static_cast<int16_t>(1 - e);
        s.EndLights[e] = static_cast<int16_t>(e);
        s.Reil[e] = 1;
        s.ApproachSystem[e] = e == 0 ? QStringLiteral("ALSF2") : QStringLiteral("MALSR");
        s.Strobes[e] = static_cast<int16_t>(3 + e);
        s.VasiPresent[e] = 1;
        s.VasiType[e] = e == 0 ? QStringLiteral("PAPI4") : QStringLiteral("VASI22");
        s.VasiSide[e] = e == 0 ? QStringLiteral("RIGHT") : QStringLiteral("LEFT");
        s.VasiPitch[e] = 3.25;
        s.VasiBiasX[e] = distance(36 + e, "M");
        // Units are kept as the words they are, so a long or French unit name has to return
        // unchanged and not as M or FT.
        s.VasiDistance[e] = distance(285, "Meters");
        s.VasiSpacing[e] = distance(20.5, "Pieds");
    }
    s.RunwayStarts = 1;
    s.PatternAltitude = {1500, QStringLiteral("M"), QStringLiteral("AGL")};
    s.SingleEnd = 1;
    ILSStruct& ils = s.PrimaryILS.record();
    ils.active = 1; // as the runway editor's check box stores it
    ils.Frequency = 110.35;
    ils.GlideAngle = 3.2;
    ils.Ident = QStringLiteral("IZH");
    ils.Name = QStringLiteral("Zurich Runway 14");
    ils.NoDME = -1;
    ils.NoGlide = 0;
    ils.NoLoc = 0;
    ils.DMEAtLoc = -1;
    ils.Range = distance(18, "NM");
    ils.Width = 4.5;
    ils.GSOffsetX = 12.5;
    ils.GSOffsetY = -3;
    ils.LocOffsetX = 0.25;
    ils.LocOffsetY = 7;
    // Three different numbers in two units show whether each marker keeps its index and its own
    // unit.
    ils.Beacons = {distance(0.3, "KM"), distance(1.1, "NM"), distance(7.2, "KM")};
    ils.BackCourse = 1;
    s.TVasiPrimaryCode = 2;
    s.TVasiPrimaryValue = 250.5;
    s.TVasiSecondaryCode = 3;
    s.TVasiSecondaryValue = -12;
    // The comma and the blanks make sure the comment is read as the whole rest of the line and not
    // as its first word.
    s.Comment = QStringLiteral("Main runway, lit");
    return s;
}

void expectSameDistance(const AirportDistanceClass& a, const AirportDistanceClass& e) {
    EXPECT_DOUBLE_EQ(a.Number, e.Number);
    EXPECT_EQ(a.unit, e.unit);
}

void expectSameAltitude(const AltitudeClass& a, const AltitudeClass& e) {
    EXPECT_FLOAT_EQ(a.Number, e.Number);
    EXPECT_EQ(a.unit, e.unit);
    EXPECT_EQ(a.ref, e.ref);
}

// The ILS fields the runway's lines carry for an active ILS.
void expectSameRunwayILS(const ILSStruct& a, const ILSStruct& e) {
    // Flags are compared as true or false, not by value: the check box stores 1, while reading a
    // line with a frequency stores -1. The same goes for the four No and DME flags below.
    EXPECT_EQ(a.active != 0, e.active != 0);
    EXPECT_DOUBLE_EQ(a.Frequency, e.Frequency);
    EXPECT_DOUBLE_EQ(a.GlideAngle, e.GlideAngle);
    EXPECT_EQ(a.Ident, e.Ident);
    EXPECT_EQ(a.Name, e.Name);
    EXPECT_EQ(a.NoDME != 0, e.NoDME != 0);
    EXPECT_EQ(a.NoGlide != 0, e.NoGlide != 0);
    EXPECT_EQ(a.NoLoc != 0, e.NoLoc != 0);
    EXPECT_EQ(a.DMEAtLoc != 0, e.DMEAtLoc != 0);
    expectSameDistance(a.Range, e.Range);
    EXPECT_DOUBLE_EQ(a.Width, e.Width);
    EXPECT_DOUBLE_EQ(a.GSOffsetX, e.GSOffsetX);
    EXPECT_DOUBLE_EQ(a.GSOffsetY, e.GSOffsetY);
    EXPECT_DOUBLE_EQ(a.LocOffsetX, e.LocOffsetX);
    EXPECT_DOUBLE_EQ(a.LocOffsetY, e.LocOffsetY);
    for (int i = 0; i < 3; ++i)
        expectSameDistance(a.Beacons[i], e.Beacons[i]);
    EXPECT_EQ(a.BackCourse, e.BackCourse);
}

void expectSameSection(const RunwayStruct& a, const RunwayStruct& e) {
    EXPECT_EQ(a.ICAOIdent, e.ICAOIdent);
    EXPECT_EQ(a.PrimaryNumber, e.PrimaryNumber);
    EXPECT_EQ(a.PrimaryDesignator, e.PrimaryDesignator);
    EXPECT_EQ(a.SecondaryNumber, e.SecondaryNumber);
    EXPECT_EQ(a.SecondaryDesignator, e.SecondaryDesignator);
    EXPECT_EQ(a.active, e.active);
    EXPECT_EQ(a.displaylayer, e.displaylayer);
    EXPECT_EQ(a.DisplayColor, e.DisplayColor);
    EXPECT_EQ(a.FillColor, e.FillColor);
    EXPECT_DOUBLE_EQ(a.posX, e.posX);
    EXPECT_DOUBLE_EQ(a.posY, e.posY);
    expectSameDistance(a.Length, e.Length);
    expectSameDistance(a.Width, e.Width);
    expectSameAltitude(a.Elevation, e.Elevation);
    EXPECT_DOUBLE_EQ(a.Heading, e.Heading);
    EXPECT_EQ(a.PrimaryPattern, e.PrimaryPattern);
    EXPECT_EQ(a.PrimaryTakeoff, e.PrimaryTakeoff);
    EXPECT_EQ(a.PrimaryLanding, e.PrimaryLanding);
    EXPECT_EQ(a.SecondaryPattern, e.SecondaryPattern);
    EXPECT_EQ(a.SecondaryTakeoff, e.SecondaryTakeoff);
    EXPECT_EQ(a.SecondaryLanding, e.SecondaryLanding);
    // Pointers to members let one loop compare the nine fields of the -RWYMARKERS line. A marker
    // added to that line has to be added here too, or the round trip will not check it.
    const int16_t RunwayStruct::*markers[] = {
        &RunwayStruct::MarkEdges,    &RunwayStruct::MarkThreshold,     &RunwayStruct::MarkTouchdown,
        &RunwayStruct::EdgePavement, &RunwayStruct::MarkFixedDistance, &RunwayStruct::MarkDashes,
        &RunwayStruct::MarkIdent,    &RunwayStruct::MarkPrecision,     &RunwayStruct::CenterRed};
    for (auto marker : markers)
        EXPECT_EQ(a.*marker, e.*marker);
    EXPECT_EQ(a.LightsCenter, e.LightsCenter);
    EXPECT_EQ(a.LightsEdge, e.LightsEdge);
    EXPECT_EQ(a.Surface, e.Surface);
    for (int end = 0; end < 2; ++end) {
        // Adds the index of the end to a failure message, since the same line below runs for both
        // ends.
        SCOPED_TRACE(end);
        EXPECT_EQ(a.Closed[end], e.Closed[end]);
        EXPECT_EQ(a.Stol[end], e.Stol[end]);
        expectSameDistance(a.ThresholdLength[end], e.ThresholdLength[end]);
        EXPECT_EQ(a.ThresholdSurface[end], e.ThresholdSurface[end]);
        expectSameDistance(a.OverrunLength[end], e.OverrunLength[end]);
        EXPECT_EQ(a.OverrunSurface[end], e.OverrunSurface[end]);
        expectSameDistance(a.BlastPadLength[end], e.BlastPadLength[end]);
        EXPECT_EQ(a.BlastPadSurface[end], e.BlastPadSurface[end]);
        EXPECT_EQ(a.TouchdownLights[end], e.TouchdownLights[end]);
        EXPECT_EQ(a.EndLights[end], e.EndLights[end]);
        EXPECT_EQ(a.Reil[end], e.Reil[end]);
        EXPECT_EQ(a.ApproachSystem[end], e.ApproachSystem[end]);
        EXPECT_EQ(a.Strobes[end], e.Strobes[end]);
        EXPECT_EQ(a.VasiPresent[end], e.VasiPresent[end]);
        EXPECT_EQ(a.VasiType[end], e.VasiType[end]);
        EXPECT_EQ(a.VasiSide[end], e.VasiSide[end]);
        EXPECT_DOUBLE_EQ(a.VasiPitch[end], e.VasiPitch[end]);
        expectSameDistance(a.VasiBiasX[end], e.VasiBiasX[end]);
        expectSameDistance(a.VasiDistance[end], e.VasiDistance[end]);
        expectSameDistance(a.VasiSpacing[end], e.VasiSpacing[end]);
    }
    EXPECT_EQ(a.RunwayStarts, e.RunwayStarts);
    expectSameAltitude(a.PatternAltitude, e.PatternAltitude);
    EXPECT_EQ(a.SingleEnd, e.SingleEnd);
    EXPECT_EQ(a.TVasiPrimaryCode, e.TVasiPrimaryCode);
    EXPECT_DOUBLE_EQ(a.TVasiPrimaryValue, e.TVasiPrimaryValue);
    EXPECT_EQ(a.TVasiSecondaryCode, e.TVasiSecondaryCode);
    EXPECT_DOUBLE_EQ(a.TVasiSecondaryValue, e.TVasiSecondaryValue);
    EXPECT_EQ(a.Comment, e.Comment);
    expectSameRunwayILS(a.PrimaryILS.record(), e.PrimaryILS.record());
    // Only the state of the secondary ILS is compared. fullRecord() leaves that ILS off, and an
    // ILS that is off writes a bare line without its values. To compare more, switch it on in
    // fullRecord() first.
    EXPECT_EQ(a.SecondaryILS.record().active != 0, e.SecondaryILS.record().active != 0);
}

// Returns the lines of one runway section. The index appears in the first line, so the default
// gives "RUNWAY 2". The record is copied into a runway of its own, and the caller's record stays
// as it was.
QStringList written(const RunwayStruct& record, int32_t index = 2) {
    RunwayClass runway;
    runway.record() = record;
    runway.setIndex(index);
    SceneryModelClass scenery;
    QStringList lines;
    runway.WriteKRVFile(lines, scenery, 0);
    return lines;
}

// Reads into a newly made runway, so a key that is absent from the lines leaves the default in the
// returned record. Tests that need to see what a line leaves alone keep their own RunwayClass
// instead.
RunwayStruct readBack(const QStringList& lines, SceneryModelClass& scenery) {
    RunwayClass runway;
    ReadLines(runway, scenery, lines);
    return runway.record();
}

} // namespace

TEST_F(RunwayProjectRecord, RoundTripKeepsEveryFieldOfTheSection) {
    // The original is kept for the comparison because the writer gets only a copy; the expected
    // values are therefore the ones set in fullRecord().
    const RunwayStruct original = fullRecord();
    expectSameSection(readBack(written(original), *model), original);
}

TEST_F(RunwayProjectRecord, WritesTheSectionLineByLine) {
    RunwayStruct s;
    s.ICAOIdent = QStringLiteral("XXXX");
    s.SecondaryNumber = QStringLiteral("27");
    s.SecondaryDesignator = QStringLiteral("NONE");
    s.Elevation.unit = QStringLiteral("FT");
    // Only the secondary ILS is switched on, so the expected text shows both forms: a bare
    // -ILSDEBUT line for the one that is off, and the -ILSFIN line with its range, width, offset,
    // marker and back course lines for the other.
    ILSStruct& ils = s.SecondaryILS.record();
    ils.active = -1;
    ils.Frequency = 109.9;
    ils.Ident = QStringLiteral("IXX");
    ils.Name = QStringLiteral("Runway 27");
    // The list fixes the order of the keys as well as blanks that are easy to lose. An empty last
    // word still leaves its separator, as after "0 M" on the surface lines, after "800 FT" and
    // after an ILS name without flags. A line with a single blank ends the section.
    EXPECT_EQ(written(s), QStringList({
                              "RUNWAY 2",
                              "-ICAO = XXXX",
                              "-ID = 09 NONE",
                              "-ACTIVE = True",
                              "-DISPLAY = 3 0 0",
                              "-POSX = 0",
                              "-POSY = 0",
                              "-LENGTH = 1000 M",
                              "-WIDTH = 50 M",
                              "-ELEVATION = 0 FT AGL",
                              "-HEADING = 90",
                              "-PRIMARYOPS = LEFT 1 1 0 0",
                              "-SECONDARYOPS = LEFT 1 1 0 0",
                              "-RWYMARKERS = 1 1 1 0 1 1 1 0 0",
                              "-RWYLIGHTS = MEDIUM MEDIUM",
                              "-SURFACE = ASPHALT",
                              "-THRESHOLDPRIMARY = 0 M ",
                              "-OVERRUNPRIMARY = 0 M ",
                              "-BLASTPADPRIMARY = 0 M ",
                              "-THRESHOLDSECONDARY = 0 M ",
                              "-OVERRUNSECONDARY = 0 M ",
                              "-BLASTPADSECONDARY = 0 M ",
                              "-LIGHTSPRIMARY = 0 1 0 NONE 0",
                              "-LIGHTSSECONDARY = 0 1 0 NONE 0",
                              "-VASIPRIMARY = 0 NONE NONE 0",
                              "-VASIPRIMARYLOCATION = 0 M 0 M 0 M",
                              "-VASISECONDARY = 0 NONE NONE 0",
                              "-VASISECONDARYLOCATION = 0 M 0 M 0 M",
                              "-RUNWAYSTARTS = 0",
                              "-PATTERNALTITUDE = 800 FT ",
                              "-SINGLEEND = 0",
                              "-ILSDEBUT = ",
                              "-ILSFIN = 109.9 MHZ 3 D IXX Runway 27 ",
                              "-ILSFINRANGE = 20 KM",
                              "-ILSFINWIDTH = 5",
                              "-ILSFINGSOFFSET = 0 0",
                              "-ILSFINLOCOFFSET = 0 0",
                              "-BEACONSFAR = 0 0 M",
                              "-BEACONSFAR = 1 0 M",
                              "-BEACONSFAR = 2 0 M",
                              "-ILSFINBACKCOURSE = 0",
                              "-TVASIDEBUT = 0 0",
                              "-TVASIFIN = 0 0",
                              "-COMMENT = ",
                              " ",
                          }));
}

TEST_F(RunwayProjectRecord, VasiNeverChosenComesBackEmpty) {
    RunwayStruct s;
    // Type and side are written as the word NONE, which keeps the pitch in its place as the fourth
    // word. Reading turns NONE back into an empty text, and the 3 still arrives in VasiPitch.
    s.VasiPitch[0] = 3;
    const RunwayStruct back = readBack(written(s), *model);
    EXPECT_EQ(back.VasiType[0], "");
    EXPECT_EQ(back.VasiSide[0], "");
    EXPECT_DOUBLE_EQ(back.VasiPitch[0], 3);
}

TEST_F(RunwayProjectRecord, EditorOnlyFieldsComeBack) {
    RunwayStruct s;
    // The reference is left empty on purpose: the line then ends after the unit, and number and
    // unit still have to be read.
    s.PatternAltitude = {1000, QStringLiteral("M"), QString()};
    s.SingleEnd = 1;
    const RunwayStruct back = readBack(written(s), *model);
    EXPECT_FLOAT_EQ(back.PatternAltitude.Number, 1000);
    EXPECT_EQ(back.PatternAltitude.unit, "M");
    EXPECT_EQ(back.SingleEnd, 1);

    // A file without the keys leaves the defaults.
    const RunwayStruct older = readBack({"-HEADING = 45"}, *model);
    EXPECT_FLOAT_EQ(older.PatternAltitude.Number, 800);
    EXPECT_EQ(older.PatternAltitude.unit, "FT");
    EXPECT_EQ(older.SingleEnd, 0);
}

TEST_F(RunwayProjectRecord, LengthAndWidthLoseTheirFraction) {
    RunwayStruct s;
    // The fraction is cut off and not rounded: 1234.7 gives 1234 where rounding would give 1235,
    // and 45.5 gives 45. The unit is not affected.
    s.Length = distance(1234.7, "M");
    s.Width = distance(45.5, "FT");
    const RunwayStruct back = readBack(written(s), *model);
    EXPECT_DOUBLE_EQ(back.Length.Number, 1234);
    EXPECT_DOUBLE_EQ(back.Width.Number, 45);
    EXPECT_EQ(back.Width.unit, "FT");
}

TEST_F(RunwayProjectRecord, IlsFlagsAndNameOnTheEndLine) {
    struct Case {
        int16_t noDME, noGlide, noLoc, dmeAtLoc;
        const char* line;
    };
    // The name is followed by one blank, and NODME, NOGLIDE and NOLOC each bring a blank behind
    // them, while DMELOC does not. Hence the line with four flags ends without a blank and the
    // others end with one.
    const Case cases[] = {
        {0, 0, 0, 0, "-ILSDEBUT = 110.3 MHZ 3 D IAB Alpha Bravo "},
        {-1, -1, -1, -1, "-ILSDEBUT = 110.3 MHZ 3 D IAB Alpha Bravo NODME NOGLIDE NOLOC DMELOC"},
        {0, -1, 0, 0, "-ILSDEBUT = 110.3 MHZ 3 D IAB Alpha Bravo NOGLIDE "},
        {-1, 0, 0, 0, "-ILSDEBUT = 110.3 MHZ 3 D IAB Alpha Bravo NODME "},
    };
    for (const Case& c : cases) {
        RunwayStruct s;
        ILSStruct& ils = s.PrimaryILS.record();
        ils.active = -1;
        ils.Frequency = 110.3;
        ils.Ident = QStringLiteral("IAB");
        ils.Name = QStringLiteral("Alpha Bravo");
        ils.NoDME = c.noDME;
        ils.NoGlide = c.noGlide;
        ils.NoLoc = c.noLoc;
        ils.DMEAtLoc = c.dmeAtLoc;
        const QStringList lines = written(s);
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line))) << c.line;
        // The name itself contains a blank, so the reader has to take the words after the ident as
        // the name and stop short of the flag words. Otherwise the name would come back as "Alpha
        // Bravo NODME".
        const ILSStruct back = readBack(lines, *model).PrimaryILS.record();
        EXPECT_EQ(back.Name, "Alpha Bravo");
        EXPECT_EQ(back.NoDME, c.noDME);
        EXPECT_EQ(back.NoGlide, c.noGlide);
        EXPECT_EQ(back.NoLoc, c.noLoc);
        EXPECT_EQ(back.DMEAtLoc, c.dmeAtLoc);
    }
}

TEST_F(RunwayProjectRecord, IlsNameWordThatIsAFlagWordBecomesTheFlag) {
    // Flag words are recognised in either case and at any place among the words of the name. Of
    // "Nodme Field dmeloc" two words become flags and "Field" is what remains, so a name cannot
    // contain such a word and survive a reload.
    const ILSStruct back = readBack({"-ILSFIN = 111.1 MHZ 2.8 D IFN Nodme Field dmeloc"}, *model)
                               .SecondaryILS.record();
    // A frequency other than 0 on the line is what switches the ILS on; there is no separate word
    // for it.
    EXPECT_EQ(back.active, -1);
    EXPECT_DOUBLE_EQ(back.GlideAngle, 2.8);
    EXPECT_EQ(back.Ident, "IFN");
    EXPECT_EQ(back.Name, "Field");
    EXPECT_EQ(back.NoDME, -1);
    EXPECT_EQ(back.DMEAtLoc, -1);
    // The lines hold no -ILSFINWIDTH, so the width is still the default of 5.
    EXPECT_DOUBLE_EQ(back.Width, 5);
}

TEST_F(RunwayProjectRecord, InactiveIlsEndKeepsTheNewIlsValues) {
    RunwayStruct s;
    s.PrimaryILS.record().active = 0;
    s.PrimaryILS.record().Frequency = 111.5;
    s.PrimaryILS.record().Ident = QStringLiteral("IOFF");
    // With the ILS off, neither the frequency of 111.5 nor the ident IOFF gets into the lines.
    // After reading, the record therefore has the values of a new ILS, and the ones entered before
    // are gone.
    const QStringList lines = written(s);
    EXPECT_TRUE(lines.contains("-ILSDEBUT = "));
    const ILSStruct back = readBack(lines, *model).PrimaryILS.record();
    EXPECT_EQ(back.active, 0);
    EXPECT_EQ(back.Ident, "ILS");
    EXPECT_EQ(back.Name, "Unused");
    EXPECT_DOUBLE_EQ(back.Frequency, 0);
    EXPECT_DOUBLE_EQ(back.Range.Number, 20);
    EXPECT_EQ(back.Range.unit, "KM");

    // A frequency of 0 switches an ILS off and changes nothing else.
    RunwayClass runway;
    // Both lines go into the same runway, so the second acts on what the first has set. Its 0
    // clears the active flag, and its angle and ident are passed over: the ident is still IAA and
    // not IBB.
    ReadLines(runway, *model, {"-ILSDEBUT = 110.1 MHZ 3 D IAA Name", "-ILSDEBUT = 0 MHZ 4 D IBB"});
    EXPECT_EQ(runway.record().PrimaryILS.record().active, 0);
    EXPECT_EQ(runway.record().PrimaryILS.record().Ident, "IAA");
}

TEST_F(RunwayProjectRecord, IdGivesTheOtherEnd) {
    // Each row gives number and designator as read, then those expected for the other end. Up to
    // 18 the other number is 18 higher, above that 18 lower: 18 gives 36, and 27 gives 9 without a
    // leading zero. L and R change places; C, W, NONE and an empty designator stay.
    const char* cases[][4] = {
        {"09", "L", "27", "R"}, {"27", "NONE", "9", "NONE"}, {"18", "C", "36", "C"},
        {"36", "W", "18", "W"}, {"27", "R", "9", "L"},       {"01", "", "19", ""},
    };
    for (const auto& c : cases) {
        const RunwayStruct back = readBack({QStringLiteral("-ID = %1 %2").arg(c[0], c[1])}, *model);
        EXPECT_EQ(back.PrimaryNumber, c[0]);
        EXPECT_EQ(back.PrimaryDesignator, c[1]);
        EXPECT_EQ(back.SecondaryNumber, c[2]) << c[0];
        EXPECT_EQ(back.SecondaryDesignator, c[3]) << c[0];
    }
}

TEST_F(RunwayProjectRecord, CombinedOlderThresholdLine) {
    RunwayClass runway;
    RunwayStruct& s = runway.record();
    // Set beforehand to show that a line with one length and surface does not touch the overrun.
    // If the short form were read like the long one, this 99 would be lost.
    s.OverrunLength[0] = distance(99, "M");
    runway.ReadKRVFile(*model, KeyLine("-THRESHOLDPRIMARY = 100 M GRASS"));
    EXPECT_DOUBLE_EQ(s.ThresholdLength[0].Number, 100);
    EXPECT_EQ(s.ThresholdSurface[0], "GRASS");
    EXPECT_DOUBLE_EQ(s.OverrunLength[0].Number, 99); // a current line leaves them alone

    // The long form carries threshold, overrun and blast pad in that order, each as number, unit
    // and surface. A comma is accepted as the decimal sign, so 30,5 is read as 30.5.
    runway.ReadKRVFile(*model, KeyLine("-THRESHOLDSECONDARY = 10 FT DIRT 20 M SAND 30,5 FT SNOW"));
    EXPECT_DOUBLE_EQ(s.ThresholdLength[1].Number, 10);
    EXPECT_EQ(s.ThresholdLength[1].unit, "FT");
    EXPECT_DOUBLE_EQ(s.OverrunLength[1].Number, 20);
    EXPECT_EQ(s.OverrunSurface[1], "SAND");
    EXPECT_DOUBLE_EQ(s.BlastPadLength[1].Number, 30.5);
    EXPECT_EQ(s.BlastPadLength[1].unit, "FT");
    EXPECT_EQ(s.BlastPadSurface[1], "SNOW");
}

TEST_F(RunwayProjectRecord, OlderMarkerKeys) {
    RunwayClass runway;
    // -BEACONS counts through both ends, with 0 to 2 for the primary and 3 to 5 for the secondary:
    // index 4 is 3 + 1 and so the secondary's marker 1. -BEACONSNEAR and -BEACONSFAR name the end
    // themselves and count from 0 to 2, which puts index 3 out of range.
    ReadLines(runway, *model,
              {"-BEACONS = 4 1.5 NM", "-BEACONS = 6 9 KM", "-BEACONS = -1 9 KM",
               "-BEACONS = 0 0.4 KM", "-IMFIN = 0.3 KM", "-OMDEBUT = 7 KM", "-BEACONSNEAR = 3 5 KM",
               "-BEACONSFAR = 2 8 NM"});
    const ILSStruct& primary = runway.record().PrimaryILS.record();
    const ILSStruct& secondary = runway.record().SecondaryILS.record();
    EXPECT_DOUBLE_EQ(secondary.Beacons[1].Number, 1.5);
    EXPECT_EQ(secondary.Beacons[1].unit, "NM");
    EXPECT_DOUBLE_EQ(primary.Beacons[0].Number, 0.4);
    // -IMFIN carries no index: the key itself stands for marker 0 of the secondary end, as
    // -OMDEBUT stands for marker 2 of the primary end.
    EXPECT_DOUBLE_EQ(secondary.Beacons[0].Number, 0.3);
    EXPECT_DOUBLE_EQ(primary.Beacons[2].Number, 7);
    EXPECT_DOUBLE_EQ(secondary.Beacons[2].Number, 8);
    EXPECT_DOUBLE_EQ(primary.Beacons[1].Number, 0); // indexes 6, -1 and 3 change nothing
}

TEST_F(RunwayProjectRecord, FrenchKeysReadLikeTheCurrentOnes) {
    // The older keys are compared with a record read from the current keys and not with fixed
    // numbers, so the check holds whatever the reader does with the fraction of 2000.9, as long as
    // it treats both keys alike.
    const RunwayStruct older = readBack(
        {"PISTE 1", "-CAP = 123.5", "-LONGUEUR = 2000.9 M", "-LARGEUR = 45 M", "-IMDEBUT = 0.5 KM",
         "-VASIDEBUTLOCATION = 1 M 2 M 3 M", "-VASIDEBUT = 9 9", "-PAPIFIN = 2 150"},
        *model);
    const RunwayStruct current =
        readBack({"RUNWAY 1", "-HEADING = 123.5", "-LENGTH = 2000.9 M", "-WIDTH = 45 M",
                  "-BEACONSNEAR = 0 0.5 KM", "-VASIPRIMARYLOCATION = 1 M 2 M 3 M"},
                 *model);
    EXPECT_DOUBLE_EQ(older.Heading, current.Heading);
    expectSameDistance(older.Length, current.Length);
    expectSameDistance(older.Width, current.Width);
    expectSameDistance(older.PrimaryILS.record().Beacons[0],
                       current.PrimaryILS.record().Beacons[0]);
    expectSameDistance(older.VasiSpacing[0], current.VasiSpacing[0]);
    // -VASIDEBUT is not an older spelling of -VASIPRIMARY: its 9 does not switch the VASI on.
    // -PAPIFIN likewise goes to fields of its own.
    EXPECT_EQ(older.VasiPresent[0], 0);
    EXPECT_EQ(older.PapiSecondaryCode, 2);
    EXPECT_DOUBLE_EQ(older.PapiSecondaryValue, 150);
}

TEST_F(RunwayProjectRecord, AValueThatIsNoNumberLeavesItsFieldOnly) {
    RunwayClass runway;
    // Each word is judged by itself. In "x 255 y" the layer keeps its 3 and the colour is still
    // taken, and a bad word does not stop the words or lines after it.
    ReadLines(runway, *model,
              {"-RUNWAYSTARTS = yes", "-DISPLAY = x 255 y", "-LIGHTSPRIMARY = a 0 1 SALS 7",
               "-ICAO = LFSB", "-RWYMARKERS = 0 x 1"});
    const RunwayStruct& s = runway.record();
    EXPECT_EQ(s.RunwayStarts, 0);
    EXPECT_EQ(s.displaylayer, 3);
    EXPECT_EQ(s.DisplayColor, 255);
    EXPECT_EQ(s.TouchdownLights[0], 0);
    // The default is 1, so this 0 comes from the second word of the line, after the unreadable
    // first one.
    EXPECT_EQ(s.EndLights[0], 0);
    EXPECT_EQ(s.Reil[0], 1);
    EXPECT_EQ(s.ApproachSystem[0], "SALS");
    EXPECT_EQ(s.Strobes[0], 7);
    EXPECT_EQ(s.ICAOIdent, "LFSB");
    EXPECT_EQ(s.MarkEdges, 0);
    // The markers differ from the other lines: a word without a number does not keep the default
    // of 1 but gives 0.
    EXPECT_EQ(s.MarkThreshold, 0); // a leading number: none gives 0
    EXPECT_EQ(s.MarkTouchdown, 1);
}

class RunwayObject : public AirportRecordTest {};

TEST_F(RunwayObject, KeyCarriesTheAirportIdent) {
    RunwayClass runway;
    runway.record().ICAOIdent = QStringLiteral("ABCD");
    runway.setIndex(3);
    // The index is filled up to five digits, so 3 and 12 give keys of the same length. The ident
    // is part of the key, so changing it means that a runway already in the collection has to be
    // filed again.
    EXPECT_EQ(runway.keystring(), "RunwayABCD00003");
    runway.record().ICAOIdent = QStringLiteral("XXXX");
    runway.setIndex(12);
    EXPECT_EQ(runway.keystring(), "RunwayXXXX00012");
}

TEST_F(RunwayObject, ConstructionMakesTwoInactiveIls) {
    gAirportStruct.ICAOIdent = QStringLiteral("LSGS");
    gAirportStruct.MagVar = -2;
    model->altitude.unit = QStringLiteral("FT");
    WindowClass window;
    // The window's corner is at (100, 50) with 2 m per pixel. The cursor is 10 pixels right of it
    // and 10 above it, and as y grows upwards the runway is placed at (20, 20).
    window.Cursor_X = 110;
    window.Cursor_Y = 40;
    window.xloc = 100;
    window.yloc = 50;
    window.ZoomMPerPixel = 2;
    window.Colors.clrRunwayOutline = 11;
    window.Colors.clrRunwayFill = 22;
    RunwayClass runway;
    runway.ConstructObject(*model, window, QString());
    const RunwayStruct& s = runway.record();
    EXPECT_EQ(runway.Index(), 1);
    EXPECT_EQ(model->nRunways, 1);
    // One new runway raises the count of ILS by two, one for each end, even though both start
    // inactive. The secondary end takes the second index.
    EXPECT_EQ(model->nILS, 2);
    EXPECT_DOUBLE_EQ(s.posX, 20);
    EXPECT_DOUBLE_EQ(s.posY, 20);
    EXPECT_EQ(s.PrimaryILS.record().active, 0);
    EXPECT_EQ(s.SecondaryILS.record().active, 0);
    EXPECT_EQ(s.SecondaryILS.Index(), 2);
    EXPECT_FLOAT_EQ(s.Elevation.Number, 0);
    EXPECT_EQ(s.Elevation.ref, "AGL");
    EXPECT_EQ(s.Elevation.unit, "FT");
    EXPECT_DOUBLE_EQ(s.MagVar, -2);
    EXPECT_EQ(s.DisplayColor, 11);
    EXPECT_EQ(s.FillColor, 22);
    EXPECT_EQ(runway.keystring(), "RunwayLSGS00001");

    // A scenery without an altitude unit gives metres, so that the elevation's
    // words keep their places on the -ELEVATION line.
    model->altitude.unit.clear();
    RunwayClass second;
    second.ConstructObject(*model, window, QString());
    EXPECT_EQ(second.record().Elevation.unit, "M");
    EXPECT_EQ(second.record().PrimaryILS.record().GSElevation.unit, "M");
    EXPECT_EQ(second.Index(), 2);
    EXPECT_EQ(model->nILS, 4);
}

TEST_F(RunwayObject, InitializationRepairsOlderValues) {
    struct Case {
        const char* surface;
        const char* expected;
    };
    // Older records hold the surface as a number: here 1 and 12 become ASPHALT and 0 becomes
    // UNKNOWN, while a word is left as it is.
    const Case cases[] = {
        {"1", "ASPHALT"}, {"12", "ASPHALT"}, {"0", "UNKNOWN"}, {"GRASS", "GRASS"}};
    for (const Case& c : cases) {
        RunwayClass runway;
        runway.record().Surface = QString::fromLatin1(c.surface);
        // A designator of blanks counts as none, and a threshold surface of blanks becomes
        // ASPHALT. Both are words on a line split at blanks, where an empty one would shift those
        // after it.
        runway.record().PrimaryDesignator = QStringLiteral(" ");
        runway.record().ThresholdSurface[1] = QStringLiteral("  ");
        runway.InitializeObject(*model);
        EXPECT_EQ(runway.record().Surface, c.expected);
        EXPECT_EQ(runway.record().PrimaryDesignator, "NONE");
        EXPECT_EQ(runway.record().SecondaryDesignator, "NONE");
        EXPECT_EQ(runway.record().ThresholdSurface[1], "ASPHALT");
    }
}

TEST_F(RunwayObject, BlankIdentTakesTheCurrentAirportsAndIsFiledAgain) {
    gAirportStruct.ICAOIdent = QStringLiteral("LSZB");
    auto owned = std::make_unique<RunwayClass>();
    owned->setIndex(1);
    // The plain pointer has to be taken before the move, as owned is empty afterwards. It stays
    // valid while the runway is filed again, because the object itself is not replaced.
    RunwayClass* runway = owned.get();
    std::unique_ptr<SceneryObject> object = std::move(owned);
    // The ident is still blank at this point, so the runway is filed as "Runway00001".
    ASSERT_NE(model->objects.Add(object->keystring(), object), nullptr);
    EXPECT_NE(model->objects.Item("Runway00001"), nullptr);
    runway->InitializeObject(*model);
    EXPECT_EQ(runway->ICAOIdent(), "LSZB");
    // Once the ident has been filled in, the old key would no longer match keystring().
    // Initialization therefore moves the entry: the same object is found under the new key and the
    // old key is gone.
    EXPECT_EQ(model->objects.Item("RunwayLSZB00001"), runway);
    EXPECT_EQ(model->objects.Item("Runway00001"), nullptr);
    // Latitude and longitude follow the centre.
    EXPECT_DOUBLE_EQ(runway->latitude(), 47.5);
}

TEST_F(RunwayObject, RotationWrapsAndRederivesTheIls) {
    RunwayClass runway;
    runway.record().Heading = 350;
    // 350 + 20 = 370 wraps to 10. The ILS headings follow in the same call, without
    // InitializeObject: 10 for the primary end and 10 + 180 = 190 for the secondary.
    runway.RotateObject(20, *model);
    EXPECT_DOUBLE_EQ(runway.record().Heading, 10);
    EXPECT_DOUBLE_EQ(runway.record().PrimaryILS.record().Heading, 10);
    EXPECT_DOUBLE_EQ(runway.record().SecondaryILS.record().Heading, 190);
    runway.record().Heading = 0;
    // A full turn backwards has to end at 0 and not at -360, so negative sums are wrapped as well.
    runway.RotateObject(-360, *model);
    EXPECT_DOUBLE_EQ(runway.record().Heading, 0);
}

TEST_F(RunwayObject, VasiSideOfTheAxis) {
    struct Case {
        int end;
        const char* side;
        double x, y;
    };
    // Heading 90, 1000 m long: each VASI 500 - 100 - 285 = 115 m from the centre.
    const Case cases[] = {{0, "LEFT", -115, 30},
                          {0, "RIGHT", -115, -30},
                          {1, "LEFT", 115, -30},
                          {1, "RIGHT", 115, 30}};
    // Left and right are those of an aircraft landing at that end. Flying east at end 0, left is
    // north and y is +30; flying west at end 1, left is south and y is -30.
    for (const Case& c : cases) {
        RunwayClass runway;
        RunwayStruct& s = runway.record();
        s.VasiPresent[c.end] = 1;
        s.VasiSide[c.end] = QString::fromLatin1(c.side);
        s.ThresholdLength[c.end] = distance(100, "M");
        s.VasiDistance[c.end] = distance(285, "M");
        s.VasiBiasX[c.end] = distance(30, "M");
        runway.InitializeObject(*model);
        EXPECT_NEAR(s.VasiX[c.end], c.x, 1e-9) << c.end << c.side;
        EXPECT_NEAR(s.VasiY[c.end], c.y, 1e-9) << c.end << c.side;
        EXPECT_DOUBLE_EQ(s.VasiX[1 - c.end], 0); // an end without VASI keeps its values
    }
}

TEST_F(RunwayObject, MovingMovesBothIlsLatLonUpdateDoesNot) {
    RunwayClass runway;
    runway.InitializeObject(*model);
    EXPECT_DOUBLE_EQ(runway.record().PrimaryILS.record().GSX, -375);
    // The new centre is the sum of the two pairs and does not depend on the old one. This call
    // gives 0 + 100; the next gives 10 + 0 = 10 and not 110. The ILS points are derived again each
    // time, here 100 - 375 = -275.
    runway.MoveObject(0, 0, *model, 100, 50);
    EXPECT_DOUBLE_EQ(runway.record().posX, 100);
    EXPECT_DOUBLE_EQ(runway.record().PrimaryILS.record().GSX, -275);
    EXPECT_DOUBLE_EQ(runway.record().SecondaryILS.record().LocY, 50);
    runway.MoveObject(10, 20, *model, 0, 0);
    EXPECT_DOUBLE_EQ(runway.record().posX, 10);
    EXPECT_DOUBLE_EQ(runway.record().PrimaryILS.record().GSY, 20);

    // A new centre by latitude and longitude moves the runway but not its ILS offsets.
    const double gsX = runway.record().PrimaryILS.record().GSX;
    const double locX = runway.record().SecondaryILS.record().LocX;
    // Setting the longitude does not move the runway yet; posX changes when UpdateCoordsFromLatLon
    // turns latitude and longitude back into metres.
    runway.setLongitude(runway.longitude() + 0.001);
    runway.UpdateCoordsFromLatLon(*model);
    EXPECT_GT(runway.record().posX, 10);
    EXPECT_NEAR(runway.record().PrimaryILS.record().GSX, gsX, 1e-6);
    EXPECT_NEAR(runway.record().SecondaryILS.record().LocX, locX, 1e-6);
}

TEST_F(RunwayObject, StandAloneIlsJoinsTheEndItNames) {
    RunwayClass runway;
    RunwayStruct& s = runway.record();
    s.ICAOIdent = QStringLiteral("XXXX");
    s.PrimaryDesignator = QStringLiteral("L");
    s.SecondaryNumber = QStringLiteral("27");
    s.SecondaryDesignator = QStringLiteral("R");
    ILSClass ils;
    ils.record().ICAOIdent = QStringLiteral("XXXX");
    ils.record().RunwayName = QStringLiteral(" 27R ");
    ils.record().Frequency = 109.5;
    // The name is compared without the blanks around it, and number and designator must both fit.
    // On a match the stand-alone record is copied into that end, which the frequency shows.
    EXPECT_TRUE(runway.AttachILS(ils));
    EXPECT_DOUBLE_EQ(s.SecondaryILS.record().Frequency, 109.5);
    ils.record().RunwayName = QStringLiteral("09L");
    ils.record().Frequency = 110.7;
    EXPECT_TRUE(runway.AttachILS(ils));
    EXPECT_DOUBLE_EQ(s.PrimaryILS.record().Frequency, 110.7);
    // The name 09L would still fit the primary end. The other airport's ident alone is enough to
    // refuse the ILS.
    ils.record().ICAOIdent = QStringLiteral("YYYY");
    EXPECT_FALSE(runway.AttachILS(ils));
    // An end without designator is named by its number alone.
    s.PrimaryDesignator = QStringLiteral("NONE");
    ils.record().ICAOIdent = QStringLiteral("XXXX");
    ils.record().RunwayName = QStringLiteral("09");
    EXPECT_TRUE(runway.AttachILS(ils));
    ils.record().RunwayName = QStringLiteral("18");
    EXPECT_FALSE(runway.AttachILS(ils));
}

TEST_F(RunwayObject, HitTestBeforeAnyDrawingUsesTheCentre) {
    RunwayClass runway;
    runway.record().posX = 30;
    runway.record().posY = 40;
    // Without a drawn outline the distance is measured to the centre: 30 and 40 give 50.
    // InDragOutline() reports on the point of the latest call, so it must be asked after
    // DistanceFromPoint and before the next call.
    EXPECT_DOUBLE_EQ(runway.DistanceFromPoint(0, 0, 0, 0, 1), 50);
    EXPECT_FALSE(runway.InDragOutline());
    EXPECT_DOUBLE_EQ(runway.DistanceFromPoint(30, 41, 0, 0, 1), 1);
    EXPECT_TRUE(runway.InDragOutline()); // 1 < 50 / 1 / 2 - 1
}

TEST_F(RunwayObject, IdentTreeAndDelete) {
    RunwayClass runway;
    runway.setIndex(1);
    RunwayStruct& s = runway.record();
    s.ICAOIdent = QStringLiteral("XXXX");
    s.PrimaryDesignator = QStringLiteral("L");
    s.SecondaryNumber = QStringLiteral("27");
    s.SecondaryDesignator = QStringLiteral("R");
    // The heading is filled up to three places, which is why two blanks stand before 90.
    EXPECT_EQ(runway.Ident(), " Runway Heading  90 deg");

    QTreeWidget tree;
    // The tree given as parent owns the item, so it is not deleted here.
    auto* root = new QTreeWidgetItem(&tree, QStringList{"Runways"});
    runway.ObjectTree(tree, root);
    ASSERT_EQ(root->childCount(), 1);
    QTreeWidgetItem* airportNode = root->child(0);
    EXPECT_EQ(airportNode->text(0), "XXXX");
    ASSERT_EQ(airportNode->childCount(), 1);
    EXPECT_EQ(airportNode->child(0)->text(0), "Runway 1: 09L-27R");
    s.PrimaryDesignator = QStringLiteral("NONE");
    s.SecondaryDesignator = QStringLiteral("NONE");
    // The second call finds the node for XXXX and adds to it instead of making another, so the new
    // entry is child 1 of the same node. A designator of NONE is left out of the text.
    runway.ObjectTree(tree, root);
    EXPECT_EQ(airportNode->child(1)->text(0), "Runway 1: 09-27");

    model->nRunways = 1;
    model->nILS = 2;
    // The answer has to be waiting before the call, since DeleteObject asks for confirmation. With
    // Yes it returns true and lowers the count of runways; the count of ILS is not changed by it.
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(runway.DeleteObject(*model));
    EXPECT_EQ(model->nRunways, 0);
    EXPECT_EQ(model->nILS, 2);
}

TEST_F(RunwayObject, RecordCopiesCarryTheirOwnIls) {
    RunwayClass runway;
    runway.record().PrimaryILS.record().Frequency = 110.1;
    runway.TransferToStruct();
    // Changes the copy in the global record after the transfer. The runway must keep 110.1 until
    // TransferFromStruct brings the new value back; if the copies shared one ILS, an edit would
    // reach the runway before it was accepted.
    gRunwayStruct.PrimaryILS.record().Frequency = 111.9;
    EXPECT_DOUBLE_EQ(runway.record().PrimaryILS.record().Frequency, 110.1);
    runway.TransferFromStruct();
    EXPECT_DOUBLE_EQ(runway.record().PrimaryILS.record().Frequency, 111.9);
}

} // namespace vmk::test

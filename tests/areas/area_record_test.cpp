// The project records of the areas: written and read back unchanged, the
// reading rules of their values, and vertex lines that do not add up.
#include "airport/record_test_support.h"
#include "areas/area_test_support.h"
#include "areas/lwm_surface.h"
#include "core/lat_lon.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "core/project_writer.h"

#include <QTemporaryDir>

namespace vmk::test {

namespace {

// Builds one area of each of four kinds with distinctive values, writes its record lines, reads
// them into a new object and compares what that object writes in turn. The maker methods feed the
// table kRoundTrips, whose pointers to members let one parameterized test serve the four kinds.
// Further tests compare or read lines typed out in full, which pins the spelling of a record and
// the handling of decimals and vertex lines. Where warnings matter, an AreaMessages must exist
// before the reading starts. The last test takes three kinds through a saved and reloaded project
// file.
class AreaRecordTest : public AreaTest {
public:
    // areaThrough derives the latitudes and longitudes from the map places and, for exclusions,
    // the bounds from the corners, so just the remaining fields are set here.
    std::unique_ptr<SceneryObject> hiddenExclusion() {
        auto area = areaThrough<ExcludeClass>({{0, 100.25}, {200.5, 100.25}, {200.5, 0}, {0, 0}});
        ExcludeStruct& s = area->record();
        s.active = 0;
        s.displaylayer = 4;
        // The semicolon belongs to the comment text and has to come back with it.
        s.comment = QStringLiteral("old hangars; north");
        s.ExclBeacons = 0;
        // The value -1 must come back as -1 and not be folded into 1.
        s.ExclEffects = -1;
        return area;
    }
    std::unique_ptr<SceneryObject> flatten() {
        auto area = areaThrough<FlattenClass>({{0.125, 3}, {120.5, -7.25}, {60, 80.75}, {-10, 40}});
        FlattenStruct& s = area->record();
        s.altitude = {12.5f, QStringLiteral("M"), QStringLiteral("AGL")};
        s.comment = QStringLiteral("Pad");
        s.displayColor = 0x123456;
        return area;
    }
    // A surface is placed by one position with length, width and orientation instead of a list of
    // vertices, so areaThrough cannot build it.
    std::unique_ptr<SceneryObject> surface() {
        auto area = std::make_unique<SurfaceTypeClass>();
        area->ConstructObject(*model, window, QString());
        SurfaceTypeStruct& s = area->record();
        s.surfaceType = kSurfaceRunway;
        s.length = 120;
        s.width = 30;
        s.orientation = 275;
        s.posX = 12.25;
        s.posY = -3.5;
        s.altitude = {12.75f, QStringLiteral("FT"), QStringLiteral("AGL")};
        s.range = {3.5, QStringLiteral("NM")};
        s.comment = QStringLiteral("grass strip");
        return area;
    }
    std::unique_ptr<SceneryObject> landWaterMask() {
        auto area = std::make_unique<LWMSurfaceClass>();
        area->ConstructObject(*model, window, QString());
        LWMSurfaceStruct& s = area->record();
        s.Name = QStringLiteral("North Lake");
        s.Latitude = Degrees(47.45, "LAT");
        s.Longitude = Degrees(-122.31, "LON");
        s.Altitude = {12.75f, QStringLiteral("M"), QStringLiteral("MSL")};
        s.Range = {3.5, QStringLiteral("NM")};
        // The order is cell, area, point, sub and then X and Y: the first entry has sub 7, 20,
        // which is what its line "LWMPoint 7, 20" below repeats.
        s.Points = {{123, 121, 2, 0, 4090, 4100, 7, 20, 0.125, 1e-3},
                    {123, 121, 3, 0, 4340, 4100, 1, 20, 1234.567890123456, -98.5},
                    {124, 122, 31, 31, 11985, 11985, 255, 255, -0.5, 3}};
        // The counts are separate fields, so they are set by hand to the sizes of their lists.
        s.NumPoints = 3;
        s.LWMLines = {QStringLiteral("LWMPoint 7, 20"), QStringLiteral("LWMPoint 1, 20")};
        s.NumLWMLines = 2;
        // The tool lines its numbers up with blanks in their sign places.
        s.VTPLines = {QStringLiteral("VTPPoint 4090, 4100"),
                      QStringLiteral("VTPWidePoint  4600, 1 ,  5900, 0"),
                      QStringLiteral(" VTPWidePointWidth\t 3 ")};
        s.NumVTPLines = 3;
        s.LWMask = 1;
        s.VTPLinePoly = 0;
        s.VTPLineWidth = 3;
        s.VTPLayer = 2;
        // The quotation marks are part of the stored value, not delimiters.
        s.VTPType = QStringLiteral("\"1024\"");
        s.VTPLandClass = QStringLiteral("\"1025\"");
        s.LWMActive = 0;
        s.Comment = QStringLiteral("shore; east");
        return area;
    }
    // readBack returns a pointer to the concrete kind, so its instances differ in type. Converting
    // to the base pointer here gives them one signature that fits the table.
    template <class Kind> std::unique_ptr<SceneryObject> reread(const QStringList& lines) {
        return readBack<Kind>(lines);
    }
};

struct RoundTripCase {
    const char* name;
    // Pointers to members rather than finished objects, because making and reading an area needs
    // the model and window of the running test.
    std::unique_ptr<SceneryObject> (AreaRecordTest::*make)();
    std::unique_ptr<SceneryObject> (AreaRecordTest::*reread)(const QStringList&);
};

class AreaRoundTripTest : public AreaRecordTest,
                          public ::testing::WithParamInterface<RoundTripCase> {};

// The names become the suffixes of the test names, so they have to be unique and free of blanks
// and punctuation.
const RoundTripCase kRoundTrips[] = {
    {"HiddenExclusion", &AreaRecordTest::hiddenExclusion, &AreaRecordTest::reread<ExcludeClass>},
    {"Flatten", &AreaRecordTest::flatten, &AreaRecordTest::reread<FlattenClass>},
    {"Surface", &AreaRecordTest::surface, &AreaRecordTest::reread<SurfaceTypeClass>},
    {"LandWaterMask", &AreaRecordTest::landWaterMask, &AreaRecordTest::reread<LWMSurfaceClass>},
};

} // namespace

TEST_P(AreaRoundTripTest, RecordReadsBackAsWritten) {
    const RoundTripCase& c = GetParam();
    std::unique_ptr<SceneryObject> area = (this->*c.make)();
    const QStringList lines = written(*area);
    // Installed after the first writing, so it collects just what the reading and the second
    // writing report.
    AreaMessages messages;
    std::unique_ptr<SceneryObject> again = (this->*c.reread)(lines);
    // The header carries the new object's own number.
    EXPECT_EQ(written(*again).mid(1), lines.mid(1));
    EXPECT_EQ(again->active(), area->active());
    EXPECT_EQ(messages.lines, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaRecordTest, SurfaceRecordLines) {
    std::unique_ptr<SceneryObject> area = surface();
    // The index goes into the header line: 3 gives "SURFACETYPE 3". The last line of a record is a
    // single blank.
    area->setIndex(3);
    EXPECT_EQ(written(*area),
              (QStringList{"SURFACETYPE 3", "-ACTIVE = True", "-DISPLAY = 9 16711935 16777215",
                           "-ALTITUDE = 12.75 FT AGL", "-SURFACETYPE = 3", "-LENGTH = 120",
                           "-WIDTH = 30", "-ORIENTATION = 275", "-POSX = 12.25", "-POSY = -3.5",
                           "-RANGE = 3.5 NM", "-COMMENT = grass strip", " "}));
}

TEST_F(AreaRecordTest, ExclusionRecordLines) {
    // The lines mix ordinary values with awkward ones: a doubled blank, a fraction for a flag, a
    // word for a number, and no line for ExclLibrary.
    auto area = readBack<ExcludeClass>(
        {"Exclude 1", "-ACTIVE = False", "-DISPLAY = 4 255 16777215", "-COMMENT = two  blanks",
         "-MAX = 4", "-POINTLL = 1 47.5 8.5", "-POINTLL = 2 47.5 8.51", "-POINTLL = 3 47.49 8.51",
         "-POINTLL = 4 47.49 8.5", "-EXCLALL = 2.5", "-EXCLBEACON = 0", "-EXCLEFFECT = -1",
         "-EXCLBLDG = abc", " "});
    const ExcludeStruct& s = area->record();
    // Runs of blanks in a comment shrink to one on reading.
    EXPECT_EQ(s.comment, "two blanks");
    // A flag is a whole number, and 2.5 becomes 2.
    EXPECT_EQ(s.ExclAll, 2);
    EXPECT_EQ(s.ExclEffects, -1);
    // Text that is no number reads as 0, while a flag without a line, as ExclLibrary below, ends
    // up as 1.
    EXPECT_EQ(s.ExclBldgs, 0);
    EXPECT_EQ(s.ExclLibrary, 1);
    // The record has no lines for the bounds; they follow from the corners, whose latitudes are
    // 47.5 and 47.49 and whose longitudes are 8.5 and 8.51.
    EXPECT_EQ(s.latitudeMinimum.DecimalDegrees, 47.49);
    EXPECT_EQ(s.longitudeMaximum.DecimalDegrees, 8.51);
    EXPECT_EQ(written(*area).mid(1, 4), (QStringList{"-ACTIVE = False", "-DISPLAY = 4 255 16777215",
                                                     "-COMMENT = two blanks", "-MAX = 4"}));
}

TEST_F(AreaRecordTest, AltitudesKeepTheirDecimalsWithEitherSeparator) {
    // A decimal comma and a decimal point must give the same number. The header line may be left
    // out when lines are handed straight to an object.
    auto flat = readBack<FlattenClass>({"-ALTITUDE = 12,5 M MSL"});
    EXPECT_EQ(flat->record().altitude.Number, 12.5f);
    EXPECT_EQ(flat->record().altitude.unit, "M");
    EXPECT_EQ(flat->record().altitude.ref, "MSL");
    auto surface = readBack<SurfaceTypeClass>(
        {"-ALTITUDE = 12.75 FT AGL", "-LENGTH = 12,6", "-WIDTH = 12.5", "-SURFACETYPE = 2"});
    EXPECT_EQ(surface->record().altitude.Number, 12.75f);
    // Whole-number fields round to the nearest: 12,6 gives 13. The tie 12.5 gives 12, the even
    // neighbour, so plain rounding up of halves would break the width below.
    EXPECT_EQ(surface->record().length, 13);
    EXPECT_EQ(surface->record().width, 12);
    EXPECT_EQ(surface->record().surfaceType, kSurfaceWater);
}

TEST_F(AreaRecordTest, OlderVertexLinesGiveMapPositions) {
    // These lines carry a vertex number and a map position, and no -MAX line states how many there
    // are.
    auto flat =
        readBack<FlattenClass>({"-POINT = 1 10 20", "-POINT = 2 30,5 20", "-POINT = 3 0 0"});
    // Stops the test here if vertices are missing, since the list is indexed below.
    ASSERT_EQ(flat->record().numPoints, 3);
    const QList<QPointF> places = placesOf(*flat);
    EXPECT_NEAR(places[1].x(), 30.5, 1e-6);
    EXPECT_NEAR(places[1].y(), 20, 1e-6);
    // A -POINT line holds no latitude, so a normalized one shows that it was worked out from the
    // position.
    EXPECT_TRUE(flat->record().points[0].latitude.Normalized);
}

struct VertexLinesCase {
    const char* name;
    QStringList lines;
    int32_t vertices;
    QStringList reported; // parts of the one warning line; none: no line
};

class VertexLinesTest : public AreaRecordTest,
                        public ::testing::WithParamInterface<VertexLinesCase> {};

const VertexLinesCase kVertexLines[] = {
    {"LastVertexLineDecidesTheCount",
     {"-MAX = 3", "-POINTLL = 1 47.5 8.5", "-POINTLL = 2 47.5 8.51", "-POINTLL = 3 47.49 8.51",
      "-POINTLL = 4 47.49 8.5"},
     4,
     {"-MAX 3, vertices read 4"}},
    {"GapsAreLeftOut",
     {"-MAX = 4", "-POINTLL = 1 47.5 8.5", "-POINTLL = 2 47.5 8.51", "-POINTLL = 4 47.49 8.5"},
     3,
     {"1 missing vertex number left out", "-MAX 4, vertices read 3"}},
    {"OversizedNumbersAreRefused",
     {"-MAX = 99999", "-POINTLL = 1 47.5 8.5", "-POINTLL = 40000 47.5 8.51",
      "-POINTLL = 0 47.5 8.51", "-POINTLL = 2 47.49 8.51", "-POINTLL = 3 47.49 8.5"},
     3,
     {"-MAX 99999", "vertex number 40000", "vertex number 0"}},
    {"NegativeMaxIsRefused",
     {"-MAX = -3", "-POINTLL = 1 47.5 8.5", "-POINTLL = 2 47.5 8.51", "-POINTLL = 3 47.49 8.51"},
     3,
     {"-MAX -3"}},
    {"AgreeingLinesReportNothing",
     {"-MAX = 3", "-POINTLL = 1 47.5 8.5", "-POINTLL = 2 47.5 8.51", "-POINTLL = 3 47.49 8.51"},
     3,
     {}},
};

TEST_P(VertexLinesTest, FlattenAreaKeepsTheVerticesReadAndReportsTheRest) {
    const VertexLinesCase& c = GetParam();
    AreaMessages messages;
    auto flat = readBack<FlattenClass>(c.lines);
    EXPECT_EQ(flat->record().numPoints, c.vertices);
    // The count field and the vertices actually in use are checked separately, as they could drift
    // apart.
    EXPECT_EQ(usedVertices(flat->record()), c.vertices);
    if (c.reported.isEmpty()) {
        EXPECT_EQ(messages.lines, QStringList());
        return;
    }
    // Several complaints about one area share a single warning line, so the parts are searched for
    // within it.
    ASSERT_EQ(messages.lines.size(), 1);
    EXPECT_TRUE(messages.lines.at(0).startsWith("WARNING - Flatten"));
    for (const QString& part : c.reported)
        EXPECT_TRUE(messages.lines.at(0).contains(part)) << messages.lines.at(0).toStdString();
    // The vertices kept are those read, in their order.
    EXPECT_EQ(flat->record().points[0].latitude.DecimalDegrees, 47.5);
    // Each case gives vertex 1 as 47.5 8.5, so one pair of values serves the whole table.
    EXPECT_EQ(flat->record().points[0].longitude.DecimalDegrees, 8.5);
}

INSTANTIATE_TEST_SUITE_P(Areas, VertexLinesTest, ::testing::ValuesIn(kVertexLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaRecordTest, ExclusionOfThreeCornersBecomesTheRectangleAroundThem) {
    AreaMessages messages;
    auto area = readBack<ExcludeClass>({"-MAX = 3", "-POINTLL = 1 47.5 8.5",
                                        "-POINTLL = 2 47.52 8.53", "-POINTLL = 3 47.49 8.51"});
    const ExcludeStruct& s = area->record();
    // Three corners span latitudes 47.49 to 47.52 and longitudes 8.5 to 8.53, and the area gets
    // the four corners of that rectangle instead.
    ASSERT_EQ(s.numPoints, 4);
    EXPECT_EQ(s.latitudeMaximum.DecimalDegrees, 47.52);
    EXPECT_EQ(s.latitudeMinimum.DecimalDegrees, 47.49);
    EXPECT_EQ(s.longitudeMinimum.DecimalDegrees, 8.5);
    EXPECT_EQ(s.longitudeMaximum.DecimalDegrees, 8.53);
    // The first two corners lie on one horizontal edge.
    EXPECT_EQ(s.points[0].posY, s.points[1].posY);
    EXPECT_EQ(messages.lines.size(), 1);
    // value(0) yields an empty string when there is no line, so a missing warning fails the check
    // without an index out of range.
    EXPECT_TRUE(messages.lines.value(0).contains("rectangle of the 3 corners read"));
}

TEST_F(AreaRecordTest, ProjectFileKeepsEveryAreaKind) {
    // release gives up the base pointer and the new unique_ptr takes it over at once, so the
    // object has one owner throughout. The cast holds because the maker builds this very kind.
    file(std::unique_ptr<ExcludeClass>(static_cast<ExcludeClass*>(hiddenExclusion().release())));
    file(std::unique_ptr<FlattenClass>(static_cast<FlattenClass*>(flatten().release())));
    file(std::unique_ptr<SurfaceTypeClass>(static_cast<SurfaceTypeClass*>(surface().release())));
    QTemporaryDir dir;
    // The paths are set before writing because the file is found again through pathfilename.
    setProjectFilePaths(*model, dir.filePath(QStringLiteral("areas.vmk")));
    ASSERT_TRUE(WriteVellumarkFile(*model));
    const QStringList saved = fileLines(model->pathfilename);
    EXPECT_TRUE(saved.contains("Exclude 1"));
    EXPECT_TRUE(saved.contains("Flatten 1"));
    EXPECT_TRUE(saved.contains("SURFACETYPE 1"));

    const int yield = gLoadYieldMs;
    gLoadYieldMs = 0;
    SceneryModelClass again;
    const bool loaded = loadProject(again, window, model->pathfilename);
    // The global is put back before the assertion, which would leave the test on failure and skip
    // the restoring.
    gLoadYieldMs = yield;
    ASSERT_TRUE(loaded);
    QStringList kinds;
    for (SceneryObject& object : again.objects)
        kinds << object.keystring();
    EXPECT_TRUE(kinds.contains("Exclude00001"));
    EXPECT_TRUE(kinds.contains("Flatten00001"));
    EXPECT_TRUE(kinds.contains("SurfaceType00001"));
    EXPECT_EQ(again.nExclude, 1);
    EXPECT_EQ(again.nFlatten, 1);
    EXPECT_EQ(again.nSurface, 1);
    // A second path, so that the reloaded model writes a file of its own.
    setProjectFilePaths(again, dir.filePath(QStringLiteral("again.vmk")));
    ASSERT_TRUE(WriteVellumarkFile(again));
    const QStringList resaved = fileLines(again.pathfilename);
    const QMap<QString, QStringList> before = sectionsAsRead(saved);
    const QMap<QString, QStringList> after = sectionsAsRead(resaved);
    for (const char* section : {"EXCLUDE#1", "FLATTEN#1", "SURFACETYPE#1"}) {
        // A section missing from both files would give two empty lists and compare as equal, so
        // its presence is checked first.
        EXPECT_FALSE(before.value(section).isEmpty()) << section;
        EXPECT_EQ(after.value(section), before.value(section)) << section;
    }
}

} // namespace vmk::test

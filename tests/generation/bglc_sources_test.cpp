// The BGLC sources of land/water-mask areas: the LWM and VTP texts against
// goldens written from the rules, their files and compile-list entries, the
// names they are written under, what is skipped, bounded or fails, and a whole
// generation compiled with the fake SCASM and BGLC and installed.
#include "areas/flatten.h"
#include "areas/lwm_surface.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "generation/bglc_source_text.h"
#include "generation/bglc_sources.h"
#include "generation/compile_list.h"
#include "generation/compile_run.h"
#include "generation/generation_test_support.h"
#include "generation/installation.h"
#include "generation/lwm_source_writer.h"
#include "generation/vtp_source_writer.h"
#include "generation/xml_generator.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// A file that can't be opened gives an empty array, which the golden test rejects before it
// compares anything.
QByteArray golden(const char* name) {
    QFile file(QStringLiteral(VMK_FIXTURES_DIR "/bglc/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the decimal value is set by hand; NormalizeLatLon brings the rest of the record in line
// with it for the given kind.
LatLonClass degrees(double value, const char* kind) {
    LatLonClass result;
    result.DecimalDegrees = value;
    NormalizeLatLon(result, QLatin1String(kind));
    return result;
}

// Builds a point from three pairs, each x before y: the cell, the area within it and the sub
// position within that. All are int16_t, so a swapped pair compiles without complaint.
CellPointStruct cellPoint(int16_t cellX, int16_t cellY, int16_t areaX, int16_t areaY, int16_t subX,
                          int16_t subY) {
    CellPointStruct p;
    p.CellX = cellX;
    p.CellY = cellY;
    p.AreaX = areaX;
    p.AreaY = areaY;
    p.SubX = subX;
    p.SubY = subY;
    return p;
}

// The area of the goldens: Lake1 at 47.45 N 122.31 W, cell 123/121, area 2/0.
LWMSurfaceStruct goldenArea() {
    LWMSurfaceStruct s;
    s.Name = QStringLiteral("Lake1");
    s.Comment = QStringLiteral("north shore");
    s.Latitude = degrees(47.45, "LAT");
    s.Longitude = degrees(-122.31, "LON");
    s.Altitude = {0, QStringLiteral("M"), QString()};
    // The same cell and area that setOutline gives its points, so the area's own position and its
    // outline agree.
    s.CellX = 123;
    s.CellY = 121;
    s.AreaX = 2;
    s.AreaY = 0;
    return s;
}

// k points in one LOD-13 area; the first two at the grid's corners of the rules.
void setOutline(LWMSurfaceStruct& s, int k) {
    // Point 1 is (0, 0) and point 2 is (12, 255); the others come from the two products modulo
    // 256. Point 3 is (111, 17), as 3 * 91 = 273 wraps to 17, and point 7 is (3, 125). Sub
    // positions thus stay within 0..255 and nothing is bounded. The goldens hold these numbers, so
    // a change to the formula calls for new goldens.
    s.Points.clear();
    for (int i = 1; i <= k; ++i) {
        const int16_t x = i == 1 ? 0 : i == 2 ? 12 : static_cast<int16_t>((i * 37) % 256);
        const int16_t y = i == 1 ? 0 : i == 2 ? 255 : static_cast<int16_t>((i * 91) % 256);
        s.Points.push_back(cellPoint(123, 121, 2, 0, x, y));
    }
    // The count is stored apart from the vector and has to be kept equal to its size.
    s.NumPoints = k;
}

// Line i reads 4080 + 3i, 4100 + 5i: the first is 4080, 4100 and the last of 31 is 4170, 4250. As
// each line differs, a lost or reordered one shows up against the golden.
void setVTPLines(LWMSurfaceStruct& s, int n) {
    s.VTPLines.clear();
    for (int i = 0; i < n; ++i)
        s.VTPLines.append(QStringLiteral("  VTPPoint2 %1, %2").arg(4080 + i * 3).arg(4100 + i * 5));
    s.NumVTPLines = static_cast<int16_t>(n);
}

// One golden comparison: shape changes a fresh goldenArea, vtp chooses the writer, and golden is
// both the fixture's file name and the source of the test's name.
struct SourceCase {
    const char* golden;
    std::function<void(LWMSurfaceStruct&)> shape;
    bool vtp;
};

// The outline sizes lie around 63, the count at which a long polygon is split: 70 points are
// written as LWMPoly2Ex with 63 and the remaining 7, while short outlines use LWMPoly2 with their
// plain count.
const SourceCase kSources[] = {
    {"lwm_62_points.asm", [](LWMSurfaceStruct& s) { setOutline(s, 62); }, false},
    {"lwm_63_points.asm", [](LWMSurfaceStruct& s) { setOutline(s, 63); }, false},
    {"lwm_70_points.asm",
     [](LWMSurfaceStruct& s) {
         setOutline(s, 70);
         s.LWMask = 1;
     },
     false},
    {"lwm_grouped.asm",
     [](LWMSurfaceStruct& s) {
         // Points 1 and 3 share one cell and area, points 2 and 4 another, so points that belong
         // together are not neighbours in the list.
         s.Points = {cellPoint(123, 121, 2, 0, 10, 20), cellPoint(124, 122, 3, 0, 30, 40),
                     cellPoint(123, 121, 2, 0, 50, 60), cellPoint(124, 122, 3, 0, 70, 80)};
         s.NumPoints = 4;
         s.LWMask = 1;
         // 12.5 is exact in binary, so the float adds no stray digits to the text.
         s.Altitude.Number = 12.5f;
     },
     false},
    {"vtp_0_lines.asm",
     [](LWMSurfaceStruct& s) {
         // The code picked from the list with its comment: the code alone is written.
         s.VTPType = QStringLiteral("\"1024\" ;unknown/perennial");
     },
     true},
    {"vtp_31_lines.asm",
     [](LWMSurfaceStruct& s) {
         setVTPLines(s, 31);
         s.VTPLinePoly = 0;
         s.VTPType = QStringLiteral("\"1024\"");
         s.VTPLandClass = QStringLiteral("\"1025\" ;urban");
     },
     true},
    {"vtp_40_lines.asm",
     [](LWMSurfaceStruct& s) {
         setVTPLines(s, 40);
         s.VTPLayer = 3;
         s.VTPType = QStringLiteral("\"1024\"");
         // Blanks only, which is not the same input as an empty string.
         s.VTPLandClass = QStringLiteral("  ");
     },
     true},
};

class SourceGoldenTest : public ::testing::TestWithParam<SourceCase> {
protected:
    void SetUp() override { initAppVersion(); }
};

} // namespace

// Compares whole files byte for byte, so line ends and spacing count too. The list of bounded
// values must stay empty, which shows that the goldens describe input inside the grid and not
// corrected values.
TEST_P(SourceGoldenTest, SourceMatchesItsGolden) {
    LWMSurfaceStruct s = goldenArea();
    GetParam().shape(s);
    QStringList bounded;
    const QByteArray bytes =
        GetParam().vtp ? vtpSourceBytes(s, &bounded) : lwmSourceBytes(s, &bounded);
    const QByteArray want = golden(GetParam().golden);
    // Stops here if the golden is missing, rather than reporting the whole source as a difference.
    ASSERT_FALSE(want.isEmpty());
    EXPECT_EQ(bytes.toStdString(), want.toStdString());
    EXPECT_EQ(bounded, QStringList());
}

INSTANTIATE_TEST_SUITE_P(BGLC, SourceGoldenTest, ::testing::ValuesIn(kSources),
                         [](const auto& info) {
                             // Test names may not contain a dot, so the ending is cut:
                             // lwm_62_points.asm becomes lwm_62_points. Two cases with the same
                             // stem would clash.
                             std::string name = info.param.golden;
                             return name.substr(0, name.find('.'));
                         });

TEST(BGLCSourceTextTest, HeaderBoundsAreWholeDegreesEitherSide) {
    initAppVersion();
    LWMSurfaceStruct s = goldenArea();
    setOutline(s, 3);
    // The bounds are the degrees cut towards zero, plus and minus one: -0.5 becomes 0 and gives 1
    // and -1, 8.9 becomes 8 and gives 9 and 7. Rounding down would give 0 and -2 for the latitude,
    // and rounding to nearest 10 and 8 for the longitude.
    s.Latitude = degrees(-0.5, "LAT");
    s.Longitude = degrees(8.9, "LON");
    EXPECT_TRUE(lwmSourceBytes(s).contains("\r\n  BGLHeader        1, -1, 9, 7, LWMHeader"));
    EXPECT_TRUE(vtpSourceBytes(s).contains("\r\nBGLHeader        1, -1, 9, 7, TerrainHeaderStart"));
    // The point count is padded to two digits, so 3 points appear as 03.
    EXPECT_TRUE(lwmSourceBytes(s).contains("\r\n  LWMPoly2  03, 0, 0, 0, 0\r\n"));
}

TEST(BGLCSourceTextTest, IndicesBeyondTheGridAreBoundedAndSaid) {
    initAppVersion();
    LWMSurfaceStruct s = goldenArea();
    // Area 40 becomes 31, sub position 300 becomes 255 and -2 becomes 0. Both points lie in the
    // same area, so its number is reported once, while the two sub positions count separately.
    s.Points = {cellPoint(123, 121, 40, 0, 300, -2), cellPoint(123, 121, 40, 0, 5, 6)};
    s.NumPoints = 2;
    // Only the area's own cell is out of range here; the points keep cell 123.
    s.CellX = 900;
    QStringList bounded;
    const QByteArray bytes = lwmSourceBytes(s, &bounded);
    EXPECT_TRUE(bytes.contains("\r\nLWMPoint 255, 0\r\n"));
    EXPECT_TRUE(bytes.contains("LWMDataAreaDrawPolygons 1, 3, 1, 31, 0\r\n"));
    EXPECT_TRUE(bytes.contains("EQU        LWMCellID   0, 0, 3, 767, 121\r\n"));
    EXPECT_EQ(bounded, QStringList({"1 cell numbers bounded to 0..767, 0..511",
                                    "1 area numbers bounded to 0..31",
                                    "2 sub positions bounded to 0..255"}));
    // The VTP text bounds the same cell to 767 but adds a single entry, where the LWM text gave
    // three.
    QStringList vtpBounded;
    EXPECT_TRUE(vtpSourceBytes(s, &vtpBounded).contains("Cellv_767_121"));
    EXPECT_EQ(vtpBounded.size(), 1);
}

// The name is cut to its last part after either kind of slash, characters unfit for a file name
// become underscores, and trailing dots and spaces are dropped. If nothing is left, as with "..",
// LWM stands in, so the result is one non-empty path component.
TEST(BGLCSourceTextTest, AreaNamesBecomePlainFileNames) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"Lake1", "Lake1"},
        {"..\\..\\Windows\\Lake", "Lake"},
        {"/etc/passwd", "passwd"},
        {"a?b*c|d\"e<f>", "a_b_c_d_e_f_"},
        {"..", "LWM"},
        {"", "LWM"},
        {"Lake. ", "Lake"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areaFileName(QString::fromLatin1(c.name)), c.file) << c.name;
}

namespace {

// A project "Field" with fake compilers in a compiler folder.
class BGLCMainTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        // PATH is pointed at a folder this fixture doesn't create, so that no Wine installed on
        // the machine is found through it.
        noWine = std::make_unique<ScopedEnv>("PATH", dir.filePath("no-wine"));
        compilerFolder = dir.filePath("compilers");
        QDir().mkpath(compilerFolder);
        bglcomp = std::make_unique<FakeToolCopy>(compilerFolder, "bglcomp.exe");
        scasm = std::make_unique<FakeToolCopy>(compilerFolder, "SCASM.EXE");
        bglc = std::make_unique<FakeToolCopy>(compilerFolder, "bglc");
        // The setting holds the path of the compiler program, not of its folder; the sources are
        // written to the folder that contains it.
        gDesktop.CompilerDirectory = bglcomp->path();
        useProjectName("Field.vmk");
        testPrompts().clear();
    }

    // Adds an area whose lwm and vtp flags say which sources are wanted. The index goes up with
    // each call, so areas of the same name still get their own index.
    LWMSurfaceClass& addArea(const QString& name, int points, int16_t lwm = 1, int16_t vtp = 1,
                             bool active = true) {
        auto area = std::make_unique<LWMSurfaceClass>();
        area->setIndex(++mIndex);
        LWMSurfaceStruct& s = area->record();
        // Replaces the whole record, so the name, outline and flags must be set after it.
        s = goldenArea();
        s.Name = name;
        setOutline(s, points);
        s.LWMActive = lwm;
        s.VTPActive = vtp;
        s.active = active ? -1 : 0;
        // Taken before the move: the pointer passes from owner to owner, but the object stays
        // where it is, so the reference remains good while the scenery keeps it.
        LWMSurfaceClass& kept = *area;
        std::unique_ptr<SceneryObject> owned = std::move(area);
        scenery.objects.Add(kept.keystring(), owned);
        return kept;
    }
    QString inCompilers(const QString& name) const {
        return QFileInfo(compilerFolder + "/" + name).filePath();
    }

    std::unique_ptr<ScopedEnv> noWine;
    QString compilerFolder;
    std::unique_ptr<FakeToolCopy> bglcomp, scasm, bglc;
    int32_t mIndex = 0;
};

} // namespace

TEST_F(BGLCMainTest, EachWantedSourceIsWrittenAndListedToCompile) {
    addArea("Lake1", 5);
    addArea("Hidden", 5, 1, 1, false);
    addArea("VTPOnly", 5, 0, 1);
    // An entry already in the list shows that the new ones are appended with keys from 2 on. With
    // it the count is 4: both Lake1 sources, LWM before VTP, and the one of VTPOnly. The inactive
    // area adds none.
    gCompileList.Add("1", ClassStrings());
    EXPECT_TRUE(BGLCMain(scenery));
    ASSERT_EQ(gCompileList.Count(), 4);
    const ClassStrings& lwm = *gCompileList.Find("2");
    EXPECT_EQ(lwm.XMLFilename, inCompilers("Field_Lake1_LWMSource.ASM"));
    EXPECT_EQ(lwm.ItemText, lwm.XMLFilename);
    EXPECT_EQ(lwm.RootFilename, "Field_Lake1_LWMSource");
    EXPECT_EQ(lwm.Pathname, compilerFolder);
    EXPECT_EQ(lwm.BGLFilename, inCompilers("Field_Lake1_LWMSource.BGL"));
    // No compiler runs in this test, so the BGL file has to be there from the generation itself.
    EXPECT_TRUE(QFileInfo::exists(lwm.BGLFilename));
    EXPECT_EQ(gCompileList.Find("3")->XMLFilename, inCompilers("Field_Lake1_VTPSource.ASM"));
    EXPECT_EQ(gCompileList.Find("4")->XMLFilename, inCompilers("Field_VTPOnly_VTPSource.ASM"));
    EXPECT_TRUE(bytesOf(lwm.XMLFilename).startsWith(";  Lake1\r\n"));
    EXPECT_FALSE(QFileInfo::exists(inCompilers("Field_Hidden_LWMSource.ASM")));
    EXPECT_EQ(messageLines(), QStringList({lwm.XMLFilename, gCompileList.Item(3).XMLFilename,
                                           gCompileList.Item(4).XMLFilename,
                                           "*** DONE GENERATION BGLC Assembler Code Files ***"}));
    EXPECT_EQ(boldLines(), QStringList({"*** DONE GENERATION BGLC Assembler Code Files ***"}));
}

TEST_F(BGLCMainTest, WithoutACompilerFolderTheSourcesGoBesideTheProject) {
    addArea("Lake1", 5);
    gDesktop.CompilerDirectory.clear();
    // The folder the program was started from stays as it is.
    const QString started = dir.filePath("started here");
    // Starting from an empty folder of its own makes a source written under a relative path show
    // up in the listing below.
    QDir().mkpath(started);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(started));
    const bool generated = GenerateSceneryXML(scenery, host);
    // Set back before the checks, so that a failing assertion can't leave later tests in this
    // folder.
    QDir::setCurrent(before);
    EXPECT_TRUE(generated);
    EXPECT_EQ(QDir(started).entryList(QDir::Files), QStringList());
    const QString lwm = projectFolder + "/Field_Lake1_LWMSource.ASM";
    const QString vtp = projectFolder + "/Field_Lake1_VTPSource.ASM";
    // The first entry comes from the XML generation; the LWM and VTP sources follow as items 2 and
    // 3, since Item counts from 1.
    ASSERT_EQ(gCompileList.Count(), 3);
    EXPECT_EQ(gCompileList.Item(2).XMLFilename, lwm);
    EXPECT_EQ(gCompileList.Item(2).BGLFilename, projectFolder + "/Field_Lake1_LWMSource.BGL");
    EXPECT_EQ(gCompileList.Item(3).XMLFilename, vtp);
    EXPECT_TRUE(bytesOf(lwm).startsWith(";  Lake1\r\n"));
    EXPECT_TRUE(bytesOf(vtp).startsWith(";  Lake1\r\n"));
    EXPECT_TRUE(QFileInfo::exists(projectFolder + "/Field_Lake1_VTPSource.BGL"));
    // The message list names each source by its full path.
    const QStringList lines = messageLines();
    // Taking three lines from the LWM source on also checks that nothing comes between the two
    // sources and the closing line.
    EXPECT_EQ(lines.mid(lines.indexOf(lwm), 3),
              QStringList({lwm, vtp, "*** DONE GENERATION BGLC Assembler Code Files ***"}));
}

TEST_F(BGLCMainTest, NothingWantedWritesNothing) {
    // The two ways to want nothing: an active area with both flags off, and an inactive area with
    // both on. Either way BGLCMain succeeds without even its closing message.
    addArea("Lake1", 5, 0, 0);
    addArea("Hidden", 5, 1, 1, false);
    EXPECT_TRUE(BGLCMain(scenery));
    EXPECT_EQ(gCompileList.Count(), 0);
    EXPECT_EQ(messageLines(), QStringList());
    EXPECT_EQ(QDir(compilerFolder).entryList({"*.ASM"}, QDir::Files), QStringList());
}

TEST_F(BGLCMainTest, AreasOfOneNameKeepTheirOwnSources) {
    addArea("Lake1", 5, 1, 0);
    // Differs from the first name only in case, so on a file system that ignores case it would
    // overwrite the first source. The third name shrinks to Lake1 once its folder part is cut.
    // Later areas get _2 and _3 and keep their own spelling.
    addArea("lake1", 6, 1, 0);
    addArea("..\\Lake1", 7, 1, 0);
    EXPECT_TRUE(BGLCMain(scenery));
    ASSERT_EQ(gCompileList.Count(), 3);
    EXPECT_EQ(gCompileList.Item(1).RootFilename, "Field_Lake1_LWMSource");
    EXPECT_EQ(gCompileList.Item(2).RootFilename, "Field_lake1_2_LWMSource");
    EXPECT_EQ(gCompileList.Item(3).RootFilename, "Field_Lake1_3_LWMSource");
    // The areas have 5, 6 and 7 points, so source i must hold the count 4 + i; a shared file would
    // show the wrong one.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(bytesOf(gCompileList.Item(i).XMLFilename)
                        .contains(QByteArray("LWMPoly2  0") + QByteArray::number(4 + i)))
            << i;
}

TEST_F(BGLCMainTest, AnAreaWithoutPointsGivesNoLWMSourceAndSaysSo) {
    // Both sources are wanted, but only the LWM source needs points: the VTP source is still
    // listed, and the run counts as a success with a warning.
    addArea("Empty", 0);
    EXPECT_TRUE(BGLCMain(scenery));
    ASSERT_EQ(gCompileList.Count(), 1);
    EXPECT_TRUE(gCompileList.Item(1).XMLFilename.endsWith("Field_Empty_VTPSource.ASM"));
    EXPECT_TRUE(messageLines().contains("WARNING - Empty: no points, no LWM source written"));
}

TEST_F(BGLCMainTest, OutOfGridValuesAreReported) {
    LWMSurfaceClass& area = addArea("Lake1", 3, 1, 0);
    // 256 is the first value past the grid. It is bounded and reported, and the run still
    // succeeds.
    area.record().Points[1].SubX = 256;
    EXPECT_TRUE(BGLCMain(scenery));
    EXPECT_TRUE(messageLines().contains("WARNING - Lake1: 1 sub positions bounded to 0..255"));
}

TEST_F(BGLCMainTest, AWriteFailureIsReportedAndNeverCompiled) {
    addArea("Lake1", 5);
    // The folder doesn't exist and isn't created, so neither source can be opened for writing.
    gDesktop.CompilerDirectory = dir.filePath("missing/bglcomp.exe");
    EXPECT_FALSE(BGLCMain(scenery));
    // Failed sources stay in the list with SourceWritten false, and each brings its own message
    // box: the first failure doesn't end the run.
    ASSERT_EQ(gCompileList.Count(), 2);
    EXPECT_FALSE(gCompileList.Item(1).SourceWritten);
    EXPECT_FALSE(gCompileList.Item(2).SourceWritten);
    ASSERT_EQ(testPrompts().boxCount(), 2);
    EXPECT_TRUE(testPrompts().boxes().at(0).text.startsWith("ERROR in BGLCMain: 75 "));
    EXPECT_TRUE(testPrompts().boxes().at(0).text.endsWith(
        "\r\nVellumark will attempt to continue Compilation"));
    EXPECT_EQ(testPrompts().boxes().at(0).title, boxTitle(" Error"));
    EXPECT_TRUE(boldLines().contains(
        "*** BGLC Source NOT WRITTEN: " + gCompileList.Item(1).XMLFilename + " ***"));
    EXPECT_TRUE(boldLines().contains("*** BGLC Assembler Code Files NOT ALL WRITTEN ***"));
    EXPECT_FALSE(messageLines().contains("*** DONE GENERATION BGLC Assembler Code Files ***"));
}

// Generate, compile and copy: the XML document with BGLComp, the side file of
// a flatten area with SCASM and the area's LWM source with BGLC, each in
// list order, then every compiled file installed.
TEST_F(BGLCMainTest, GenerationCompilesTheSourcesWithBGLCAndInstallsThem) {
    auto flatten = std::make_unique<FlattenClass>();
    flatten->setIndex(1);
    flatten->record().points.assign(3, VertexStruct{});
    // The count is kept by hand and must match the three vertices.
    flatten->record().numPoints = 3;
    std::unique_ptr<SceneryObject> owned = std::move(flatten);
    scenery.objects.Add(QStringLiteral("Flatten00001"), owned);
    // 70 points make the source use the long polygon form, checked at the end as 63 and 7.
    addArea("Lake1", 70, 1, 0);

    const QString xml = projectFolder + "/Field.XML";
    const QString side = projectFolder + "/Field_API.SCA";
    const QString lwm = inCompilers("Field_Lake1_LWMSource.ASM");
    // Each fake compiler copies its first argument to the named output, so a compiled file has the
    // bytes of its source. The BGLC target is relative and lands in the compiler folder, the
    // working folder of the run.
    bglcomp->setScript({"copyarg 1 " + projectFolder + "/Field.BGL"});
    scasm->setScript({"copyarg 1 " + projectFolder + "/Field_API.BGL"});
    bglc->setScript({"out Assembled", "copyarg 1 Field_Lake1_LWMSource.BGL"});

    ASSERT_TRUE(GenerateSceneryXML(scenery));
    ASSERT_EQ(gCompileList.Count(), 3);
    EXPECT_EQ(gCompileList.Find("3")->XMLFilename, lwm);
    ProcessRunner runner;
    QString output;
    ASSERT_TRUE(CompileRun(runner, host).Run(output));
    // Canonical, because a process may report its working folder with symbolic links resolved.
    const QString cwd = "cwd=" + QFileInfo(compilerFolder).canonicalFilePath();
    EXPECT_EQ(scasm->log(), QStringList({cwd, "arg=" + side, "end"}));
    EXPECT_EQ(bglc->log(), QStringList({cwd, "arg=" + lwm, "end"}));
    EXPECT_TRUE(messageLines().contains("BGLC run complete.  Created: " +
                                        inCompilers("Field_Lake1_LWMSource.BGL")));

    EXPECT_EQ(InstallBGLFiles(scenery, window), InstallOutcome::Installed);
    const QString installed = gConfigurations[0].BGLDirectory + "/Field_Lake1_LWMSource.BGL";
    // Equal bytes show that the installed file is the one the fake BGLC produced in this run, not
    // the one left by generation.
    EXPECT_EQ(bytesOf(installed), bytesOf(lwm));
    EXPECT_TRUE(bytesOf(lwm).contains("LWMPoly2Ex  63, 0, 0, 0, 0, 7"));
}

} // namespace vmk::test

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "core/color_scheme_values.h"
#include "core/globals.h"
#include "core/kept_section.h"
#include "core/project_line_reader.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_values.h"
#include "core/project_writer.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "map/color_schemes.h"
#include "map/window_class.h"
#include "project_test_support.h"
#include "support/fake_object.h"
#include "support/file_helpers.h"
#include "support/file_size_limit.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

using test::fileLines;
using test::loadProject;
using test::projectFixture;
using test::testPrompts;

namespace {

class ProjectWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCurrentAirport();
        window.UseFileBGLDirectory = -1;
        gLoadYieldMs = 0;
    }
    void TearDown() override {
        resetCurrentAirport();
        gLoadYieldMs = 25;
    }

    // A kept section of the word with the given key lines, constructed and filed.
    void addKept(SceneryModelClass& model, const QString& keyword, const QStringList& keyLines) {
        std::unique_ptr<SceneryObject> kept = std::make_unique<KeptSectionClass>(keyword);
        kept->ConstructObject(model, window, QString());
        TextLineFile file(keyLines);
        QStringList tokens;
        int32_t lineCount = 0;
        int count = 0;
        while (!file.AtEnd()) {
            LectureLigneKrv(tokens, lineCount, count, file);
            kept->ReadKRVFile(model, tokens);
        }
        model.objects.Add(kept->keystring(), kept);
    }

    // The written file against a golden file we wrote: every line but the
    // first (date and time) byte for byte, the first by its form.
    void expectGolden(const QString& written, const QString& golden, const QString& name) {
        const QByteArray bytes = test::readFile(written);
        const QByteArray expected = test::readFile(projectFixture(golden));
        const qsizetype firstEnd = bytes.indexOf("\r\n");
        const qsizetype expectedFirstEnd = expected.indexOf("\r\n");
        ASSERT_GT(firstEnd, 0);
        EXPECT_EQ(bytes.mid(firstEnd).toStdString(), expected.mid(expectedFirstEnd).toStdString());
        const QString first = QString::fromLatin1(bytes.left(firstEnd));
        const QString blanks(7, ' ');
        EXPECT_TRUE(first.startsWith("; " + name + blanks) &&
                    first.endsWith(blanks + "Version 4.0 Build 0") && first.contains(" - "))
            << first.toStdString();
    }

    QTemporaryDir dir;
    WindowClass window;
};

} // namespace

TEST_F(ProjectWriterTest, AnEmptyDocumentWritesItsHeaderAndFin) {
    SceneryModelClass scenery;
    ResetSceneryModel(scenery);
    setProjectFilePaths(scenery, dir.filePath("empty.vmk"));
    gFileFormat = 0;
    ASSERT_TRUE(WriteVellumarkFile(scenery));
    expectGolden(scenery.pathfilename, "golden_empty.vmk", "empty.vmk");
    EXPECT_EQ(fileLines(scenery.pathfilename).size(), 20);
    EXPECT_EQ(gFileFormat, 300117);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(ProjectWriterTest, ValuesAreWrittenSoTheyReadBackAndAirportsComeFirst) {
    SceneryModelClass scenery;
    ResetSceneryModel(scenery);
    setProjectFilePaths(scenery, dir.filePath("golden.vmk"));
    scenery.ScaleCMper100m = 0.75;
    scenery.Author = "Ann; Lee";
    scenery.range = {12.5, "NM"};
    scenery.description = "line one\r\nline two";
    scenery.BGLDirectory = "/data/bgl";
    scenery.altitude = {243.84f, "M", "MSL"};
    scenery.centerLat.DecimalDegrees = 47.123456789012345;
    scenery.centerLon.DecimalDegrees = -122.5;
    scenery.MagVar = 0.1 + 0.2;
    scenery.name = "North Field";
    scenery.Datum = "5";
    // Made in the order runway, airport A, airport B.
    addKept(scenery, "RUNWAY", {"-ICAO = XXXX", "-COMMENT = \"Closed;\" for works"});
    addKept(scenery, "AIRPORT", {"-ICAO = AAAA"});
    addKept(scenery, "AIRPORT", {"-ICAO = BBBB"});

    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ASSERT_TRUE(WriteVellumarkFile(scenery));
    QLocale::setDefault(saved);
    expectGolden(scenery.pathfilename, "golden_document.vmk", "golden.vmk");

    // Read back, the texts keep their ";" and their words.
    SceneryModelClass again;
    ASSERT_TRUE(loadProject(again, window, scenery.pathfilename));
    EXPECT_EQ(again.Author, "Ann; Lee");
    EXPECT_EQ(again.description, "line one line two");
    EXPECT_EQ(again.altitude.Number, 243.84f);
    EXPECT_EQ(again.centerLat.DecimalDegrees, 47.1234567890123);
    EXPECT_EQ(again.Datum, "5");
    EXPECT_EQ(again.ScaleCMper100m, 0.75);
}

struct SaveFailureCase {
    const char* what;
    // Prepares the target in the folder; returns its path.
    std::function<QString(const QString& folder)> target;
    int number;
};

class SaveFailureTest : public ProjectWriterTest,
                        public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(SaveFailureTest, AFailedSaveSaysSoAndChangesNothing) {
    const SaveFailureCase& c = GetParam();
    SceneryModelClass scenery;
    ResetSceneryModel(scenery);
    setProjectFilePaths(scenery, c.target(dir.path()));
    scenery.FileModifiedFlag = -1;
    const QByteArray before = test::readFile(scenery.pathfilename);
    EXPECT_FALSE(saveProjectFile(scenery, SaveMode::User)) << c.what;
    ASSERT_EQ(testPrompts().boxCount(), 1) << c.what;
    const BoxRequest box = testPrompts().lastBox();
    EXPECT_TRUE(
        box.text.startsWith("Error Saving VMK File in WriteVellumarkFile: " + scenery.pathfilename +
                            " \r\n" + QString::number(c.number) + ' '))
        << box.text.toStdString();
    EXPECT_EQ(box.title, errorTitle());
    EXPECT_EQ(box.icon, BoxIcon::Critical);
    EXPECT_EQ(test::readFile(scenery.pathfilename), before) << c.what;
    EXPECT_EQ(scenery.FileModifiedFlag, -1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailureTest,
                         ::testing::Values(SaveFailureCase{"the target is a folder",
                                                           [](const QString& folder) {
                                                               QDir(folder).mkdir("taken.vmk");
                                                               return folder + "/taken.vmk";
                                                           },
                                                           75},
                                           SaveFailureCase{"the folder is missing",
                                                           [](const QString& folder) {
                                                               return folder +
                                                                      "/no such folder/a.vmk";
                                                           },
                                                           76}));

// A write the system refuses part-way (a file-size limit here, a full disk
// alike) is reported in the system's words, and the old file stays whole.
TEST_F(ProjectWriterTest, AWriteTheSystemRefusesGivesTheSystemsReason) {
    SceneryModelClass scenery;
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("generate.vmk")));
    testPrompts().clear();
    setProjectFilePaths(scenery, dir.filePath("limited.vmk"));
    const QByteArray old(100, 'o');
    test::writeFile(scenery.pathfilename, old);
    scenery.FileModifiedFlag = -1;
    {
        test::FileSizeLimit limit(1024);
        EXPECT_FALSE(saveProjectFile(scenery, SaveMode::User));
    }
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "Error Saving VMK File in WriteVellumarkFile: " +
                                                scenery.pathfilename + " \r\n75 File too large");
    EXPECT_EQ(test::readFile(scenery.pathfilename), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"limited.vmk"}));
    EXPECT_EQ(scenery.FileModifiedFlag, -1);
}

// Texts the code page cannot hold are named before the save, which replaces
// their characters only when the user says so.
TEST_F(ProjectWriterTest, UnstorableCharactersAreNamedAndAskedAbout) {
    SceneryModelClass scenery;
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    setProjectFilePaths(scenery, dir.filePath("names.vmk"));
    test::writeFile(scenery.pathfilename, "the old file\r\n");
    scenery.description = QString::fromUtf8("\u0141\u00f3d\u017a field");
    scenery.objects.ForEach([](SceneryObject& object) {
        if (auto* airport = dynamic_cast<AirportClass*>(&object))
            airport->record().Comment = QString::fromUtf8("\u4e2d apron");
    });
    scenery.FileModifiedFlag = -1;

    testPrompts().answerBox(BoxResult::Cancel);
    EXPECT_FALSE(saveProjectFile(scenery, SaveMode::User));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const BoxRequest question = testPrompts().lastBox();
    EXPECT_EQ(question.text,
              "These fields hold characters that a project file cannot store:\r\n"
              "    GENERAL -COMMENT1\r\n    AIRPORT 1 -COMMENT\r\nSaving names.vmk now replaces "
              "each of those characters with \"?\".  Save anyway?");
    EXPECT_EQ(question.buttons, BoxButtons::OKCancel);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_EQ(test::readFile(scenery.pathfilename), "the old file\r\n");
    EXPECT_EQ(scenery.FileModifiedFlag, -1);

    testPrompts().answerBox(BoxResult::OK);
    EXPECT_TRUE(saveProjectFile(scenery, SaveMode::User));
    EXPECT_EQ(testPrompts().boxCount(), 2);
    const QByteArray written = test::readFile(scenery.pathfilename);
    EXPECT_TRUE(written.contains("-COMMENT1 = ?\xF3"
                                 "d? field\r\n"));
    EXPECT_TRUE(written.contains("-COMMENT = ? apron\r\n"));
    EXPECT_EQ(scenery.FileModifiedFlag, 0);
}

TEST_F(ProjectWriterTest, AnObjectThatFailsToWriteKeepsTheOldFileWhole) {
    SceneryModelClass scenery;
    ResetSceneryModel(scenery);
    setProjectFilePaths(scenery, dir.filePath("old.vmk"));
    test::writeFile(scenery.pathfilename, "the old file\r\n");
    std::unique_ptr<SceneryObject> bad = std::make_unique<test::FakeObject>("VOR", 1);
    static_cast<test::FakeObject*>(bad.get())->throwOnWrite = true;
    scenery.objects.Add("VOR00001", bad);
    scenery.FileModifiedFlag = -1;

    EXPECT_FALSE(saveProjectFile(scenery, SaveMode::User));
    EXPECT_EQ(test::readFile(scenery.pathfilename), "the old file\r\n");
    EXPECT_EQ(scenery.FileModifiedFlag, -1);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "Error Saving VMK File in WriteVellumarkFile: " +
                                                scenery.pathfilename + " \r\n13 Type mismatch");
}

TEST_F(ProjectWriterTest, ADocumentOpenedInPartIsSavedOnlyWhenTheUserSaysSo) {
    SceneryModelClass scenery;
    ResetSceneryModel(scenery);
    setProjectFilePaths(scenery, dir.filePath("part.vmk"));
    test::writeFile(scenery.pathfilename, "the whole file\r\n");
    scenery.PartialLoadFlag = -1;
    scenery.FileModifiedFlag = -1;

    // An automatic save never writes it, and asks nothing.
    EXPECT_FALSE(saveProjectFile(scenery, SaveMode::Automatic));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(test::readFile(scenery.pathfilename), "the whole file\r\n");

    // The user is asked; No (the default) keeps the file.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(saveProjectFile(scenery, SaveMode::User));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const BoxRequest question = testPrompts().lastBox();
    EXPECT_EQ(question.buttons, BoxButtons::YesNo);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_TRUE(question.text.startsWith("part.vmk was opened only in part"));
    EXPECT_EQ(test::readFile(scenery.pathfilename), "the whole file\r\n");
    EXPECT_EQ(scenery.FileModifiedFlag, -1);
    EXPECT_EQ(scenery.PartialLoadFlag, -1);

    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(saveProjectFile(scenery, SaveMode::User));
    EXPECT_EQ(fileLines(scenery.pathfilename).last(), "FIN");
    EXPECT_EQ(scenery.FileModifiedFlag, 0);
    EXPECT_EQ(scenery.PartialLoadFlag, 0);

    // Now whole, it saves without a question, automatically too.
    testPrompts().clear();
    scenery.FileModifiedFlag = -1;
    EXPECT_TRUE(saveProjectFile(scenery, SaveMode::Automatic));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(scenery.FileModifiedFlag, 0);
}

class RoundTripTest : public ProjectWriterTest,
                      public ::testing::WithParamInterface<const char*> {};

TEST_P(RoundTripTest, LoadSaveLoadKeepsTheDocumentAndSaveOpenSaveTheBytes) {
    // First load and save.
    SceneryModelClass first;
    ASSERT_TRUE(loadProject(first, window, projectFixture(GetParam())));
    setProjectFilePaths(first, dir.filePath("first.vmk"));
    ASSERT_TRUE(WriteVellumarkFile(first));
    // What the first load had to say (an older taxiway, a missing FIN) is
    // said; the file written then reads without a word.
    testPrompts().clear();
    // Open what was written and save it again.
    SceneryModelClass second;
    ASSERT_TRUE(loadProject(second, window, first.pathfilename));
    setProjectFilePaths(second, dir.filePath("second.vmk"));
    ASSERT_TRUE(WriteVellumarkFile(second));
    EXPECT_EQ(testPrompts().boxCount(), 0);

    // The same document...
    EXPECT_EQ(second.name, first.name);
    EXPECT_EQ(second.Author, first.Author);
    EXPECT_EQ(second.description, first.description);
    EXPECT_EQ(second.BGLDirectory, first.BGLDirectory);
    // Numbers are equal as a file holds them: to 15 significant digits.
    EXPECT_EQ(krvNumber(second.ScaleCMper100m), krvNumber(first.ScaleCMper100m));
    EXPECT_EQ(krvNumber(second.range.Number), krvNumber(first.range.Number));
    EXPECT_EQ(second.range.unit, first.range.unit);
    EXPECT_EQ(second.altitude.Number, first.altitude.Number);
    EXPECT_EQ(second.altitude.unit, first.altitude.unit);
    EXPECT_EQ(krvNumber(second.centerLat.DecimalDegrees),
              krvNumber(first.centerLat.DecimalDegrees));
    EXPECT_EQ(krvNumber(second.centerLon.DecimalDegrees),
              krvNumber(first.centerLon.DecimalDegrees));
    EXPECT_EQ(krvNumber(second.MagVar), krvNumber(first.MagVar));
    EXPECT_EQ(second.objects.Count(), first.objects.Count());
    const QDateTime when(QDate(2024, 2, 1), QTime(10, 0));
    second.filename = first.filename;
    EXPECT_EQ(projectFileLines(second, when).join('\n').toStdString(),
              projectFileLines(first, when).join('\n').toStdString());

    // ... and the same bytes but the date line.
    QStringList firstLines = fileLines(first.pathfilename);
    QStringList secondLines = fileLines(second.pathfilename);
    ASSERT_FALSE(firstLines.isEmpty());
    ASSERT_FALSE(secondLines.isEmpty());
    firstLines.removeFirst();
    secondLines.removeFirst();
    EXPECT_EQ(secondLines, firstLines);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTripTest,
                         ::testing::Values("current.vmk", "generate.vmk", "golden_current.vmk",
                                           "golden_document.vmk", "golden_empty.vmk",
                                           "kept_sections.vmk", "no_fin.vmk", "older.krv",
                                           "older_airport.krv", "../taxiways/older_taxi_paths.krv",
                                           "../taxiways/golden_older_taxi_paths.vmk"));

// A project holding every kind that a file keeps, written as the writer
// writes it, opens and saves back its own bytes but the date line, and again
// after a reload: a macro object's path keeps its letters, a building its
// fill colour, a line its spacing of 0 and its colour, a land/water-mask area
// its VTP lines and its quoted code fields. The window takes the colours a
// new installation has (a black background, white building fill), where the
// old repairs changed such values.
// Opens the project, saves it, opens what was saved and saves again; returns
// the lines (but the date line) of the two saves.
std::array<QStringList, 2> saveTwice(const QString& project, WindowClass& window,
                                     const QTemporaryDir& dir) {
    std::array<QStringList, 2> saves;
    QString opened = project;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first save" : "second save");
        SceneryModelClass scenery;
        EXPECT_TRUE(loadProject(scenery, window, opened));
        const QString name = QFileInfo(project).completeBaseName() + (round == 0 ? "_1" : "_2");
        setProjectFilePaths(scenery, dir.filePath(name + ".vmk"));
        EXPECT_TRUE(WriteVellumarkFile(scenery));
        saves[static_cast<size_t>(round)] = fileLines(scenery.pathfilename).mid(1);
        opened = scenery.pathfilename;
    }
    return saves;
}

// Copies the project fixture into the folder, with the macro file it names
// beside it in mixed case; returns the copy's path, empty when a copy failed.
QString copyWithMacro(const QString& fixture, const QTemporaryDir& dir) {
    const QString project = dir.filePath(QFileInfo(fixture).fileName());
    const bool copied =
        QFile::copy(projectFixture(fixture), project) && QDir(dir.path()).mkpath("Macros") &&
        QFile::copy(projectFixture("../macro/tower.api"), dir.filePath("Macros/Tower.api"));
    return copied ? project : QString();
}

// The section words of a project file, each once.
QStringList sectionWords(const QStringList& lines) {
    QStringList sections;
    for (const QString& line : lines)
        if (!line.isEmpty() && !line.startsWith('-') && !line.startsWith(' ') &&
            !line.startsWith(';'))
            sections << line.section(' ', 0, 0).toUpper();
    sections.removeDuplicates();
    return sections;
}

// Every kind a project file holds, with the values a reload is most likely to
// change (colours of 0, spacings of 0, paths in lower case, empty fields, long
// decimals, negative zero, long names, blanks inside values), saves back the
// bytes it was opened from, and again after a second round.
struct ReloadCase {
    const char* fixture;
    std::vector<const char*> sections;
};

void PrintTo(const ReloadCase& reload, std::ostream* out) {
    *out << reload.fixture;
}

class EveryKindReloadTest : public ProjectWriterTest,
                            public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(EveryKindReloadTest, SavesBackTheBytesItWasOpenedFrom) {
    const std::array<ColorSchemeStruct, 3> schemes = gColorSchemes;
    const auto restore = qScopeGuard([&] { gColorSchemes = schemes; });
    InitColorScheme(gColorSchemes[0], 0);
    window.ColorScheme = 0;
    SetWindowColors(window);
    ASSERT_EQ(window.Colors.clrBackground, 0);
    ASSERT_EQ(window.Colors.clrAdvBldgFill, 0xFFFFFF);
    ASSERT_NE(window.Colors.clrTaxiEdge, 0);
    const QString project = copyWithMacro(GetParam().fixture, dir);
    ASSERT_FALSE(project.isEmpty());
    testPrompts().clear();

    const QStringList original = fileLines(project).mid(1);
    const QStringList sections = sectionWords(original);
    for (const char* kind : GetParam().sections)
        EXPECT_TRUE(sections.contains(kind)) << kind;

    const std::array<QStringList, 2> saves = saveTwice(project, window, dir);
    for (const QStringList& saved : saves)
        EXPECT_EQ(saved.join('\n').toStdString(), original.join('\n').toStdString());
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, EveryKindReloadTest,
    ::testing::Values(
        ReloadCase{"reload_every_kind.vmk",
                   {"AIRPORT", "TAXIPOINT", "TAXIPARK", "TAXISEGMENT", "TAXISIGN", "APRON",
                    "HELIPAD", "POSITION", "RUNWAY", "ILS", "VOR", "NDB", "SCENERYOBJECT",
                    "BUILDING", "EXCLUDE", "FLATTEN", "LWMSURFACETYPE", "LINE", "MAPFILE"}},
        ReloadCase{"reload_drifts.vmk",
                   {"AIRPORT", "TAXIPOINT", "TAXIPARK",    "TAXISEGMENT",    "TAXISIGN",
                    "APRON",   "HELIPAD",   "POSITION",    "FUEL",           "RUNWAY",
                    "ILS",     "VOR",       "NDB",         "SCENERYOBJECT",  "BUILDING",
                    "EXCLUDE", "FLATTEN",   "SURFACETYPE", "LWMSURFACETYPE", "LINE",
                    "MAPFILE"}}));

// An older file is written in the current form at its first save; what that
// save wrote, opened and saved again, gives the same bytes.
class OlderFormReloadTest : public ProjectWriterTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(OlderFormReloadTest, TheSecondSaveEqualsTheFirst) {
    const QString project = copyWithMacro(GetParam(), dir);
    ASSERT_FALSE(project.isEmpty());
    const std::array<QStringList, 2> saves = saveTwice(project, window, dir);
    EXPECT_GT(sectionWords(saves[0]).size(), 3);
    EXPECT_EQ(saves[1].join('\n').toStdString(), saves[0].join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OlderFormReloadTest,
                         ::testing::Values("older.krv", "older_airport.krv",
                                           "../taxiways/older_taxi_paths.krv", "reload_older.krv"));

// Objects deleted leave gaps in the numbers the document gave (an ILS after a
// deleted one, a VOR 2 without VOR 1); reopened, the file still saves back
// the same bytes.
TEST_F(ProjectWriterTest, GapsInTheNumberingSaveBackTheSameBytes) {
    SceneryModelClass first;
    ASSERT_TRUE(loadProject(first, window, projectFixture("generate.vmk")));
    for (const char* otype : {"ILS", "VOR"}) {
        SceneryObject* found = nullptr;
        first.objects.ForEach([&](SceneryObject& object) {
            if (!found && object.otype() == otype)
                found = &object;
        });
        ASSERT_NE(found, nullptr) << otype;
        ASSERT_TRUE(first.objects.Remove(found)) << otype;
    }
    setProjectFilePaths(first, dir.filePath("first.vmk"));
    ASSERT_TRUE(WriteVellumarkFile(first));
    SceneryModelClass second;
    ASSERT_TRUE(loadProject(second, window, first.pathfilename));
    setProjectFilePaths(second, dir.filePath("second.vmk"));
    ASSERT_TRUE(WriteVellumarkFile(second));
    const QStringList firstLines = fileLines(first.pathfilename).mid(1);
    EXPECT_EQ(fileLines(second.pathfilename).mid(1), firstLines);
    EXPECT_TRUE(firstLines.contains("ILS 1"));
    EXPECT_TRUE(firstLines.contains("VOR 1"));
}

TEST_F(ProjectWriterTest, ACurrentProjectIsWrittenAsItsGoldenFile) {
    SceneryModelClass scenery;
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    setProjectFilePaths(scenery, dir.filePath("current.vmk"));
    ASSERT_TRUE(WriteVellumarkFile(scenery));
    if (qEnvironmentVariableIsSet("VMK_DUMP_GOLDEN"))
        QFile::copy(scenery.pathfilename, qEnvironmentVariable("VMK_DUMP_GOLDEN"));
    expectGolden(scenery.pathfilename, "golden_current.vmk", "current.vmk");
}

TEST_F(ProjectWriterTest, KeptSectionsAreWrittenBackAsTheyWereRead) {
    SceneryModelClass scenery;
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    setProjectFilePaths(scenery, dir.filePath("kept.vmk"));
    ASSERT_TRUE(WriteVellumarkFile(scenery));
    const auto original = test::sectionsAsRead(fileLines(projectFixture("current.vmk")));
    const auto written = test::sectionsAsRead(fileLines(scenery.pathfilename));
    for (const char* section : {"GROUNDMESH#1"}) {
        EXPECT_EQ(written.value(section), original.value(section)) << section;
        EXPECT_FALSE(written.value(section).isEmpty()) << section;
    }
}

} // namespace vmk

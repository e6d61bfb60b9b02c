/*
 * Loads whole project files, from fixtures or from lines written to a temporary folder, and checks
 * the document, the message boxes and the global state that result. A load reads line by line: a
 * header starts an object, its key lines fill it, and the object is filed in the document's
 * collection. Trouble on the way is put to the user in a box, which the test prompts answer and
 * record. PartialLoadFlag is -1 when the document may lack something the file held, and 0 after a
 * quiet, complete load. Several tests use a box as the moment to look at a load still under way.
 */
#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "airport/ndb.h"
#include "airport/record_interpreter.h"
#include "airport/vor.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/kept_section.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_writer.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "core/utm.h"
#include "editor/editor_globals.h"
#include "editor/progress_window.h"
#include "map/window_class.h"
#include "objects/building.h"
#include "objects/macro_binding.h"
#include "objects/map_bitmap.h"
#include "project_test_support.h"
#include "support/fake_object.h"
#include "support/file_helpers.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace vmk {

using test::loadProject;
using test::projectFixture;
using test::testPrompts;

namespace {

class ProjectLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current airport is global and not part of a document, so it would carry over from
        // one test to the next.
        resetCurrentAirport();
        window.UseFileBGLDirectory = -1;
        gLoadYieldMs = 0;
    }
    void TearDown() override {
        resetCurrentAirport();
        // Also a global, put back for the tests that run after these.
        gLoadYieldMs = 25;
    }

    // Writes the lines as a project file and loads it into the document.
    bool loadLines(const QStringList& lines, const QString& name = QStringLiteral("t.vmk")) {
        // A true result means that the document was opened, not that the file was read to its end:
        // a load stopped with Cancel returns true as well.
        const QString path = dir.filePath(name);
        test::writeFile(path, test::projectBytes(lines));
        return loadProject(scenery, window, path);
    }

    // The key lines a kept section holds, by its key in the document.
    QStringList keptLines(const QString& key) {
        // The cast gives null both for a missing key and for an object of another kind. The marker
        // text then makes a failed comparison name the key.
        auto* kept = dynamic_cast<KeptSectionClass*>(scenery.objects.Item(key));
        return kept ? kept->lines() : QStringList{QStringLiteral("<no kept section ") + key + '>'};
    }

    const MapClass* firstMap() {
        const MapClass* found = nullptr;
        // The walk goes on after a match, so the check of found is what keeps the first map.
        scenery.objects.ForEach([&found](SceneryObject& object) {
            if (!found)
                found = dynamic_cast<const MapClass*>(&object);
        });
        return found;
    }

    // Declared first and so destroyed last: the folder is removed after the document and the
    // window are gone.
    QTemporaryDir dir;
    SceneryModelClass scenery;
    WindowClass window;
};

ProgressWindow* progressWindow() {
    // Hidden windows are in this list too, so a null result means the progress window no longer
    // exists, not just that it is out of sight.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<ProgressWindow*>(widget))
            return progress;
    }
    return nullptr;
}

} // namespace

TEST_F(ProjectLoaderTest, CurrentProjectReadsItsGeneralSection) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(scenery.ScaleCMper100m, 1.5);
    EXPECT_DOUBLE_EQ(scenery.InverseScale, 1 / 1.5);
    EXPECT_EQ(scenery.Author, "Jane Doe");
    EXPECT_EQ(scenery.range.Number, 25);
    EXPECT_EQ(scenery.range.unit, "NM");
    EXPECT_EQ(scenery.description, "Test field; east side");
    EXPECT_EQ(scenery.BGLDirectory, "C:\\Scenery\\Test Field\\scenery");
    EXPECT_EQ(scenery.altitude.Number, 433.5f);
    EXPECT_EQ(scenery.altitude.unit, "FT");
    // An exact comparison is possible because the fixture value and the literal are the same
    // decimal degrees.
    EXPECT_EQ(scenery.centerLat.DecimalDegrees, 47.4502);
    EXPECT_EQ(scenery.centerLat.Char, u'N');
    EXPECT_EQ(scenery.centerLon.DecimalDegrees, -122.3088);
    EXPECT_EQ(scenery.centerLon.Char, u'W');
    EXPECT_EQ(scenery.MagVar, -18.5);
    EXPECT_EQ(scenery.name, "Test Field");
    EXPECT_EQ(scenery.UTMGrid, "1");
    EXPECT_EQ(scenery.Datum, "1");
    // The zone matches the longitude: (180 - 122.3088) / 6 is about 9.6, which falls in the tenth
    // zone of 6 degrees.
    EXPECT_EQ(utmZoneText(scenery.utm.Zone).left(2), "10");
    EXPECT_EQ(gFileFormat, 300117);
    EXPECT_EQ(scenery.PartialLoadFlag, 0);
    EXPECT_FALSE(scenery.LoadInProgress);
    EXPECT_EQ(scenery.nAirport, 1);
    EXPECT_EQ(scenery.nRunways, 1);
    EXPECT_EQ(scenery.nVor, 1);
    EXPECT_EQ(scenery.nTaxiPoints, 1);
    EXPECT_EQ(scenery.n3DObjects, 1);
    EXPECT_EQ(scenery.nBldg, 1);
    EXPECT_EQ(scenery.nCoastliner, 1);
    EXPECT_EQ(scenery.nMaps, 1);
}

TEST_F(ProjectLoaderTest, SectionsOfKindsNotBuiltAreKeptWhole) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    // The object is found under the section's word followed by a five-digit number, and its lines
    // do not include the header.
    EXPECT_EQ(keptLines("GROUNDMESH00001"), QStringList({"-CORNER = 1 47.45 -122.31"}));
}

TEST_F(ProjectLoaderTest, BuildingSectionsBecomeBuildings) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    const auto* building = dynamic_cast<BuildingClass*>(scenery.objects.Item("Building00001"));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->record().length, 20);
    EXPECT_EQ(building->record().width, 10);
    EXPECT_EQ(building->record().floors, 8);
}

TEST_F(ProjectLoaderTest, BackgroundMapsBecomeMapObjects) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    const MapClass* map = firstMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->record().path, "C:\\Maps\\field.bmp");
    EXPECT_DOUBLE_EQ(map->record().BitmapScale, 100);
    EXPECT_EQ(map->record().width, 640);
    EXPECT_EQ(map->record().height, 480);
    EXPECT_TRUE(map->active());
}

TEST_F(ProjectLoaderTest, AFileWithoutFinKeepsItsLastObject) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("no_fin.vmk")));
    // Opened, but not passed off as whole.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "no_fin.vmk ends before its FIN line: the file may be incomplete.\r\nWhat it "
              "holds was opened, marked as opened in part: saving it asks first, and "
              "automatic saving leaves it alone.");
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Exclamation);
    // The flag is what later makes saving ask first, as the message tells the user.
    EXPECT_EQ(scenery.PartialLoadFlag, -1);
    EXPECT_EQ(scenery.name, "No end");
    auto* vor = dynamic_cast<VORClass*>(scenery.objects.Item("VOR00001"));
    ASSERT_NE(vor, nullptr);
    // Idents are filled up with blanks to five characters, so "ABC" gains two and "XY" three.
    EXPECT_EQ(vor->record().ident, "ABC  ");
    auto* ndb = dynamic_cast<NDBClass*>(scenery.objects.Item("NDB00001"));
    ASSERT_NE(ndb, nullptr);
    EXPECT_EQ(ndb->record().ident, "XY   ");
    EXPECT_DOUBLE_EQ(ndb->record().frequency, 350);
}

TEST_F(ProjectLoaderTest, OlderProjectReadsReferenceFs2000AndInclure) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("older.krv")));
    EXPECT_EQ(scenery.ScaleCMper100m, 2);
    EXPECT_EQ(scenery.Author, "Old Author");
    EXPECT_EQ(scenery.MagVar, 18);
    // The reference point in degrees, minutes and seconds.
    EXPECT_NEAR(scenery.centerLat.DecimalDegrees, 47.4502, 1e-12);
    EXPECT_NEAR(scenery.centerLon.DecimalDegrees, -122.3088, 1e-12);
    EXPECT_EQ(scenery.centerLon.Char, u'W');
    EXPECT_EQ(utmZoneText(scenery.utm.Zone).left(2), "10");
    // FS2000: the document's own areas.
    EXPECT_EQ(scenery.Group, "Northwest");
    EXPECT_EQ(scenery.ExcludeFlag, 1);
    // 47.508333 is 47 degrees and 30.5 minutes. Such values come out of a division, hence the
    // tolerance where the decimal degrees of a current file compare exactly.
    EXPECT_NEAR(scenery.ExclLat[1].DecimalDegrees, 47.508333333333, 1e-9);
    EXPECT_NEAR(scenery.ExclLat[2].DecimalDegrees, 47.4166666666667, 1e-9);
    EXPECT_NEAR(scenery.ExclLon[2].DecimalDegrees, -122.254166666667, 1e-9);
    EXPECT_EQ(scenery.ExAll, 0);
    EXPECT_EQ(scenery.ExVors, 1);
    EXPECT_EQ(scenery.ExObjects, -1);
    EXPECT_EQ(scenery.FlattenFlag, 1);
    EXPECT_NEAR(scenery.FlatLat[3].DecimalDegrees, 47.45, 1e-12);
    EXPECT_NEAR(scenery.FlatLon[2].DecimalDegrees, -122.3, 1e-12);
    EXPECT_EQ(scenery.flatElev, 125.5);
    // INCLURE: the slots keep what was read; the include file and the count
    // are not kept across a load.
    EXPECT_EQ(scenery.IncludeMacroNames[1], "Macro1");
    EXPECT_EQ(scenery.IncludeMacroParams[1], "1 2 3");
    EXPECT_EQ(scenery.IncludeMacroNames[2], "Macro2");
    EXPECT_EQ(scenery.IncludeMacroParams[2], "");
    EXPECT_EQ(scenery.IncludeMacroCount, 0);
    EXPECT_EQ(scenery.IncludeXMLFilename, "");
    // The background bitmap named in GENERAL.
    const MapClass* map = firstMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->record().path, "C:\\Maps\\old.bmp");
    EXPECT_DOUBLE_EQ(map->record().BitmapScale, 50);
    // Fuel and surface areas are kept; DYN lines are dropped.
    EXPECT_EQ(scenery.nFuel, 1);
    EXPECT_EQ(scenery.nSurface, 1);
    const SceneryObject* fuel = scenery.objects.Item("Fuel00001");
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->otype(), "Fuel");
    const SceneryObject* surface = scenery.objects.Item("SurfaceType00001");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->otype(), "SurfaceType");
    const auto* building = dynamic_cast<BuildingClass*>(scenery.objects.Item("Building00001"));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->record().length, 12);
    EXPECT_EQ(scenery.PartialLoadFlag, 0);
}

TEST_F(ProjectLoaderTest, AMissingFileOrAFolderIsNotLoaded) {
    // A folder exists but cannot be opened as a file, and it must end in the same message as a
    // missing path.
    for (const QString& path : {dir.filePath("missing.vmk"), dir.path()}) {
        // Without this the second path would also count the box of the first.
        testPrompts().clear();
        SceneryModelClass target;
        setProjectFilePaths(target, path);
        EXPECT_FALSE(LoadVellumarkFile(target, window));
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text,
                  "The file: " + path + " doesn't exist or can't be opened.");
        EXPECT_EQ(testPrompts().lastBox().title, boxTitle(" Error"));
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
        // A refused load must leave no window behind and must release the document, or it could
        // not be loaded again.
        EXPECT_EQ(progressWindow(), nullptr);
        EXPECT_FALSE(target.LoadInProgress);
    }
}

TEST_F(ProjectLoaderTest, EachLoadForgetsTheMacroFilesReplacedInTheLastOne) {
    // Leftovers of an earlier load, which the next one must clear even though its file names no
    // macro.
    gMacroRemapFrom = QStringList{"@OLD.API"};
    gMacroRemapTo = QStringList{"@NEW.API"};
    ASSERT_TRUE(loadLines({"GENERAL", "-NAME = x", "FIN"}));
    EXPECT_TRUE(gMacroRemapFrom.isEmpty());
    EXPECT_TRUE(gMacroRemapTo.isEmpty());
}

// What a file holds decides how it opens: a file in which no section of a
// project is found is refused whole, a project cut before its FIN line opens
// in part with a warning, a whole one opens quietly.
enum class Opens { Refused, InPart, Whole };

struct FileShapeCase {
    const char* what;
    // Receives the bytes of a sound project and returns those of the file to open. Rows that are
    // not made from a project ignore the argument.
    std::function<QByteArray(const QByteArray& project)> bytes;
    Opens opens;
};

// The first lines of the project, and of the next line its first characters.
QByteArray firstLines(const QByteArray& project, int lines, int characters = 0) {
    // Steps from one CR LF to the next, so firstLines(p, 3, 4) is three complete lines and four
    // characters of the fourth. The project must have at least that many line ends: where none is
    // left, indexOf gives -1 and end falls back to 1.
    qsizetype end = 0;
    for (int n = 0; n < lines; ++n)
        end = project.indexOf("\r\n", end) + 2;
    return project.left(end + characters);
}

// ProjectLoaderTest already derives from ::testing::Test, so the parameter comes in through the
// interface alone; TestWithParam would add a second Test base.
class FileShapeTest : public ProjectLoaderTest,
                      public ::testing::WithParamInterface<FileShapeCase> {};

TEST_P(FileShapeTest, OpensAsItsContentsAllow) {
    const FileShapeCase& c = GetParam();
    const QString path = dir.filePath("shape.vmk");
    test::writeFile(path, c.bytes(test::readFile(projectFixture("current.vmk"))));
    // Not asserted here, since a refusal is the right result for some rows.
    const bool opened = loadProject(scenery, window, path);
    const QList<BoxRequest> boxes = testPrompts().boxes();
    switch (c.opens) {
    case Opens::Refused:
        EXPECT_FALSE(opened) << c.what;
        // Stops the test when there is no box, because first() needs one.
        ASSERT_EQ(boxes.size(), 1) << c.what;
        EXPECT_EQ(boxes.first().text,
                  "The file: " + path +
                      " is not a Vellumark project: no section of a project file was found in "
                      "it.  It may be empty, damaged or a file of another kind.  Nothing was "
                      "opened.")
            << c.what;
        EXPECT_EQ(boxes.first().icon, BoxIcon::Critical);
        EXPECT_TRUE(scenery.objects.isEmpty()) << c.what;
        break;
    case Opens::InPart:
        EXPECT_TRUE(opened) << c.what;
        ASSERT_EQ(boxes.size(), 1) << c.what;
        EXPECT_TRUE(boxes.first().text.startsWith("shape.vmk ends before its FIN line")) << c.what;
        EXPECT_EQ(scenery.PartialLoadFlag, -1) << c.what;
        break;
    case Opens::Whole:
        EXPECT_TRUE(opened) << c.what;
        EXPECT_TRUE(boxes.isEmpty()) << c.what;
        EXPECT_EQ(scenery.PartialLoadFlag, 0) << c.what;
        break;
    }
    // Holds for the three outcomes alike: the load is over and its window is gone, also after a
    // refusal.
    EXPECT_FALSE(scenery.LoadInProgress);
    EXPECT_EQ(progressWindow(), nullptr);
}

QByteArray randomBytes(const QByteArray&) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(1234);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char& b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

// The dividing line is a complete section header. Cut within the word GENERAL, the file has no
// section yet and is refused; cut a few lines later it has one and opens in part. Cut just before
// FIN, it lacks nothing but that line and still counts as partial.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileShapeTest,
    ::testing::Values(
        FileShapeCase{"whole", [](const QByteArray& p) { return p; }, Opens::Whole},
        FileShapeCase{"empty", [](const QByteArray&) { return QByteArray(); }, Opens::Refused},
        FileShapeCase{"blank and comment lines only",
                      [](const QByteArray&) { return QByteArray("; only a comment\r\n \r\n"); },
                      Opens::Refused},
        FileShapeCase{"cut after the comment line",
                      [](const QByteArray& p) { return firstLines(p, 1); }, Opens::Refused},
        FileShapeCase{"cut inside the word GENERAL",
                      [](const QByteArray& p) { return firstLines(p, 3, 4); }, Opens::Refused},
        FileShapeCase{"cut inside GENERAL", [](const QByteArray& p) { return firstLines(p, 7, 5); },
                      Opens::InPart},
        FileShapeCase{"cut inside the airport",
                      [](const QByteArray& p) { return firstLines(p, 30); }, Opens::InPart},
        FileShapeCase{"cut inside the runway",
                      [](const QByteArray& p) { return firstLines(p, 50, 3); }, Opens::InPart},
        FileShapeCase{"cut before FIN",
                      [](const QByteArray& p) { return p.left(p.lastIndexOf("FIN")); },
                      Opens::InPart},
        FileShapeCase{"random bytes", randomBytes, Opens::Refused},
        FileShapeCase{"an XML document",
                      [](const QByteArray&) {
                          return QByteArray("<?xml version=\"1.0\"?>\r\n<FSData "
                                            "version=\"9.0\">\r\n  <Airport ident=\"KTST\"/>"
                                            "\r\n</FSData>\r\n");
                      },
                      Opens::Refused},
        FileShapeCase{"a PNG image",
                      [](const QByteArray&) {
                          // The header holds zero bytes, so the length comes from sizeof, less one
                          // for the terminator. Built from the pointer alone, the array would end
                          // after the first 8 bytes.
                          const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
                          return QByteArray(header, sizeof header - 1) + QByteArray(200, '\x7f');
                      },
                      Opens::Refused}));

TEST_F(ProjectLoaderTest, ObjectsAreNumberedByTheDocumentNotTheFile) {
    // The numbers 7, 12 and 3 in the headers are ignored: the two VORs are filed as 1 and 2.
    ASSERT_TRUE(loadLines({"RUNWAY 7", "-ICAO = XXXX", "VOR 12", "VOR 3", "FIN"}));
    EXPECT_EQ(scenery.nRunways, 1);
    EXPECT_EQ(scenery.nVor, 2);
    EXPECT_NE(scenery.objects.Item("VOR00001"), nullptr);
    EXPECT_NE(scenery.objects.Item("VOR00002"), nullptr);
}

TEST_F(ProjectLoaderTest, LinesAfterFinAreStillRead) {
    // FIN is the first line here and the NDB after it still becomes an object, with its key line
    // read, so FIN does not end the reading.
    ASSERT_TRUE(loadLines({"FIN", "NDB 1", "-FREQUENCE = 350"}));
    auto* ndb = dynamic_cast<NDBClass*>(scenery.objects.Item("NDB00001"));
    ASSERT_NE(ndb, nullptr);
    EXPECT_DOUBLE_EQ(ndb->record().frequency, 350);
}

TEST_F(ProjectLoaderTest, TheProgressWindowShowsTheLoadersNumbers) {
    QStringList seen;
    // The progress window exists only during the load, so it is read from within a box, which the
    // TAXI header brings up.
    testPrompts().onBox = [&](const BoxRequest&) {
        ProgressWindow* progress = progressWindow();
        seen << (progress ? progress->Label1->text() + '|' + progress->Lib->text() : "<none>");
        seen << gProgressMode;
    };
    ASSERT_TRUE(loadLines({"RUNWAY 7", "-ICAO = XXXX", "POLY3D 4", "-OBJNAME = HANGAR",
                           "-SCALE = 1", "TAXI 9", "FIN"},
                          QStringLiteral("field.vmk")));
    // At the notice of the TAXI header, the label shows the line before it.
    EXPECT_EQ(seen, QStringList({"field.vmk|POLY3D 1-SCALE 1", "load"}));
    EXPECT_EQ(progressWindow(), nullptr);
}

TEST_F(ProjectLoaderTest, TheTaxiwayNoticeComesOncePerLoad) {
    ASSERT_TRUE(loadLines({"TAXI 1", "ROADTAXI 1", "TAXI 2", "FIN"}));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const BoxRequest notice = testPrompts().lastBox();
    EXPECT_EQ(notice.title, "Vellumark Information Message");
    EXPECT_EQ(notice.icon, BoxIcon::Information);
    EXPECT_TRUE(notice.text.startsWith("INFORMATION:\r\nThis scenery has Taxiway objects and "
                                       "starting with this version of Vellumark, taxiways are "
                                       "handled as TaxiPoints and TaxiSegments.  Your"));
    // The flag keeps the notice from coming back for the later taxiways. It still stands at -1
    // when the second load below begins, so that load has to clear it for its own notice to
    // appear.
    EXPECT_EQ(gTaxiwayInfoShown, -1);
    // The three headers count together, TAXI and ROADTAXI alike.
    EXPECT_EQ(scenery.nTaxi, 3);

    // A new load shows it again.
    testPrompts().clear();
    ASSERT_TRUE(loadLines({"TAXI 1", "FIN"}));
    EXPECT_EQ(testPrompts().boxCount(), 1);
}

struct WriterVersionCase {
    const char* line;
    bool warns;
};

class VersionWarningTest : public ProjectLoaderTest,
                           public ::testing::WithParamInterface<WriterVersionCase> {};

TEST_P(VersionWarningTest, OnlyANewerFileWarns) {
    ASSERT_TRUE(loadLines({"GENERAL", GetParam().line, "-NAME = After", "VOR 1", "FIN"}));
    // The count is checked for quiet rows too, so a needless warning fails as well as a missing
    // one.
    EXPECT_EQ(testPrompts().boxCount(), GetParam().warns ? 1 : 0) << GetParam().line;
    EXPECT_EQ(scenery.name, "After"); // OK reads on
    EXPECT_EQ(scenery.PartialLoadFlag, 0);
}

// The pair 300117 and 4000 is the highest that passes quietly. A higher first number warns, and so
// does a second number just above 4000; with a comma, as in 4000,5, it must also count as higher.
// A line without a second number does not warn.
INSTANTIATE_TEST_SUITE_P(Cases, VersionWarningTest,
                         ::testing::Values(WriterVersionCase{"-FILEFORMAT = 300117 4000", false},
                                           WriterVersionCase{"-FILEFORMAT = 300117 1000.037",
                                                             false},
                                           WriterVersionCase{"-FILEFORMAT = 300116", false},
                                           WriterVersionCase{"-FILEFORMAT = 300118 4000", true},
                                           WriterVersionCase{"-FILEFORMAT = 300117 4000.001", true},
                                           WriterVersionCase{"-FILEFORMAT = 300117 4000,5", true}));

TEST_F(ProjectLoaderTest, CancelAtTheVersionWarningStopsTheLoad) {
    // Set before the load, because the box is answered while loadLines is still running.
    testPrompts().answerBox(BoxResult::Cancel);
    // The VOR stands before GENERAL so that something has been read when the warning comes. The
    // name and the NDB stand after it and must not arrive.
    ASSERT_TRUE(loadLines({"VOR 1", "-IDENT = A", "GENERAL", "-FILEFORMAT = 400000 5000",
                           "-NAME = Never", "NDB 1", "FIN"}));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const BoxRequest warning = testPrompts().lastBox();
    EXPECT_EQ(warning.title, "Vellumark");
    EXPECT_EQ(warning.buttons, BoxButtons::OKCancel);
    EXPECT_EQ(warning.icon, BoxIcon::Exclamation);
    EXPECT_EQ(warning.text,
              "WARNING - This Vellumark VMK File written with a NEWER version of Vellumark and "
              "may not be read correctly.\r\nResaving the file with this older version of "
              "Vellumark will lose some object settings.");
    // What was read before stays; the document is complete but marked.
    EXPECT_NE(scenery.objects.Item("VOR00001"), nullptr);
    EXPECT_EQ(scenery.nNDB, 0);
    // The name a reset document starts with, since the line that would replace it was not reached.
    EXPECT_EQ(scenery.name, "New scenery");
    EXPECT_EQ(scenery.PartialLoadFlag, -1);
}

TEST_F(ProjectLoaderTest, AKeyAlreadyTakenLeavesTheObjectOut) {
    std::unique_ptr<SceneryObject> first = std::make_unique<test::FakeObject>("VOR", 1);
    // The loader's caller resets the document; this one keeps an object.
    setProjectFilePaths(scenery, dir.filePath("t.vmk"));
    test::writeFile(scenery.pathfilename,
                    test::projectBytes({"VOR 1", "-IDENT = A", "NDB 1", "FIN"}));
    scenery.objects.Add("VOR00001", first);
    // Called directly, because loadProject would reset the document and lose the object filed
    // above.
    ASSERT_TRUE(LoadVellumarkFile(scenery, window));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    // The message names section VOR but token NDB: an object is filed when the next header
    // arrives, so a clash of the VOR's key shows up at the NDB line.
    EXPECT_EQ(testPrompts().lastBox().text,
              "In MemoLigneKrv section: VOR NDB ..... Error: This key is already associated "
              "with an element of this collection457\r\nContinue Loading File?");
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    EXPECT_EQ(testPrompts().lastBox().buttons, BoxButtons::OKCancel);
    // The object that was there first keeps the key, and the one from the file is dropped.
    EXPECT_NE(dynamic_cast<test::FakeObject*>(scenery.objects.Item("VOR00001")), nullptr);
    EXPECT_NE(scenery.objects.Item("NDB00001"), nullptr); // OK read on
    EXPECT_EQ(scenery.PartialLoadFlag, -1);
}

TEST_F(ProjectLoaderTest, CancelAtAnErrorStopsTheLoad) {
    testPrompts().answerBox(BoxResult::Cancel);
    // The failing line comes first, so the name and the VOR show whether the reading really
    // stopped.
    ASSERT_TRUE(loadLines({"GENERAL", "-ECHELLE = 0", "-NAME = Never", "VOR 1", "FIN"}));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    // The digits at the end follow the error text without a blank, so "Division by zero" and 11
    // run together. The comparison is exact and keeps that form.
    EXPECT_EQ(testPrompts().lastBox().text,
              "In MemoLigneKrv section: GENERAL -ECHELLE ..... Error: Division by zero11\r\n"
              "Continue Loading File?");
    EXPECT_EQ(gAbortFlag, -1);
    EXPECT_EQ(scenery.nVor, 0);
    EXPECT_EQ(scenery.PartialLoadFlag, -1);
    // The document is still completed.
    EXPECT_EQ(scenery.ScaleCMper100m, 1);
}

TEST_F(ProjectLoaderTest, AReaderThatFailsIsReportedAndTheLineSkipped) {
    // What any kind's reader raises (an index beyond a list...) reaches the
    // interpreter's box, never the user as a crash.
    auto reader = std::make_unique<test::FakeObject>("VOR", 1);
    reader->throwOnRead = true;
    // The object being filled is held in a global, and MemoLigneKrv passes it the key lines.
    // Placing the fake there tests the interpreter without a file or a loader around it.
    gLoadObject.SetNew(std::move(reader));
    QString section = "VOR";
    int32_t number = 1;
    int16_t includes = 0;
    // Shaped like the list of the line reader: slot 0 empty, tokens from 1, padded to 11 slots.
    const QStringList tokens{"", "-POINT", "=", "99999", "1", "2", "", "", "", "", ""};
    MemoLigneKrv(scenery, window, section, number, tokens, includes);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "In MemoLigneKrv section: VOR -POINT ..... Error: index beyond the list0\r\n"
              "Continue Loading File?");
    // The box was answered with OK, so reading may go on, yet the document stays marked because a
    // line was lost.
    EXPECT_EQ(gAbortFlag, 0);
    EXPECT_EQ(scenery.PartialLoadFlag, -1);
    // The global would otherwise hand the fake on to the tests that follow.
    gLoadObject.SetNothing();
}

TEST_F(ProjectLoaderTest, AScaleOfZeroIsReportedAndRepaired) {
    ASSERT_TRUE(loadLines({"GENERAL", "-ECHELLE = 0", "-NAME = Zero", "FIN"}));
    // One box for the failed line, and the name after it is still read. The repair itself adds no
    // second box.
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(scenery.name, "Zero");
    EXPECT_EQ(scenery.ScaleCMper100m, 1);
    // The inverse has to be repaired along with the scale, as 1 / 0 has no usable value.
    EXPECT_EQ(scenery.InverseScale, 1);
}

TEST_F(ProjectLoaderTest, AThirteenthIncludeMacroIsRefused) {
    QStringList lines{"INCLURE"};
    for (int i = 1; i <= 13; ++i)
        lines << QStringLiteral("-VISUEL = M%1 %1").arg(i);
    lines << "FIN";
    ASSERT_TRUE(loadLines(lines));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "In MemoLigneKrv section: INCLURE -VISUEL ..... Error: Subscript out of range9\r\n"
              "Continue Loading File?");
    // The slots run from 1 to 12. The twelfth keeps its own macro, so the thirteenth was refused
    // and did not overwrite it.
    EXPECT_EQ(scenery.IncludeMacroNames[12], "M12");
    EXPECT_EQ(scenery.IncludeMacroParams[12], "12");
    EXPECT_EQ(scenery.PartialLoadFlag, -1);
}

TEST_F(ProjectLoaderTest, ABitmapWithoutAFileMakesNoObject) {
    // The scale line alone must not create a map when the file name before it is empty.
    ASSERT_TRUE(loadLines({"GENERAL", "-BITMAPFILE =", "-BITMAPSCALE = 50 0 0 1 1", "FIN"}));
    EXPECT_EQ(scenery.nMaps, 0);
    EXPECT_TRUE(scenery.objects.isEmpty());
}

// An ATIS section before any airport has no airport to give its frequency
// to: it is read and dropped without a box.
TEST_F(ProjectLoaderTest, AnAtisSectionBeforeAnyAirportIsDroppedQuietly) {
    ASSERT_TRUE(loadLines({"ATIS 1", "-FREQUENCE = 127.25", "FIN"}));
    EXPECT_TRUE(scenery.objects.isEmpty());
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(scenery.PartialLoadFlag, 0);
}

TEST_F(ProjectLoaderTest, EachLoadStartsWithoutACurrentAirport) {
    SceneryModelClass other;
    auto airport = std::make_unique<AirportClass>();
    airport->record().ICAOIdent = "OTHR";
    // Position and variation are given values other than 0, so that anything leaking into the new
    // document would show against the zeros expected below.
    airport->record().latitude.DecimalDegrees = 10;
    airport->record().longitude.DecimalDegrees = 20;
    airport->record().MagVar = 7;
    airport->setIndex(1);
    std::unique_ptr<SceneryObject> object = std::move(airport);
    // The unique_ptr named airport is empty after the move, so the test goes on through the
    // pointer that Add returns.
    auto* filed = static_cast<AirportClass*>(other.objects.Add("Airport00001", object));
    gCurrentAirport = filed;
    // Puts the other document's airport into the global structure as well, so the load has two
    // leftovers to clear: the pointer and the copy.
    filed->TransferToStruct();

    // A runway naming the other document's airport ident.
    ASSERT_TRUE(loadLines({"GENERAL", "-NAME = Fresh", "RUNWAY 1", "-ICAO = OTHR", "FIN"}));
    EXPECT_EQ(gCurrentAirport, nullptr);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "");
    // Nothing of the other document's airport reaches this one, nor the reverse.
    EXPECT_EQ(scenery.centerLat.DecimalDegrees, 0);
    EXPECT_EQ(scenery.centerLon.DecimalDegrees, 0);
    EXPECT_EQ(scenery.MagVar, 0);
    // The runway carries the ident OTHR. Had the old airport still been current, the runway could
    // have been added to its objects.
    EXPECT_TRUE(filed->record().AirportObjects.isEmpty());
    EXPECT_EQ(filed->record().ICAOIdent, "OTHR");
}

TEST_F(ProjectLoaderTest, ADocumentBeingLoadedIsGuarded) {
    SceneryModelClass other;
    setProjectFilePaths(other, projectFixture("no_fin.vmk"));
    bool checked = false;
    testPrompts().onBox = [&](const BoxRequest& box) {
        // The refusal of the other document brings up a box too, which calls this function again
        // from inside itself. The flag, set before anything else is tried, ends that second call
        // at once.
        if (checked || box.title != "Vellumark Information Message")
            return;
        checked = true;
        EXPECT_TRUE(scenery.LoadInProgress);
        EXPECT_TRUE(anyLoadInProgress());
        // The same document: refused without a word.
        const int before = testPrompts().boxCount();
        // A nested load of the same document would fill it from two places at the same time.
        EXPECT_FALSE(LoadVellumarkFile(scenery, window));
        EXPECT_EQ(testPrompts().boxCount(), before);
        // Nor reset, nor saved.
        const int objects = scenery.objects.Count();
        // The call returns normally but must leave the objects alone, since the outer load is
        // still adding to them.
        ResetSceneryModel(scenery);
        EXPECT_EQ(scenery.objects.Count(), objects);
        EXPECT_FALSE(saveProjectFile(scenery, SaveMode::User));
        // Another document: refused, with a word.
        EXPECT_FALSE(LoadVellumarkFile(other, window));
        // The refused document must not be left marked as loading.
        EXPECT_FALSE(other.LoadInProgress);
    };
    // The TAXI header in the middle brings up the notice that starts the checks. The VOR before it
    // has been read by then, and the NDB after it shows that the outer load carries on
    // undisturbed.
    ASSERT_TRUE(loadLines({"VOR 1", "TAXI 1", "NDB 1", "FIN"}));
    // Without this the test would pass even if the notice failed to appear and none of the checks
    // above had run.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(scenery.LoadInProgress);
    // The guard for all documents is released as well, not just the flag of this one.
    EXPECT_FALSE(anyLoadInProgress());
    // The attempt with the other document came last, so its box is the last one recorded.
    EXPECT_EQ(testPrompts().lastBox().text,
              "Another project is being loaded.  Open this one when that load has finished.");
    EXPECT_EQ(scenery.nNDB, 1);
    EXPECT_TRUE(QFile::exists(scenery.pathfilename));
}

} // namespace vmk

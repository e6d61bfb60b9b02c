// VOR, NDB and ATIS sections through the project loader and writer.
#include "airport/airport.h"
#include "airport/airport_struct.h"
#include "airport/ndb.h"
#include "airport/vor.h"
#include "core/desktop.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "core/project_writer.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "support/file_helpers.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// Writes lines to a project file in a temporary directory, loads it into a model of its own, and
// can save that model and read the sections back. The directory and its files go with the fixture.
class NavaidProject : public ::testing::Test {
protected:
    // The current airport and its record are global, so whatever an earlier test left is cleared
    // before a section is loaded. The load's yield time is 0 during the test and goes back to 25
    // in TearDown.
    void SetUp() override {
        resetCurrentAirport();
        gAirportStruct = AirportStruct{};
        window.UseFileBGLDirectory = -1;
        gLoadYieldMs = 0;
    }
    void TearDown() override {
        resetCurrentAirport();
        gLoadYieldMs = 25;
    }
    bool loadLines(const QStringList& lines) {
        const QString path = dir.filePath("n.vmk");
        writeFile(path, projectBytes(lines));
        return loadProject(scenery, window, path);
    }
    // The paths are set first because the writer and the read-back both go by the model's
    // pathfilename, which names saved.vmk from then on. The result maps a section's kind and
    // number, such as "AIRPORT#1", to its lines.
    QMap<QString, QStringList> saved() {
        setProjectFilePaths(scenery, dir.filePath("saved.vmk"));
        EXPECT_TRUE(WriteVellumarkFile(scenery));
        return sectionsAsRead(fileLines(scenery.pathfilename));
    }
    // Objects are keyed by kind and a number of five digits. The cast gives null when the item is
    // no airport, so callers assert before they use it.
    AirportClass* airport() {
        return dynamic_cast<AirportClass*>(scenery.objects.Item("Airport00001"));
    }

    QTemporaryDir dir;
    SceneryModelClass scenery;
    WindowClass window;
};

const QStringList kAirport{"AIRPORT 1",
                           "-ICAO = LSZH",
                           "-NAME = Zurich",
                           "-LATITUDE_DD = 47.45",
                           "-LONGITUDE_DD = 8.55",
                           "-ALTITUDE = 432 M",
                           " "};

// The frequency is passed as text, so a test decides exactly what stands in the file. The closing
// blank line separates the section from the next.
QStringList atisSection(const QString& frequency) {
    return {"ATIS 1", "-FREQUENCE = " + frequency, "-PISTES = 14 16 28 34", "-TEXTE = Info", " "};
}

} // namespace

TEST_F(NavaidProject, AnAtisSectionGivesItsAirportAFrequencyAndIsNotSaved) {
    ASSERT_TRUE(loadLines(QStringList(kAirport) << atisSection("127.25") << "FIN"));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    ASSERT_NE(airport(), nullptr);
    const QList<CommClass>& comms = airport()->record().Frequencies;
    ASSERT_EQ(comms.size(), 1);
    EXPECT_EQ(comms[0].ctype, "ATIS");
    EXPECT_DOUBLE_EQ(comms[0].freq, 127.25);
    EXPECT_EQ(comms[0].name, "Zurich ATIS");
    // The ATIS leaves no object of its own: its frequency now belongs to the airport, which writes
    // it as a -COMFREQ line.
    EXPECT_EQ(scenery.objects.Count(), 1);

    const auto sections = saved();
    EXPECT_FALSE(sections.contains("ATIS#1"));
    EXPECT_TRUE(sections.value("AIRPORT#1").contains("-COMFREQ = ATIS 127.25 Zurich ATIS"));
}

// Every frequency is kept: a second ATIS section of one airport raises no box.
TEST_F(NavaidProject, TwoAtisSectionsGiveTwoFrequenciesWithoutABox) {
    ASSERT_TRUE(
        loadLines(QStringList(kAirport) << atisSection("127.25") << atisSection("128.5") << "FIN"));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(scenery.PartialLoadFlag, 0);
    ASSERT_NE(airport(), nullptr);
    ASSERT_EQ(airport()->record().Frequencies.size(), 2);
    EXPECT_DOUBLE_EQ(airport()->record().Frequencies[1].freq, 128.5);
    const QStringList airportLines = saved().value("AIRPORT#1");
    EXPECT_TRUE(airportLines.contains("-COMFREQ = ATIS 127.25 Zurich ATIS"));
    EXPECT_TRUE(airportLines.contains("-COMFREQ = ATIS 128.5 Zurich ATIS"));
}

TEST_F(NavaidProject, VorAndNdbSectionsBecomeStations) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    auto* vor = dynamic_cast<VORClass*>(scenery.objects.Item("VOR00001"));
    ASSERT_NE(vor, nullptr);
    const VORStruct& s = vor->record();
    // Ident and name come back padded with blanks, so they are compared with the padding. The
    // semicolon in the name must not cut it short.
    EXPECT_EQ(s.ident, "TST  ");
    EXPECT_EQ(s.name, "Test; VOR               ");
    EXPECT_DOUBLE_EQ(s.frequency, 113.8);
    EXPECT_EQ(s.stationKind, 1);
    EXPECT_EQ(s.altitude.ref, "MSL");
    EXPECT_EQ(s.visible, 1);
    EXPECT_EQ(s.region, "K1");
    // Initialised after the load: the DME stands on the station.
    EXPECT_DOUBLE_EQ(s.dme.latitude.DecimalDegrees, 47.46);
    EXPECT_DOUBLE_EQ(s.dme.range.Number, 40);
    // The file gives degrees; a map position other than 0 shows that it was worked out from them.
    EXPECT_NE(s.posY, 0);
}

TEST_F(NavaidProject, SavedStationsLoadBackTheSame) {
    ASSERT_TRUE(
        loadLines({"VOR 1", "-NOM = ABC Alpha", "-FLAGS = TRUE TRUE", "-STATIONKIND = 4", " ",
                   "NDB 1", "-NOM = XY Xray", "-TYPE = MH", "-VISIBLE = 1", " ", "FIN"}));
    // Called for the file it writes; the sections it returns are not needed. The second load goes
    // into a new model, so no value of the first can pass for one that was read.
    saved();
    SceneryModelClass again;
    ASSERT_TRUE(loadProject(again, window, scenery.pathfilename));
    auto* vor = dynamic_cast<VORClass*>(again.objects.Item("VOR00001"));
    auto* ndb = dynamic_cast<NDBClass*>(again.objects.Item("NDB00001"));
    ASSERT_NE(vor, nullptr);
    ASSERT_NE(ndb, nullptr);
    // The kind must still be 4 although both -FLAGS were true. In "-NOM = ABC Alpha" the first
    // word is the ident and the rest the name.
    EXPECT_EQ(vor->record().stationKind, 4);
    EXPECT_EQ(vor->record().name, "Alpha                   ");
    EXPECT_EQ(ndb->record().type, "MH");
    EXPECT_EQ(ndb->record().visible, 1);
}

// A truth value that is missing is reported by the loader, which goes on.
TEST_F(NavaidProject, AMissingTruthValueIsReportedAndTheLoadGoesOn) {
    // The box comes up during the load, so its answer must be ready before. OK lets the load
    // continue, and the frequency of 116 below proves that the same section was read on after the
    // bad line.
    testPrompts().answerBox(BoxResult::OK);
    ASSERT_TRUE(loadLines({"VOR 1", "-ACTIVE =", "-FREQUENCE = 116", " ", "FIN"}));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("In MemoLigneKrv section: VOR -ACTIVE"));
    EXPECT_TRUE(testPrompts().lastBox().text.endsWith("Continue Loading File?"));
    auto* vor = dynamic_cast<VORClass*>(scenery.objects.Item("VOR00001"));
    ASSERT_NE(vor, nullptr);
    EXPECT_DOUBLE_EQ(vor->record().frequency, 116);
}

} // namespace vmk::test

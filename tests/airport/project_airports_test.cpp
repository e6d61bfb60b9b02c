// Loading projects whose sections make airports, runways and ILS: the airport
// steps at the close of an airport, linking objects to their airport, the ICAO
// box, the older REFERENCE, SCENE and FS2000 sections, and stand-alone ILS.
#include "airport/airport.h"
#include "airport/airport_struct.h"
#include "airport/ils.h"
#include "airport/runway.h"
#include "core/globals.h"
#include "core/project_loader.h"
#include "core/project_test_support.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "support/file_helpers.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

using test::loadProject;
using test::projectFixture;
using test::testPrompts;

namespace {

// Each test sends text through the whole project loader, either from a fixture file or from lines
// written to a temporary one, and then looks up the objects by key.
class ProjectAirportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCurrentAirport();
        gAirportStruct = AirportStruct{};
        window.UseFileBGLDirectory = -1;
    }
    // gCurrentAirport may point at an object owned by scenery, which is destroyed with the fixture
    // after this call, so the pointer is cleared first.
    void TearDown() override { resetCurrentAirport(); }

    bool loadLines(const QStringList& lines) {
        const QString path = dir.filePath("a.vmk");
        test::writeFile(path, test::projectBytes(lines));
        return loadProject(scenery, window, path);
    }
    // Gives null when the object under the key is of another type, so callers assert on the
    // pointer before using it.
    template <class T> T* item(const QString& key) {
        return dynamic_cast<T*>(scenery.objects.Item(key));
    }

    QTemporaryDir dir;
    SceneryModelClass scenery;
    WindowClass window;
};

// The ident also goes into the name, and the closing blank line lets sections be strung together.
QStringList airportSection(int number, const QString& icao, double lat, double lon, double magVar) {
    return {QStringLiteral("AIRPORT %1").arg(number),
            "-ICAO = " + icao,
            "-NAME = \"" + icao + " field\"",
            QStringLiteral("-LATITUDE_DD = %1").arg(lat),
            QStringLiteral("-LONGITUDE_DD = %1").arg(lon),
            QStringLiteral("-MAGVAR = %1").arg(magVar),
            " "};
}

// The ICAO line is what ties the runway to its airport; the number in the header does not.
QStringList runwaySection(int number, const QString& icao) {
    return {QStringLiteral("RUNWAY %1").arg(number),
            "-ICAO = " + icao,
            "-ID = 09 L",
            "-HEADING = 90",
            "-LENGTH = 2000 M",
            " "};
}

} // namespace

TEST_F(ProjectAirportsTest, CurrentProjectGivesItsAirportRunwayAndIls) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("current.vmk")));
    EXPECT_EQ(testPrompts().boxCount(), 0);

    auto* airport = item<AirportClass>("Airport00001");
    ASSERT_NE(airport, nullptr);
    const AirportStruct& a = airport->record();
    EXPECT_EQ(a.ICAOIdent, "KTST");
    EXPECT_EQ(a.Name, "Test Field International");
    EXPECT_EQ(a.City, "Seattle");
    EXPECT_EQ(a.Country, "United States");
    EXPECT_EQ(a.latitude.DecimalDegrees, 47.4502);
    EXPECT_EQ(a.longitude.DecimalDegrees, -122.3088);
    EXPECT_EQ(a.altitude.Number, 433);
    // The runway's ILS must show this same variation further down, although it belongs to the
    // airport.
    EXPECT_EQ(a.MagVar, -18.5);
    ASSERT_EQ(a.Frequencies.size(), 2);
    EXPECT_EQ(a.Frequencies[1].ctype, "ATIS");
    EXPECT_EQ(a.Frequencies[1].freq, 118);
    EXPECT_EQ(a.Frequencies[1].name, "Test ATIS");
    ASSERT_EQ(a.Services.size(), 1);
    ASSERT_EQ(a.EdgeLights.size(), 1);
    EXPECT_EQ(a.TowerAltitude.Number, 100);
    // The airport sits on the reference point.
    EXPECT_NEAR(a.posX, 0, 1e-6);
    EXPECT_NEAR(a.posY, 0, 1e-6);
    EXPECT_EQ(gCurrentAirport, airport);

    auto* runway = item<RunwayClass>("RunwayKTST00001");
    ASSERT_NE(runway, nullptr);
    const RunwayStruct& r = runway->record();
    // The loader numbers runways itself, and the key above is built from that index and the
    // airport's ident.
    EXPECT_EQ(runway->Index(), 1); // "RUNWAY 7" in the file
    EXPECT_EQ(r.PrimaryNumber, "16");
    EXPECT_EQ(r.PrimaryDesignator, "L");
    // The other end follows from 16L: 16 + 18 = 34, with left becoming right.
    EXPECT_EQ(r.SecondaryNumber, "34");
    EXPECT_EQ(r.SecondaryDesignator, "R");
    // The text after the semicolon belongs to the comment and must not be cut off.
    EXPECT_EQ(r.Comment, "Main runway; long");
    EXPECT_TRUE(a.AirportObjects.Contains(runway));
    const ILSStruct& primary = r.PrimaryILS.record();
    EXPECT_NE(primary.active, 0);
    EXPECT_EQ(primary.Frequency, 110.3);
    EXPECT_EQ(primary.Ident, "ITST");
    EXPECT_EQ(primary.Name, "Test Field ILS 16L");
    EXPECT_EQ(primary.Range.Number, 27);
    EXPECT_EQ(primary.Width, 4.5);
    EXPECT_EQ(primary.ICAOIdent, "KTST");
    EXPECT_EQ(primary.MagVar, -18.5);
    // The stand-alone ILS for 34R took the secondary end and left the collection.
    const ILSStruct& secondary = r.SecondaryILS.record();
    EXPECT_EQ(secondary.Frequency, 109.5);
    EXPECT_EQ(secondary.Ident, "ISTA");
    // The one for 05 names no end of the runway and stays on its own.
    QList<ILSClass*> standAlones;
    for (SceneryObject& object : scenery.objects)
        if (auto* ils = dynamic_cast<ILSClass*>(&object))
            standAlones << ils;
    // Exactly one may be left: a second would mean that the ILS for 34R had joined the runway
    // without leaving the collection.
    ASSERT_EQ(standAlones.size(), 1);
    ILSClass* standAlone = standAlones.front();
    EXPECT_EQ(standAlone->record().RunwayName, "05");
    EXPECT_EQ(standAlone->record().Name, "Offset localizer");
    EXPECT_EQ(standAlone->record().GlideAngle, 3.2);
}

TEST_F(ProjectAirportsTest, ObjectsAreLinkedToAndCompletedInTheirOwnAirport) {
    QStringList lines{"GENERAL", "-LATITUDE = 47", "-LONGITUDE = 8", " "};
    // Both airports come before both runways, so BBBB is the current airport when runway AAAA is
    // read. Linking by the current airport instead of the -ICAO line would put both runways in
    // BBBB.
    lines << airportSection(1, "AAAA", 47, 8, 5) << airportSection(2, "BBBB", 47.1, 8.1, -7)
          << runwaySection(1, "AAAA") << runwaySection(2, "BBBB") << "FIN";
    ASSERT_TRUE(loadLines(lines));
    auto* first = item<AirportClass>("Airport00001");
    auto* second = item<AirportClass>("Airport00002");
    auto* runwayA = item<RunwayClass>("RunwayAAAA00001");
    // The index runs on across airports: this is BBBB's first runway but the second of the
    // project, hence 00002.
    auto* runwayB = item<RunwayClass>("RunwayBBBB00002");
    ASSERT_TRUE(first && second && runwayA && runwayB);
    EXPECT_TRUE(first->record().AirportObjects.Contains(runwayA));
    EXPECT_FALSE(first->record().AirportObjects.Contains(runwayB));
    EXPECT_TRUE(second->record().AirportObjects.Contains(runwayB));
    // Each runway's ILS take their own airport's ident and variation.
    EXPECT_EQ(runwayA->record().PrimaryILS.record().ICAOIdent, "AAAA");
    EXPECT_EQ(runwayA->record().PrimaryILS.record().MagVar, 5);
    EXPECT_EQ(runwayB->record().PrimaryILS.record().ICAOIdent, "BBBB");
    EXPECT_EQ(runwayB->record().PrimaryILS.record().MagVar, -7);
    // The airport read last is current again afterwards.
    EXPECT_EQ(gCurrentAirport, second);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "BBBB");
}

TEST_F(ProjectAirportsTest, WithoutReferencePointTheFirstAirportGivesIt) {
    // At the first airport's close the record still holds nothing; at the
    // second's it holds the first airport.
    QStringList lines{"GENERAL", "-LATITUDE = 0", "-LONGITUDE = 0", " "};
    lines << airportSection(1, "AAAA", 47, 8, 0) << airportSection(2, "BBBB", 46, 7, 0) << "FIN";
    ASSERT_TRUE(loadLines(lines));
    // The centre is AAAA's 47 and 8, not BBBB's 46 and 7, although it is set while BBBB is being
    // closed.
    EXPECT_EQ(scenery.centerLat.DecimalDegrees, 47);
    EXPECT_EQ(scenery.centerLon.DecimalDegrees, 8);

    // With one airport the completion after the load gives it.
    SceneryModelClass single;
    test::writeFile(dir.filePath("one.vmk"),
                    test::projectBytes(QStringList{"GENERAL", "-NAME = One", " "}
                                       << airportSection(1, "CCCC", 45.5, 6.5, 2) << "FIN"));
    ASSERT_TRUE(loadProject(single, window, dir.filePath("one.vmk")));
    EXPECT_EQ(single.centerLat.DecimalDegrees, 45.5);
    EXPECT_EQ(single.centerLon.DecimalDegrees, 6.5);
    EXPECT_EQ(single.MagVar, 2);
}

TEST_F(ProjectAirportsTest, OppositeNumbersAreAReferencePoint) {
    // The two add up to 0, so a check on their sum would take this centre for a missing one and
    // replace it with 47, 8.
    QStringList lines{"GENERAL", "-LATITUDE = 10", "-LONGITUDE = -10", " "};
    lines << airportSection(1, "AAAA", 47, 8, 0) << airportSection(2, "BBBB", 46, 7, 0) << "FIN";
    ASSERT_TRUE(loadLines(lines));
    EXPECT_EQ(scenery.centerLat.DecimalDegrees, 10);
    EXPECT_EQ(scenery.centerLon.DecimalDegrees, -10);
}

TEST_F(ProjectAirportsTest, AnAirportWithoutIdentAsksForOneUntilItIsGiven) {
    // Answers are queued before the load, which asks for them while it reads. Blanks alone do not
    // count as an ident, so the box comes back; the second answer is trimmed and put in capitals
    // to give KABC.
    testPrompts().answerInput(QStringLiteral("   "));
    testPrompts().answerInput(QStringLiteral(" kabc "));
    // No blank line ends the airport's section; the VOR header closes it, and that is when the
    // missing ident is noticed.
    ASSERT_TRUE(loadLines({"AIRPORT 1", "-NAME = \"No ident\"", "VOR 1", "FIN"}));
    QList<InputRequest> inputs;
    // The log also holds other kinds of prompt, so the input boxes are picked out before counting.
    for (const auto& record : testPrompts().records())
        if (record.kind == test::TestPrompts::Record::Kind::Input)
            inputs << record.input;
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs[0].prompt, "Enter ICAO Identifier for this Airport (4 chars):");
    EXPECT_EQ(inputs[0].title, "Vellumark Airport ICAO Input");
    EXPECT_EQ(inputs[0].defaultText, "");
    auto* airport = item<AirportClass>("Airport00001");
    ASSERT_NE(airport, nullptr);
    EXPECT_EQ(airport->record().ICAOIdent, "KABC");
    // The VOR whose header set off the question must still be read once the answer is in.
    EXPECT_EQ(scenery.nVor, 1);
    EXPECT_EQ(scenery.PartialLoadFlag, 0);
}

TEST_F(ProjectAirportsTest, CancelAtTheIdentBoxStopsTheLoad) {
    // An empty optional stands for Cancel, unlike a blank answer, which makes the box appear
    // again.
    testPrompts().answerInput(std::nullopt);
    ASSERT_TRUE(loadLines({"AIRPORT 1", "-NAME = \"No ident\"", "VOR 1", "NDB 1", "FIN"}));
    // The loader still returns true after a cancel; that the load stopped shows in this flag and
    // in PartialLoadFlag. The airport stays in the collection without an ident, but the VOR and
    // NDB behind it are not created.
    EXPECT_EQ(gAbortFlag, -1);
    ASSERT_NE(item<AirportClass>("Airport00001"), nullptr);
    EXPECT_EQ(item<AirportClass>("Airport00001")->record().ICAOIdent, "");
    EXPECT_EQ(scenery.nVor, 0);
    EXPECT_EQ(scenery.nNDB, 0);
    EXPECT_EQ(scenery.PartialLoadFlag, -1);
}

TEST_F(ProjectAirportsTest, OlderProjectFillsTheReferenceAirport) {
    ASSERT_TRUE(loadProject(scenery, window, projectFixture("older.krv")));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    auto* airport = item<AirportClass>("Airport00001");
    ASSERT_NE(airport, nullptr);
    const AirportStruct& a = airport->record();
    EXPECT_EQ(a.ICAOIdent, "KOLD");
    EXPECT_NEAR(a.latitude.DecimalDegrees, 47.4502, 1e-12);
    EXPECT_NEAR(a.longitude.DecimalDegrees, -122.3088, 1e-12);
    // FS2000: the address texts and frequencies of the current airport.
    EXPECT_EQ(a.Region, "North West");
    EXPECT_EQ(a.City, "Old Town");
    EXPECT_EQ(a.Name, "Old Field");
    ASSERT_EQ(a.Frequencies.size(), 2); // a frequency of 0 adds nothing
    EXPECT_EQ(a.Frequencies[0].ctype, "ATIS");
    EXPECT_EQ(a.Frequencies[0].freq, 127.25);
    // The name is put together from the airport's name and the kind of service.
    EXPECT_EQ(a.Frequencies[0].name, "Old Field ATIS");
    EXPECT_EQ(a.Frequencies[1].ctype, "TOWER");
    EXPECT_EQ(a.Frequencies[1].name, "Old Field Tower");
    // The tower altitude reached the airport at the next write-back (the PISTE).
    EXPECT_EQ(a.TowerAltitude.Number, 120);
    EXPECT_EQ(a.TowerAltitude.unit, "FT");
    auto* runway = item<RunwayClass>("RunwayKOLD00001");
    ASSERT_NE(runway, nullptr);
    EXPECT_EQ(runway->record().Heading, 90);
    EXPECT_EQ(runway->record().Length.Number, 1500);
    // Worked out from the other end, heading 90: 9 + 18 = 27.
    EXPECT_EQ(runway->record().SecondaryNumber, "27");
    EXPECT_TRUE(a.AirportObjects.Contains(runway));
}

TEST_F(ProjectAirportsTest, ASceneSectionReadsIntoTheAirportBeforeIt) {
    QStringList lines = airportSection(1, "AAAA", 47, 8, 0);
    // The SCENE section has no object of its own; its keys go to the airport that is still current
    // from the section above.
    lines << "SCENE 1"
          << "-CITY = Sceneville"
          << "FIN";
    ASSERT_TRUE(loadLines(lines));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(item<AirportClass>("Airport00001")->record().City, "Sceneville");
    // The struct has to agree with the record, since a later write-back from the struct would
    // otherwise undo the city.
    EXPECT_EQ(gAirportStruct.City, "Sceneville");
}

TEST_F(ProjectAirportsTest, ASceneSectionWithoutAirportIsReported) {
    ASSERT_TRUE(loadLines({"GENERAL", "-NAME = x", "SCENE 1", "-CITY = Nowhere", "FIN"}));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    // The message names FIN and not -CITY: the missing airport is noticed when the section closes,
    // not when its key is read. The error number 91 follows the text without a space. The load
    // itself still returns true.
    EXPECT_EQ(testPrompts().lastBox().text,
              "In MemoLigneKrv section: SCENE FIN ..... Error: Object variable or With block "
              "variable not set91\r\nContinue Loading File?");
}

TEST_F(ProjectAirportsTest, AFrequencyWithoutCurrentAirportIsReported) {
    ASSERT_TRUE(loadLines({"FS2000", "-TOWERFREQ = 118.3", "FIN"}));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    // Unlike the SCENE section, this one fails on the key line itself, so -TOWERFREQ is named.
    // Only the start of the message is compared.
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith(
        "In MemoLigneKrv section: FS2000 -TOWERFREQ ..... Error: Object variable"));
}

} // namespace vmk

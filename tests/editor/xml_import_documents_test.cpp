// Small documents written by hand as other tools write them, each taken
// through the import dialog, saved as a project, opened again and generated:
// every value the generated document holds is compared with what the
// imported document says.
#include "airport/airport.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "core/project_writer.h"
#include "core/scenery_model.h"
#include "editor/xml_import_dialog.h"
#include "generation/generation_test_support.h"
#include "generation/xml_generator.h"
#include "platform/message_log.h"
#include "platform/settings_store.h"
#include "support/test_prompts.h"
#include "taxiways/start_position.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace vmk::test {
namespace {

// One element of the generated document: its name and attributes.
struct Element {
    // The reader's unqualified name, compared exactly and with case by nth and by the checks.
    QString name;
    QMap<QString, QString> attributes;
    // A missing attribute, or one that is not a plain number such as "400F", gives NaN rather than
    // zero. Comparisons with NaN are false, so EXPECT_NEAR fails on it and the search by place
    // never matches it; an absent value cannot pass as 0.
    double number(const QString& attribute) const {
        bool ok = false;
        const double value = attributes.value(attribute).toDouble(&ok);
        return ok ? value : std::nan("");
    }
};

// Flattens the document into its start tags in document order, so nesting is lost and occurrences
// count across parents. In the first case "Dme" 1 is the second Dme anywhere, expected at 74080 m,
// the 40N of the Vor, because the one inside the Ils comes first.
QList<Element> elementsOf(const QByteArray& xml) {
    QList<Element> found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // End tags, text and comments are stepped over here; since readNext sits in the condition,
        // every pass advances the reader.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        Element e;
        e.name = reader.name().toString();
        for (const QXmlStreamAttribute& a : reader.attributes())
            e.attributes.insert(a.name().toString(), a.value().toString());
        found << e;
    }
    // A parse error also makes atEnd true, so the loop ends the same way for a broken document as
    // for a complete one. Only this check tells them apart; the elements read so far are still
    // returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return found;
}

// The n-th element of that name, or null.
const Element* nth(const QList<Element>& elements, const QString& name, int n) {
    // The name test comes first, so n counts down only on a match. With n = 1 the first match
    // compares 1 with 0 and leaves n at 0, and the second match is returned. The pointer refers
    // into the caller's list and is good only while that list lives unchanged.
    for (const Element& e : elements)
        if (e.name == name && n-- == 0)
            return &e;
    return nullptr;
}

// What the document says of one element of the generated document: the
// n-th element of that name, one attribute, its text or its number.
struct Expect {
    const char* element;
    // Counted from zero over the whole generated document, not within a parent element.
    int occurrence;
    const char* attribute;
    // Choosing text or number depends on this pointer alone, so a row for a number has to pass
    // nullptr here before its value.
    const char* text;  // compared exactly when not null
    double number = 0; // else compared as a number
    // For lengths this is a millimetre. In degrees it would be about 111 m of latitude, so rows
    // for lat and lon bring their own: 1e-7 degrees is about 1 cm and 2e-7 about 2 cm.
    double tolerance = 1e-3;
};

// Metres east and north of a reference point as the document's biases give
// them, and back: one arc-second is 30.8696 m of latitude.
constexpr double kMetresPerDegreeLat = 30.8696 * 3600;
// A degree of longitude shrinks with the cosine of the latitude. At 47.5 degrees the cosine is
// 0.67559, so 111319 m at the equator becomes about 75206 m, and a bias of 100 m east is about
// 0.00133 degrees.
double metresPerDegreeLon(double latitude) {
    return 30.922067 * 3600 * std::cos(latitude * kDegreesToRadians);
}

struct DocumentCase {
    const char* name;
    // importDocument adds the XML declaration and the FSData element around this, so a body may
    // hold several top-level elements side by side.
    const char* body; // the elements inside FSData
    // Checked in this order, before the further checks run. The first element that is not found
    // ends the test, while a wrong value only marks it failed and lets the rest be compared.
    QList<Expect> expects;
    // Further checks on the generated elements and the reopened document.
    std::function<void(const QList<Element>&, SceneryModelClass&)> more;
};

// Takes a document through two models: the dialog imports into scenery, and the saved project is
// loaded into reopened, from which the XML is generated. A value therefore reaches the final
// checks only if the project file carried it. The message log is replaced for the length of each
// test so that the lines written can be compared.
class XmlImportDocumentsTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        // The tests compare boxCount with 0 or 1, so boxes and answers of an earlier test must not
        // remain.
        testPrompts().clear();
        // Settings stored for the import form outlive a single test, so they are removed here and
        // again in TearDown; otherwise one run could start from what another left.
        removeSettingsSection(QStringLiteral("Forms\\XMLImportForm"));
        gDesktop.DefaultVMKDirectory = projectFolder;
        gDesktop.LastImportDirectory = projectFolder;
        window.SetWindowColors();
        // The log in force has to be noted before it is replaced, since TearDown puts this same
        // one back.
        before = &messageLog();
        setMessageLog(&log);
    }
    void TearDown() override {
        // The global log points at a member of this fixture, so it must be put back before the
        // fixture is destroyed, or later messages would go to a dead object.
        setMessageLog(before);
        removeSettingsSection(QStringLiteral("Forms\\XMLImportForm"));
        testPrompts().clear();
        // The reopened objects go before the base class takes down its part of the set-up.
        reopened.objects.Clear();
        GenerationTest::TearDown();
    }

    // The document scanned in the import dialog, every row checked and
    // imported as a new scenery. The dialog stays for its summary.
    void importDocument(const QByteArray& body) {
        // The file name matters to the tests: the expected log lines begin with "XML import of
        // doc.xml: ", and the box for an empty import names doc.xml too.
        const QString path = dir.filePath(QStringLiteral("doc.xml"));
        writeBytes(path, "<?xml version=\"1.0\"?>\r\n<FSData version=\"9.0\">\r\n" + body +
                             "\r\n</FSData>\r\n");
        dialog = std::make_unique<frmXMLImport>();
        // The dialog works on the fixture's model and window through these pointers, so both are
        // set before any button is clicked.
        dialog->mXML = &scenery;
        dialog->mWindow = &window;
        // The answer has to be waiting before Browse is clicked, because the click asks for the
        // file and no user is there to choose one.
        testPrompts().answerFile(path);
        dialog->cmdBrowse_Click();
        dialog->cmdScan_Click();
        // This comes after the scan, which fills both lists. When the scan found nothing to import
        // the lists are empty, no row is checked, and Import is clicked all the same; the test of
        // unread elements relies on that.
        for (QTreeWidget* list : {dialog->lvwAirports, dialog->lvwObjects})
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        dialog->cmdImport_Click();
    }

    // Saved, opened again into another document and generated.
    QList<Element> saveReopenGenerate() {
        const QString project = projectFolder + QStringLiteral("/doc.vmk");
        // The paths are set before the save, and the base name "doc" given here is also that of
        // the generated doc.XML read at the end.
        setProjectFilePaths(scenery, project);
        // EXPECT is used in this method because ASSERT returns without a value and cannot stand in
        // a function that returns a list. After a failed step the following ones still run, so the
        // first failure reported is the one to look at.
        EXPECT_TRUE(saveProjectFile(scenery, SaveMode::User));
        // The current airport is state outside both models. It is reset between the save and the
        // load so that reopening starts without the airport of the import.
        resetCurrentAirport();
        // Loading into a second model, and not back into scenery, keeps values still held in
        // memory from hiding one that the project file lost.
        EXPECT_TRUE(loadProject(reopened, window, project));
        EXPECT_TRUE(GenerateSceneryXML(reopened));
        return elementsOf(bytesOf(projectFolder + QStringLiteral("/doc.XML")));
    }

    class Log final : public MessageLog {
    public:
        // Keeps the lines in the order they are written; the second argument plays no part in the
        // comparisons.
        void addLine(const QString& text, bool) override { lines << text; }
        QStringList lines;
    };

    // Held by the fixture so that tests can read scanReport and txtImportNotes after
    // importDocument has returned. As a member of the derived class it is destroyed before the
    // base class members it points to.
    std::unique_ptr<frmXMLImport> dialog;
    // Filled by saveReopenGenerate; until then it holds nothing to check.
    SceneryModelClass reopened;
    Log log;
    MessageLog* before = nullptr;
};

// Expected numbers are in metres, worked out by hand: a foot is 0.3048 m, so 400F is 121.92 and
// 6000F is 1828.8, and a nautical mile is 1852 m, so 27N is 50004 and 0.01N is 18.52. The suffixes
// F and FT mean the same, signs are kept (-2000F is -609.6), and YES and NO come out as TRUE and
// FALSE. For runway starts the secondary end is the reciprocal: 16 L gives 34 R.
const DocumentCase kCases[] = {
    {"feet and nautical miles on every length, altitude and range",
     R"(<Airport ident="KFT1" name="Feet Field" lat="47.5" lon="-122.3" alt="400F" magvar="0">
  <Tower lat="47.501" lon="-122.301" alt="450F"/>
  <TaxiwayPoint index="1" type="NORMAL" orientation="FORWARD" lat="47.5" lon="-122.3"/>
  <TaxiwayParking index="2" lat="47.5005" lon="-122.3" heading="0" radius="60F" type="GATE_MEDIUM" name="GATE_A" number="1" pushBack="NONE"/>
  <TaxiwayPath type="PARKING" start="1" end="2" width="75F" weightLimit="0" surface="ASPHALT" centerLine="TRUE" centerLineLighted="FALSE" leftEdge="NONE" leftEdgeLighted="FALSE" rightEdge="NONE" rightEdgeLighted="FALSE" name="0"/>
  <TaxiName index="0" name="A"/>
  <Helipad lat="47.502" lon="-122.302" alt="400F" surface="CONCRETE" heading="0" length="100F" width="0.01N" type="H" closed="NO" transparent="YES"/>
  <Runway lat="47.5" lon="-122.3" alt="400F" surface="ASPHALT" heading="90" length="6000F" width="150FT" number="09" designator="NONE" patternAltitude="1500.0F" primaryTakeoff="YES" primaryLanding="YES" primaryPattern="LEFT" secondaryTakeoff="NO" secondaryLanding="TRUE" secondaryPattern="RIGHT">
    <Markings edges="YES" threshold="NO" fixedDistance="TRUE" touchdown="FALSE" dashes="YES" ident="YES" precision="NO" edgePavement="NO" singleEnd="NO" primaryClosed="NO" secondaryClosed="NO" primaryStol="NO" secondaryStol="NO"/>
    <OffsetThreshold end="PRIMARY" length="500F" width="150F" surface="ASPHALT"/>
    <BlastPad end="SECONDARY" length="200F" width="150F" surface="ASPHALT"/>
    <Overrun end="PRIMARY" length="300F" width="150F" surface="ASPHALT"/>
    <Vasi end="PRIMARY" biasZ="-2000F" biasX="-100F" side="LEFT" type="PAPI4" spacing="30F" pitch="3"/>
    <Ils lat="47.5" lon="-122.28" alt="400F" heading="270" frequency="110.3" end="SECONDARY" range="27N" magvar="0" ident="IFT" width="5" name="Feet ILS" backCourse="FALSE">
      <GlideSlope lat="47.5002" lon="-122.31" alt="400F" pitch="3" range="27N"/>
      <Dme lat="47.5002" lon="-122.31" alt="400F" range="27N"/>
    </Ils>
  </Runway>
</Airport>
<Ndb lat="47.6" lon="-122.4" alt="400F" type="H" frequency="350" range="75N" magvar="0" region="K1" ident="FT" name="FEET NDB"/>
<Vor lat="47.4" lon="-122.2" alt="400F" type="HIGH" frequency="113.8" magvar="0" region="K1" ident="FTV" name="FEET VOR" dme="TRUE" dmeOnly="NO">
  <Dme lat="47.4" lon="-122.2" alt="400F" range="40N"/>
</Vor>
<SceneryObject lat="47.503" lon="-122.303" alt="10F" altitudeIsAgl="YES" pitch="0" bank="0" heading="0" imageComplexity="NORMAL">
  <Windsock poleHeight="20F" sockLength="10F" lighted="YES"/>
</SceneryObject>)",
     {{"Airport", 0, "alt", nullptr, 121.92},
      {"Tower", 0, "alt", nullptr, 137.16},
      {"TaxiwayParking", 0, "radius", nullptr, 18.288},
      {"TaxiwayPath", 0, "width", nullptr, 22.86},
      {"Helipad", 0, "length", nullptr, 30.48},
      {"Helipad", 0, "width", nullptr, 18.52},
      {"Helipad", 0, "closed", "FALSE"},
      {"Helipad", 0, "transparent", "TRUE"},
      {"Runway", 0, "alt", nullptr, 121.92},
      {"Runway", 0, "length", nullptr, 1828.8},
      {"Runway", 0, "width", nullptr, 45.72},
      {"Runway", 0, "patternAltitude", nullptr, 457.2},
      {"Runway", 0, "primaryTakeoff", "TRUE"},
      {"Runway", 0, "primaryLanding", "TRUE"},
      {"Runway", 0, "secondaryTakeoff", "FALSE"},
      {"Runway", 0, "secondaryLanding", "TRUE"},
      {"Markings", 0, "edges", "TRUE"},
      {"Markings", 0, "threshold", "FALSE"},
      {"Markings", 0, "dashes", "TRUE"},
      {"OffsetThreshold", 0, "length", nullptr, 152.4},
      {"BlastPad", 0, "length", nullptr, 60.96},
      {"Overrun", 0, "length", nullptr, 91.44},
      {"Vasi", 0, "biasZ", nullptr, -609.6},
      {"Vasi", 0, "biasX", nullptr, -30.48},
      {"Vasi", 0, "spacing", nullptr, 9.144},
      {"Ils", 0, "range", nullptr, 50004},
      {"GlideSlope", 0, "range", nullptr, 50004},
      {"Ndb", 0, "range", nullptr, 138900},
      {"Dme", 1, "range", nullptr, 74080},
      {"Windsock", 0, "poleHeight", nullptr, 6.096},
      {"Windsock", 0, "sockLength", nullptr, 3.048},
      {"Windsock", 0, "lighted", "TRUE"}},
     [](const QList<Element>& elements, SceneryModelClass&) {
         // Above the ground as the document says: 10 ft.
         const Element* object = nth(elements, "SceneryObject", 0);
         // ASSERT leaves only this lambda, not the test that calls it, but that is enough to keep
         // the next lines from using a null pointer.
         ASSERT_NE(object, nullptr);
         EXPECT_EQ(object->attributes.value("altitudeIsAgl"), "TRUE");
         // The airport stands at 121.92 m; had its altitude been added to the height above ground,
         // this would read 124.968.
         EXPECT_NEAR(object->number("alt"), 3.048, 1e-3);
     }},

    {"points, a parking spot, a helipad and a start placed by bias from the airport",
     R"(<Airport ident="KBIA" name="Bias Field" lat="47.5" lon="-122.3" alt="100" magvar="0">
  <TaxiwayPoint index="1" type="NORMAL" orientation="FORWARD" biasX="0" biasZ="0"/>
  <TaxiwayPoint index="2" type="HOLD_SHORT" orientation="FORWARD" biasX="100" biasZ="0"/>
  <TaxiwayPoint index="3" type="ILS_HOLD_SHORT" orientation="REVERSE" biasX="100" biasZ="200"/>
  <TaxiwayParking index="1" biasX="-50" biasZ="-60" heading="0" radius="18" type="GATE_MEDIUM" name="GATE_A" number="1" pushBack="NONE"/>
  <TaxiwayPath type="TAXI" start="1" end="2" width="20" weightLimit="0" surface="ASPHALT" centerLine="TRUE" centerLineLighted="FALSE" leftEdge="NONE" leftEdgeLighted="FALSE" rightEdge="NONE" rightEdgeLighted="FALSE" name="0"/>
  <TaxiwayPath type="TAXI" start="2" end="3" width="20" weightLimit="0" surface="ASPHALT" centerLine="TRUE" centerLineLighted="FALSE" leftEdge="NONE" leftEdgeLighted="FALSE" rightEdge="NONE" rightEdgeLighted="FALSE" name="0"/>
  <TaxiwayPath type="PARKING" start="1" end="1" width="20" weightLimit="0" surface="ASPHALT" centerLine="TRUE" centerLineLighted="FALSE" leftEdge="NONE" leftEdgeLighted="FALSE" rightEdge="NONE" rightEdgeLighted="FALSE" name="0"/>
  <TaxiName index="0" name="A"/>
  <Helipad biasX="300" biasZ="-100" alt="100" surface="GRASS" heading="0" length="20" width="20" type="H" closed="FALSE" transparent="FALSE"/>
  <Start type="RUNWAY" biasX="-400" biasZ="50" alt="100" heading="90" number="9" designator="NONE"/>
</Airport>)",
     {{"TaxiwayPoint", 2, "type", "ILS_HOLD_SHORT"}, {"TaxiwayPoint", 2, "orientation", "REVERSE"}},
     [](const QList<Element>& elements, SceneryModelClass&) {
         // Undoes the bias: the difference from the airport's longitude, turned into metres at the
         // airport's latitude. A spot at biasX -50 lies about 0.00066 degrees west and comes back
         // as -50.
         const auto east = [](const Element& e) {
             return (e.number("lon") + 122.3) * metresPerDegreeLon(47.5);
         };
         // The same for latitude, where 200 m north is about 0.0018 degrees. North is positive, so
         // a biasZ of -60 lies south of the airport.
         const auto north = [](const Element& e) {
             return (e.number("lat") - 47.5) * kMetresPerDegreeLat;
         };
         // Each point where its bias puts it, by the index the paths use.
         QMap<QString, const Element*> points;
         // Points and parking spots are numbered separately, and the document uses index 1 for
         // both, so one shared map would let one overwrite the other.
         QMap<QString, const Element*> spots;
         for (const Element& e : elements) {
             if (e.name == "TaxiwayPoint")
                 points.insert(e.attributes.value("index"), &e);
             if (e.name == "TaxiwayParking")
                 spots.insert(e.attributes.value("index"), &e);
         }
         // The map keeps one entry per index, so two points generated with the same index would
         // leave fewer than three entries and fail here.
         ASSERT_EQ(points.size(), 3);
         // Also the precondition for spots.first() below, which may not be called on an empty map.
         ASSERT_EQ(spots.size(), 1);
         // Metres east and north, in the order of the document's indexes 1, 2 and 3; types below
         // follows the same order.
         const std::pair<double, double> at[] = {{0, 0}, {100, 0}, {100, 200}};
         const QStringList types{"NORMAL", "HOLD_SHORT", "ILS_HOLD_SHORT"};
         // Position i holds the generated point that stands where the document's point i + 1
         // stands. The generated indexes need not be those of the document, so points are
         // recognised by place and paths are translated through this list.
         QList<const Element*> byPlace;
         for (int i = 0; i < 3; ++i) {
             const Element* found = nullptr;
             // The places are at least 100 m apart and the tolerance is 5 cm, so one point cannot
             // match two places.
             for (const Element* p : points)
                 if (std::abs(east(*p) - at[i].first) < 0.05 &&
                     std::abs(north(*p) - at[i].second) < 0.05)
                     found = p;
             // Stops before a null is appended, which would spoil the lookup of path ends further
             // down.
             ASSERT_NE(found, nullptr) << "no point at bias " << i + 1;
             EXPECT_EQ(found->attributes.value("type"), types[i]);
             byPlace << found;
         }
         const Element* spot = spots.first();
         EXPECT_NEAR(east(*spot), -50, 0.05);
         EXPECT_NEAR(north(*spot), -60, 0.05);
         // The paths join the points the document joins: 1-2, 2-3, 1 to the spot.
         QStringList joins;
         for (const Element& e : elements) {
             if (e.name != "TaxiwayPath")
                 continue;
             // These are generated indexes. Each is turned into its element by points and then
             // into the document's number by its position in byPlace, so the comparison holds even
             // if the points were renumbered.
             const QString start = e.attributes.value("start");
             const QString end = e.attributes.value("end");
             const QString type = e.attributes.value("type");
             // An index that no point has gives a null pointer, which byPlace does not contain;
             // indexOf then returns -1 and the join begins with "0-", matching nothing expected.
             // For a PARKING path the end counts parking spots, not points, hence the fixed word.
             joins << QString::number(byPlace.indexOf(points.value(start)) + 1) + "-" +
                          (type == "PARKING"
                               ? QStringLiteral("spot")
                               : QString::number(byPlace.indexOf(points.value(end)) + 1));
         }
         // Sorting makes the order in which paths are generated irrelevant; "1-2" comes before
         // "1-spot" because digits sort before letters. The direction of a path still counts,
         // since "2-1" would not match.
         joins.sort();
         EXPECT_EQ(joins, QStringList({"1-2", "1-spot", "2-3"}));
         const Element* helipad = nth(elements, "Helipad", 0);
         ASSERT_NE(helipad, nullptr);
         // 300 m east and 100 m south of the airport, the helipad's own biasX and biasZ.
         EXPECT_NEAR(east(*helipad), 300, 0.05);
         EXPECT_NEAR(north(*helipad), -100, 0.05);
         const Element* start = nth(elements, "Start", 0);
         ASSERT_NE(start, nullptr);
         EXPECT_NEAR(east(*start), -400, 0.05);
         EXPECT_NEAR(north(*start), 50, 0.05);
     }},

    {"the runway starts of both ends",
     R"(<Airport ident="KRST" name="Start Field" lat="47.5" lon="-122.3" alt="100" magvar="0">
  <Runway lat="47.5" lon="-122.3" alt="100" surface="ASPHALT" heading="160" length="2000" width="45" number="16" designator="L" patternAltitude="300" primaryTakeoff="TRUE" primaryLanding="TRUE" primaryPattern="LEFT" secondaryTakeoff="TRUE" secondaryLanding="TRUE" secondaryPattern="RIGHT">
    <RunwayStart type="RUNWAY" lat="47.508" lon="-122.304" alt="100" heading="160" end="PRIMARY"/>
    <RunwayStart type="RUNWAY" lat="47.492" lon="-122.296" alt="100" heading="340" end="SECONDARY"/>
  </Runway>
</Airport>)",
     {{"Start", 0, "number", "16"},
      {"Start", 0, "designator", "L"},
      {"Start", 0, "lat", nullptr, 47.508, 1e-7},
      {"Start", 0, "lon", nullptr, -122.304, 1e-7},
      {"Start", 0, "heading", nullptr, 160},
      {"Start", 1, "number", "34"},
      {"Start", 1, "designator", "R"},
      {"Start", 1, "lat", nullptr, 47.492, 1e-7},
      {"Start", 1, "lon", nullptr, -122.296, 1e-7},
      {"Start", 1, "heading", nullptr, 340}},
     {}},

    {"derived values: an ILS off its runway's derived place, starts and stations of their own "
     "altitude",
     R"(<Airport ident="KDER" name="Derived Field" lat="47.5" lon="-122.3" alt="100" magvar="0">
  <Runway lat="47.5" lon="-122.3" alt="100" surface="ASPHALT" heading="90" length="3000" width="45" number="09" designator="NONE" patternAltitude="300" primaryTakeoff="TRUE" primaryLanding="TRUE" primaryPattern="LEFT" secondaryTakeoff="TRUE" secondaryLanding="TRUE" secondaryPattern="RIGHT">
    <Ils lat="47.5003" lon="-122.2777" alt="100" heading="90" frequency="110.5" end="PRIMARY" range="40000" magvar="0" ident="IDER" width="5" name="Derived ILS" backCourse="FALSE">
      <GlideSlope lat="47.5006" lon="-122.3141" alt="100" pitch="3" range="40000"/>
    </Ils>
  </Runway>
  <Start type="RUNWAY" lat="47.499" lon="-122.318" alt="103.5" heading="90" number="9" designator="NONE"/>
</Airport>
<Vor lat="47.4" lon="-122.2" alt="100" type="HIGH" frequency="113.8" magvar="0" region="K1" ident="DER" name="DERIVED VOR" dme="FALSE" dmeOnly="FALSE"/>)",
     {{"Ils", 0, "lat", nullptr, 47.5003, 2e-7},
      {"Ils", 0, "lon", nullptr, -122.2777, 2e-7},
      {"Ils", 0, "range", nullptr, 40000},
      {"Ils", 0, "heading", nullptr, 90},
      {"GlideSlope", 0, "lat", nullptr, 47.5006, 2e-7},
      {"GlideSlope", 0, "lon", nullptr, -122.3141, 2e-7},
      {"Start", 0, "alt", nullptr, 103.5},
      {"Vor", 0, "alt", nullptr, 100}},
     {}},
};

// Adds the parameter to the fixture, so each entry of kCases runs with its own SetUp, dialog and
// models.
class ImportedDocument : public XmlImportDocumentsTest,
                         public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(ImportedDocument, GeneratesWhatTheDocumentSays) {
    const DocumentCase& c = GetParam();
    importDocument(c.body);
    // A box here means the import had something to say, so there is no point in saving the result.
    // The text after the stream operator is evaluated only on failure, so lastBox is not asked for
    // when there is none.
    ASSERT_EQ(testPrompts().boxCount(), 0) << testPrompts().lastBox().text.toStdString();
    const QList<Element> elements = saveReopenGenerate();
    for (const Expect& e : c.expects) {
        const Element* found = nth(elements, e.element, e.occurrence);
        // Must be an ASSERT, as the lines below read through the pointer.
        ASSERT_NE(found, nullptr) << e.element << " " << e.occurrence;
        const QString where =
            QStringLiteral("%1 %2 %3").arg(e.element).arg(e.occurrence).arg(e.attribute);
        // A missing attribute compares as an empty string here, and as NaN in the branch for
        // numbers, so it fails either way.
        if (e.text)
            EXPECT_EQ(found->attributes.value(e.attribute), e.text) << where.toStdString();
        else
            EXPECT_NEAR(found->number(e.attribute), e.number, e.tolerance) << where.toStdString();
    }
    // Cases without further checks give an empty function, and calling one throws.
    if (c.more)
        c.more(elements, reopened);
    // Asked a second time because saving, reopening and generating may also raise a box.
    EXPECT_EQ(testPrompts().boxCount(), 0) << testPrompts().lastBox().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Documents, ImportedDocument, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DocumentCase>& info) {
                             // Test names may hold only letters, digits and underscores, while the
                             // case names are sentences with spaces and commas. The index gives
                             // case0 to case3 in the order of kCases, so inserting a case
                             // renumbers those after it.
                             return "case" + std::to_string(info.index);
                         });

// The values the program derives itself: what the records keep survives the
// save, and what the generated document cannot carry is named in the
// summary and the message list.
TEST_F(XmlImportDocumentsTest, DerivedValuesAreKeptOrNamed) {
    // Each value is chosen to differ from what the program would derive: the runway's alt 140 from
    // the airport's 100, the ILS heading 95 from the runway's 90, the glide slope and Dme ranges
    // 30000 and 20000 from the Ils range 40000. A value equal to the derived one would leave
    // nothing to name.
    importDocument(
        R"(<Airport ident="KDER" name="Derived Field" lat="47.5" lon="-122.3" alt="100" magvar="0">
  <Runway lat="47.5" lon="-122.3" alt="140" surface="ASPHALT" heading="90" length="3000" width="45" number="09" designator="NONE" patternAltitude="300" primaryTakeoff="TRUE" primaryLanding="TRUE" primaryPattern="LEFT" secondaryTakeoff="TRUE" secondaryLanding="TRUE" secondaryPattern="RIGHT">
    <Ils lat="47.5003" lon="-122.2777" alt="100" heading="95" frequency="110.5" end="PRIMARY" range="40000" magvar="0" ident="IDER" width="5" name="Derived ILS" backCourse="TRUE">
      <GlideSlope lat="47.5006" lon="-122.3141" alt="100" pitch="3" range="30000"/>
      <Dme lat="47.5" lon="-122.3" alt="100" range="20000"/>
    </Ils>
  </Runway>
  <Helipad lat="47.502" lon="-122.302" alt="120" surface="CONCRETE" heading="0" length="20" width="20" type="H" closed="FALSE" transparent="FALSE"/>
</Airport>
<Vor lat="47.4" lon="-122.2" alt="500" type="HIGH" frequency="113.8" magvar="0" region="K1" ident="DER" name="DERIVED VOR" dme="FALSE" dmeOnly="FALSE"/>
<Ndb lat="47.6" lon="-122.4" alt="600" type="H" frequency="350" range="30000" magvar="0" region="K1" ident="DN" name="DERIVED NDB"/>)");
    const QStringList notes = dialog->scanReport().notes;
    // Two kinds of note: "is kept in its record" means the value survives in the project and only
    // the generated document differs, while "is not kept" means it is lost at import. The last
    // part of this test checks the first kind in the reopened records.
    const QStringList expected{
        "Runway 09: alt 140 m is kept in its record, but it is generated at the airport's "
        "altitude, 100 m",
        "Ils \"IDER\": heading 95 is not kept: an ILS takes the heading of its runway end, 90",
        "Ils \"IDER\": alt 100 m is not kept: an ILS stands at its runway's elevation, 140 m, "
        "and is generated at the airport's altitude",
        "Ils \"IDER\": GlideSlope range 30000 m is not kept: it is generated with the Ils range, "
        "40000 m",
        "Ils \"IDER\": Dme range 20000 m is not kept: it is generated with the Ils range, 40000 m",
        "Ils \"IDER\": the Dme position is not kept: it is generated at the glide slope",
        "Ils \"IDER\": backCourse TRUE is kept in its record, but it is generated as FALSE",
        "Helipad at 47.502, -122.302: alt 120 m is kept in its record, but it is generated at "
        "the airport's altitude, 100 m",
        "Vor \"DER\": alt 500 m is kept in its record, but it is generated at the airport's "
        "altitude, 100 m",
        "Ndb \"DN\": alt 600 m is kept in its record, but it is generated at the airport's "
        "altitude, 100 m"};
    // Compares order as well as wording: the notes follow the document, from the runway and its
    // ILS to the helipad, the Vor and the Ndb.
    EXPECT_EQ(notes, expected);
    // isVisibleTo asks whether the field would be seen if the dialog were shown, so it gives an
    // answer even when the dialog itself is not on screen.
    EXPECT_TRUE(dialog->txtImportNotes->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->txtImportNotes->toPlainText(), expected.join('\n'));
    // Looks each note up by itself, so the log may hold other lines as well.
    for (const QString& note : expected)
        EXPECT_TRUE(log.lines.contains("XML import of doc.xml: " + note)) << note.toStdString();

    // The returned elements are not needed; the call is made because it fills reopened, and its
    // own checks on saving, loading and generating still count.
    saveReopenGenerate();
    // What the records hold came back from the project file.
    for (SceneryObject& object : reopened.objects) {
        // The cast gives null for an object of another class, so the helipad and the airport's
        // other objects fall through all three branches.
        if (auto* runway = dynamic_cast<RunwayClass*>(&object)) {
            EXPECT_NEAR(runway->record().Elevation.Number, 140, 1e-4);
            // The record keeps TRUE as 1 although the generated document says FALSE, as the note
            // about backCourse announces.
            EXPECT_EQ(runway->record().PrimaryILS.record().BackCourse, 1);
        } else if (auto* vor = dynamic_cast<VORClass*>(&object)) {
            EXPECT_NEAR(vor->record().altitude.Number, 500, 1e-4);
            // The document does not mark this altitude as above ground, so after the round trip
            // the 500 m must still be referred to sea level.
            EXPECT_EQ(vor->record().altitude.ref, "MSL");
        } else if (auto* ndb = dynamic_cast<NDBClass*>(&object)) {
            EXPECT_NEAR(ndb->record().altitude.Number, 600, 1e-4);
        }
    }
}

TEST_F(XmlImportDocumentsTest, ANameLongerThanItsFieldIsCutAndNamed) {
    importDocument(
        R"(<Vor lat="47.4" lon="-122.2" alt="0" type="HIGH" frequency="113.8" magvar="0" region="K1" ident="LONGVOR" name="A VERY LONG STATION NAME INDEED" dme="FALSE" dmeOnly="FALSE"/>)");
    // "LONGVOR" loses its last two letters. The name has 31 characters, and the 24th is the E of
    // NAME, so the cut leaves no trailing space. The first note calls the station by its full
    // ident, the second by its full name, so the uncut text can be found in the document.
    const QStringList expected{"Vor \"LONGVOR\": ident cut to 5 characters (\"LONGV\")",
                               "Vor \"A VERY LONG STATION NAME INDEED\": name cut to 24 characters "
                               "(\"A VERY LONG STATION NAME\")"};
    EXPECT_EQ(dialog->scanReport().notes, expected);
    EXPECT_EQ(dialog->txtImportNotes->toPlainText(), expected.join('\n'));
    for (const QString& note : expected)
        EXPECT_TRUE(log.lines.contains("XML import of doc.xml: " + note)) << note.toStdString();
    const QList<Element> elements = saveReopenGenerate();
    const Element* vor = nth(elements, "Vor", 0);
    ASSERT_NE(vor, nullptr);
    // The cut values, not the originals, are what the project stores and the generator writes.
    EXPECT_EQ(vor->attributes.value("ident"), "LONGV");
    EXPECT_EQ(vor->attributes.value("name"), "A VERY LONG STATION NAME");
}

// A document of elements the program does not read ends with what it held,
// not with a request to scan it.
TEST_F(XmlImportDocumentsTest, ElementsNotImportedAreCountedAndNamed) {
    // Nested elements are counted as well as top-level ones: the Route and Next inside a Waypoint,
    // and both Leg elements inside ApproachLegs. The Runway in the comment must not appear in the
    // count.
    importDocument(R"(<!-- <Runway> in a comment is no element -->
<Waypoint lat="47.5" lon="-122.3" waypointType="NAMED" waypointRegion="K1" waypointIdent="ABCDE"/>
<Waypoint lat="47.6" lon="-122.3" waypointType="NAMED" waypointRegion="K1" waypointIdent="FGHIJ">
  <Route routeType="VICTOR" name="V1"><Next waypointType="NAMED" waypointRegion="K1" waypointIdent="ABCDE"/></Route>
</Waypoint>
<Approach type="ILS" runway="16" designator="L" suffix="0" gpsOverlay="FALSE" fixType="WAYPOINT" fixRegion="K1" fixIdent="ABCDE" altitude="2000F" heading="160" missedAltitude="3000F">
  <ApproachLegs><Leg type="IF" fixType="WAYPOINT" fixRegion="K1" fixIdent="ABCDE"/><Leg type="TF" fixType="WAYPOINT" fixRegion="K1" fixIdent="FGHIJ"/></ApproachLegs>
</Approach>
<Jetway gateName="GATE_A" parkingNumber="1"/>)");
    // Scan and Import are both clicked, yet only one box may appear. It is an ASSERT because
    // lastBox is read next.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    // Names are in alphabetical order with their counts, not in the order of the document, where
    // Waypoint comes first.
    const QString line =
        "Not imported: 1 Approach, 1 ApproachLegs, 1 Jetway, 2 Leg, 1 Next, 1 Route, 2 Waypoint";
    EXPECT_EQ(testPrompts().lastBox().text, "Nothing in doc.xml can be imported.\r\n" + line);
    // Compares the whole log, so this one line must be all that was written.
    EXPECT_EQ(log.lines, QStringList{"XML import of doc.xml: " + line});
    EXPECT_EQ(dialog->txtImportNotes->toPlainText(), line);
    EXPECT_TRUE(scenery.objects.isEmpty());
}

// Beside elements it reads, the count names only those it does not.
TEST_F(XmlImportDocumentsTest, ADocumentOfReadElementsNamesNone) {
    // Airport, Services and Fuel are all read, the last two from inside the airport, so Jetway
    // alone is left to name although it sits in an element that was imported.
    importDocument(R"(<Airport ident="KONE" name="One" lat="47.5" lon="-122.3" alt="100" magvar="0">
  <Services><Fuel type="100" availability="YES"/></Services>
  <Jetway gateName="GATE_A" parkingNumber="1"/>
</Airport>)");
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(dialog->scanReport().notImportedLine(), "Not imported: 1 Jetway");
    // Nothing was cut or derived in this document, so the log holds the line of unread elements
    // and no notes.
    EXPECT_EQ(log.lines, QStringList{"XML import of doc.xml: Not imported: 1 Jetway"});
}

} // namespace
} // namespace vmk::test

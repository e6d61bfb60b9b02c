/*
 * Imports small XML scenery documents into a project model and checks the records, counters,
 * message boxes and log lines that result. Most tests read a stored fixture document or write a
 * short one into a temporary directory, run the importer on a model and then look objects up by
 * type or key. The importer also works on state outside the model: the current airport, the
 * message log, the prompts and the library-name list. The fixture class therefore swaps in its own
 * log and resets the current airport before each test, and tests that import into a second model
 * reset the airport again where the documents contain one. The last test closes the loop by
 * generating a document, importing it and generating it again.
 */
#include "airport/airport.h"
#include "airport/airport_struct.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "core/globals.h"
#include "core/project_paths.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "generation/generation_test_support.h"
#include "generation/library_names_list.h"
#include "generation/xml_generator.h"
#include "generation/xml_import.h"
#include "objects/scenery_object_class.h"
#include "platform/message_log.h"
#include "platform/progress_display.h"
#include "support/test_prompts.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vmk {
namespace {

// The directory macro has to expand to a string literal, because it is joined to "/import/" at
// compile time.
QString importFixture(const QString& name) {
    return QStringLiteral(VMK_FIXTURES_DIR "/import/") + name;
}

// Keeps the text of each log line in order, so that a test can compare the whole log with a list.
// The second argument is ignored.
class RecordingLog final : public MessageLog {
public:
    void addLine(const QString& text, bool) override { lines << text; }
    QStringList lines;
};

// Keeps the percentages in the order reported and drops file names, steps and refreshes, so the
// order of values is all a test can see of the progress.
class RecordingProgress final : public ProgressDisplay {
public:
    void SetFileName(const QString&) override {}
    void SetStep(const QString&) override {}
    void SetPercent(int percent) override { percents << percent; }
    void Refresh() override {}
    QList<int> percents;
};

// Owns the log that the importer writes to during a test and the helpers that read a model back.
// Because the log is a member, it must be taken out of global use before the fixture is destroyed.
class XMLImportTest : public test::GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        // The log in use has to be remembered before it is replaced, or TearDown would have
        // nothing to put back.
        before = &messageLog();
        setMessageLog(&log);
        // The current airport is shared state and would otherwise carry over from the test that
        // ran before in the same process.
        resetCurrentAirport();
    }
    void TearDown() override {
        // Restored before the base class cleans up, so that nothing after this point writes to the
        // member log, which dies with the fixture.
        setMessageLog(before);
        GenerationTest::TearDown();
    }

    // Returns the importer's result: -1 when the document was read to its end, even if single
    // elements were skipped, and 0 when the file is missing or not well formed. The importer
    // accepts a null progress display.
    int importInto(SceneryModelClass& into, const QString& name,
                   ProgressDisplay* progress = nullptr) {
        return ImportXMLFile(into, window, importFixture(name), progress);
    }

    // Every object as the project file holds it: the whole of each record
    // but the identities new nodes draw at random.
    static QStringList projectText(SceneryModelClass& of) {
        QStringList lines;
        for (SceneryObject& object : of.objects)
            object.WriteKRVFile(lines, of, 0);
        // The negative lookahead keeps each line that does not begin with "-GUID ". Without it,
        // two imports of one document would never compare equal.
        return lines.filter(QRegularExpression(QStringLiteral("^(?!-GUID )")));
    }

    // Compares the type name that the object reports, not its C++ class, so the names must match
    // in letter case too.
    static int countOf(const SceneryModelClass& of, const QString& otype) {
        int n = 0;
        for (const SceneryObject& object : of.objects)
            n += object.otype() == otype ? 1 : 0;
        return n;
    }

    // Finds the first object of a C++ class in model order, or null if there is none. Callers that
    // use the result at once rely on the fixture holding such an object. The constness is cast
    // away for the return type, but the tests only read through the pointer.
    template <typename Kind> static Kind* first(const SceneryModelClass& of) {
        for (const SceneryObject& object : of.objects)
            if (auto* found = dynamic_cast<const Kind*>(&object))
                return const_cast<Kind*>(found);
        return nullptr;
    }

    RecordingLog log;
    MessageLog* before = nullptr;
};

// The same document with CR LF, with LF alone and on a single line.
TEST_F(XMLImportTest, LineEndsMakeNoDifference) {
    EXPECT_EQ(importInto(scenery, "small.xml"), -1);
    const QStringList reference = projectText(scenery);
    EXPECT_EQ(scenery.objects.Count(), 6); // airport, 2 points, path, runway, VOR
    for (const char* variant : {"small_lf.xml", "small_one_line.xml"}) {
        // Each variant has to start from the same airport state as the reference import, and from
        // an empty model, or a difference could come from the earlier import instead of the line
        // ends.
        resetCurrentAirport();
        SceneryModelClass other;
        EXPECT_EQ(importInto(other, variant), -1);
        EXPECT_EQ(projectText(other), reference) << variant;
    }
    // Checked once at the end, so it covers all three imports.
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
}

TEST_F(XMLImportTest, ValuesLandInTheirRecords) {
    importInto(scenery, "small.xml");
    const AirportStruct& airport = first<AirportClass>(scenery)->record();
    // Compared with a tolerance because the value is a fraction that a double cannot hold exactly.
    EXPECT_NEAR(airport.latitude.DecimalDegrees, 47.458333333333336, 1e-12);
    EXPECT_EQ(airport.altitude.unit, "m");
    EXPECT_EQ(airport.Frequencies.size(), 2); // two of one type are both kept
    EXPECT_EQ(airport.TaxiwayNames, QStringList{"A"});

    const RunwayStruct& runway = first<RunwayClass>(scenery)->record();
    // The variation is added to the heading in the document: 350 + (-2) = 348.
    EXPECT_DOUBLE_EQ(runway.Heading, 348); // 350 with the airport's variation of -2
    EXPECT_EQ(runway.SecondaryNumber, "27");
    EXPECT_EQ(runway.SecondaryDesignator, "R");
    EXPECT_DOUBLE_EQ(runway.Length.Number, 3000);
    EXPECT_EQ(runway.Length.unit, "m");
    EXPECT_EQ(runway.ICAOIdent, "LSXX");

    // Indexes past 16 bits keep their numbers, and the keys with them.
    EXPECT_NE(scenery.objects.Item("TaxiPointLSXX40000"), nullptr);
    const TaxiSegmentStruct& path = first<TaxiSegmentClass>(scenery)->record();
    // 40000 is above 32767, the largest signed 16-bit number, so a narrower index would come back
    // changed and the path would no longer match its points.
    EXPECT_EQ(path.StartIndex, 40000);
    EXPECT_EQ(path.EndIndex, 40001);
    EXPECT_EQ(path.Name, "A"); // named from the airport's list at its end tag

    const VORStruct& vor = first<VORClass>(scenery)->record();
    EXPECT_EQ(vor.ident, "ZURIC");
    EXPECT_EQ(vor.name.size(), 24);
    EXPECT_DOUBLE_EQ(vor.dme.range.Number, 74080);
    // This flag holds -1 when set, as the active flag of an ILS does, while BackCourse and
    // VasiPresent hold 1. Comparing with 1 or true would fail here.
    EXPECT_EQ(vor.dmeFlag, -1);
}

// One primary runway end as the document gives it, and the opposite end expected from it. All four
// are text because a number may be a word such as EAST.
struct RunwayNumberCase {
    const char* number;
    const char* designator;
    const char* secondNumber;
    const char* secondDesignator;
};

// The opposite number is 18 higher up to 18 and 18 lower above it: 09 gives 27, 18 gives 36 and 27
// gives 9, written without a leading zero. EAST gives 18, the result 0 would give. L and R change
// places, while C and NONE stay. The last case, 9999999999 - 18 = 9999999981, does not fit in 32
// bits.
TEST_F(XMLImportTest, TheSecondaryEndFollowsThePrimary) {
    const RunwayNumberCase cases[] = {{"09", "L", "27", "R"},
                                      {"27", "R", "9", "L"},
                                      {"18", "C", "36", "C"},
                                      {"EAST", "NONE", "18", "NONE"},
                                      {"9999999999", "NONE", "9999999981", "NONE"}};
    for (const RunwayNumberCase& c : cases) {
        const QString path = dir.filePath(QStringLiteral("runway.xml"));
        // The same file is overwritten for each case. The runway stands directly under the root,
        // so this also shows that a runway is imported without an airport around it.
        test::GenerationTest::writeBytes(
            path,
            QStringLiteral("<FSData><Runway lat=\"1\" lon=\"1\" number=\"%1\" designator=\"%2\" "
                           "heading=\"0\"/></FSData>")
                .arg(c.number, c.designator)
                .toUtf8());
        // A new model for each case makes the first runway found the one just read.
        SceneryModelClass one;
        ImportXMLFile(one, window, path, nullptr);
        const RunwayClass* runway = first<RunwayClass>(one);
        // The assertion ends the whole test, not just this case, because the lines below use the
        // pointer.
        ASSERT_NE(runway, nullptr) << c.number;
        EXPECT_EQ(runway->record().SecondaryNumber, c.secondNumber) << c.number;
        EXPECT_EQ(runway->record().SecondaryDesignator, c.secondDesignator) << c.number;
    }
}

TEST_F(XMLImportTest, EveryKindIsRead) {
    EXPECT_EQ(importInto(scenery, "every_kind.xml"), -1);
    // The text of the last box is printed on failure, since it names the element that went wrong.
    EXPECT_EQ(test::testPrompts().boxCount(), 0)
        << test::testPrompts().lastBox().text.toStdString();
    const std::pair<const char*, int> counts[] = {
        {"Airport", 1},  {"TaxiPoint", 3}, {"TaxiPark", 1}, {"TaxiSegment", 3},
        {"TaxiSign", 1}, {"Apron", 1},     {"Helipad", 1},  {"Position", 1},
        {"Runway", 1},   {"VOR", 1},       {"NDB", 1},      {"Exclude", 1}};
    for (const auto& [otype, n] : counts)
        EXPECT_EQ(countOf(scenery, otype), n) << otype;
    int objects = 0, buildings = 0;
    for (const SceneryObject& object : scenery.objects) {
        // Scenery objects are counted by C++ class and buildings by type name. The total checked
        // at the end is the sum of both: 4 + 3 = 7.
        objects += dynamic_cast<const SceneryObjectClass*>(&object) ? 1 : 0;
        buildings += object.otype() == QLatin1String("Building") ? 1 : 0;
    }
    EXPECT_EQ(objects, 4);
    EXPECT_EQ(buildings, 3);
    const AirportStruct& airport = first<AirportClass>(scenery)->record();
    EXPECT_EQ(airport.Services.size(), 2);
    // The trigger's vertices reach neither the apron nor the edge lights.
    EXPECT_EQ(airport.EdgeLights.size(), 2);
    // The key is made of the type, the airport's identifier and the index filled up with zeros to
    // five digits, here 00001.
    EXPECT_NE(scenery.objects.Item("ApronKTST00001"), nullptr);
    for (const SceneryObject& object : scenery.objects) {
        const auto* o = dynamic_cast<const SceneryObjectClass*>(&object);
        if (o && o->record().subelement == QLatin1String("TRIGGER")) {
            EXPECT_EQ(o->record().triggerFuels.size(), 2);
        }
    }
    // A building replaces its scenery object, which has counted all the same.
    EXPECT_EQ(scenery.n3DObjects, 7);
}

// Names are compared exactly, and what an unknown element holds is passed over.
TEST_F(XMLImportTest, UnknownElementsAndOtherLetterCasesChangeNothing) {
    // Three elements that must leave no trace: a known name in lower case, an unknown element with
    // a vertex inside, and a Dme with no VOR or ILS around it to receive its values. The import
    // still counts as successful and shows no box.
    const QString path = dir.filePath(QStringLiteral("unknown.xml"));
    writeBytes(path, "<FSData><runway lat=\"1\" lon=\"1\"/>"
                     "<Unknown lat=\"2\" ident=\"XXXX\"><Vertex lat=\"1\" lon=\"1\"/></Unknown>"
                     "<Dme lat=\"3\" lon=\"3\" range=\"100\"/></FSData>");
    EXPECT_EQ(ImportXMLFile(scenery, window, path, nullptr), -1);
    EXPECT_TRUE(scenery.objects.isEmpty());
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
}

// The two ILS elements of one runway are read one after the other, so values left from the first
// could leak into the second. Each check compares a value that differs between them or is absent
// from the second.
TEST_F(XMLImportTest, TheSecondIlsOfARunwayStartsFresh) {
    importInto(scenery, "every_kind.xml");
    const RunwayStruct& runway = first<RunwayClass>(scenery)->record();
    const ILSStruct& primary = runway.PrimaryILS.record();
    const ILSStruct& secondary = runway.SecondaryILS.record();
    EXPECT_EQ(primary.active, -1);
    EXPECT_EQ(secondary.active, -1);
    EXPECT_EQ(primary.Ident, "ITST");
    EXPECT_EQ(secondary.Ident, "ITSS");
    EXPECT_DOUBLE_EQ(primary.DME.range.Number, 50004);
    // The secondary element has no Dme: its DME is not the primary's.
    EXPECT_DOUBLE_EQ(secondary.DME.range.Number, ILSStruct{}.DME.range.Number);
    EXPECT_EQ(secondary.BackCourse, 1);
    EXPECT_EQ(primary.BackCourse, 0);
    EXPECT_DOUBLE_EQ(secondary.GlideAngle, 3.2);
}

TEST_F(XMLImportTest, AVasiSetsTheRunwaysVasiFields) {
    importInto(scenery, "every_kind.xml");
    const RunwayStruct& r = first<RunwayClass>(scenery)->record();
    // Index 0 is the primary end of the runway and index 1 the secondary end.
    EXPECT_EQ(r.VasiPresent[0], 1);
    EXPECT_EQ(r.VasiPresent[1], 1);
    EXPECT_EQ(r.VasiType[0], "PAPI4");
    EXPECT_EQ(r.VasiSide[0], "LEFT");
    EXPECT_DOUBLE_EQ(r.VasiBiasX[0].Number, 20);
    EXPECT_DOUBLE_EQ(r.VasiBiasX[1].Number, 25);
    // Half the length, less the displaced threshold, less the distance from the centre.
    EXPECT_DOUBLE_EQ(r.VasiDistance[0].Number, 1500 - 120 - 1200);
    EXPECT_DOUBLE_EQ(r.VasiDistance[1].Number, 1500 - 0 - 1300);
    EXPECT_DOUBLE_EQ(r.VasiSpacing[1].Number, 12);
    EXPECT_DOUBLE_EQ(r.VasiPitch[1], 2.75);
}

// An end tag completes the object begun by its start tag. When none is open, it must neither add
// an object nor add the previous one again, which the counts of runways and VORs would show.
TEST_F(XMLImportTest, EndTagsWithoutTheirElementAddNothing) {
    EXPECT_EQ(importInto(scenery, "orphan_end_tags.xml"), -1);
    EXPECT_EQ(test::testPrompts().boxCount(), 0)
        << test::testPrompts().lastBox().text.toStdString();
    EXPECT_EQ(scenery.objects.Count(), 5); // airport, runway, apron, VOR, effect
    EXPECT_EQ(countOf(scenery, "Runway"), 1);
    EXPECT_EQ(countOf(scenery, "VOR"), 1);
    // An empty log means that no element was counted as skipped.
    EXPECT_TRUE(log.lines.isEmpty());
}

// A self-closed element has no end tag of its own in the text, yet it has to go through the same
// completion as one that has.
TEST_F(XMLImportTest, SelfClosedElementsAreAdded) {
    EXPECT_EQ(importInto(scenery, "self_closing.xml"), -1);
    EXPECT_EQ(countOf(scenery, "Airport"), 1);
    EXPECT_EQ(countOf(scenery, "Runway"), 1);
    EXPECT_EQ(countOf(scenery, "VOR"), 1);
    EXPECT_NE(first<SceneryObjectClass>(scenery), nullptr);
    EXPECT_EQ(first<RunwayClass>(scenery)->record().ICAOIdent, "LSSC");
}

// A failing element is skipped, shown in a box and counted, and the import goes on and still
// returns -1. The log gets a single line with the total.
TEST_F(XMLImportTest, FailingElementsAreReportedAndCounted) {
    EXPECT_EQ(importInto(scenery, "duplicate_keys.xml"), -1);
    const QList<BoxRequest> boxes = test::testPrompts().boxes();
    // An assertion, because the lines below read boxes by index up to 2.
    ASSERT_EQ(boxes.size(), 3); // two points and a taxiway name
    EXPECT_TRUE(boxes[0].text.startsWith(
        "Error in Processing XML File: " + importFixture("duplicate_keys.xml") +
        " Command: <TaxiwayPoint - "))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[2].text.contains("Command: <TaxiName - "));
    EXPECT_EQ(boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(countOf(scenery, "TaxiPoint"), 2);
    const TaxiPointClass* kept = first<TaxiPointClass>(scenery);
    // An object whose key is already taken is refused and does not replace the one in the model.
    EXPECT_EQ(kept->record().Type, "NORMAL"); // the first with index 0 stays
    EXPECT_EQ(first<AirportClass>(scenery)->record().TaxiwayNames, QStringList{"A"});
    EXPECT_EQ(log.lines, QStringList{"XML import of duplicate_keys.xml: 3 element(s) skipped"});
}

TEST_F(XMLImportTest, TheBoxesOfFailingElementsCanBeStopped) {
    // The answer has to be set before the import, which asks while it runs. Cancel stops only the
    // boxes: the other elements are still read, and the log still counts all 3 skipped ones.
    test::testPrompts().answerBox(BoxResult::Cancel);
    importInto(scenery, "duplicate_keys.xml");
    EXPECT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_EQ(countOf(scenery, "TaxiPoint"), 2);
    EXPECT_EQ(log.lines, QStringList{"XML import of duplicate_keys.xml: 3 element(s) skipped"});
}

TEST_F(XMLImportTest, EntitiesAndCharacterReferencesAreDecoded) {
    EXPECT_EQ(importInto(scenery, "entities.xml"), -1);
    const AirportStruct& airport = first<AirportClass>(scenery)->record();
    EXPECT_EQ(airport.Name, "Smith & Sons <Field> \"One\"");
    EXPECT_EQ(airport.City, QString::fromUtf8("Zürich"));
    EXPECT_EQ(airport.State, "&'");
    ASSERT_EQ(airport.Frequencies.size(), 1);
    // XML turns a literal tab in an attribute into a space, so a tab that arrives here has to come
    // from a character reference.
    EXPECT_EQ(airport.Frequencies[0].name, "Line\tone");
}

TEST_F(XMLImportTest, ABrokenDocumentAddsNothingAndNamesItsLine) {
    // The model is filled first, so the test can tell "nothing added" from "everything cleared".
    importInto(scenery, "small.xml");
    const QStringList before = projectText(scenery);
    const int runways = scenery.nRunways;
    const int points = scenery.nTaxiPoints;
    // Drops boxes from the first import, so that the count below belongs to the broken document
    // alone.
    test::testPrompts().clear();
    EXPECT_EQ(importInto(scenery, "broken.xml"), 0);
    const QList<BoxRequest> boxes = test::testPrompts().boxes();
    ASSERT_EQ(boxes.size(), 1);
    // Only the beginning is compared: the path and the line number are fixed, but the parser's own
    // wording after them is not.
    EXPECT_TRUE(boxes[0].text.startsWith("The file " + importFixture("broken.xml") +
                                         " is not a well-formed XML document (line 8: "))
        << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].title, errorTitle());
    EXPECT_EQ(projectText(scenery), before);
    // The counters are checked apart from the objects, because they are separate fields that could
    // move although no object was added.
    EXPECT_EQ(scenery.nRunways, runways);
    EXPECT_EQ(scenery.nTaxiPoints, points);
}

TEST_F(XMLImportTest, AMissingFileSaysSo) {
    const QString path = dir.filePath(QStringLiteral("none.xml"));
    // A missing file returns 0 like a broken one, but has its own message.
    EXPECT_EQ(ImportXMLFile(scenery, window, path, nullptr), 0);
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_EQ(test::testPrompts().lastBox().text, "The file " + path + " doesn't exist.");
    EXPECT_TRUE(scenery.objects.isEmpty());
}

TEST_F(XMLImportTest, ProgressRunsFromNoneToAll) {
    RecordingProgress progress;
    importInto(scenery, "every_kind.xml", &progress);
    // An assertion, since first and last must not be called on an empty list.
    ASSERT_FALSE(progress.percents.isEmpty());
    EXPECT_EQ(progress.percents.first(), 0);
    EXPECT_EQ(progress.percents.last(), 100);
}

TEST_F(XMLImportTest, TheCentreSpansTheObjectsThatCount) {
    // A model without objects gets the centre 0, 0 and the full latitude range of 180.
    SetImportCenter(scenery);
    EXPECT_DOUBLE_EQ(scenery.centerLat.DecimalDegrees, 0);
    EXPECT_DOUBLE_EQ(scenery.centerLon.DecimalDegrees, 0);
    EXPECT_DOUBLE_EQ(scenery.LatRange, 180);
    // The import sets the centre itself, as no further call to SetImportCenter follows. The centre
    // is the middle of the extremes, about 47.461517 north, and the range is their difference,
    // about 0.006367 degrees.
    importInto(scenery, "small.xml");
    // The airport (47.4583333, 8.5458333) and the VOR (47.4647, 8.5492); the
    // runway and the taxiway points do not count.
    EXPECT_NEAR(scenery.centerLat.DecimalDegrees, (47.458333333333336 + 47.4647) / 2, 1e-9);
    EXPECT_NEAR(scenery.centerLon.DecimalDegrees, (8.545833333333333 + 8.5492) / 2, 1e-9);
    EXPECT_NEAR(scenery.LatRange, 47.4647 - 47.458333333333336, 1e-9);
}

// The library-name list: blank lines and lines without a comma are passed
// over; the first row of a GUID names it.
TEST_F(XMLImportTest, TheLibraryNameListSkipsLinesItCannotRead) {
    const QString path = dir.filePath(QStringLiteral("LibraryObjectsList.txt"));
    writeBytes(path, "GUID, Name\r\n"
                     "aaaa0000aaaa0000aaaa0000aaaa0000, First hangar\r\n"
                     "\r\n"
                     "no comma here\r\n"
                     "bbbb0000bbbb0000bbbb0000bbbb0000 ,  Tower , extra\r\n"
                     "aaaa0000aaaa0000aaaa0000aaaa0000, Second hangar\r\n");
    EXPECT_EQ(loadLibraryNames(path), 3);
    EXPECT_EQ(FindLibraryObjectName("aaaa0000aaaa0000aaaa0000aaaa0000"), "First hangar(*)");
    // The name is the second field with the spaces around it removed. The third field is dropped,
    // and "(*)" is added to the name.
    EXPECT_EQ(FindLibraryObjectName("bbbb0000bbbb0000bbbb0000bbbb0000"), "Tower(*)");
    // The lookup is sensitive to letter case, and an unknown GUID gives an empty string, not an
    // error.
    EXPECT_EQ(FindLibraryObjectName("BBBB0000BBBB0000BBBB0000BBBB0000"), "");

    // A library object only the list knows takes its name with "(*)".
    writeBytes(dir.filePath(QStringLiteral("library.xml")),
               "<FSData><SceneryObject lat=\"1\" lon=\"1\"><LibraryObject "
               "name=\"bbbb0000bbbb0000bbbb0000bbbb0000\" scale=\"2\"/></SceneryObject>"
               "<SceneryObject lat=\"1\" lon=\"2\"><LibraryObject "
               "name=\"cccc0000cccc0000cccc0000cccc0000\"/></SceneryObject></FSData>");
    ImportXMLFile(scenery, window, dir.filePath(QStringLiteral("library.xml")), nullptr);
    QStringList names;
    for (const SceneryObject& object : scenery.objects)
        names << static_cast<const SceneryObjectClass&>(object).record().objectName;
    EXPECT_EQ(names, QStringList({"Tower(*)", ""}));
    // Loading a missing file returns 0 and also discards the names loaded before, as the next
    // lookup shows. This keeps them from reaching later tests.
    EXPECT_EQ(loadLibraryNames(dir.filePath(QStringLiteral("missing.txt"))), 0);
    EXPECT_EQ(FindLibraryObjectName("bbbb0000bbbb0000bbbb0000bbbb0000"), "");
}

// What the generator writes, the importer reads back into a project that
// the generator writes in the same words again.
TEST_F(XMLImportTest, GenerateImportGenerateGivesTheSameDocument) {
    loadFixture(QStringLiteral("every_kind.vmk"));
    ASSERT_TRUE(GenerateSceneryXML(scenery));
    // Kept in memory as the reference for the comparison at the end.
    const QByteArray written = bytesOf(projectFolder + "/every_kind.XML");
    // The fixture holds every element the importer reads.
    for (const char* element : {"<DeleteAirport",
                                "<Tower",
                                "<Com",
                                "<Services",
                                "<Fuel",
                                "<TaxiwayPoint",
                                "<TaxiwayParking",
                                "<TaxiwayPath",
                                "<TaxiName",
                                "<TaxiwaySign",
                                "<Apron",
                                "<EdgeLights",
                                "<Helipad",
                                "<Start",
                                "<Runway",
                                "<Markings",
                                "<Lights",
                                "<OffsetThreshold",
                                "<BlastPad",
                                "<Overrun",
                                "<ApproachLights",
                                "<Vasi",
                                "<Ils",
                                "<GlideSlope",
                                "<Dme",
                                "<Vor",
                                "<Ndb",
                                "<SceneryObject",
                                "<LibraryObject",
                                "<AttachedObject",
                                "<Beacon",
                                "<Windsock",
                                "<PoleColor",
                                "<SockColor",
                                "<Effect",
                                "<Trigger",
                                "<GenericBuilding",
                                "<RectangularBuilding",
                                "<PyramidalBuilding",
                                "<MultiSidedBuilding",
                                "<ExclusionRectangle"})
        EXPECT_TRUE(written.contains(element)) << element;

    // The first half leaves its airport behind as the current one, and the second model must not
    // start with it.
    resetCurrentAirport();
    SceneryModelClass again;
    // The output takes its name from the project path, so again.vmk gives again.XML beside the
    // first document without overwriting it.
    setProjectFilePaths(again, projectFolder + "/again.vmk");
    ResetSceneryModel(again);
    EXPECT_EQ(ImportXMLFile(again, window, projectFolder + "/every_kind.XML", nullptr), -1);
    EXPECT_EQ(test::testPrompts().boxCount(), 0)
        << test::testPrompts().lastBox().text.toStdString();
    // In this test the two steps between import and generation are separate calls, made once all
    // objects are in the model.
    UpdateImportedCoordinates(again);
    AssignTaxiSegmentGUIDs(again);
    ASSERT_TRUE(GenerateSceneryXML(again));
    // The document contains its own file name, which is the one difference allowed. Comparing as
    // text rather than bytes makes a failure readable.
    EXPECT_EQ(QString::fromUtf8(bytesOf(projectFolder + "/again.XML")),
              QString::fromUtf8(written).replace("every_kind.XML", "again.XML"));
}

} // namespace
} // namespace vmk

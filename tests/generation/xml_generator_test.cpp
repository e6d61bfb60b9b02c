#include "airport/airport.h"
#include "airport/airport_measures.h"
#include "core/desktop.h"
#include "core/generated_source.h"
#include "core/globals.h"
#include "editor/messages_window.h"
#include "generation/compile_list.h"
#include "generation/generation_hooks.h"
#include "generation/generation_test_support.h"
#include "generation/xml_generator.h"
#include "objects/building.h"
#include "objects/scenery_object_class.h"
#include "platform/message_log.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"
#include "taxiways/apron.h"
#include "taxiways/start_position.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_path_conversion.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <vector>

namespace vmk {

using test::GenerationTest;
using test::PassFake;

namespace {

QString fixtureXML(const char* name) {
    QFile file(QStringLiteral(VMK_FIXTURES_DIR "/xml/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The error of reading a whole document; empty when it is well-formed.
QString documentError(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() + QStringLiteral(" at line ") +
                                   QString::number(reader.lineNumber())
                             : QString();
}

// Generations of a whole project.
using XMLGeneratorTest = GenerationTest;

// The lines a generation without any window reports.
class RecordingLog final : public MessageLog {
public:
    void addLine(const QString& text, bool bold) override {
        lines << (bold ? "bold: " + text : text);
    }
    QStringList lines;
};

} // namespace

TEST_F(XMLGeneratorTest, FixtureProjectGivesTheGoldenDocument) {
    // The real taxiway preparation runs: the older path is converted, every
    // segment's name gets its index in its own airport's list.
    loadFixture("generate.vmk");
    EXPECT_TRUE(GenerateSceneryXML(scenery));
    const QByteArray written = bytesOf(projectFolder + "/generate.XML");
    EXPECT_EQ(QString::fromUtf8(written), fixtureXML("generate_document.xml"));
    EXPECT_EQ(documentError(written), QString());
    EXPECT_EQ(gCompileOKFlag, -1);
    const QString xml = projectFolder + "/generate.XML";
    EXPECT_EQ(messageLines(),
              QStringList({"Creating XML File " + xml, "Generating Header Code",
                           "Generating Airport KTST", "Generating Airport KTWO",
                           "Generating Scenery Object XML Code", "Processing Include Files",
                           "*** Generated Scenery XML File: generate.XML ***",
                           "*** DONE GENERATION XML CODE ***"}));
    EXPECT_EQ(boldLines(), QStringList({"*** DONE GENERATION XML CODE ***"}));
    EXPECT_TRUE(frmMessages().cmdClose->isEnabled());
    // The last airport written stays current.
    EXPECT_EQ(gAirportStruct.ICAOIdent, "KTWO");
}

// A flat-map scale that is not positive counts as 1 in every part, whichever
// thread writes it, and is repaired, as the first flat conversion repairs it.
// A generation needs no window: its lines go to the log it is given, the
// document is the same, and no window is opened on the way.
TEST_F(XMLGeneratorTest, AGenerationRunsWithoutAnyWindow) {
    loadFixture("generate.vmk");
    RecordingLog log;
    MessageLog& before = messageLog();
    setMessageLog(&log);
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    const bool written = GenerateSceneryXML(scenery, host, PartWriting::Serial);
    const QWidgetList windowsAfter = QApplication::topLevelWidgets();
    setMessageLog(&before);
    EXPECT_TRUE(written);
    EXPECT_EQ(windowsAfter.size(), windowsBefore.size());
    EXPECT_EQ(QString::fromUtf8(bytesOf(projectFolder + "/generate.XML")),
              fixtureXML("generate_document.xml"));
    EXPECT_EQ(log.lines.first(), "Creating XML File " + projectFolder + "/generate.XML");
    EXPECT_EQ(log.lines.last(), "bold: *** DONE GENERATION XML CODE ***");
    EXPECT_EQ(host.saves, 0); // automatic saving is off
}

TEST_F(XMLGeneratorTest, AutomaticSavingSavesThroughTheHostFirst) {
    useProjectName("saved.vmk");
    gDesktop.AutoSaveFlag = -1;
    EXPECT_TRUE(GenerateSceneryXML(scenery, host));
    EXPECT_EQ(host.saves, 1);
}

TEST_F(XMLGeneratorTest, ABrokenScaleCountsAsOneInEveryPart) {
    loadFixture("generate.vmk");
    scenery.ScaleCMper100m = 0.0005;
    EXPECT_TRUE(GenerateSceneryXML(scenery));
    EXPECT_EQ(QString::fromUtf8(bytesOf(projectFolder + "/generate.XML")),
              fixtureXML("generate_document.xml"));
    EXPECT_EQ(scenery.ScaleCMper100m, 1);
}

TEST_F(XMLGeneratorTest, ABrokenSegmentLinkGivesOneWarningLine) {
    loadFixture("generate.vmk");
    // A segment whose end names no point of the project, by GUID nor by index
    // (the re-link would fall back to a point of that index).
    for (SceneryObject& object : scenery.objects)
        if (auto* segment = dynamic_cast<TaxiSegmentClass*>(&object);
            segment && segment->record().Type == QLatin1String("CLOSED")) {
            segment->record().EndGUID = QStringLiteral("{00000000-0000-4000-8000-0000000000FF}");
            segment->record().EndIndex = 99;
        }
    EXPECT_TRUE(GenerateSceneryXML(scenery));
    EXPECT_EQ(messageLines().filter("Unresolved"),
              QStringList({"WARNING - Unresolved Taxiway Links: 1"}));
    EXPECT_EQ(documentError(bytesOf(projectFolder + "/generate.XML")), QString());
}

// A library object without a GUID is reported once in a generation, whether
// its element is written in turn or apart.
TEST_F(XMLGeneratorTest, ALibraryObjectWithoutGUIDGivesOneWarningLine) {
    loadFixture("generate.vmk");
    auto made = std::make_unique<SceneryObjectClass>();
    made->ConstructObject(scenery, window, QString());
    made->record().subelement = kLibraryObjectKind;
    made->record().objectGUID.clear();
    made->record().objectName = QStringLiteral("Hangar without a number");
    const QString warning = QStringLiteral("WARNING - Library Object without a GUID: ") +
                            made->Ident() + QStringLiteral(" Hangar without a number");
    std::unique_ptr<SceneryObject> owned = std::move(made);
    ASSERT_NE(scenery.objects.AddWithIndexBump(owned), nullptr);
    for (const PartWriting writing : {PartWriting::Serial, PartWriting::Parallel}) {
        GenerationHost none;
        ASSERT_TRUE(GenerateSceneryXML(scenery, none, writing));
        EXPECT_EQ(messageLines().filter(warning), QStringList{warning});
    }
}

// A generation passes over the network preparation only while the objects are
// as a preparation that linked every end left them: after each change the
// document is the one a generation that prepares the network gives.
TEST_F(XMLGeneratorTest, ANetworkLeftAsPreparedGivesTheDocumentOfAFreshPreparation) {
    loadFixture("generate.vmk");
    ASSERT_TRUE(GenerateSceneryXML(scenery));
    ASSERT_TRUE(taxiwayNetworkReady(scenery));
    std::vector<TaxiPointClass*> points;
    for (SceneryObject& object : scenery.objects)
        if (auto* point = dynamic_cast<TaxiPointClass*>(&object);
            point && point->ICAOIdent() == "KTST")
            points.push_back(point);
    ASSERT_GE(points.size(), 2u);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        // Moved beside another point by an editor, which re-links in place:
        // the next preparation merges the two.
        {"a point moved in place",
         [&] {
             points[1]->record().posX = points[0]->record().posX + 0.5;
             points[1]->record().posY = points[0]->record().posY;
             UpdateTaxiSegments(scenery);
         }},
        {"a segment filed", [&] {
             auto made = std::make_unique<TaxiSegmentClass>();
             made->record().ICAOIdent = "KTST";
             made->record().Type = "TAXI";
             made->record().StartGUID = points[0]->record().GUID;
             made->record().EndGUID = points[0]->record().GUID;
             made->setIndex(900);
             std::unique_ptr<SceneryObject> owned = std::move(made);
             ASSERT_NE(scenery.objects.AddWithIndexBump(owned), nullptr);
         }}};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        ASSERT_TRUE(GenerateSceneryXML(scenery));
        const QByteArray passedOver = bytesOf(projectFolder + "/generate.XML");
        EXPECT_TRUE(taxiwayNetworkReady(scenery));
        scenery.TaxiNetworkLinkedAt.reset();
        ASSERT_TRUE(GenerateSceneryXML(scenery));
        EXPECT_EQ(QString::fromUtf8(passedOver),
                  QString::fromUtf8(bytesOf(projectFolder + "/generate.XML")));
    }
}

// An airport deleted with its runways, taxiway network and parking left in
// the project: the rest is written as before and one line tells what was not.
TEST_F(XMLGeneratorTest, ADeletedAirportsObjectsAreCountedInAWarning) {
    loadFixture("generate.vmk");
    QMap<QString, int> left; // otype: objects of KTWO
    const SceneryObject* airport = nullptr;
    for (SceneryObject& object : scenery.objects) {
        if (object.ICAOIdent() != "KTWO")
            continue;
        if (dynamic_cast<AirportClass*>(&object))
            airport = &object;
        else
            ++left[object.otype()];
    }
    ASSERT_NE(airport, nullptr);
    ASSERT_GT(left.value("TaxiPoint"), 0);
    scenery.objects.Remove(airport);
    EXPECT_TRUE(GenerateSceneryXML(scenery));
    const QStringList lines = messageLines();
    EXPECT_FALSE(lines.contains("Generating Airport KTWO"));
    EXPECT_EQ(lines.filter("no airport of the project").size(), 1);
    const QString warning = lines.filter("no airport of the project").value(0);
    EXPECT_TRUE(warning.startsWith("Warning: " + QString::number(left.value("TaxiPoint")) +
                                   " taxiway point"))
        << warning.toStdString();
    EXPECT_EQ(lines.last(), "*** DONE GENERATION XML CODE ***");
    EXPECT_EQ(documentError(bytesOf(projectFolder + "/generate.XML")), QString());
}

// A taxi point filed again under a new key, as its editor files it after a
// new Index: the collection counts that as a change, so the next generation's
// re-link and document follow the point under its new key.
TEST_F(XMLGeneratorTest, ARefiledPointIsFollowedByTheNextGeneration) {
    loadFixture("generate.vmk");
    ASSERT_TRUE(GenerateSceneryXML(scenery));
    TaxiPointClass* point = nullptr;
    for (SceneryObject& object : scenery.objects)
        if (auto* found = dynamic_cast<TaxiPointClass*>(&object);
            found && found->ICAOIdent() == "KTST" && found->Index() == 2)
            point = found;
    ASSERT_NE(point, nullptr);
    const QString oldKey = point->keystring();
    const uint64_t before = scenery.objects.ChangeCount();

    point->record().Index = 42;
    ASSERT_TRUE(scenery.objects.Rekey(*point));
    EXPECT_GT(scenery.objects.ChangeCount(), before);
    EXPECT_EQ(scenery.objects.Item(point->keystring()), point);
    EXPECT_FALSE(scenery.objects.Contains(oldKey));

    ASSERT_TRUE(GenerateSceneryXML(scenery));
    int ends = 0;
    for (SceneryObject& object : scenery.objects)
        if (auto* segment = dynamic_cast<TaxiSegmentClass*>(&object)) {
            const TaxiSegmentStruct& s = segment->record();
            if (s.StartGUID == point->record().GUID)
                ends += s.StartIndex == 42 ? 1 : 100;
            if (s.EndGUID == point->record().GUID)
                ends += s.EndIndex == 42 ? 1 : 100;
        }
    EXPECT_EQ(ends, 2);
    const QString xml = QString::fromUtf8(bytesOf(projectFolder + "/generate.XML"));
    EXPECT_TRUE(xml.contains(R"(<TaxiwayPoint  index = "42")"));
    EXPECT_TRUE(xml.contains(R"(start = "1"  end = "42")"));
    EXPECT_TRUE(xml.contains(R"(start = "42"  end = "3")"));
}

} // namespace vmk

namespace vmk {

namespace {

// A project of fakes: each kind answers with a marker naming kind, airport and pass.
class DriverOrderTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        useProjectName("order.vmk");
    }
    template <class Fake = test::PassFake>
    Fake& add(const QString& otype, const QString& icao, bool active = true) {
        auto object = std::make_unique<Fake>(otype, icao, active, ++mIndex);
        auto* raw = object.get();
        std::unique_ptr<SceneryObject> owned = std::move(object);
        scenery.objects.Add(otype + QString::number(mIndex), owned);
        return *raw;
    }
    void addAirport(const QString& icao, bool active = true) {
        auto airport = std::make_unique<AirportClass>();
        airport->record().ICAOIdent = icao;
        airport->record().active = active ? -1 : 0;
        airport->setIndex(++mIndex);
        std::unique_ptr<SceneryObject> owned = std::move(airport);
        scenery.objects.Add(QStringLiteral("Airport") + QString::number(mIndex), owned);
    }
    // The marker lines of the document, in order.
    QStringList markers() {
        QStringList found;
        for (const QString& line :
             QString::fromUtf8(bytesOf(projectFolder + "/order.XML")).split("\r\n"))
            if (line.startsWith("<!-- ") || line.startsWith("<Airport") ||
                line.contains("Aprons>") || line.contains("ApronEdgeLights>") ||
                line.startsWith("</Airport>"))
                found << line.trimmed();
        return found;
    }
    int mIndex = 0;
};

} // namespace

TEST_F(DriverOrderTest, AirportKindsComeInTheFixedOrderOfTheirOwnAirport) {
    // Added out of order, with objects of another airport and of none between them.
    add("ILS", "KAAA");
    add("Helipad", "KAAA");
    add("Position", "KAAA");
    add("Runway", "KBBB");
    add("TaxiSign", "KAAA");
    add("TaxiSegment", "KAAA", false); // inactive, still written inside its airport
    add("TaxiPark", "KAAA");
    add("TaxiPoint", "KAAA");
    add("TaxiPoint", "KAA"); // a near miss of the ident
    add("VOR", "");
    addAirport("KAAA");
    addAirport("KBBB", false);
    ASSERT_TRUE(GenerateSceneryXML(scenery));
    const QStringList expected{
        "<Airport", "<!-- TaxiPoint KAAA p3 -->", "<!-- TaxiPark KAAA p3 -->",
        "<!-- TaxiSegment KAAA p3 -->", "<!-- TaxiSign KAAA p3 -->", "<!-- Position KAAA p3 -->",
        "<!-- Helipad KAAA p3 -->", "<!-- ILS KAAA p3 -->", "</Airport>",
        // The top level: every active object in collection order.
        "<!-- ILS KAAA p2 -->", "<!-- Helipad KAAA p2 -->", "<!-- Position KAAA p2 -->",
        "<!-- Runway KBBB p2 -->", "<!-- TaxiSign KAAA p2 -->", "<!-- TaxiPark KAAA p2 -->",
        "<!-- TaxiPoint KAAA p2 -->", "<!-- TaxiPoint KAA p2 -->", "<!--  p2 -->"};
    QStringList got = markers();
    got.replaceInStrings("<!-- VOR  p2 -->", "<!--  p2 -->");
    EXPECT_EQ(got, expected);
}

// Objects of the airport kinds whose airport is not in the project (deleted,
// or never named) are not written; one warning line counts them by kind, in
// the order the airport element lists the kinds. An inactive airport's objects
// are left out as ever, without a word.
TEST_F(DriverOrderTest, ObjectsOfNoAirportOfTheProjectAreCountedInOneWarning) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> objects; // otype, airport
        QString warning;                                          // empty: none
    } cases[] = {
        {"none", {{"TaxiPoint", "KAAA"}, {"Runway", "KOFF"}, {"VOR", ""}}, {}},
        {"one of a kind",
         {{"Runway", "KGON"}, {"TaxiPoint", "KAAA"}},
         "Warning: 1 runway belongs to no airport of the project and was not written"},
        {"several kinds",
         {{"Runway", "KGON"},
          {"TaxiPoint", "KGON"},
          {"ILS", "KGON"},
          {"TaxiPoint", "KGON"},
          {"TaxiSegment", "KGON"},
          {"TaxiPark", ""},
          {"Runway", "KAA"},
          {"Helipad", "KAAA"}},
         "Warning: 2 taxiway points, 1 taxiway parking area, 1 taxiway segment, 2 runways, "
         "1 ILS belong to no airport of the project and were not written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scenery.objects.Clear();
        addAirport("KAAA");
        addAirport("KOFF", false);
        for (const auto& [otype, airport] : c.objects)
            add(QLatin1String(otype), QLatin1String(airport));
        ASSERT_TRUE(GenerateSceneryXML(scenery));
        const QStringList warnings = messageLines().filter("no airport of the project");
        EXPECT_EQ(warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(messageLines().last(), "*** DONE GENERATION XML CODE ***");
    }
}

TEST_F(DriverOrderTest, OneActiveApronGivesEveryAirportApronElements) {
    struct Case {
        bool apronActive;
        bool edgeLights; // KAAA has edge lights of its own
        QStringList expected;
    } cases[] = {
        {true,
         false,
         {"<Airport", "<Aprons>", "<!-- Apron KAAA p3 -->", "</Aprons>", "<ApronEdgeLights>",
          "<!-- Apron KAAA p4 -->", "</ApronEdgeLights>", "</Airport>", "<Airport", "<Aprons>",
          "</Aprons>", "<ApronEdgeLights>", "</ApronEdgeLights>", "</Airport>",
          "<!-- Apron KAAA p2 -->"}},
        {false, false, {"<Airport", "</Airport>", "<Airport", "</Airport>"}},
        {false,
         true,
         {"<Airport", "<ApronEdgeLights>", "</ApronEdgeLights>", "</Airport>", "<Airport",
          "</Airport>"}},
    };
    for (const Case& c : cases) {
        scenery.objects.Clear();
        resetCurrentAirport();
        addAirport("KAAA");
        addAirport("KCCC");
        if (c.edgeLights)
            static_cast<AirportClass*>(
                scenery.objects.Item("Airport" + QString::number(mIndex - 1)))
                ->record()
                .EdgeLights.append(EdgeLightClass());
        add("Apron", "KAAA", c.apronActive);
        ASSERT_TRUE(GenerateSceneryXML(scenery));
        EXPECT_EQ(markers(), c.expected) << c.apronActive << c.edgeLights;
    }
}

// Real aprons: the active ones of the airport write their element inside
// Aprons and their lit edges inside ApronEdgeLights; a hidden one writes nothing.
TEST_F(DriverOrderTest, AnAirportsActiveApronsWriteTheirElementsAndLights) {
    addAirport("KAAA");
    for (const bool active : {true, false}) {
        auto apron = std::make_unique<ApronClass>();
        apron->ConstructObject(scenery, window, QString());
        ApronStruct& s = apron->record();
        s.ICAOIdent = QStringLiteral("KAAA");
        s.active = active ? -1 : 0;
        s.Points[0].flag = -1;
        const QString key = apron->keystring();
        std::unique_ptr<SceneryObject> owned = std::move(apron);
        scenery.objects.Add(key, owned);
    }
    ASSERT_TRUE(GenerateSceneryXML(scenery));
    const QString xml = QString::fromUtf8(bytesOf(projectFolder + "/order.XML"));
    EXPECT_EQ(xml.count(QStringLiteral("<Apron ")), 1);
    EXPECT_EQ(xml.count(QStringLiteral("<EdgeLights>")), 1);
    const auto at = [&](const char* text) { return xml.indexOf(QLatin1String(text)); };
    EXPECT_LT(at("<Aprons>"), at("<Apron  surface"));
    EXPECT_LT(at("<Apron  surface"), at("</Aprons>"));
    EXPECT_LT(at("<ApronEdgeLights>"), at("<EdgeLights> <!-- Apron"));
    EXPECT_LT(at("<EdgeLights> <!-- Apron"), at("</ApronEdgeLights>"));
    EXPECT_GE(at("<Aprons>"), 0);
}

// Whether a kind gives its text or puts it straight into the document, the
// document is the same: a part of nothing but white space is left out, a
// failing part leaves no piece of itself behind.
TEST_F(DriverOrderTest, PartsPutStraightIntoTheDocumentGiveTheSameBytes) {
    QByteArray documents[2];
    for (const bool direct : {false, true}) {
        scenery.objects.Clear();
        resetCurrentAirport();
        test::testPrompts().clear();
        addAirport("KAAA");
        const auto addPart = [&](const char* otype, const char* icao) -> PassFake& {
            PassFake& part = add(otype, icao);
            part.direct = direct;
            return part;
        };
        addPart("Runway", "KAAA").throwInPass3 = true;
        addPart("ILS", "KAAA").texts[2] = " \t\r\n";
        addPart("VOR", "").texts[2] = QStringLiteral("<!-- Z\u00fcrich \u65e5 -->");
        addPart("NDB", "").texts[2] = QStringLiteral("\u00a0\u2003");
        addPart("Helipad", "KAAA").texts[3] = QString();
        EXPECT_TRUE(GenerateSceneryXML(scenery));
        EXPECT_EQ(test::testPrompts().boxCount(), 1) << direct;
        documents[direct] = bytesOf(projectFolder + "/order.XML");
    }
    EXPECT_EQ(documents[1], documents[0]);
    EXPECT_FALSE(documents[1].contains("a piece of a failed part"));
    EXPECT_TRUE(documents[1].contains("Z\xc3\xbcrich"));
}

// Every kind that puts its part straight into the document puts down the text
// its CreateXML gives for that pass.
TEST_F(XMLGeneratorTest, EveryKindPutsDownTheTextOfItsCreateXML) {
    loadFixture("generate.vmk");
    // The kinds the fixture lacks: an apron with a lit edge, a start position
    // and a library object of the airport.
    const auto file = [&](std::unique_ptr<SceneryObject> made) {
        made->ConstructObject(scenery, window, QString());
        made->setICAOIdent(QStringLiteral("KTST"));
        SceneryObject& object = *made;
        EXPECT_NE(scenery.objects.AddWithIndexBump(made), nullptr);
        return &object;
    };
    static_cast<ApronClass*>(file(std::make_unique<ApronClass>()))->record().Points[1].flag = -1;
    file(std::make_unique<PositionClass>());
    file(std::make_unique<SceneryObjectClass>());
    ASSERT_TRUE(GenerateSceneryXML(scenery));
    int direct = 0;
    for (SceneryObject& object : scenery.objects)
        for (const int16_t pass : {2, 3, 4, 5, 6}) {
            GeneratedSource doc;
            object.PrepareXML(scenery, pass);
            if (!object.AppendXML(doc, scenery, currentAirportDatum(), pass))
                continue;
            ++direct;
            EXPECT_EQ(doc.text(), object.CreateXML(scenery, pass))
                << object.Ident().toStdString() << pass;
        }
    EXPECT_GT(direct, 0);
}

// Buildings are written in the top-level pass, each as the element its
// CreateXML gives; a hidden one is left out.
TEST_F(XMLGeneratorTest, ActiveBuildingsAreWrittenAtTheTopLevel) {
    loadFixture("generate.vmk");
    std::vector<BuildingClass*> buildings;
    for (const bool active : {true, false}) {
        auto made = std::make_unique<BuildingClass>();
        made->ConstructObject(scenery, window, QString());
        made->record().length = active ? 33 : 44;
        made->setActive(active);
        buildings.push_back(made.get());
        std::unique_ptr<SceneryObject> owned = std::move(made);
        scenery.objects.AddWithIndexBump(owned);
    }
    ASSERT_TRUE(GenerateSceneryXML(scenery));
    const QString document = QString::fromUtf8(bytesOf(projectFolder + "/generate.XML"));
    const QString element = buildings[0]->CreateXML(scenery, 2);
    EXPECT_EQ(document.count(element), 1);
    EXPECT_LT(document.indexOf("</Airport>"), document.indexOf(element));
    EXPECT_FALSE(document.contains("sizeX = \"44\""));
    EXPECT_EQ(documentError(bytesOf(projectFolder + "/generate.XML")), QString());
}

// Parts that the kinds let the generator write apart (on other threads, in
// batches, each placed where its turn came) give the document that writing
// them one by one gives: in order, each with the altitude of the airport that
// was current at its turn (a station takes the airport the object before it
// made current, even one that writes nothing), a failing part left out with
// its box.
TEST_F(DriverOrderTest, PartsWrittenApartGiveTheDocumentOfPartsWrittenInTurn) {
    using Part = SceneryObject::XMLPart;
    const QStringList idents{"KAAA", "KBBB", "KCCC"};
    // In turn; apart on this thread; apart on several threads.
    const struct {
        bool apart;
        PartWriting writing;
    } runs[] = {
        {false, PartWriting::Serial}, {true, PartWriting::Serial}, {true, PartWriting::Parallel}};
    QByteArray documents[3];
    for (int run = 0; run < 3; ++run) {
        const bool apart = runs[run].apart;
        scenery.objects.Clear();
        resetCurrentAirport();
        test::testPrompts().clear();
        for (int a = 0; a < idents.size(); ++a) {
            addAirport(idents[a]);
            auto* airport = dynamic_cast<AirportClass*>(
                scenery.objects.Item(QStringLiteral("Airport") + QString::number(mIndex)));
            airport->record().altitude.Number = 100.0f * (a + 1);
            airport->record().altitude.unit = QStringLiteral("M");
        }
        // Inside the airports: more parts than one batch holds, one failing.
        for (int i = 0; i < 700; ++i) {
            PassFake& part = add("ILS", idents[i % 3]);
            part.texts[2] = QString();
            part.withAltitude = true;
            part.direct = true;
            part.throwInPass3 = i == 350;
            if (apart) {
                part.parts[2] = Part::None;
                part.parts[3] = Part::Concurrent;
            }
        }
        // At the top level: each station after an object of another airport.
        for (int i = 0; i < 600; ++i) {
            PassFake& ils = add("ILS", idents[(i * 2 + 1) % 3]);
            ils.texts[2] = QString();
            ils.texts[3] = QString();
            if (apart)
                ils.parts[2] = Part::None;
            PassFake& vor = add<test::OtherPassFake>("VOR", "");
            vor.withAltitude = true;
            if (apart)
                vor.parts[2] = Part::Concurrent;
        }
        EXPECT_TRUE(GenerateSceneryXML(scenery, host, runs[run].writing));
        EXPECT_EQ(test::testPrompts().boxCount(), 1) << run;
        documents[run] = bytesOf(projectFolder + "/order.XML");
    }
    EXPECT_EQ(documents[1], documents[0]);
    EXPECT_EQ(documents[2], documents[0]);
    EXPECT_FALSE(documents[2].contains("a piece of a failed part"));
    const QString text = QString::fromUtf8(documents[2]);
    EXPECT_EQ(text.count("<!-- ILS KBBB p3 alt=200 -->"), 233);
    // The first station follows an object of KBBB, the second one of KAAA.
    const qsizetype first = text.indexOf("<!-- VOR  p2");
    EXPECT_TRUE(text.mid(first).startsWith("<!-- VOR  p2 alt=200 -->\r\n<!-- VOR  p2 alt=100 -->"))
        << text.mid(first, 80).toStdString();
}

TEST_F(DriverOrderTest, AFailingElementIsLeftOutWithOneBoxAndTheRestIsWritten) {
    addAirport("KAAA");
    add("Runway", "KAAA").throwInPass3 = true;
    add("ILS", "KAAA");
    EXPECT_TRUE(GenerateSceneryXML(scenery));
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_EQ(test::testPrompts().lastBox().text,
              "ERROR in Generating XML code: 5 fake failure\r\nVellumark will attempt to continue "
              "Compilation");
    EXPECT_EQ(test::testPrompts().lastBox().title, errorTitle());
    EXPECT_TRUE(markers().contains("<!-- ILS KAAA p3 -->"));
    EXPECT_FALSE(markers().contains("<!-- Runway KAAA p3 -->"));
    EXPECT_EQ(gCompileOKFlag, -1);
}

// Parts written on other threads that fail, one of them for want of memory,
// each give their box and are left out; the generation goes on to its end
// and writes the rest.
TEST_F(DriverOrderTest, FailingPartsWrittenApartGiveTheirBoxesAndTheRestIsWritten) {
    addAirport("KAAA");
    for (int i = 0; i < 2000; ++i) {
        PassFake& part = add("ILS", "KAAA");
        part.parts[2] = SceneryObject::XMLPart::None;
        part.parts[3] = SceneryObject::XMLPart::Concurrent;
        part.throwInPass3 = i == 100;
        part.throwBadAllocInPass3 = i == 1900;
    }
    EXPECT_TRUE(GenerateSceneryXML(scenery, host, PartWriting::Parallel));
    ASSERT_EQ(test::testPrompts().boxCount(), 2);
    EXPECT_TRUE(test::testPrompts().lastBox().text.startsWith("ERROR in Generating XML code: 5 "));
    const QByteArray document = bytesOf(projectFolder + "/order.XML");
    EXPECT_EQ(QString::fromUtf8(document).count("<!-- ILS KAAA p3 -->"), 1998);
    EXPECT_FALSE(document.contains("a piece of a failed part"));
    EXPECT_EQ(boldLines(), QStringList({"*** DONE GENERATION XML CODE ***"}));
}

// A failure that no step handles ends the run: one box, the document of the
// last generation stays whole, and nothing is fit to compile.
TEST_F(DriverOrderTest, AFailureOutsideTheStepsKeepsTheOldDocument) {
    const QString path = projectFolder + "/order.XML";
    writeBytes(path, "<FSData>the last generation</FSData>\r\n");
    addAirport("KAAA");
    for (int i = 0; i < 50; ++i)
        add("VOR", "");
    add("VOR", "").throwOtherInPass2 = true;
    EXPECT_FALSE(GenerateSceneryXML(scenery, host));
    EXPECT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_EQ(bytesOf(path), "<FSData>the last generation</FSData>\r\n");
    EXPECT_EQ(gCompileOKFlag, 0);
    EXPECT_FALSE(gCompileList.Item(1).SourceWritten);
    EXPECT_EQ(boldLines(), QStringList({"*** XML CODE GENERATION STOPPED ***"}));
    EXPECT_EQ(messageLines().filter("NOT WRITTEN"),
              QStringList({"*** XML File NOT WRITTEN: " + path + " ***"}));
}

TEST_F(DriverOrderTest, CompileListStartsWithTheDocumentAndPlaceholders) {
    const QString bgl = projectFolder + "/order.BGL";
    writeBytes(bgl, "compiled before");
    GenerateSceneryXML(scenery);
    ASSERT_EQ(gCompileList.Count(), 1);
    ASSERT_TRUE(gCompileList.Contains("1"));
    const ClassStrings& entry = gCompileList.Item(1);
    EXPECT_EQ(entry.Pathname, projectFolder);
    EXPECT_EQ(entry.RootFilename, "order");
    EXPECT_EQ(entry.XMLFilename, projectFolder + "/order.XML");
    EXPECT_EQ(entry.BGLFilename, bgl);
    EXPECT_TRUE(entry.SourceWritten);
    // An earlier compile's BGL survives; the document is written whole.
    EXPECT_EQ(bytesOf(bgl), "compiled before");
    EXPECT_TRUE(bytesOf(entry.XMLFilename).endsWith("</FSData>\r\n\r\n"));
}

TEST_F(DriverOrderTest, TheDocumentAndItsBGLHaveOneNameEach) {
    // The project's names end in ".XML" and ".bgl"; the compiled file is ".BGL".
    useProjectName("Airport1.vmk");
    ASSERT_EQ(scenery.BGLFilename, "Airport1.bgl");
    GenerateSceneryXML(scenery);
    QStringList made = QDir(projectFolder).entryList(QDir::Files, QDir::Name);
    made.removeAll("Airport1.vmk");
    EXPECT_EQ(made, QStringList({"Airport1.BGL", "Airport1.XML"}));
    EXPECT_EQ(gCompileList.Item(1).BGLFilename, projectFolder + "/Airport1.BGL");
}

TEST_F(DriverOrderTest, ANameWithoutExtensionKeepsItsWholeRoot) {
    scenery.XMLFilename = "plainname";
    GenerateSceneryXML(scenery);
    EXPECT_EQ(gCompileList.Item(1).RootFilename, "plainname");
    EXPECT_EQ(gCompileList.Item(1).XMLFilename, projectFolder + "/plainname.XML");
    // The placeholder of a never-compiled document is empty.
    EXPECT_TRUE(QFileInfo::exists(projectFolder + "/plainname.BGL"));
    EXPECT_EQ(QFileInfo(projectFolder + "/plainname.BGL").size(), 0);
}

TEST_F(DriverOrderTest, ADocumentThatCannotBeWrittenGivesOneBoxAndNoCompileOK) {
    addAirport("KAAA");
    for (int i = 0; i < 20; ++i)
        add("VOR", "");
    // A folder where the document should go: it cannot be written.
    QDir().mkpath(projectFolder + "/order.XML");
    EXPECT_FALSE(GenerateSceneryXML(scenery));
    EXPECT_TRUE(QFileInfo(projectFolder + "/order.XML").isDir());
    EXPECT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_TRUE(test::testPrompts().lastBox().text.startsWith("ERROR in Generating XML code: 75 "));
    EXPECT_EQ(gCompileOKFlag, 0);
    EXPECT_FALSE(gCompileList.Item(1).SourceWritten);
    EXPECT_EQ(boldLines(), QStringList({"*** XML CODE GENERATION STOPPED ***"}));
    EXPECT_FALSE(messageLines().filter("NOT WRITTEN").isEmpty());
}

TEST_F(DriverOrderTest, ModelDataNamesEachModelCompiledIntoTheBGLOnce) {
    add("SceneryObject", "");
    add("SceneryObject", "");
    add("Lines", "");
    add("SceneryObject", "", false);
    int n = 0;
    generationHooks().modelOf = [&n](SceneryObject& object) -> std::optional<MDLObjectClass> {
        MDLObjectClass model;
        ++n;
        if (object.otype() == "Lines") {
            model.name = "fence";
            model.sourcefile = "fence.mdl";
            model.MDLinBGLFlag = 0;
        } else {
            model.name = "hangar";
            model.sourcefile = n == 1 ? "hangar.mdl" : "other.mdl";
            model.MDLinBGLFlag = n == 1 ? 1 : 0;
        }
        return model;
    };
    EXPECT_EQ(CreateModelData(scenery), "<ModelData\r\n   name = \"hangar\"\r\n"
                                        "   sourceFile = \"hangar.mdl\"\r\n"
                                        "   fileOffset = \"0\" /> \r\n\r\n");
    ASSERT_EQ(gModelDataList.Count(), 2);
    EXPECT_EQ(gModelDataList.models().at(1).name, "fence");
    EXPECT_EQ(n, 3); // the inactive object is not asked
}

} // namespace vmk

// The scenery object's generated sources: the element of each kind against
// its golden fragment, the macro call line, and what each pass asks for.
#include "airport/xml_test_support.h"
#include "core/numbers.h"
#include "objects/scenery_object_fixture.h"
#include "objects/scenery_object_xml.h"
#include "platform/message_log.h"
#include "support/guid_texts.h"

namespace vmk::test {
namespace {

// Runs one test for each named fill function. The name also selects the golden file, so a new row
// needs a file of its own.
class SceneryObjectElement : public SceneryObjectTest,
                             public ::testing::WithParamInterface<KindFill> {};

TEST_P(SceneryObjectElement, MatchesItsGoldenFragment) {
    SceneryObjectClass& object = add(GetParam().fill);
    // The number chooses the pass: 1 is the preview, 2 the elements and 7 the side file. Pass 3
    // gets an empty text from a scenery object.
    const QString xml = object.CreateXML(*model, 2);
    EXPECT_EQ(xml, GoldenXML((std::string("scenery_object_") + GetParam().name + ".xml").c_str()));
    // The golden text could itself be malformed, so the fragment is also parsed; an empty error
    // means that it was read.
    EXPECT_EQ(XMLReadError(xml), QString());
    // The side-file pass asks every kind but the macro call for the same element.
    EXPECT_EQ(object.CreateXML(*model, 7), xml);
    EXPECT_EQ(object.CreateXML(*model, 3), QString());
}

// The macro object is left out because it writes a call line and no element; it has its own tests
// below.
const KindFill kElementKinds[] = {
    {"library", libraryObject}, {"mdl", mdlObject},   {"windsock", windsock},
    {"effect", effect},         {"trigger", trigger}, {"beacon", beaconObject},
};
INSTANTIATE_TEST_SUITE_P(EveryKind, SceneryObjectElement, ::testing::ValuesIn(kElementKinds),
                         kindName);

TEST_F(SceneryObjectTest, MacroCallIsOneSideFileLineAndNoElement) {
    SceneryObjectClass& object = add(macroObject);
    const QString line = object.CreateXML(*model, 7);
    EXPECT_EQ(line, GoldenXML("scenery_object_macro.sca"));
    EXPECT_EQ(object.CreateXML(*model, 2), QString());
    EXPECT_EQ(object.CreateXML(*model, 3), QString());
    // The object keeps its own scale of 0.
    EXPECT_EQ(object.record().scale, 0);
}

// After latitude and longitude come parameter 3, the scale and the heading. The heading is not
// brought into one turn: 720 and -90 are written as they are. Parameters left empty become 0,
// except parameter 3, which leaves nothing but the blanks around it.
TEST_F(SceneryObjectTest, MacroCallTakesParametersAndAltitudeByItsRules) {
    const struct {
        const char* name;
        std::function<void(SceneryObjectStruct&)> change;
        const char* expected;
    } cases[] = {
        {"empty parameters", [](SceneryObjectStruct& s) { s.apiParams = {}; },
         "Macro(  \"HANGAR1.API\"  47.25  8.75  1  720  0 0 0 0 0 403.048 4 V2= 0 0 0 0 0 0 0  )"},
        {"blanks kept in parameter 3, trimmed elsewhere",
         [](SceneryObjectStruct& s) {
             s.apiParams = {};
             // Parameter 3 goes in with its blanks, which gives two spaces on both sides of the 5.
             // Parameter 10 is trimmed to 9, and parameter 20 is empty once trimmed, so it is
             // written as 0.
             s.apiParams[3] = QStringLiteral(" 5 ");
             s.apiParams[10] = QStringLiteral(" 9 ");
             s.apiParams[20] = QStringLiteral("  ");
         },
         "Macro(  \"HANGAR1.API\"  47.25  8.75  5  1  720  0 0 0 0 9 403.048 4 V2= 0 0 0 0 0 0 0  "
         ")"},
        {"above sea level already",
         [](SceneryObjectStruct& s) {
             s.apiParams = {};
             // An altitude already above sea level goes out unchanged as 7.5, and the reference is
             // recognised in small letters too. In the cases above, the altitude written is
             // 403.048.
             s.altitude = {7.5, QStringLiteral("M"), QStringLiteral("msl")};
             s.scale = 2;
             s.heading = -90;
         },
         "Macro(  \"HANGAR1.API\"  47.25  8.75  2  -90  0 0 0 0 0 7.5 4 V2= 0 0 0 0 0 0 0  )"},
    };
    for (const auto& c : cases) {
        SceneryObjectClass& object = add(macroObject);
        c.change(object.record());
        EXPECT_EQ(object.CreateXML(*model, 7), QLatin1String(c.expected)) << c.name;
    }
}

TEST_F(SceneryObjectTest, PreviewReadsTheEditRecordWithTheObjectsNumber) {
    // Takes number 1, so that the object under test is number 2 and the number in the preview can
    // be told from a default.
    add();
    SceneryObjectClass& object = add(libraryObject);
    // The object's own record is a library object while the edit record is a windsock, so the
    // windsock element shows which of the two was read. The number still comes from the object.
    windsock(gSceneryObjectStruct);
    const QString preview = object.CreateXML(*model, 1);
    EXPECT_TRUE(preview.startsWith(QStringLiteral("\r\n<!-- Scenery Object  2 -  -->")));
    EXPECT_TRUE(preview.contains(QStringLiteral("<Windsock")));
    macroObject(gSceneryObjectStruct);
    // When the edit record is a macro object, the preview gives its call line, although pass 2
    // gives nothing for that kind.
    EXPECT_TRUE(object.CreateXML(*model, 1).startsWith(QStringLiteral("Macro(  \"HANGAR1.API\"")));
}

TEST_F(SceneryObjectTest, KindsWithoutAChildWriteTheirAttributesAndBeaconOnly) {
    for (const QString& kind : {kUnknownKind, kOlderObjectKind, QStringLiteral("OTHER")}) {
        SceneryObjectClass& object = add([&kind](SceneryObjectStruct& s) {
            beaconObject(s);
            // Set after the fill, so this kind is the one that stands while the beacon stays in
            // the record.
            s.subelement = kind;
        });
        const QString xml = object.CreateXML(*model, 2);
        EXPECT_TRUE(xml.contains(QStringLiteral("<!-- Scenery Object ") + Str(object.Index()) +
                                 QStringLiteral(" -  -->")));
        EXPECT_FALSE(xml.contains(QStringLiteral("<LibraryObject"))) << kind.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<AttachedObject"))) << kind.toStdString();
        EXPECT_EQ(XMLReadError(xml), QString());
    }
}

// The comparison is case sensitive: None means no beacon and leaves the child element out, while
// none counts as a type and is written as it is.
TEST_F(SceneryObjectTest, BeaconTypeIsComparedAsWritten) {
    SceneryObjectClass& object = add(beaconObject);
    object.record().attachedObject.edit().BeaconType = QStringLiteral("None");
    EXPECT_FALSE(object.CreateXML(*model, 2).contains(QStringLiteral("AttachedObject")));
    object.record().attachedObject.edit().BeaconType = QStringLiteral("none");
    EXPECT_EQ(
        XMLAttribute(object.CreateXML(*model, 2), QStringLiteral("Beacon"), QStringLiteral("type")),
        QStringLiteral("none"));
}

// Keeps the logged lines in order and drops the flag that comes with them.
class LineLog final : public MessageLog {
public:
    void addLine(const QString& text, bool) override { lines << text; }
    QStringList lines;
};

// A library object without its GUID cannot be placed by the simulator: the
// generation says which one.
TEST_F(SceneryObjectTest, LibraryObjectWithoutGUIDIsReportedWhenGenerated) {
    SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
        libraryObject(s);
        s.objectGUID.clear();
    });
    LineLog log;
    // The log is installed by address and is a local variable, so the former one is put back
    // before the test ends.
    MessageLog& installed = messageLog();
    setMessageLog(&log);
    // The preview of an object adds no warning, and neither does the object with a GUID further
    // down. The one line expected therefore comes from the pass between them.
    object.CreateXML(*model, 1);
    const QString xml = object.CreateXML(*model, 2);
    add(libraryObject).CreateXML(*model, 2);
    setMessageLog(&installed);
    EXPECT_EQ(
        log.lines,
        QStringList{"WARNING - Library Object without a GUID: SceneryObject 1 Hangar & tower"});
    // The warning does not stop the generation; the element's name reads back as empty.
    EXPECT_EQ(XMLAttribute(xml, QStringLiteral("LibraryObject"), QStringLiteral("name")),
              QString());
}

// A library object's element names its model by the GUID exactly as it was
// set, whatever its form.
TEST(SceneryObjectGUID, ElementNamesTheModelByTheTextAsSet) {
    // Calls the function that builds the element directly, without a model or completion, so
    // nothing else can change the GUID's letters, braces or dashes on the way.
    for (const GuidText& guid : kGuidTexts) {
        SCOPED_TRACE(guid.text);
        SceneryObjectStruct s;
        s.objectGUID = QString::fromLatin1(guid.text);
        EXPECT_TRUE(
            sceneryObjectElement(s, 1).contains(QStringLiteral("name = \"%1\"").arg(guid.text)));
    }
}

} // namespace
} // namespace vmk::test

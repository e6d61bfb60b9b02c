// The line of objects: its project record (the line's own values apart from
// its object's, older records), where its copies stand, its generated text
// and its vertex list.
#include "airport/xml_test_support.h"
#include "objects/line_copies.h"
#include "objects/line_fixture.h"
#include "platform/message_log.h"

namespace vmk::test {
namespace {

// Keeps the text of each message in order and ignores the second argument. It stands in for the
// installed log while a test runs.
class RecordingLog final : public MessageLog {
public:
    void addLine(const QString& text, bool) override { lines.append(text); }
    QStringList lines;
};

// The line and its repeated object both have a state, a layer and a comment. Each pair gets
// different values here (layer 4 against 7, hidden against active), so a value read into the wrong
// one of the two shows up.
TEST_F(LineTest, RecordRoundTripKeepsTheLineApartFromItsObject) {
    LineClass& line = addLine({{0, 0}, {250, 0}, {250, 100}}, [](SceneryObjectStruct& o) {
        libraryObject(o);
        o.displaylayer = 7;
        o.comment = QStringLiteral("post");
    });
    LineStruct& s = line.record();
    s.active = 0;
    s.displaylayer = 4;
    // The semicolon and the blanks are there to show that the comment is read back whole.
    s.comment = QStringLiteral("North fence; east part");
    s.spacing = {12.5, QStringLiteral("Feet")};
    line.InitializeObject(*model);
    const QStringList lines = written(line);

    const std::unique_ptr<LineClass> back = readLine(lines);
    back->InitializeObject(*model);
    const LineStruct& r = back->record();
    EXPECT_FALSE(back->active()) << "a hidden line stays hidden";
    EXPECT_EQ(r.displaylayer, 4);
    EXPECT_EQ(r.comment, QStringLiteral("North fence; east part"));
    EXPECT_EQ(r.spacing.Number, 12.5);
    EXPECT_EQ(r.spacing.unit, QStringLiteral("Feet"));
    ASSERT_EQ(r.numPoints, 3);
    // Positions are compared within a millionth of a metre, while the spacing above has to come
    // back exactly.
    EXPECT_NEAR(r.points[1].posX, 250, 1e-6);
    EXPECT_NEAR(r.points[2].posY, 100, 1e-6);
    const SceneryObjectStruct& o = r.lineObject->record();
    EXPECT_EQ(o.active, -1);
    EXPECT_EQ(o.displaylayer, 7);
    EXPECT_EQ(o.comment, QStringLiteral("post"));
    EXPECT_EQ(o.objectGUID, line.record().lineObject->record().objectGUID);
    // The same record but for the number the reader gave the line.
    EXPECT_EQ(written(*back).mid(1), lines.mid(1));
}

// A record as older versions wrote it: the object's keys after the vertex
// lines repeat the line's, and there is no comment of the line's own.
TEST_F(LineTest, OlderRecordReadsAsBefore) {
    // Position decides whose key it is: -ACTIVE and -DISPLAY before the vertex lines belong to the
    // line, the same keys after them to the object. So the line is hidden on layer 4 and the
    // object active on layer 8.
    const std::unique_ptr<LineClass> line =
        readLine({"LINE 3", "-ACTIVE = False", "-DISPLAY = 4 255 16777215", "-DISTANCE = 50 M",
                  "-MAX = 5", "-POINTLL = 1 47.5 8.5", "-POINTLL = 2 47.501 8.5", "-ACTIVE = True",
                  "-DISPLAY = 8 0 16777215", "-ICAO = ", "-LATITUDE = 47.501", "-LONGITUDE = 8.5",
                  "-OBJNAME = Fence post", "-OBJGUID = 0123456789abcdef0123456789abcdef",
                  "-SUBELEMENT = LIBRARYOBJECT", "-COMMENT = old fence", " ", " "});
    line->InitializeObject(*model);
    const LineStruct& s = line->record();
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.displaylayer, 4);
    // The second number of the line's -DISPLAY is its colour; the object's 0 further down must not
    // replace it.
    EXPECT_EQ(s.displayColor, 255);
    EXPECT_EQ(s.spacing.Number, 50);
    EXPECT_EQ(s.numPoints, 2) << "the vertex lines count, not -MAX";
    // The vertex lies 0.001 degrees of latitude north of the first, and a degree is about 111.2
    // km, so y is about 111.2 m. The tolerance leaves room for the figure taken for the earth.
    EXPECT_NEAR(s.points[1].posY, 111.2, 0.5);
    EXPECT_EQ(s.comment, QStringLiteral("old fence")) << "shown as the line's, as it was";
    const SceneryObjectStruct& o = s.lineObject->record();
    EXPECT_EQ(o.active, -1);
    EXPECT_EQ(o.displaylayer, 8);
    EXPECT_EQ(o.objectName, QStringLiteral("Fence post"));
    EXPECT_EQ(o.comment, QStringLiteral("old fence"));

    // Without vertex lines the two vertices of construction stay.
    const std::unique_ptr<LineClass> bare = readLine({"LINE 4", "-MAX = 7", "-ACTIVE = False"});
    // -MAX = 7 is passed over here as well: the count stays at the two vertices that
    // ConstructObject made.
    EXPECT_EQ(bare->record().numPoints, 2);
    EXPECT_FALSE(bare->active());
}

TEST_F(LineTest, OlderMacroPathsAreReadWhole) {
    // A path may contain blanks, so it cannot end at the first one. Where an .api ending is
    // present, in either case, the path stops there and the "12 3" after it is dropped;
    // surrounding quotes go too. Without that ending the text is kept as it is, as with "&HANGAR".
    const struct {
        const char* line;
        const char* path;
    } cases[] = {
        {"-POLY3D = C:\\My Macros\\hangar.api", "C:\\My Macros\\hangar.api"},
        {"-POLY3D = \"C:\\My Macros\\hangar.api\"", "C:\\My Macros\\hangar.api"},
        {"-POLY3D = @My Macros\\Big hangar.API 12 3", "@My Macros\\Big hangar.API"},
        {"-POLY3D = C:\\Macros\\shed", "C:\\Macros\\shed"},
        {"-POLY3D = &HANGAR", "&HANGAR"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<LineClass> line =
            readLine({"LINE 1", "-TYPE = COLOR", QString::fromLatin1(c.line)});
        const SceneryObjectStruct& o = line->record().lineObject->record();
        EXPECT_EQ(o.subelement, kMacroObjectKind) << c.line;
        EXPECT_EQ(o.objectName, QLatin1String(c.path)) << c.line;
        // -TYPE = COLOR alone makes a hidden line, as checked below; with a macro named after it
        // the line is visible.
        EXPECT_TRUE(line->active()) << c.line;
    }
    // An older painted line comes in hidden.
    EXPECT_FALSE(readLine({"LINE 1", "-TYPE = COLOR"})->active());
    // The same short record with TEXTURE stays visible, so it is the COLOR type that hides a line
    // and not the lack of an object.
    EXPECT_TRUE(readLine({"LINE 1", "-TYPE = TEXTURE"})->active());
    // The older object section names its macro by -TYPE, whole as well.
    const std::unique_ptr<SceneryObjectClass> object =
        readBack({"POLY3D 2", "-TYPE = @C:\\My Macros\\HANGAR.API"});
    EXPECT_EQ(object->record().objectName, QStringLiteral("@C:\\My Macros\\HANGAR.API"));
}

// One row of the placement table. The name becomes part of the test's name, so it may hold
// letters, digits and underscores but no blanks.
struct PlacementCase {
    const char* name;
    std::vector<QPointF> vertices;
    AirportDistanceClass spacing;
    double scale;
    std::vector<double> xs; // every copy stands on y = 0 but the last of "zero length"
};

class LineCopies : public ::testing::TestWithParam<PlacementCase> {};

// Works out the spacing in metres, then collects the x of each place that forEachCopyPlace visits
// and compares the list with the table, order included.
TEST_P(LineCopies, StandWhereTheSpacingPutsThem) {
    const PlacementCase& c = GetParam();
    LineStruct line;
    // The three spare slots stand at the end of points. Code that went by the size of the vector
    // instead of numPoints would place copies at them and make the list too long.
    line.points.resize(c.vertices.size() + 3); // more slots than vertices
    for (size_t i = 0; i < c.vertices.size(); ++i) {
        line.points[i].posX = c.vertices[i].x();
        line.points[i].posY = c.vertices[i].y();
    }
    line.numPoints = static_cast<int32_t>(c.vertices.size());
    line.spacing = c.spacing;
    SceneryModelClass scenery;
    scenery.ScaleCMper100m = c.scale;
    const double spacing = lineSpacingMetres(line, scenery);
    std::vector<double> xs;
    forEachCopyPlace(line, spacing, [&](double x, double) { xs.push_back(x); });
    // Stops here on a wrong count, since the loop below indexes both lists.
    ASSERT_EQ(xs.size(), c.xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], c.xs[i], 1e-9) << i;
    // The count is worked out apart from the visits, so the two must agree for each row, including
    // 0 for a line without vertices.
    EXPECT_EQ(lineCopyCount(line, spacing), static_cast<int64_t>(c.xs.size()));
}

const PlacementCase kPlacements[] = {
    {"Spacing250m", {{0, 0}, {250, 0}}, {100, "M"}, 1, {0, 125, 250}},
    {"Spacing350m", {{0, 0}, {350, 0}}, {100, "M"}, 1, {0, 87.5, 175, 262.5, 350}},
    {"OneVertex", {{10, 0}}, {100, "M"}, 1, {10}},
    {"ZeroLength", {{5, 0}, {5, 0}}, {100, "M"}, 1, {5, 5}},
    {"ShortSegmentKeepsItsStart",
     {{0, 0}, {40, 0}, {340, 0}},
     {100, "M"},
     1,
     {0, 40, 140, 240, 340}},
    {"NoVertex", {}, {100, "M"}, 1, {}},
    {"ZeroSpacingIs100m", {{0, 0}, {200, 0}}, {0, "M"}, 1, {0, 100, 200}},
    {"NegativeSpacingIs100m", {{0, 0}, {200, 0}}, {-5, "M"}, 1, {0, 100, 200}},
    {"UnknownUnitIs100m", {{0, 0}, {200, 0}}, {10, "parsecs"}, 1, {0, 100, 200}},
    {"Feet", {{0, 0}, {61, 0}}, {100, "Feet"}, 1, {0, 30.5, 61}},
    {"ScaledScenery", {{0, 0}, {200, 0}}, {50, "M"}, 2, {0, 100, 200}},
};
INSTANTIATE_TEST_SUITE_P(Table, LineCopies, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

// copiesOnSegment leaves out the copy at the segment's end: 3276800 m at 100 m gives 32768, one
// more than 16 bits can hold. The second result, 10 to the power 12, needs more than 32 bits. In
// the third the quotient is infinite as a double, and the result must still be positive. A length
// that is no number counts as one copy, like a segment that is too short.
TEST(LineCopyCount, ManyCopiesOnOneSegmentNeverOverflow) {
    EXPECT_EQ(copiesOnSegment(3276800, 100), 32768);
    EXPECT_EQ(copiesOnSegment(1e9, 0.001), int64_t{1000000000000});
    EXPECT_GT(copiesOnSegment(1e300, 1e-300), 0);
    EXPECT_EQ(copiesOnSegment(std::nan(""), 1), 1);
}

TEST_F(LineTest, LibraryObjectsGiveAnElementForEachCopy) {
    LineClass& line = addLine({{0, 0}, {250, 0}}, libraryObject);
    // The number selects the kind of output. For library objects 2 and 4 give the same elements,
    // while 3 and 7 give an empty text. The default spacing of 100 m puts three copies on these
    // 250 m.
    const QString xml = line.CreateXML(*model, 2);
    EXPECT_EQ(xml, GoldenXML("line_library.xml"));
    EXPECT_EQ(XMLReadError(xml), QString());
    EXPECT_EQ(line.CreateXML(*model, 4), xml);
    EXPECT_EQ(line.CreateXML(*model, 3), QString());
    EXPECT_EQ(line.CreateXML(*model, 7), QString()) << "nothing for the side file";
}

TEST_F(LineTest, MacroObjectsCallTheirMacroInTheSideFileForEachCopy) {
    LineClass& line = addLine({{0, 0}, {250, 0}}, macroObject);
    EXPECT_EQ(line.CreateXML(*model, 7), GoldenXML("line_macro.sca"));
    // For a macro object the roles are turned round: 7 carries the calls, and 2 keeps just the
    // heading comment, with no element after it.
    EXPECT_EQ(line.CreateXML(*model, 2), QStringLiteral("\r\n<!-- Line of Objects  1 -->\r\n"));
    EXPECT_TRUE(lineCallsMacro(line));
    EXPECT_FALSE(lineCallsMacro(addLine({{0, 0}}, libraryObject)));
}

TEST_F(LineTest, PreviewShowsTheEditedObjectAtEachCopy) {
    LineClass& line = addLine({{0, 0}, {250, 0}}, libraryObject);
    // Loads the line and its object into the edit records. The GUID is then changed there and not
    // in the line, so finding it in the output shows that kind 1 reads the edit records.
    line.TransferToStruct();
    gSceneryObjectStruct.objectGUID = QStringLiteral("ffffffffffffffffffffffffffffffff");
    // Each copy is written with a position of its own, so the preview has to work around the
    // latitude in the edit record and leave it as it was.
    const LatLonClass before = gSceneryObjectStruct.latitude;
    const QString preview = line.CreateXML(*model, 1);
    EXPECT_EQ(preview.count(QStringLiteral("ffffffffffffffffffffffffffffffff")), 3);
    EXPECT_EQ(preview.count(QStringLiteral("lon = ")), 3);
    EXPECT_EQ(gSceneryObjectStruct.latitude.DecimalDegrees, before.DecimalDegrees);
}

TEST_F(LineTest, CopiesThatCannotBeGeneratedAreToldAbout) {
    // Holds on to the log in use, so that it can be put back at the end.
    MessageLog& installed = messageLog();
    RecordingLog log;
    setMessageLog(&log);
    // 40000 m at 1 m is 40000 steps and, with the copy on the last vertex, 40001 elements. That
    // many are still generated, with a warning.
    LineClass& many = addLine({{0, 0}, {40000, 0}}, libraryObject);
    many.record().spacing = {1, QStringLiteral("M")};
    const QString xml = many.CreateXML(*model, 2);
    EXPECT_EQ(xml.count(QStringLiteral("<SceneryObject")), 40001);
    // 2000001 copies are refused as a whole: the heading comment remains, and no part of the row
    // is written.
    LineClass& tooMany = addLine({{0, 0}, {2000000, 0}}, libraryObject);
    tooMany.record().spacing = {1, QStringLiteral("M")};
    EXPECT_EQ(tooMany.CreateXML(*model, 2), QStringLiteral("\r\n<!-- Line of Objects  2 -->\r\n"));
    // A macro object without a file name has nothing to call, so the side file gets no text, not
    // even a heading.
    LineClass& unnamed = addLine({{0, 0}}, [](SceneryObjectStruct& o) {
        macroObject(o);
        o.objectName.clear();
    });
    EXPECT_EQ(unnamed.CreateXML(*model, 7), QString());
    // The recording log is a local variable, so the installed one must be back before the test
    // ends. The checks above are EXPECTs, which carry on after a failure, so this line is still
    // reached.
    setMessageLog(&installed);
    // The numbers 1 to 3 follow the order in which the lines were added to the document. The whole
    // list is compared, so an extra message would fail as well.
    EXPECT_EQ(log.lines,
              QStringList({"WARNING - Line of Objects 1: generating 40001 copies",
                           "WARNING - Line of Objects 2: 2000001 copies are too many, the line "
                           "is not generated",
                           "WARNING - Line of Objects 3: its macro object names no macro file, "
                           "1 copies are not generated"}));
}

TEST_F(LineTest, NewLineHasTwoVerticesAndADefaultObject) {
    LineClass line;
    line.ConstructObject(*model, window, QString());
    const LineStruct& s = line.record();
    ASSERT_EQ(s.numPoints, 2);
    // The new line is 40 m long, with its middle at x 0 and both ends at y 0.
    EXPECT_EQ(s.points[0].posX, -20);
    EXPECT_EQ(s.points[1].posX, 20);
    EXPECT_EQ(s.points[0].posY, 0);
    EXPECT_EQ(s.spacing.Number, 100);
    EXPECT_EQ(s.spacing.unit, QStringLiteral("M"));
    EXPECT_EQ(s.displaylayer, 6);
    EXPECT_TRUE(line.active());
    EXPECT_EQ(s.displayColor, kLineColor);
    EXPECT_EQ(s.lineObject->record().subelement, kLibraryObjectKind);
    EXPECT_EQ(model->n3DObjects, 1) << "the repeated object is counted";
    EXPECT_EQ(line.keystring(), QStringLiteral("Lines00001"));
}

// After a load a line keeps the spacing and colour it was saved with; a
// spacing of 0 is laid out at 100 metres where it is used.
TEST_F(LineTest, CompletingALoadedLineKeepsItsSpacingAndColour) {
    // An empty unit is filled in as M, but the 0 stays in the record: the 100 metres are put in by
    // lineSpacingMetres at the time of use, so saving the line again does not change its spacing.
    LineClass& line = addLine({{0, 0}, {250, 0}}, libraryObject);
    line.record().spacing = {0, QString()};
    // Differs from kLineColor, the window's colour for lines, so a line painted over with that
    // default would be noticed.
    line.record().displayColor = 0x123456;
    line.CheckParameters(window);
    EXPECT_EQ(line.record().spacing.Number, 0);
    EXPECT_EQ(line.record().spacing.unit, QStringLiteral("M"));
    EXPECT_EQ(line.record().displayColor, 0x123456);
    EXPECT_EQ(lineSpacingMetres(line.record(), *model), 100);
    EXPECT_EQ(line.CreateXML(*model, 2).count(QStringLiteral("<SceneryObject")), 3);
}

TEST_F(LineTest, CopiedLinesShareNoObject) {
    LineClass& line = addLine({{0, 0}, {10, 0}}, libraryObject);
    // The copy is made through the edit records: the line is written to them, a new line is
    // constructed, and that one takes them over. Copying the object's pointer on the way would
    // leave both lines with a single object.
    line.TransferToStruct();
    auto copy = line.Duplicate();
    copy->ConstructObject(*model, window, QString());
    copy->TransferFromStruct();
    auto& pasted = static_cast<LineClass&>(*copy);
    EXPECT_NE(pasted.record().lineObject.get(), line.record().lineObject.get());
    // Different pointers alone would not prove much; a change made through the pasted line must
    // also leave the original's name as it was.
    pasted.record().lineObject->record().objectName = QStringLiteral("changed");
    EXPECT_EQ(line.record().lineObject->record().objectName, QStringLiteral("Hangar & tower"));
}

// The vertex list, with and without a selected vertex.
TEST_F(LineTest, VertexOperations) {
    // Vertex numbers start at 1, with 0 for none. Stepping forward from 3 wraps to 1, and stepping
    // back from none gives 3. An insert after 1 puts a vertex halfway, at 50, and selects it.
    // MoveObject takes a target and then a nudge. With the all-points flag the target is meant for
    // vertex 1, so 500 shifts 0, 100, 200 to 500, 600, 700; a nudge of 5 is added to each vertex
    // and the target of 0 is then ignored.
    const struct {
        const char* name;
        int32_t selected;
        bool allPoints;
        std::function<void(LineClass&)> act;
        std::vector<double> xs;
        int32_t selectedAfter;
    } cases[] = {
        {"next from none", 0, false, [](LineClass& l) { l.MoveNext(); }, {0, 100, 200}, 1},
        {"next wraps", 3, false, [](LineClass& l) { l.MoveNext(); }, {0, 100, 200}, 1},
        {"previous from none", 0, false, [](LineClass& l) { l.MovePrevious(); }, {0, 100, 200}, 3},
        {"insert without selection",
         0,
         false,
         [this](LineClass& l) { EXPECT_FALSE(l.InsertPoint(*model, window)); },
         {0, 100, 200},
         0},
        {"insert after 1",
         1,
         false,
         [this](LineClass& l) { EXPECT_TRUE(l.InsertPoint(*model, window)); },
         {0, 50, 100, 200},
         2},
        {"move without selection",
         0,
         false,
         [this](LineClass& l) { l.MoveObject(500, 0, *model, 0, 0); },
         {0, 100, 200},
         0},
        {"paste moves by vertex 1",
         0,
         true,
         [this](LineClass& l) { l.MoveObject(500, 0, *model, 0, 0); },
         {500, 600, 700},
         0},
        {"move one vertex",
         2,
         false,
         [this](LineClass& l) { l.MoveObject(150, 0, *model, 0, 0); },
         {0, 150, 200},
         2},
        {"nudge the whole line",
         2,
         true,
         [this](LineClass& l) { l.MoveObject(0, 0, *model, 5, 0); },
         {5, 105, 205},
         2},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh line, so what one operation moved or inserted cannot affect the
        // next.
        LineClass& line = addLine({{0, 0}, {100, 0}, {200, 0}});
        line.record().selectedPoint = c.selected;
        line.setAllPointsFlag(c.allPoints);
        c.act(line);
        const LineStruct& s = line.record();
        // The insert changes the number of vertices, so it is checked before the loop indexes the
        // points.
        ASSERT_EQ(s.numPoints, static_cast<int32_t>(c.xs.size())) << c.name;
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(s.points[i].posX, c.xs[i], 1e-9) << c.name << " vertex " << i + 1;
        EXPECT_EQ(s.selectedPoint, c.selectedAfter) << c.name;
    }
}

} // namespace
} // namespace vmk::test

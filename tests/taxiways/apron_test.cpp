// The apron: its vertex editing on the map, its project record (older
// sections included), its XML element and edge lights, and its drawing.
#include "airport/record_test_support.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "core/project_writer.h"
#include "core/shift_rotate.h"
#include "core/xml_values.h"
#include "map/color_schemes.h"
#include "support/file_helpers.h"
#include "support/test_prompts.h"
#include "taxiways/apron.h"
#include "taxiways/apron_xml.h"
#include "taxiways/taxiway_test_support.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace vmk::test {

namespace {

// Gives the tests a model with the airport KSEA, a window with a known cursor and zoom, and
// helpers that build an apron, select a vertex and read its places. Vertices are numbered from 1
// in the tests and stored from 0. A vertex's flag belongs to the edge that runs from it to the
// next vertex, the last one closing the polygon.
class ApronTest : public TaxiwayTest {
protected:
    void SetUp() override {
        TaxiwayTest::SetUp();
        addAirport(QStringLiteral("KSEA"));
        window.Cursor_X = 100;
        window.Cursor_Y = 50;
        window.ZoomMPerPixel = 2;
    }

    // A constructed apron whose vertices are at the places, lit where the
    // flag is -1.
    std::unique_ptr<ApronClass> apronThrough(const QList<QPointF>& places,
                                             const QList<int16_t>& flags = {}) {
        auto apron = std::make_unique<ApronClass>();
        apron->ConstructObject(*model, window, QString());
        // ConstructObject supplies a triangle of its own, so the vertices and NumPoints are
        // replaced together before InitializeObject runs on the finished record. Vertices without
        // a flag in the list get 0, that is, unlit.
        ApronStruct& s = apron->record();
        s.Points.assign(static_cast<size_t>(places.size()), VertexStruct{});
        for (int i = 0; i < places.size(); ++i) {
            s.Points[i].posX = places[i].x();
            s.Points[i].posY = places[i].y();
            s.Points[i].flag = flags.value(i, 0);
        }
        s.NumPoints = static_cast<int32_t>(places.size());
        apron->InitializeObject(*model);
        return apron;
    }

    static QList<QPointF> placesOf(const ApronClass& apron) {
        QList<QPointF> places;
        const ApronStruct& s = apron.record();
        for (int32_t i = 1; i <= s.NumPoints; ++i)
            places.append(QPointF(s.Points[i - 1].posX, s.Points[i - 1].posY));
        return places;
    }

    // DistanceFromPoint is asked at the vertex's exact place and picks the nearest vertex, then
    // GetSelectedPoint reads back which one it took. The places must differ, or the check could
    // meet another vertex.
    static void select(ApronClass& apron, int32_t vertex) {
        const VertexStruct& v = apron.record().Points[vertex - 1];
        apron.DistanceFromPoint(v.posX, v.posY, 0, 0, 1);
        double x = 0, y = 0;
        int32_t index = 0, radius = 0;
        apron.GetSelectedPoint(x, y, index, radius);
        ASSERT_EQ(index, vertex);
    }

    // The map position each vertex's latitude and longitude stand for.
    QList<QPointF> placesFromLatLon(ApronClass& apron) {
        // Recomputes map positions from latitude and longitude alone. The apron goes through the
        // shared struct, filled by TransferToStruct and read by TransferFromStruct, so that order
        // matters and what the struct held before is lost. The copy's positions are then derived
        // again, so a vertex moved without its latitude and longitude comes out at its old place.
        ApronClass copy;
        apron.TransferToStruct();
        copy.TransferFromStruct();
        copy.UpdateCoordsFromLatLon(*model);
        return placesOf(copy);
    }

    static void expectNear(const QList<QPointF>& actual, const QList<QPointF>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-6) << "vertex " << i + 1;
            EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-6) << "vertex " << i + 1;
        }
    }

    const QList<QPointF> kPentagon{{0, 0}, {100, 0}, {100, 100}, {50, 150}, {0, 100}};
};

TEST_F(ApronTest, ANewApronIsATriangleAboutTheCursor) {
    auto apron = std::make_unique<ApronClass>();
    apron->ConstructObject(*model, window, QString());
    const ApronStruct& s = apron->record();
    EXPECT_EQ(apron->Index(), 1);
    EXPECT_EQ(model->nAprons, 1);
    EXPECT_EQ(apron->keystring(), "ApronKSEA00001");
    EXPECT_EQ(apron->otype(), "Apron");
    // The cursor at (100, 50) with 2 m per pixel stands for (200, -100), as screen Y runs down.
    // The first vertex lies 40 above that point, the other two 40 below and 40 to either side.
    EXPECT_EQ(placesOf(*apron), (QList<QPointF>{{200, -60}, {240, -140}, {160, -140}}));
    EXPECT_EQ(s.ICAOIdent, "KSEA");
    EXPECT_EQ(s.SelectedPoint, 0);
    EXPECT_EQ(s.DisplayColor, window.Colors.clrPolygonEdge);
    EXPECT_EQ(s.FillColor, window.Colors.clrBackground);
    EXPECT_EQ(s.Surface, "ASPHALT");
    EXPECT_EQ(apron->posX(), 200);
    expectNear(placesFromLatLon(*apron), placesOf(*apron));
}

enum class VertexOp { Insert, Delete, Next, Previous };

struct VertexCase {
    const char* name;
    int32_t selected;
    VertexOp op;
    QList<QPointF> places;
    int32_t selectedAfter;
};

TEST_F(ApronTest, VertexEditingTable) {
    // Insert puts the new vertex at the middle of the edge that starts at the selected one: after
    // vertex 2 it is (100, 50), halfway from (100, 0) to (100, 100). The edge from vertex 5 back
    // to vertex 1 gives (0, 50), which goes to the front and moves the others up by one. Delete
    // selects the vertex before the removed one, and for vertex 1 that is the last, number 4 of
    // the remaining four.
    const QList<VertexCase> cases{
        {"insert after vertex 2",
         2,
         VertexOp::Insert,
         {{0, 0}, {100, 0}, {100, 50}, {100, 100}, {50, 150}, {0, 100}},
         3},
        {"insert after the last closes the polygon in position 1",
         5,
         VertexOp::Insert,
         {{0, 50}, {0, 0}, {100, 0}, {100, 100}, {50, 150}, {0, 100}},
         1},
        {"delete vertex 1 selects the new last",
         1,
         VertexOp::Delete,
         {{100, 0}, {100, 100}, {50, 150}, {0, 100}},
         4},
        {"delete vertex 3 selects vertex 2",
         3,
         VertexOp::Delete,
         {{0, 0}, {100, 0}, {50, 150}, {0, 100}},
         2},
        {"next from the last is vertex 1", 5, VertexOp::Next, kPentagon, 1},
        {"next from vertex 2", 2, VertexOp::Next, kPentagon, 3},
        {"previous from vertex 1 is the last", 1, VertexOp::Previous, kPentagon, 5},
        {"previous from vertex 3", 3, VertexOp::Previous, kPentagon, 2},
    };
    for (const VertexCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto apron = apronThrough(kPentagon);
        select(*apron, c.selected);
        switch (c.op) {
        case VertexOp::Insert:
            EXPECT_TRUE(apron->InsertPoint(*model, window));
            break;
        case VertexOp::Delete:
            // False means that the apron itself stays, here with one vertex less; true is the
            // result when the whole apron is to go.
            EXPECT_FALSE(apron->DeleteObject(*model));
            break;
        case VertexOp::Next:
            apron->MoveNext();
            break;
        case VertexOp::Previous:
            apron->MovePrevious();
            break;
        }
        EXPECT_EQ(placesOf(*apron), c.places);
        EXPECT_EQ(apron->record().SelectedPoint, c.selectedAfter);
        EXPECT_EQ(apron->NearestPoint(), c.selectedAfter);
        EXPECT_EQ(testPrompts().boxCount(), 0);
        // Every vertex's latitude and longitude stand for its map position.
        expectNear(placesFromLatLon(*apron), placesOf(*apron));
    }
}

TEST_F(ApronTest, WithoutASelectedVertexNoVertexIsTouched) {
    auto apron = apronThrough(kPentagon);
    ASSERT_EQ(apron->record().SelectedPoint, 0);
    EXPECT_FALSE(apron->InsertPoint(*model, window));
    apron->MoveObject(500, 600, *model, 0, 0);
    apron->MoveObject(0, 0, *model, 5, 5);
    EXPECT_FALSE(apron->ToggleSelectedEdgeLights());
    EXPECT_EQ(placesOf(*apron), kPentagon);
    // Deleting asks for the whole apron instead of removing a vertex.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(apron->DeleteObject(*model));
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(placesOf(*apron), kPentagon);
}

TEST_F(ApronTest, ATriangleKeepsItsVerticesAndAsksForTheWholeApron) {
    auto apron = apronThrough({{0, 0}, {10, 0}, {0, 10}});
    const int32_t counted = model->nAprons;
    select(*apron, 2);
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(apron->DeleteObject(*model));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    // The text after the colon equals Ident, whose leading blank accounts for the second blank.
    EXPECT_EQ(testPrompts().lastBox().text, "Delete Object:  Apron 1 pt 2");
    EXPECT_EQ(apron->record().NumPoints, 3);
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(apron->DeleteObject(*model));
    EXPECT_EQ(model->nAprons, counted - 1);
}

TEST_F(ApronTest, AnInsertedVertexIsLitOnlyBetweenTwoLitVertices) {
    // Vertex 2 is selected, so the new one becomes index 2, between old vertices 2 and 3. Flags of
    // -1 on both give -1; with one of them unlit, as in 0, -1, 0, 0 or 0, 0, -1, 0, it is 0.
    const struct {
        QList<int16_t> flags;
        int16_t expected;
    } cases[] = {{{-1, -1, -1, -1}, -1}, {{0, -1, 0, 0}, 0}, {{0, 0, -1, 0}, 0}};
    for (const auto& c : cases) {
        auto apron = apronThrough({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, c.flags);
        select(*apron, 2);
        ASSERT_TRUE(apron->InsertPoint(*model, window));
        EXPECT_EQ(apron->record().Points[2].flag, c.expected);
    }
}

TEST_F(ApronTest, MovesKeepLatitudeAndLongitudeWithTheVertices) {
    auto apron = apronThrough({{0, 0}, {10, 0}, {0, 10}});
    select(*apron, 2);
    apron->MoveObject(20, 30, *model, 0, 0);
    EXPECT_EQ(placesOf(*apron), (QList<QPointF>{{0, 0}, {20, 30}, {0, 10}}));
    // A place of (0, 0) counts as none, so the step (1, -1) applies and (20, 30) becomes (21, 29).
    apron->MoveObject(0, 0, *model, 1, -1);
    EXPECT_EQ(placesOf(*apron), (QList<QPointF>{{0, 0}, {21, 29}, {0, 10}}));
    apron->setAllPointsFlag(true);
    // With the all-points flag set, the selected vertex still goes to the given place and the
    // others follow by the same amount: from (21, 29) to (31, 39) is (10, 10), which takes (0, 0)
    // to (10, 10).
    apron->MoveObject(31, 39, *model, 0, 0);
    EXPECT_EQ(placesOf(*apron), (QList<QPointF>{{10, 10}, {31, 39}, {10, 20}}));
    // A place whose X and Y add up to 0 leaves the apron where it is.
    apron->MoveObject(-5, 5, *model, 0, 0);
    EXPECT_EQ(placesOf(*apron), (QList<QPointF>{{10, 10}, {31, 39}, {10, 20}}));
    expectNear(placesFromLatLon(*apron), placesOf(*apron));
}

TEST_F(ApronTest, ShiftAndRotateMovesEveryVertex) {
    auto apron = apronThrough({{0, 0}, {10, 0}, {0, 10}});
    // The rule is looked up by the object type's name and then called with a move read from text;
    // here X gains 5, Y loses 5 and the third text, left empty, changes nothing more.
    const ShiftRotateRule* rule = findShiftRotateRule(QStringLiteral("Apron"));
    ASSERT_NE(rule, nullptr);
    (*rule)(*apron, readShiftRotateMove(QStringLiteral("5"), QStringLiteral("-5"), QString()),
            *model);
    EXPECT_EQ(placesOf(*apron), (QList<QPointF>{{5, -5}, {15, -5}, {5, 5}}));
    expectNear(placesFromLatLon(*apron), placesOf(*apron));
}

TEST_F(ApronTest, TheTCommandSwitchesTheSelectedEdge) {
    // Lit is -1 and not merely nonzero: 0 and 1 both switch to -1, and -1 switches to 0.
    auto apron = apronThrough({{0, 0}, {10, 0}, {0, 10}}, {0, 1, -1});
    for (const auto& [vertex, expected] :
         {std::pair{1, int16_t{-1}}, std::pair{2, int16_t{-1}}, std::pair{3, int16_t{0}}}) {
        select(*apron, vertex);
        EXPECT_TRUE(apron->ToggleSelectedEdgeLights());
        EXPECT_EQ(apron->record().Points[vertex - 1].flag, expected) << vertex;
    }
}

// The layer, edge colour and fill colour share the DISPLAY line, and MAX comes ahead of the
// points. A lit vertex, -1 in memory, is written as 1. The blank after each point and the closing
// line of one blank belong to the compared text.
const QStringList kApronRecord{
    QStringLiteral("APRON 1"),
    QStringLiteral("-ICAO = KSEA"),
    QStringLiteral("-ACTIVE = False"),
    QStringLiteral("-DISPLAY = 3 255 16777215"),
    QStringLiteral("-DRAWDETAIL = 0"),
    QStringLiteral("-DRAWSURFACE = 1"),
    QStringLiteral("-SURFACE = CONCRETE"),
    QStringLiteral("-COMMENT = North ramp"),
    QStringLiteral("-SPACING = 10"),
    QStringLiteral("-MAX = 3"),
    QStringLiteral("-POINT = 1 0 0 1 "),
    QStringLiteral("-POINT = 2 12.5 -3.25 0 "),
    QStringLiteral("-POINT = 3 0 40 1 "),
    QStringLiteral(" "),
};

TEST_F(ApronTest, RecordIsWrittenLineByLineAndReadBack) {
    auto apron = apronThrough({{0, 0}, {12.5, -3.25}, {0, 40}}, {-1, 0, -1});
    ApronStruct& s = apron->record();
    s.active = 0;
    s.displaylayer = 3;
    s.DisplayColor = 255;
    s.FillColor = 16777215;
    s.DrawDetail = 0;
    s.Surface = QStringLiteral("CONCRETE");
    s.Comment = QStringLiteral("North ramp");
    s.Spacing = 10;
    QStringList lines;
    apron->WriteKRVFile(lines, *model, 0);
    EXPECT_EQ(lines, kApronRecord);

    ApronClass read;
    read.ConstructObject(*model, window, QString());
    ReadLines(read, *model, kApronRecord);
    read.InitializeObject(*model);
    QStringList again;
    read.WriteKRVFile(again, *model, 0);
    // The heading carries the apron's number, and this is a second apron in the model, so the
    // comparison starts at the next line.
    EXPECT_EQ(again.mid(1), kApronRecord.mid(1));
    expectNear(placesFromLatLon(read), placesOf(read));
}

TEST_F(ApronTest, PointsOutOfOrderKeepEveryVertex) {
    ApronClass apron;
    apron.ConstructObject(*model, window, QString());
    // The first number on a POINT line is the vertex's position, so the lines may come as 2, 4, 1,
    // 3. MAX makes room for four where the constructed apron has three. T and TRUE are read as
    // lit, and 10,5 with a comma as 10.5.
    ReadLines(apron, *model,
              {QStringLiteral("-MAX = 4"), QStringLiteral("-POINT = 2 10 0 T"),
               QStringLiteral("-POINT = 4 0 10 0"), QStringLiteral("-POINT = 1 0 0 TRUE"),
               QStringLiteral("-POINT = 3 10,5 10 0")});
    EXPECT_EQ(placesOf(apron), (QList<QPointF>{{0, 0}, {10, 0}, {10.5, 10}, {0, 10}}));
    const ApronStruct& s = apron.record();
    EXPECT_EQ(s.Points[0].flag, -1);
    EXPECT_EQ(s.Points[1].flag, -1);
    EXPECT_EQ(s.Points[2].flag, 0);
}

TEST_F(ApronTest, AnOlderEdgeLightGoesToTheApronsOwnAirport) {
    // KBFI is added last and so becomes the current airport, while the apron's record names KSEA;
    // the light must follow the record.
    AirportClass& other = addAirport(QStringLiteral("KBFI"));
    ASSERT_EQ(gAirportStruct.ICAOIdent, "KBFI");
    ApronClass apron;
    apron.ConstructObject(*model, window, QString());
    ReadLines(apron, *model,
              {QStringLiteral("-ICAO = KSEA"), QStringLiteral("-EDGELIGHT = 1 5 6 47.5 8.5"),
               QStringLiteral("-RANGE = 3 NM")});
    EXPECT_TRUE(gAirportStruct.EdgeLights.isEmpty());
    EXPECT_TRUE(other.record().EdgeLights.isEmpty());
    AirportClass* seattle = nullptr;
    for (SceneryObject& object : model->objects)
        if (auto* airport = dynamic_cast<AirportClass*>(&object))
            if (airport->ICAOIdent() == QLatin1String("KSEA"))
                seattle = airport;
    ASSERT_NE(seattle, nullptr);
    ASSERT_EQ(seattle->record().EdgeLights.size(), 1);
    EXPECT_EQ(seattle->record().EdgeLights.front().posX, 5);
    EXPECT_EQ(seattle->record().EdgeLights.front().latitude.DecimalDegrees, 47.5);
    EXPECT_EQ(apron.record().NumPoints, 3);
}

class OlderApronProjectTest : public ApronTest {
protected:
    void SetUp() override {
        ApronTest::SetUp();
        // This global is put back to 25 by TearDown so that the 0 does not reach later tests.
        gLoadYieldMs = 0;
    }
    void TearDown() override {
        gLoadYieldMs = 25;
        ApronTest::TearDown();
    }
    QTemporaryDir dir;
};

TEST_F(OlderApronProjectTest, PolygonSectionsAreReadAsApronsAndSavedAsItsGoldenFile) {
    ASSERT_TRUE(
        loadProject(*model, window, QStringLiteral(VMK_FIXTURES_DIR "/taxiways/older_aprons.krv")));
    EXPECT_EQ(countOf<ApronClass>(), 3);
    for (SceneryObject& object : model->objects)
        if (auto* apron = dynamic_cast<ApronClass*>(&object))
            expectNear(placesFromLatLon(*apron), placesOf(*apron));
    // Saving goes to the path held in the model, so it is set to the temporary folder first and
    // the fixture stays as it is.
    setProjectFilePaths(*model, dir.filePath(QStringLiteral("aprons.vmk")));
    ASSERT_TRUE(WriteVellumarkFile(*model));
    // When the variable is set, the saved file is also copied to the path it holds, before the
    // comparison, so a new golden file can be taken even when the test fails. QFile::copy does not
    // replace a file that exists.
    if (qEnvironmentVariableIsSet("VMK_DUMP_GOLDEN"))
        QFile::copy(model->pathfilename, qEnvironmentVariable("VMK_DUMP_GOLDEN"));
    QStringList written = fileLines(model->pathfilename);
    QStringList golden =
        fileLines(QStringLiteral(VMK_FIXTURES_DIR "/taxiways/golden_older_aprons.vmk"));
    // Two files that could not be read would both give empty lists and compare equal.
    ASSERT_FALSE(written.isEmpty());
    ASSERT_FALSE(golden.isEmpty());
    // The first line holds the date and time of the save.
    EXPECT_EQ(written.mid(1), golden.mid(1));
}

// The lights of one lit edge from (0, 0) east to (length, 0).
struct EdgeCase {
    double length;
    int32_t spacing;
    QList<double> lightsAt;
};

TEST_F(ApronTest, EdgeLightsAreSpacedAlongALitEdge) {
    // The edge is cut into as many equal parts as the spacing fits whole times, at least one, with
    // a light in the middle of each part. For 7.5 at spacing 3 that is two parts of 3.75, so
    // lights at 1.875 and 5.625; for 1 it is one light at 0.5. Spacing 0 gives the same lights as
    // 3.
    const QList<EdgeCase> cases{
        {10, 3, {10.0 / 6, 5, 50.0 / 6}}, {7.5, 3, {1.875, 5.625}}, {1, 3, {0.5}},
        {10, 0, {10.0 / 6, 5, 50.0 / 6}}, {10, 5, {2.5, 7.5}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.length);
        // Only the edge from vertex 1 to vertex 2 is lit.
        auto apron = apronThrough({{0, 0}, {c.length, 0}, {0, 50}}, {-1, 0, 0});
        apron->record().Spacing = c.spacing;
        QString expected = QStringLiteral("   <EdgeLights> <!-- Apron ") +
                           QString::number(apron->Index()) + QStringLiteral(" -->\r\n");
        for (double x : c.lightsAt) {
            LatLonClass lat, lon;
            UTMCoordClass utm;
            XYToLatLon(*model, x, 0, lat, lon, utm);
            expected += QStringLiteral("      <Vertex lat = ") + QuoteDecimal(lat.DecimalDegrees) +
                        QStringLiteral(" lon = ") + QuoteDecimal(lon.DecimalDegrees) +
                        QStringLiteral("/>\r\n");
        }
        expected += QStringLiteral("   </EdgeLights>\r\n");
        EXPECT_EQ(apron->CreateXML(*model, 4), expected);
        EXPECT_EQ(apronEdgeLightCount(c.length, c.spacing), c.lightsAt.size());
    }
}

TEST_F(ApronTest, TheLastVertexLightsTheClosingEdge) {
    auto apron = apronThrough({{0, 0}, {30, 0}, {0, 6}}, {0, 0, -1});
    // The closing edge runs 6 m from (0, 6) down to (0, 0): two lights.
    const QString xml = apron->CreateXML(*model, 4);
    EXPECT_EQ(xml.count(QStringLiteral("<Vertex")), 2);
}

TEST_F(ApronTest, XMLOfEachPassAgainstItsGoldenFile) {
    auto apron = apronThrough({{0, 0}, {120, 0}, {120, 80}, {0, 80}}, {-1, 0, 0, 0});
    apron->record().Spacing = 40;
    apron->record().Surface = QStringLiteral("CONCRETE");
    apron->record().DrawDetail = 0;
    const QString preview = [&] {
        apron->TransferToStruct();
        return apron->CreateXML(*model, 1);
    }();
    if (qEnvironmentVariableIsSet("VMK_DUMP_GOLDEN"))
        writeFile(qEnvironmentVariable("VMK_DUMP_GOLDEN") + QStringLiteral(".xml"),
                  preview.toUtf8());
    EXPECT_EQ(preview.toUtf8(), readFile(QStringLiteral(VMK_FIXTURES_DIR "/xml/apron.xml")));
    // Pass 3 is the Apron element alone, pass 4 the edge lights alone.
    const QString element = apron->CreateXML(*model, 3);
    EXPECT_TRUE(element.startsWith(QStringLiteral("   <Apron  surface = \"CONCRETE\"")));
    EXPECT_TRUE(element.endsWith(QStringLiteral("   </Apron>\r\n")));
    // Pass 1 is the element followed by the lights, with nothing between; pass 2 writes nothing
    // for an apron.
    EXPECT_EQ(element + apron->CreateXML(*model, 4), preview);
    EXPECT_EQ(apron->CreateXML(*model, 2), QString());
}

TEST_F(ApronTest, AnApronWithoutLightsOrVerticesWritesNoElement) {
    auto dark = apronThrough({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(dark->CreateXML(*model, 4), QString());
    EXPECT_FALSE(dark->CreateXML(*model, 3).isEmpty());
    // Points keeps its three vertices here; the count alone decides that there is nothing to
    // write.
    dark->record().NumPoints = 0;
    dark->TransferToStruct();
    for (int16_t mode : {1, 3, 4})
        EXPECT_EQ(dark->CreateXML(*model, mode), QString()) << mode;
}

TEST_F(ApronTest, ALitEdgeIsDrawnWideInTheTaxiEdgeColour) {
    window.ZoomMPerPixel = 1;
    // With these values a map point lands on column x and row 100 - y, so the apron covers columns
    // 10 to 90 and rows 10 to 50.
    window.xloc = 0;
    window.yloc = 100;
    window.Colors.clrBackground = 0xFFFFFF;
    // Colours hold red in the lowest byte: 0x0000FF is the red checked as QColor(255, 0, 0).
    window.Colors.clrPolygonEdge = 0x0000FF;
    window.Colors.clrTaxiEdge = 0x00FF00;
    auto apron = apronThrough({{10, 50}, {90, 50}, {90, 90}, {10, 90}}, {-1, 0, 0, 0});
    apron->record().DisplayColor = 0x0000FF;
    apron->record().FillColor = 0xFFFFFF;
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        apron->DrawObject(painter, nullptr, 0, window, 0, *model, 13);
    }
    // The lit edge y = 50 (pixel row 50) in green, two pixels wide; the
    // unlit edge x = 90 in the edge colour.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(0, 255, 0));
    EXPECT_TRUE(image.pixelColor(50, 49) == QColor(0, 255, 0) ||
                image.pixelColor(50, 51) == QColor(0, 255, 0));
    // Row 30 is y = 70, on the edge from vertex 2 to vertex 3, whose flag is 0.
    EXPECT_EQ(image.pixelColor(90, 30), QColor(255, 0, 0));
}

TEST_F(ApronTest, IdentityAndTreeTexts) {
    auto apron = apronThrough({{0, 0}, {10, 0}, {0, 10}});
    apron->record().Comment = QStringLiteral("Cargo");
    select(*apron, 2);
    // Ident names the selected vertex; once all points are selected the comment takes its place.
    // Both texts start with a blank.
    EXPECT_EQ(apron->Ident(), " Apron 1 pt 2");
    apron->setAllPointsFlag(true);
    EXPECT_EQ(apron->Ident(), " Apron 1 Cargo");
}

} // namespace

} // namespace vmk::test

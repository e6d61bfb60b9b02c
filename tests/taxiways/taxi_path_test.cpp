// The older taxi path: its section as older files hold it, its vertex
// editing on the map and its drawing.
#include "airport/record_test_support.h"
#include "core/desktop.h"
#include "core/scenery_kinds.h"
#include "core/section_factory.h"
#include "support/test_prompts.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxiway_test_support.h"

#include <QImage>
#include <QPainter>

namespace vmk::test {

namespace {

// Positions are in metres and points are numbered from 1, while the containers behind them start
// at 0. Hence the many - 1 in the helpers.
class TaxiPathTest : public TaxiwayTest {
protected:
    void SetUp() override {
        TaxiwayTest::SetUp();
        addAirport(QStringLiteral("KSEA"));
        // At 2 metres a pixel, pixel (100, 50) is the place (200, -100): pixel rows count
        // downwards and metres upwards. The expected places of a new path follow from this.
        window.Cursor_X = 100;
        window.Cursor_Y = 50;
        window.ZoomMPerPixel = 2;
    }

    // A constructed path whose points are at the given places.
    std::unique_ptr<TaxiClass> pathThrough(const QList<QPointF>& places) {
        // ConstructObject supplies the two default points, which are then overwritten and added
        // to. InitializeObject comes last, so that it sees the final points and their count.
        auto path = std::make_unique<TaxiClass>();
        path->ConstructObject(*model, window, QString());
        TaxiStruct& s = path->record();
        for (int i = 0; i < places.size(); ++i) {
            pathPoint(s, i + 1).posX = places[i].x();
            pathPoint(s, i + 1).posY = places[i].y();
        }
        s.NumPoints = static_cast<int32_t>(places.size());
        path->InitializeObject(*model);
        return path;
    }

    // Goes by NumPoints and not by the size of Points, which can hold points that are not in use.
    // One test below ends with three stored and two counted.
    static QList<QPointF> placesOf(const TaxiClass& path) {
        QList<QPointF> places;
        const TaxiStruct& s = path.record();
        for (int32_t i = 1; i <= s.NumPoints; ++i)
            places.append(QPointF(s.Points[i - 1].posX, s.Points[i - 1].posY));
        return places;
    }

    // Every leg j joins points j and j + 1, for each leg in use.
    static void expectLegsInOrder(const TaxiClass& path) {
        const TaxiStruct& s = path.record();
        // Guards the indexing below. More legs than needed are allowed, since only the first
        // NumPoints - 1 are in use. A failure leaves this helper only, and the calling test runs
        // on.
        ASSERT_GE(static_cast<int32_t>(s.Segments.size()), s.NumPoints - 1);
        for (int32_t j = 1; j < s.NumPoints; ++j) {
            EXPECT_EQ(s.Segments[j - 1].StartIndex, j);
            EXPECT_EQ(s.Segments[j - 1].EndIndex, j + 1);
        }
    }

    void select(TaxiClass& path, int32_t point) {
        const TaxiPointStruct& p = path.record().Points[point - 1];
        // Called for the selection it leaves behind. Asking at the point's own place makes that
        // point the nearest one.
        path.DistanceFromPoint(p.posX, p.posY, 0, 0, 1);
        double x = 0, y = 0;
        int32_t index = 0, radius = 0;
        path.GetSelectedPoint(x, y, index, radius);
        // Confirms the selection, because a test that went on with the wrong point would fail in a
        // misleading way.
        ASSERT_EQ(index, point);
    }
};

// The second path is made only to show that default leg names move on, from A to B, with each path
// constructed.
TEST_F(TaxiPathTest, ANewPathIsTwoPointsRoundTheCursorWithOneDefaultLeg) {
    auto path = std::make_unique<TaxiClass>();
    path->ConstructObject(*model, window, QString());
    auto second = std::make_unique<TaxiClass>();
    second->ConstructObject(*model, window, QString());
    const TaxiStruct& s = path->record();
    EXPECT_EQ(path->Index(), 1);
    EXPECT_EQ(path->keystring(), "Taxiway00001");
    EXPECT_EQ(s.NumPoints, 2);
    // The cursor lies at (200, -100), and the two points are set 40 metres, or 20 pixels, to its
    // left and right.
    EXPECT_EQ(placesOf(*path), (QList<QPointF>{{160, -100}, {240, -100}}));
    ASSERT_EQ(s.Segments.size(), 1u);
    const TaxiSegmentStruct& leg = s.Segments[0];
    EXPECT_EQ(leg.Width, 10);
    EXPECT_EQ(leg.WidthUnit, "M");
    EXPECT_EQ(leg.Surface, "ASPHALT");
    EXPECT_EQ(leg.Type, "TAXI");
    EXPECT_EQ(leg.LeftEdge, "DASHED");
    EXPECT_EQ(leg.RightEdgeLighted, 1);
    EXPECT_EQ(leg.CenterLine, 0);
    EXPECT_EQ(leg.WeightLimit, 500000);
    EXPECT_EQ(leg.Name, "A");
    EXPECT_EQ(second->record().Segments[0].Name, "B");
    EXPECT_EQ(s.ICAOIdent, "KSEA");
    EXPECT_EQ(path->Ident(), " Taxi  pt 0");
}

TEST_F(TaxiPathTest, SectionWordsTaxiAndRoadTaxiMakeAPath) {
    for (const char* word : {"TAXI", "ROADTAXI"}) {
        std::unique_ptr<SceneryObject> made = newSectionObject(QString::fromLatin1(word));
        // A word that gave no object at all fails here as well, since a dynamic_cast of null is
        // null. The word is printed to tell the two rounds apart.
        ASSERT_NE(dynamic_cast<TaxiClass*>(made.get()), nullptr) << word;
    }
}

// The section has neither -MAX nor -SEGMENT lines: one set of attributes stands for the whole
// path. Four points need three legs, and each must end up with that one set.
TEST_F(TaxiPathTest, AnOlderOneLegSectionGivesEveryLegTheFirstLegsValues) {
    auto path = std::make_unique<TaxiClass>();
    path->ConstructObject(*model, window, QString());
    ReadLines(*path, *model,
              {"TAXI 1", "-WIDTH = 15 FT", "-CENTERSTRIPE = 1 1", "-LEFTEDGE = 1 SOLID",
               "-RIGHTEDGE = 0 NONE", "-WEIGHTLIMIT = 400000", "-SURFACE = CONCRETE PATH",
               "-RUNWAY = 16 LEFT", "-POINT = 1 0 0 NORMAL FORWARD",
               "-POINT = 2 10,5 0 HOLD_SHORT FORWARD", "-POINT = 3 20 5", "-POINT = 4 30 5"});
    path->InitializeObject(*model);
    const TaxiStruct& s = path->record();
    ASSERT_EQ(s.NumPoints, 4);
    // 10,5 with a decimal comma is read as 10.5.
    EXPECT_EQ(s.Points[1].posX, 10.5);
    // Point 3 was given without type and orientation, so it gets NORMAL and FORWARD.
    EXPECT_EQ(s.Points[2].Type, "NORMAL");
    EXPECT_EQ(s.Points[2].Orientation, "FORWARD");
    expectLegsInOrder(*path);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(s.Segments[j].Width, 15);
        EXPECT_EQ(s.Segments[j].WidthUnit, "FT");
        // -SURFACE = CONCRETE PATH holds two values: the first word is the surface, the second the
        // leg type.
        EXPECT_EQ(s.Segments[j].Surface, "CONCRETE");
        EXPECT_EQ(s.Segments[j].Type, "PATH");
        EXPECT_EQ(s.Segments[j].RightEdge, "NONE");
        EXPECT_EQ(s.Segments[j].RunwayNumber, "16");
        // The section names no leg, so the name from ConstructObject stays and is passed on with
        // the rest.
        EXPECT_EQ(s.Segments[j].Name, "A");
    }
}

// The huge -MAX must not size the lists. Point numbers 99999999, 0, -4 and x are passed over, as
// are legs 4000000000 and 70000, the first of which does not even fit into 32 bits.
TEST_F(TaxiPathTest, NumbersOutsideTheirRangeAndPointsOutOfOrderAreReadSafely) {
    auto path = std::make_unique<TaxiClass>();
    path->ConstructObject(*model, window, QString());
    ReadLines(*path, *model,
              {"-MAX = 2000000000", "-POINT = 3 30 0", "-POINT = 99999999 1 1", "-POINT = 0 5 5",
               "-POINT = -4 5 5", "-POINT = x 5 5",
               "-SEGMENT = 4000000000 1 1 1 SOLID 1 SOLID ASPHALT TAXI 20 M 1",
               "-SEGMENTID = 70000 Z", "-POINT = 2 20 0"});
    const TaxiStruct& s = path->record();
    EXPECT_EQ(s.NumPoints, 2); // the last -POINT line read
    // Point 3 came first and made room for three. The later -POINT = 2 fills its place in the
    // middle and does not shorten the list, although it sets the count back to 2.
    EXPECT_EQ(s.Points.size(), 3u);
    EXPECT_EQ(s.Segments.size(), 1u);
    EXPECT_EQ(s.Points[1].posX, 20);
}

TEST_F(TaxiPathTest, TheWrittenSectionReadsBackToTheSamePath) {
    auto path = pathThrough({{0, 0}, {10.25, -3}, {20, 7.5}});
    TaxiStruct& s = path->record();
    // The semicolon checks that a comment with punctuation survives writing and reading.
    s.Comment = QStringLiteral("North; lane");
    s.Segments[1].Name = QStringLiteral("B2");
    s.Segments[1].RunwayNumber = QStringLiteral("16");
    s.Segments[1].RunwayDesignator = QStringLiteral("LEFT");
    s.Points[2].Type = QStringLiteral("HOLD_SHORT");
    QStringList lines;
    path->WriteKRVFile(lines, *model, 0);
    EXPECT_EQ(lines.value(0), "TAXI 1");
    // With three points and two legs, -MAX is at 4, the points at 5 to 7, the legs at 8 and 9 and
    // the leg names at 10 and 11.
    EXPECT_EQ(lines.value(4), "-MAX = 3");
    EXPECT_EQ(lines.value(6), "-POINT = 2 10.25 -3 NORMAL FORWARD");
    // These are the defaults of a new leg in file order, ending with surface, type, width, unit
    // and weight limit.
    EXPECT_EQ(lines.value(8), "-SEGMENT = 1 0 0 1 DASHED 1 DASHED ASPHALT TAXI 10 M 500000");
    EXPECT_EQ(lines.value(11), "-SEGMENTID = 2 B2 16 LEFT");
    EXPECT_EQ(lines.constLast(), " ");

    auto again = std::make_unique<TaxiClass>();
    again->ConstructObject(*model, window, QString());
    ReadLines(*again, *model, lines);
    again->InitializeObject(*model);
    QStringList rewritten;
    again->WriteKRVFile(rewritten, *model, 0);
    // The header carries the path's number, and this path was constructed after the first one. The
    // header is left out of the comparison, while every other line must match.
    rewritten[0] = lines[0];
    EXPECT_EQ(rewritten, lines);
}

// The selected point is numbered from 1. The name becomes part of the test's name, so googletest
// allows only letters, digits and underscores in it.
struct InsertCase {
    const char* name;
    QList<QPointF> places;
    int32_t selected;
    QList<QPointF> expected;
};

// TaxiPathTest already brings in testing::Test, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class TaxiPathInsertTest : public TaxiPathTest, public ::testing::WithParamInterface<InsertCase> {};

// Each leg is first named after its own number, so the names show afterwards which leg was copied
// where.
TEST_P(TaxiPathInsertTest, InsertingAPointKeepsLegJJoiningPointsJAndJPlusOne) {
    const InsertCase& c = GetParam();
    auto path = pathThrough(c.places);
    for (int32_t j = 1; j < path->record().NumPoints; ++j)
        path->record().Segments[j - 1].Name = QString::number(j);
    select(*path, c.selected);
    EXPECT_TRUE(path->InsertPoint(*model, window));
    EXPECT_EQ(placesOf(*path), c.expected);
    // The new point comes right after the selected one and takes over the selection.
    EXPECT_EQ(path->record().SelectedPoint, c.selected + 1);
    expectLegsInOrder(*path);
    // The leg that was split lends its attributes to both halves.
    const TaxiStruct& s = path->record();
    // The leg that starts at the selected point is split. No leg starts at the last point, so the
    // last leg is used there: with two points and point 2 selected, min(2, 1) gives leg 1.
    const int32_t split = std::min(c.selected, static_cast<int32_t>(c.places.size()) - 1);
    ASSERT_GT(s.Segments.size(), static_cast<size_t>(split));
    // Counted from 0, split is the new second half and split - 1 the first half.
    EXPECT_EQ(s.Segments[split].Name, QString::number(split));
    EXPECT_EQ(s.Segments[split - 1].Name, QString::number(split));
}

// Between two points the new one goes halfway: (10, 0) and (20, 4) give (15, 2). After the last
// point the last leg is repeated in length and direction: (0, 0) to (10, 0) gives (20, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, TaxiPathInsertTest,
    ::testing::Values(
        InsertCase{"AfterTheLast", {{0, 0}, {10, 0}}, 2, {{0, 0}, {10, 0}, {20, 0}}},
        InsertCase{"Inside", {{0, 0}, {10, 0}, {20, 0}}, 1, {{0, 0}, {5, 0}, {10, 0}, {20, 0}}},
        InsertCase{
            "BeforeTheLast", {{0, 0}, {10, 0}, {20, 4}}, 2, {{0, 0}, {10, 0}, {15, 2}, {20, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaxiPathTest, DeletingAPointJoinsItsTwoLegsAndSelectsThePointBefore) {
    auto path = pathThrough({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    for (int32_t j = 1; j <= 3; ++j)
        path->record().Segments[j - 1].Name = QString::number(j);
    select(*path, 3);
    // False means that the path itself remains and only a point went.
    EXPECT_FALSE(path->DeleteObject(*model));
    EXPECT_EQ(placesOf(*path), (QList<QPointF>{{0, 0}, {10, 0}, {30, 0}}));
    EXPECT_EQ(path->record().SelectedPoint, 2);
    expectLegsInOrder(*path);
    EXPECT_EQ(path->record().Segments[0].Name, "1");
    // Legs 2 and 3 met at the deleted point. The joined leg keeps the attributes of leg 2, and
    // those of leg 3 are lost.
    EXPECT_EQ(path->record().Segments[1].Name, "2");

    select(*path, 1);
    EXPECT_FALSE(path->DeleteObject(*model));
    EXPECT_EQ(placesOf(*path), (QList<QPointF>{{10, 0}, {30, 0}}));
    EXPECT_EQ(path->record().SelectedPoint, 2); // the last point after point 1 goes
    expectLegsInOrder(*path);
    // While more than two points are left, a point goes without a question.
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

// A path needs two points, so deleting one of the last two can only mean the whole path. No keeps
// everything and returns false. Yes returns true and lowers the model's count by one.
TEST_F(TaxiPathTest, DeletingInATwoPointPathAsksForTheWholePath) {
    auto path = pathThrough({{0, 0}, {10, 0}});
    select(*path, 1);
    const int32_t counted = model->nTaxi;
    // The answer is laid ready before the call, since the box is asked within DeleteObject.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(path->DeleteObject(*model));
    EXPECT_EQ(model->nTaxi, counted);
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(path->DeleteObject(*model));
    EXPECT_EQ(model->nTaxi, counted - 1);
    EXPECT_EQ(testPrompts().boxCount(), 2);
}

// SelectedPoint 0 stands for no selection, as points start at 1. Used as an index without a check,
// it would reach the element before the first.
TEST_F(TaxiPathTest, WithoutASelectedPointNoSinglePointOperationTouchesAPoint) {
    auto path = pathThrough({{0, 0}, {10, 0}, {20, 0}});
    const QList<QPointF> before = placesOf(*path);
    ASSERT_EQ(path->record().SelectedPoint, 0);
    EXPECT_FALSE(path->InsertPoint(*model, window));
    // The first pair of numbers is a place to go to, the last pair a distance to move by. Both
    // forms are tried without a selection.
    path->MoveObject(50, 60, *model, 0, 0);
    path->MoveObject(0, 0, *model, 3, 4);
    EXPECT_EQ(placesOf(*path), before);
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    // The picture is not looked at. The call only has to get through without a selected point.
    path->DrawObject(painter, nullptr, 0, window, -1, *model, 13);
    // Deleting then concerns the whole path, after a question.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(path->DeleteObject(*model));
    EXPECT_EQ(placesOf(*path), before);
}

// The place (5, -5) adds up to zero, and so does (0, 0). Neither may be taken for a missing
// target.
TEST_F(TaxiPathTest, MovesGoWhereAskedAlsoWhenXPlusYIsZero) {
    auto path = pathThrough({{0, 0}, {10, 0}, {20, 0}});
    select(*path, 2);
    path->MoveObject(5, -5, *model, 0, 0);
    EXPECT_EQ(placesOf(*path), (QList<QPointF>{{0, 0}, {5, -5}, {20, 0}}));
    path->setAllPointsFlag(true);
    path->MoveObject(0, 0, *model, 0, 0); // the selected point to (0, 0): all move by (-5, 5)
    EXPECT_EQ(placesOf(*path), (QList<QPointF>{{-5, 5}, {0, 0}, {15, 5}}));
    // With a distance given, (0, 0) is no longer a target: (1, 2) is added to each point, so (-5,
    // 5) becomes (-4, 7).
    path->MoveObject(0, 0, *model, 1, 2);
    EXPECT_EQ(placesOf(*path), (QList<QPointF>{{-4, 7}, {1, 2}, {16, 7}}));
}

// From point 3 of 3 the next is 1, and the one before 1 is 3 again.
TEST_F(TaxiPathTest, NextAndPreviousWrapRound) {
    auto path = pathThrough({{0, 0}, {10, 0}, {20, 0}});
    select(*path, 3);
    path->MoveNext();
    EXPECT_EQ(path->record().SelectedPoint, 1);
    path->MovePrevious();
    EXPECT_EQ(path->record().SelectedPoint, 3);
    EXPECT_EQ(path->HitPoint(), 3);
}

TEST_F(TaxiPathTest, ALegOfTenMetresIsDrawnFivePixelsWideAtTwoMetresAPixel) {
    // At 2 metres a pixel, x 20 and 180 become columns 10 and 90, and y -100 becomes row 50. The
    // leg has the default width of 10 metres, which makes 5 pixels.
    auto path = pathThrough({{20, -100}, {180, -100}});
    window.Colors.clrTaxiEdge = 0x0000FF; // red
    path->record().DisplayColor = 0x0000FF;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        path->DrawObject(painter, nullptr, 0, window, 0, *model, 13);
    }
    // The leg runs along pixel row 50 from x 10 to x 90, five rows wide (the
    // dotted yellow centre line lies on the middle row).
    int drawnRows = 0;
    // Column 50 is halfway along the leg, well away from both ends. Rows 48 to 52 should be the
    // drawn ones.
    for (int y = 40; y < 60; ++y)
        drawnRows += image.pixelColor(50, y) != QColor(Qt::black) ? 1 : 0;
    EXPECT_EQ(drawnRows, 5);
    // Row 49 is used because the middle row 50 may show the yellow centre line. Red sits in the
    // lowest byte of the stored colour.
    EXPECT_EQ(image.pixelColor(50, 49), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 47), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 53), QColor(Qt::black));
}

} // namespace

} // namespace vmk::test

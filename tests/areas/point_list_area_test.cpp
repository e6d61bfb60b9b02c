// The vertex list every area shares, on a flatten area: stepping, picking,
// moving and inserting, with and without a selected vertex.
#include "areas/area_test_support.h"
#include "core/desktop.h"

namespace vmk::test {

namespace {

// The square every case starts from.
const QList<QPointF> kSquare{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

// One step on the square: the selection and the whole-area flag before it, the operation, and the
// selection and vertices expected after it.
struct VertexCase {
    const char* name;
    int32_t selected; // 0: none
    bool allPoints;
    // Returns true when the operation answered as expected. The case for inserting without a
    // selection therefore negates InsertPoint, which must return false there.
    std::function<bool(FlattenClass&, SceneryModelClass&, WindowClass&)> operation;
    int32_t selectedAfter;
    QList<QPointF> placesAfter;
};

// An inserted vertex lies halfway along the edge that leaves the selected one. After vertex 2 that
// is (100, 50) in place 3. After vertex 4 it is the closing edge's middle, (0, 50), which goes to
// the front as vertex 1 and moves the others up by one.
const VertexCase kCases[] = {
    {"NextWithoutSelectionTakesTheFirst", 0, false,
     [](FlattenClass& a, SceneryModelClass&, WindowClass&) {
         a.MoveNext();
         return true;
     },
     1, kSquare},
    {"NextAfterTheLastWraps", 4, false,
     [](FlattenClass& a, SceneryModelClass&, WindowClass&) {
         a.MoveNext();
         return true;
     },
     1, kSquare},
    {"PreviousWithoutSelectionTakesTheLast", 0, false,
     [](FlattenClass& a, SceneryModelClass&, WindowClass&) {
         a.MovePrevious();
         return true;
     },
     4, kSquare},
    {"PreviousBeforeTheFirstWraps", 1, false,
     [](FlattenClass& a, SceneryModelClass&, WindowClass&) {
         a.MovePrevious();
         return true;
     },
     4, kSquare},
    {"InsertWithoutSelectionDoesNothing", 0, false,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass& w) { return !a.InsertPoint(m, w); }, 0,
     kSquare},
    {"InsertAfterTheSecondSplitsItsEdge",
     2,
     false,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass& w) { return a.InsertPoint(m, w); },
     3,
     {{0, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}}},
    {"InsertAfterTheLastOpensTheClosingEdgeInPlaceOne",
     4,
     false,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass& w) { return a.InsertPoint(m, w); },
     1,
     {{0, 50}, {0, 0}, {100, 0}, {100, 100}, {0, 100}}},
    {"DragMovesTheSelectedVertexOnly",
     2,
     false,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass&) {
         // Zero increments make this a drag to the place (150, 20); with the whole-area flag off,
         // the other three vertices stay.
         a.MoveObject(150, 20, m, 0, 0);
         return true;
     },
     2,
     {{0, 0}, {150, 20}, {100, 100}, {0, 100}}},
    {"DragWithoutSelectionDoesNothing", 0, false,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass&) {
         a.MoveObject(150, 20, m, 0, 0);
         return true;
     },
     0, kSquare},
    {"PasteOfTheWholeAreaWithoutSelectionMovesByVertexOne",
     0,
     true,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass&) {
         // Without a selection the whole-area move needs an anchor and takes vertex 1: (0, 0) goes
         // to (10, 20), and the other vertices get the same 10 and 20 added.
         a.MoveObject(10, 20, m, 0, 0);
         return true;
     },
     0,
     {{10, 20}, {110, 20}, {110, 120}, {10, 120}}},
    {"DragOfTheWholeAreaKeepsItsShape",
     3,
     true,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass&) {
         // Here the selected vertex 3 is the anchor. Going from (100, 100) to (90, 90) is a step
         // of -10 both ways, which every vertex follows.
         a.MoveObject(90, 90, m, 0, 0);
         return true;
     },
     3,
     {{-10, -10}, {90, -10}, {90, 90}, {-10, 90}}},
    {"NudgeWithoutSelectionDoesNothing", 0, false,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass&) {
         a.MoveObject(0, 0, m, 5, -5);
         return true;
     },
     0, kSquare},
    {"NudgeMovesTheSelectedVertex",
     2,
     false,
     [](FlattenClass& a, SceneryModelClass& m, WindowClass&) {
         // Nonzero increments are added to the selected vertex, (100, 0) to (105, -5); the leading
         // zeros are not read as a place.
         a.MoveObject(0, 0, m, 5, -5);
         return true;
     },
     2,
     {{0, 0}, {105, -5}, {100, 100}, {0, 100}}},
};

class VertexListTest : public AreaTest, public ::testing::WithParamInterface<VertexCase> {};

} // namespace

TEST_P(VertexListTest, OperationGivesTheSelectionAndTheVertices) {
    const VertexCase& c = GetParam();
    auto area = areaThrough<FlattenClass>(kSquare);
    // Zero stands for no selection, so the pick is left out; any pick would choose some vertex.
    if (c.selected != 0)
        select(*area, c.selected);
    area->setAllPointsFlag(c.allPoints);
    EXPECT_TRUE(c.operation(*area, *model, window));
    EXPECT_EQ(area->SelectedPoint(), c.selectedAfter);
    EXPECT_EQ(placesOf(*area), c.placesAfter);
    // Latitudes and longitudes follow the map positions.
    auto copy = std::make_unique<FlattenClass>();
    area->TransferToStruct();
    // The copy receives the vertices through the shared flatten record, so the area must have
    // written itself there just before.
    copy->TransferFromStruct();
    // Map positions are worked out again from latitude and longitude here. An operation that
    // changed only the map positions would give the old places back; the small tolerance covers
    // the rounding of the conversion.
    copy->InitializeObject(*model);
    const QList<QPointF> fromLatLon = placesOf(*copy);
    for (int i = 0; i < fromLatLon.size(); ++i) {
        EXPECT_NEAR(fromLatLon[i].x(), c.placesAfter[i].x(), 1e-6);
        EXPECT_NEAR(fromLatLon[i].y(), c.placesAfter[i].y(), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, VertexListTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaTest, PickTakesTheLowerOfTwoEqualVerticesAndExcludesTheRadiusItself) {
    auto area = areaThrough<FlattenClass>(kSquare);
    // (50, 0) lies as far from vertex 1 as from vertex 2.
    EXPECT_EQ(area->DistanceFromPoint(50, 0, 0, 0, 1), 50);
    // The nearest vertex is noted even when it is outside the drag radius: index 1 comes back
    // below although nothing can be dragged at a distance of 50.
    EXPECT_FALSE(area->InDragOutline());
    double x = 0, y = 0;
    int32_t index = 0, radius = 0;
    area->GetSelectedPoint(x, y, index, radius);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(radius, gDesktop.DragPixels);

    const double zoom = 2;
    // The radius is fixed in screen pixels, so in map units it grows with the zoom, here to twice
    // DragPixels. A click at exactly that distance is still outside; half a unit closer counts as
    // a hit and returns 0.
    const double edge = gDesktop.DragPixels * zoom;
    EXPECT_EQ(area->DistanceFromPoint(100 + edge, 100, 0, 0, zoom), edge);
    EXPECT_FALSE(area->InDragOutline());
    EXPECT_EQ(area->DistanceFromPoint(100 + edge - 0.5, 100, 0, 0, zoom), 0);
    EXPECT_TRUE(area->InDragOutline());
}

TEST_F(AreaTest, WithoutAPickTheSelectedPointIsNone) {
    auto area = areaThrough<FlattenClass>(kSquare);
    double x = -1, y = -1;
    // Started at values the call must treat differently: index has to be overwritten with 0, while
    // x and y keep their -1 because there is no vertex to report.
    int32_t index = 7, radius = 0;
    EXPECT_TRUE(area->GetSelectedPoint(x, y, index, radius));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(AreaTest, ACopyStartsWithoutSelectedVertex) {
    auto area = areaThrough<FlattenClass>(kSquare);
    select(*area, 3);
    std::unique_ptr<SceneryObject> copy = area->Duplicate();
    copy->ConstructObject(*model, window, QString());
    area->TransferToStruct();
    copy->TransferFromStruct();
    // Vertex 3 is selected in the original, but the selection does not come across, while all four
    // vertices do.
    EXPECT_EQ(static_cast<FlattenClass&>(*copy).SelectedPoint(), 0);
    EXPECT_EQ(placesOf(static_cast<FlattenClass&>(*copy)), kSquare);
}

TEST_F(AreaTest, DeletingAsksOnceForTheWholeArea) {
    auto area = areaThrough<FlattenClass>(kSquare);
    select(*area, 2);
    area->record().comment = QStringLiteral("pad");
    // Taken before the deletion, because DeleteObject itself lowers the model's count.
    const int32_t counted = model->nFlatten;
    // The answer is queued ahead, since the prompt is put up and answered inside DeleteObject.
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(area->DeleteObject(*model));
    ASSERT_EQ(testPrompts().boxes().size(), 1);
    // The prompt names the selected vertex as pt 2, yet the deletion is for the area as a whole:
    // one box, one area less in the count, and no vertex taken out of the list.
    EXPECT_EQ(testPrompts().boxes().at(0).text, "Delete Object:  Flatten pad pt 2");
    EXPECT_EQ(model->nFlatten, counted - 1);
    EXPECT_EQ(placesOf(*area), kSquare);
}

} // namespace vmk::test

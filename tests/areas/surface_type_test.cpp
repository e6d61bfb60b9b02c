// Surface areas: the corners of their outline, the pick, the moves and the
// object-tree text.
#include "areas/area_test_support.h"

#include <QImage>
#include <QPainter>
#include <QTreeWidget>

namespace vmk::test {

namespace {

// One outline case; the corners are compared by position, so their order counts as well as their
// places.
struct CornersCase {
    const char* name;
    int16_t type;
    int16_t orientation;
    std::array<QPointF, 4> corners;
};

// All cases use length 100 and width 20, so corners lie 50 and 10 from the centre. Unturned water
// starts at (50, -10); a counterclockwise quarter turn takes (x, y) to (-y, x), which gives (10,
// 50). A runway is turned by 90 minus its heading, so heading 90 matches the unturned water.
const CornersCase kCorners[] = {
    // The invisible runway's length runs along its heading: north-south at 0.
    {"RunwayHeadingNorth", kSurfaceRunway, 0, {{{10, 50}, {-10, 50}, {-10, -50}, {10, -50}}}},
    {"RunwayHeadingEast", kSurfaceRunway, 90, {{{50, -10}, {50, 10}, {-50, 10}, {-50, -10}}}},
    // The other types: length east-west, turned counterclockwise.
    {"Water", kSurfaceWater, 0, {{{50, -10}, {50, 10}, {-50, 10}, {-50, -10}}}},
    {"GrassTurned", kSurfaceSoft, 90, {{{10, 50}, {-10, 50}, {-10, -50}, {10, -50}}}},
};

// Works on a bare record and a free function, so it needs neither the model nor the window of
// AreaTest.
class SurfaceCornersTest : public ::testing::TestWithParam<CornersCase> {};

} // namespace

TEST_P(SurfaceCornersTest, CornersFollowTheTypeAndTheHeading) {
    const CornersCase& c = GetParam();
    SurfaceTypeStruct s;
    s.surfaceType = c.type;
    s.orientation = c.orientation;
    s.length = 100;
    s.width = 20;
    const std::array<QPointF, 4> corners = surfaceCorners(s);
    for (size_t i = 0; i < corners.size(); ++i) {
        // The tolerance allows for sine and cosine, which are not exact at a quarter turn.
        EXPECT_NEAR(corners[i].x(), c.corners[i].x(), 1e-4) << i;
        EXPECT_NEAR(corners[i].y(), c.corners[i].y(), 1e-4) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, SurfaceCornersTest, ::testing::ValuesIn(kCorners),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaTest, SurfaceAreaMovesWholeAndIsPickedByItsOutline) {
    SurfaceTypeClass area;
    area.ConstructObject(*model, window, QString());
    EXPECT_EQ(area.posX(), 200);
    EXPECT_EQ(area.posY(), -100);
    SurfaceTypeStruct& s = area.record();
    s.length = 100;
    s.width = 20;
    // All zeros is a move to the place (0, 0), not a move by nothing: zero increments make the
    // first two arguments the target.
    area.MoveObject(0, 0, *model, 0, 0);
    EXPECT_EQ(area.posX(), 0);
    // With increments the centre moves relative to where it is, from (0, 0) to (5, -5).
    area.MoveObject(0, 0, *model, 5, -5);
    EXPECT_EQ(area.posX(), 5);
    EXPECT_EQ(area.posY(), -5);
    // Puts the centre back at the origin, on which the distances below depend.
    area.MoveObject(0, 0, *model, -5, 5);
    // The pick measures to the nearest edge and never drags the outline.
    EXPECT_NEAR(area.DistanceFromPoint(0, 0, 0, 0, 1), 10, 1e-6);
    EXPECT_NEAR(area.DistanceFromPoint(70, 0, 0, 0, 1), 20, 1e-6);
    EXPECT_FALSE(area.InDragOutline());
    double x = 1, y = 1;
    int32_t index = 5, radius = 5;
    EXPECT_TRUE(area.GetSelectedPoint(x, y, index, radius));
    // The area has no vertices to select, so its centre is reported with index 0 and radius 0,
    // replacing the values set above.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(index, 0);
}

TEST_F(AreaTest, SurfaceAreaRefusesInsertionAndNamesItself) {
    SurfaceTypeClass area;
    area.ConstructObject(*model, window, QString());
    area.record().comment = QStringLiteral("pond");
    area.record().surfaceType = kSurfaceWater;
    area.record().width = 30;
    area.record().length = 120;
    // Insertion is refused with a message box. That box stays in the list as number 0, which is
    // why the deletion prompt is looked up as number 1.
    EXPECT_FALSE(area.InsertPoint(*model, window));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().boxes().at(0).text,
              "Cannot Insert a Point in an surfacetype area, must be a rectangle");
    testPrompts().answerBox(BoxResult::No);
    // Answering No makes DeleteObject return false. The prompt says pt 0 because no vertex can be
    // selected here.
    EXPECT_FALSE(area.DeleteObject(*model));
    EXPECT_EQ(testPrompts().boxes().at(1).text, "Delete Object:  SurfaceType pond pt 0");
    QTreeWidget tree;
    area.ObjectTree(tree, nullptr);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "Water Surface Area 30 x 120 : pond");
    EXPECT_EQ(area.keystring(), "SurfaceType00001");
    EXPECT_EQ(area.CreateXML(*model, 2), "");
}

TEST_F(AreaTest, SurfaceOutlineIsKeptForThePickAndHiddenLayersDrawNothing) {
    SurfaceTypeClass area;
    area.ConstructObject(*model, window, QString());
    SurfaceTypeStruct& s = area.record();
    s.posX = 0;
    s.posY = 0;
    s.length = 100;
    s.width = 20;
    window.ZoomMPerPixel = 1;
    window.xloc = 100;
    window.yloc = 100;
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends this painter before the second one is opened on the same image; a
        // paint device can have only one active painter.
        QPainter pic(&image);
        area.DrawObject(pic, nullptr, 0, window, 0, *model, 13);
    }
    EXPECT_EQ(s.symbolRect.left, 50);
    // Right and bottom are one past the last pixel: the outline runs from 100 - 50 = 50 to 100 +
    // 50 = 150 across and from 90 to 110 down, giving 151 and 111.
    EXPECT_EQ(s.symbolRect.right, 151);
    EXPECT_EQ(s.symbolRect.top, 90);
    EXPECT_EQ(s.symbolRect.bottom, 111);
    // The corners are kept in map units around the centre, whereas the rectangle above is in
    // pixels.
    EXPECT_EQ(s.corners[0].posX, -50);
    EXPECT_EQ(s.corners[0].posY, -10);

    window.setLayer(s.displaylayer, 0);
    // A length of 10 would put the left side at 95 if the area were drawn. It stays at 50, so a
    // hidden layer leaves the stored outline as it was.
    s.length = 10;
    QPainter pic(&image);
    area.DrawObject(pic, nullptr, 0, window, 0, *model, 13);
    EXPECT_EQ(s.symbolRect.left, 50);
}

} // namespace vmk::test

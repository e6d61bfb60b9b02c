// A generic building on the map: its footprint in pixels, the drawing and
// the hit test.
#include "map/drawing_primitives.h"
#include "objects/building_fixture.h"
#include "objects/building_footprint.h"
#include "support/qcolor_print.h"

#include <QImage>
#include <QPainter>

namespace vmk::test {

namespace {

using BuildingMap = BuildingTest;

// One row of the footprint table. The corners run round the rectangle in the order the outline
// edges are built: at heading 0 they go bottom right, top right, top left, bottom left on screen,
// since pixel y grows downwards. The bounds are half open, with right and bottom one past the
// largest corner. In the LongEastWest row, 60 x 20 m at 2 m a pixel gives half sizes of 15 and 5
// pixels, so x runs from 385 to 415 and right is 416.
struct FootprintCase {
    const char* name;
    double zoom;
    int16_t length;
    int16_t width;
    double heading;
    std::array<QPoint, 4> corners;
    PixelRect bounds;
};

// The window's origin at pixel (400, 300).
const FootprintCase kFootprints[] = {
    {"Default",
     5,
     100,
     100,
     0,
     {{{410, 310}, {410, 290}, {390, 290}, {390, 310}}},
     {390, 290, 411, 311}},
    // Heading 90 lays the length north-south: corners at (-10, -50),
    // (10, -50), (10, 50), (-10, 50) metres.
    {"TurnedQuarter",
     1,
     100,
     20,
     90,
     {{{390, 350}, {410, 350}, {410, 250}, {390, 250}}},
     {390, 250, 411, 351}},
    {"LongEastWest",
     2,
     60,
     20,
     0,
     {{{415, 305}, {415, 295}, {385, 295}, {385, 305}}},
     {385, 295, 416, 306}},
};

class BuildingFootprint : public ::testing::TestWithParam<FootprintCase> {};

// The record is filled by hand and passed straight to buildBuildingFootprint, so no document or
// drawing is involved. Position is left at the record's default, which puts the centre on the
// window's reference pixel (400, 300).
TEST_P(BuildingFootprint, CornersInPixels) {
    const FootprintCase& c = GetParam();
    WindowClass window;
    window.xloc = 400;
    window.yloc = 300;
    window.ZoomMPerPixel = c.zoom;
    BuildingStruct s;
    s.length = c.length;
    s.width = c.width;
    s.heading = c.heading;
    buildBuildingFootprint(s, window);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(QPoint(s.outline[i].x1, s.outline[i].y1), c.corners[i]) << "corner " << i + 1;
        // Each edge has to end where the next one starts. The modulo closes the ring: edge 3 ends
        // at corner 0.
        EXPECT_EQ(QPoint(s.outline[i].x2, s.outline[i].y2), c.corners[(i + 1) % 4]) << i;
    }
    EXPECT_EQ(s.boundRect.left, c.bounds.left);
    EXPECT_EQ(s.boundRect.top, c.bounds.top);
    EXPECT_EQ(s.boundRect.right, c.bounds.right);
    EXPECT_EQ(s.boundRect.bottom, c.bounds.bottom);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Examples, BuildingFootprint, ::testing::ValuesIn(kFootprints),
                         [](const auto& info) { return std::string(info.param.name); });

QImage blank() {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// At 1 m a pixel the building covers x 80 to 120 and y 90 to 110. The probes on row 95 are
// therefore 8 pixels inside the right edge, on the edge itself and 10 pixels beyond it.
TEST_F(BuildingMap, DrawsItsFootprintFilledAndItsRoofPad) {
    // A 40 x 20 m building at the origin, pixel (100, 100).
    BuildingClass& building = add([](BuildingStruct& s) {
        s.length = 40;
        s.width = 20;
        s.fillColor = 0x0000C0;
    });
    QImage image = blank();
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read.
        QPainter pic(&image);
        building.DrawObject(pic, nullptr, 0x000000, window, 0, *model, 13);
    }
    EXPECT_EQ(image.pixelColor(112, 95), colorOf(0x0000C0)) << "filled";
    EXPECT_EQ(image.pixelColor(120, 95), colorOf(0x808080)) << "outlined";
    EXPECT_EQ(image.pixelColor(130, 95), QColor(Qt::white)) << "outside";

    QImage selected = blank();
    {
        QPainter pic(&selected);
        // The -1 marks the building as selected, and the selection colour then replaces the
        // record's own fill.
        building.DrawObject(pic, nullptr, 0x000000, window, -1, *model, 13);
    }
    EXPECT_EQ(selected.pixelColor(112, 95), colorOf(0x00FF00));

    putPadOnRoof(building, *model);
    QImage withPad = blank();
    {
        QPainter pic(&withPad);
        building.DrawObject(pic, nullptr, 0x000000, window, 0, *model, 13);
    }
    // Only a difference from the picture without a pad is asked for, so the pad's look can change
    // without touching this test.
    EXPECT_NE(withPad, image);
}

// A fill of the background colour would not show: the building is drawn in
// its kind's fill and keeps the colour it holds, so that the project saves
// back what it was opened with.
TEST_F(BuildingMap, AFillOfTheBackgroundIsDrawnInTheKindsFill) {
    BuildingClass& building = add([](BuildingStruct& s) {
        s.length = 40;
        s.width = 20;
        s.fillColor = 0xFFFFFF;
    });
    // The colour is checked after CheckParameters and again after drawing, because either step
    // could write the substitute fill back into the record.
    building.CheckParameters(window);
    EXPECT_EQ(building.record().fillColor, 0xFFFFFF);
    QImage image = blank();
    {
        QPainter pic(&image);
        building.DrawObject(pic, nullptr, 0x000000, window, 0, *model, 13);
    }
    EXPECT_EQ(image.pixelColor(112, 95), colorOf(0x0000C0));
    EXPECT_EQ(building.record().fillColor, 0xFFFFFF);
}

// Type -1 is the older plain kind. The default 100 x 100 m footprint spans 50 to 150 pixels both
// ways, so the 20 pixels scanned on row 80 lie well inside it. A solid fill would leave no white
// among them, and an empty one no fill colour.
TEST_F(BuildingMap, OlderPlainBuildingsAreHatched) {
    BuildingClass& building = add([](BuildingStruct& s) {
        s.buildingType = -1;
        s.fillColor = 0x0000C0;
    });
    QImage image = blank();
    {
        QPainter pic(&image);
        building.DrawObject(pic, nullptr, 0x000000, window, 0, *model, 13);
    }
    int white = 0;
    int fill = 0;
    for (int x = 60; x < 80; ++x) {
        const QColor c = image.pixelColor(x, 80);
        white += c == QColor(Qt::white);
        fill += c == colorOf(0x0000C0);
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(fill, 0);
}

TEST_F(BuildingMap, OutsideThePictureNothingIsDrawnButTheFootprintIsKept) {
    BuildingClass& building = add();
    putPadOnRoof(building, *model);
    building.MoveObject(5000, 5000, *model, 0, 0);
    QImage image = blank();
    {
        QPainter pic(&image);
        building.DrawObject(pic, nullptr, 0x000000, window, 0, *model, 13);
    }
    EXPECT_EQ(image, blank());
    // The left bound is the reference pixel 100 plus 5000 m, less half the default length of 100,
    // which is 5050. It must be worked out even though the picture ends at 200.
    EXPECT_EQ(building.record().boundRect.left, 100 + 5000 - 50);
}

TEST_F(BuildingMap, AClickInsideTheFootprintGrabsItWhateverTheDistance) {
    BuildingClass& building = add([](BuildingStruct& s) {
        s.length = 40;
        s.width = 20;
    });
    // Before any drawing nothing is inside.
    building.DistanceFromPoint(0, 0, 100, 100, 1);
    EXPECT_FALSE(building.InDragOutline());
    QImage image = blank();
    {
        QPainter pic(&image);
        building.DrawObject(pic, nullptr, 0x000000, window, 0, *model, 13);
    }
    // The point is given twice, in metres for the returned distance and in pixels for the outline
    // test. InDragOutline answers for the latest DistanceFromPoint call, so it has to be asked
    // afterwards: pixel 118 is inside the right edge at 120, pixel 130 is not.
    EXPECT_DOUBLE_EQ(building.DistanceFromPoint(18, 0, 118, 100, 1), 18);
    EXPECT_TRUE(building.InDragOutline());
    EXPECT_DOUBLE_EQ(building.DistanceFromPoint(30, 0, 130, 100, 1), 30);
    EXPECT_FALSE(building.InDragOutline());
    double x = 1, y = 1;
    int32_t index = 5, radius = 5;
    // A building offers no point to pick, and the caller's old values are cleared rather than left
    // standing.
    EXPECT_FALSE(building.GetSelectedPoint(x, y, index, radius));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(index, 0);
}

} // namespace

} // namespace vmk::test

#include "airport/airport.h"
#include "airport/drawing_test_support.h"
#include "airport/runway.h"

namespace vmk::test {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kLightGreen(0, 255, 0);

EdgeLightClass lightAt(double x, double y) {
    EdgeLightClass light;
    light.posX = x;
    light.posY = y;
    return light;
}

} // namespace

class EdgeLightDrawing : public DrawingProbe {
protected:
    void drawAirport(int16_t nSelected = 0, int16_t penmode = 13) {
        draw([&](QPainter& pic) {
            airport.DrawObject(pic, nullptr, 0, view, nSelected, *model, penmode);
        });
    }

    AirportClass airport;
};

// At 4 pixels per metre a light is a green disc of 8 pixels with a white
// centre of 4 and a white X whose arms reach 8 pixels out.
TEST_F(EdgeLightDrawing, GreenDiscWhiteCentreAndCross) {
    view.ZoomMPerPixel = 0.25;
    airport.record().EdgeLights = {lightAt(10, 10), lightAt(-20, 0)};
    drawAirport();
    EXPECT_EQ(at(246, 160), kLightGreen);
    EXPECT_EQ(at(248, 160), kGreen);
    EXPECT_EQ(at(242, 160), kPaletteWhite);
    EXPECT_EQ(at(246, 154), kPaletteWhite);
    EXPECT_EQ(at(234, 166), kPaletteWhite);
    EXPECT_EQ(at(251, 160), Qt::black);
    EXPECT_EQ(at(126, 200), kLightGreen);
    // The reference point itself is not drawn.
    EXPECT_EQ(at(200, 200), Qt::black);
}

TEST_F(EdgeLightDrawing, SelectionAndDrawModePlayNoPart) {
    view.ZoomMPerPixel = 0.5;
    airport.record().EdgeLights = {lightAt(5, -5)};
    drawAirport();
    const QImage plain = image;
    image.fill(Qt::black);
    drawAirport(-1, 7);
    EXPECT_EQ(image, plain);
}

TEST_F(EdgeLightDrawing, SmallestDiscKeepsOnePixel) {
    view.ZoomMPerPixel = 10; // 2 m is a fifth of a pixel
    airport.record().EdgeLights = {lightAt(0, 0)};
    drawAirport();
    EXPECT_GT(count(QRect(198, 198, 5, 5), kGreen) + count(QRect(198, 198, 5, 5), kLightGreen), 0);
}

// Hit tests: the distance in metres by which the map picks the nearest object.
class HitTest : public DrawingProbe {};

TEST_F(HitTest, AirportIsNeverPicked) {
    AirportClass airport;
    airport.record().EdgeLights = {lightAt(0, 0)};
    EXPECT_EQ(airport.DistanceFromPoint(0, 0, 200, 200, 1), 99999);
    EXPECT_EQ(airport.DistanceFromPoint(1e6, -1e6, 0, 0, 0.01), 99999);
    EXPECT_FALSE(airport.InDragOutline());
}

TEST_F(HitTest, RunwayIsMeasuredAgainstItsDrawnOutline) {
    RunwayClass runway;
    RunwayStruct& r = runway.record();
    r.Heading = 95;
    r.MagVar = 5;
    r.Length = {200, QStringLiteral("M")};
    r.Width = {20, QStringLiteral("M")};

    // Not drawn yet: the distance to the centre.
    EXPECT_NEAR(runway.DistanceFromPoint(50, 5, 250, 195, 1), std::hypot(50, 5), 1e-9);

    draw([&](QPainter& pic) { runway.DrawObject(pic, nullptr, 0, view, 0, *model, 13); });
    // On the body: the distance from the axis.
    EXPECT_NEAR(runway.DistanceFromPoint(50, 5, 250, 195, 1), 5, 1e-9);
    EXPECT_NEAR(runway.DistanceFromPoint(-90, -8, 110, 208, 1), 8, 1e-9);
    EXPECT_FALSE(runway.InDragOutline());
    // Off the body: the distance from the centre.
    EXPECT_NEAR(runway.DistanceFromPoint(50, 15, 250, 185, 1), std::hypot(50, 15), 1e-9);
    EXPECT_NEAR(runway.DistanceFromPoint(150, 0, 350, 200, 1), 150, 1e-9);
    // Within the centre circle (radius 10 - 1 pixels) the runway can be dragged.
    EXPECT_NEAR(runway.DistanceFromPoint(5, 5, 205, 195, 1), 5, 1e-9);
    EXPECT_TRUE(runway.InDragOutline());
    runway.DistanceFromPoint(9, 0, 209, 200, 1);
    EXPECT_FALSE(runway.InDragOutline());
}

} // namespace vmk::test

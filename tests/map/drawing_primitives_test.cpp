/*
 * Checks the map's basic drawing helpers: turning vectors, splitting colour values, converting map
 * points to pixels, and painting polygons, line segments and point markers. The painting tests
 * draw on a small black image, end the painter and then read single pixels or count a colour. The
 * views give the pixel of the map's zero point and the metres per pixel, and map y grows upwards
 * while pixel y grows downwards.
 */
#include "map/drawing_primitives.h"

#include "editor/map_test_support.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vmk {
namespace {

using test::blackImage;
using test::blackView;
using test::countColor;
using test::pixel;

// The angle is in radians, and y grows downwards as on the screen, so {0, -100} points up.
struct RotateCase {
    QPoint vector;
    double angle;
    QPoint expected;
};

class RotateVectorTest : public ::testing::TestWithParam<RotateCase> {};

// In these axes the result is x cos a + y sin a, y cos a - x sin a. For {-5, -25} at -90 degrees
// the cosine is 0 and the sine -1, which gives {25, -5}.
TEST_P(RotateVectorTest, TurnsAnticlockwiseOnTheMap) {
    const RotateCase& c = GetParam();
    EXPECT_EQ(RotateVector(c.vector, c.angle), c.expected);
}

// Cut off after 14 decimals, so the cosine is not exactly 0; the expected whole numbers hold only
// because the results are rounded.
constexpr double kHalfPi = 3.14159265358979 / 2;

INSTANTIATE_TEST_SUITE_P(
    Vectors, RotateVectorTest,
    ::testing::Values(RotateCase{{0, -100}, kHalfPi, {-100, 0}}, // up turns to the left
                      RotateCase{{0, -100}, -kHalfPi, {100, 0}}, // and to the right the other way
                      RotateCase{{10, 0}, 0, {10, 0}},           // on the +x axis
                      RotateCase{{-10, 0}, 0, {-10, 0}},         // on the -x axis
                      RotateCase{{3, 4}, 2 * kHalfPi, {-3, -4}}, // half a turn
                      RotateCase{{-3, 4}, 0, {-3, 4}},           // y > 0, x < 0
                      RotateCase{{0, 0}, 1.0, {0, 0}},           // no length
                      // the aircraft's nose-head corner at a heading of 90 degrees
                      RotateCase{{-5, -25}, -90 * 3.1415926 / 180, {25, -5}}));

TEST(DrawingPrimitivesTest, ColourValuesAreRedGreenBlue) {
    EXPECT_EQ(colorOf(rgbColor(10, 20, 30)), QColor(10, 20, 30));
    // The lowest byte is red, so 0xFF there gives 255 whatever stands in the top byte.
    EXPECT_EQ(colorOf(0x7F0000FF), QColor(255, 0, 0)); // the top byte is no colour
}

// Halves go to the even neighbour, both up and down: 10 + 3 / 2 = 11.5 gives 12, but 10 + 1 / 2 =
// 10.5 gives 10.
TEST(DrawingPrimitivesTest, MapPointsRoundToEvenPixels) {
    WindowClass w = blackView(10, 20, 2);
    EXPECT_EQ(mapToPixel(w, 3, 0), QPoint(12, 20)); // 11.5 -> 12
    EXPECT_EQ(mapToPixel(w, 1, 0), QPoint(10, 20)); // 10.5 -> 10
    EXPECT_EQ(mapToPixel(w, 0, 3), QPoint(10, 18)); // 18.5 -> 18
    // A zoom of 0 would divide by zero, so there is no pixel to return.
    w.ZoomMPerPixel = 0;
    EXPECT_FALSE(mapToPixel(w, 1, 1).has_value());
    // 1e6 / 1e-12 is 1e18, far beyond the range of an int pixel.
    w.ZoomMPerPixel = 1e-12;
    EXPECT_FALSE(mapToPixel(w, 1e6, 0).has_value());
}

TEST(DrawingPrimitivesTest, PolygonFillTakesEveryPoint) {
    // 1000 points along the left edge, then the two right corners: only with
    // every point is this a square.
    std::vector<QPoint> points;
    // The whole-number division runs from 0 to 999 * 200 / 999 = 200, so y goes from -100 to 100
    // and many neighbouring points coincide.
    for (int i = 0; i < 1000; ++i)
        points.emplace_back(-100, -100 + i * 200 / 999);
    points.emplace_back(100, 100);
    points.emplace_back(100, -100);
    // Map point x, y falls on pixel 150 + x, 150 - y, so the square spans pixels 50 to 250 both
    // ways.
    const WindowClass w = blackView(150, 150, 1);
    QImage image = blackImage(300, 300);
    QPainter pic(&image);
    pic.setPen(QColor(0, 255, 0));
    pic.setBrush(Qt::NoBrush);
    FillPolygonOnPicture(pic, rgbColor(255, 0, 0), points, static_cast<int>(points.size()), w);
    EXPECT_EQ(pic.brush().style(), Qt::NoBrush); // the painter is as it was
    // The painter must be finished before the image is read.
    pic.end();
    EXPECT_EQ(pixel(image, 150, 150), QColor(255, 0, 0));
    EXPECT_EQ(pixel(image, 200, 100), QColor(255, 0, 0));
    EXPECT_EQ(pixel(image, 260, 150), QColor(0, 0, 0));
    EXPECT_EQ(pixel(image, 250, 150), QColor(0, 255, 0)); // the outline in the pen's colour
}

TEST(DrawingPrimitivesTest, PolygonFillUsesTheWindingRule) {
    // A five-pointed star drawn in one stroke: its centre is covered twice.
    std::vector<QPoint> star;
    // Each step turns by 144 degrees, two fifths of a circle, so the stroke skips a tip each time
    // and crosses itself.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 4 * M_PI / 5;
        star.emplace_back(static_cast<int>(std::lround(90 * std::sin(a))),
                          static_cast<int>(std::lround(90 * std::cos(a))));
    }
    const WindowClass w = blackView(100, 100, 1);
    QImage image = blackImage(200, 200);
    QPainter pic(&image);
    pic.setPen(Qt::NoPen);
    FillPolygonOnPicture(pic, rgbColor(0, 0, 255), star, 5, w);
    pic.end();
    // With the odd-even rule the doubly covered centre would stay black.
    EXPECT_EQ(pixel(image, 100, 100), QColor(0, 0, 255));
}

TEST(DrawingPrimitivesTest, PolygonFillOfFewerPointsThanGiven) {
    const std::vector<QPoint> points = {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}};
    const WindowClass w = blackView(100, 100, 1);
    QImage image = blackImage(200, 200);
    QPainter pic(&image);
    pic.setPen(Qt::NoPen);
    // A count of zero or below draws nothing, although the list has four points.
    FillPolygonOnPicture(pic, rgbColor(0, 0, 255), points, 0, w);
    FillPolygonOnPicture(pic, rgbColor(0, 0, 255), points, -3, w);
    pic.end();
    EXPECT_EQ(countColor(image, image.rect(), QColor(0, 0, 255)), 0);
}

TEST(DrawingPrimitivesTest, LineSegmentsUpToTheCount) {
    const PixelSegment segments[] = {{0, 10, 99, 10}, {0, 20, 99, 20}, {0, 30, 99, 30}};
    QImage image = blackImage(100, 40);
    QPainter pic(&image);
    pic.setPen(QColor(255, 255, 0));
    DrawLineSegments(pic, segments, 2);
    DrawLineSegments(pic, std::span<const PixelSegment>(segments, 1), 50); // never past the list
    pic.end();
    // Both ends are painted: x from 0 to 99 is 100 pixels.
    EXPECT_EQ(countColor(image, test::row(image, 10), QColor(255, 255, 0)), 100);
    EXPECT_EQ(countColor(image, test::row(image, 20), QColor(255, 255, 0)), 100);
    EXPECT_EQ(countColor(image, test::row(image, 30), QColor(255, 255, 0)), 0);
}

TEST(DrawingPrimitivesTest, PointMarkerIsASmallCircleAndItsCentre) {
    const WindowClass w = blackView(50, 50, 1);
    QImage image = blackImage(100, 100);
    QPainter pic(&image);
    pic.setPen(QColor(9, 9, 9));
    DrawPointMarker(0, 0, rgbColor(255, 255, 255), pic, w);
    EXPECT_EQ(pic.pen().color(), QColor(9, 9, 9));
    pic.end();
    EXPECT_EQ(pixel(image, 50, 50), QColor(255, 255, 255));
    EXPECT_EQ(pixel(image, 50, 48), QColor(255, 255, 255));
    EXPECT_EQ(pixel(image, 52, 50), QColor(255, 255, 255));
    // Equal counts in the large and the small square mean that no white lies between them, so the
    // marker stays within 3 pixels of its centre.
    EXPECT_EQ(countColor(image, QRect(40, 40, 21, 21), QColor(255, 255, 255)),
              countColor(image, QRect(47, 47, 7, 7), QColor(255, 255, 255)));
}

} // namespace
} // namespace vmk

/*
 * Draws the VOR, NDB and ATIS symbols into a small black picture and checks the pixels. The
 * fixture puts the map origin in the middle, at one metre per pixel unless a test changes the
 * zoom, so a distance in metres from the origin can be read as pixels. Shapes are checked at
 * single points and by counting lit pixels in rings. A test that draws a second state first
 * replaces the picture, or old pixels would count again.
 */
#include "airport/atis.h"
#include "airport/ndb.h"
#include "airport/vor.h"
#include "core/scenery_model.h"
#include "editor/map_test_support.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// Colours are numbers with red in the lowest byte and green in the next: 255 is pure red, and
// 65535 = 255 + 255 * 256 is red and green, thus yellow.
constexpr int32_t kRed = 255;      // the station's own colour
constexpr int32_t kYellow = 65535; // the selection colour
constexpr int kSide = 120;
constexpr int kCentre = 60;

// A view with its map origin in the middle of a black picture.
class NavaidSymbol : public ::testing::Test {
protected:
    void SetUp() override {
        window.xloc = kCentre;
        window.yloc = kCentre;
        window.ZoomMPerPixel = 1;
        window.Colors.clrSelected = kYellow;
        window.Colors.clrBackground = 0;
        image = blackImage(kSide, kSide);
    }
    // The painter lives for one call, so drawing has ended before a test reads the picture or puts
    // a new one in its place. Pen mode 7 draws in exclusive or.
    void draw(SceneryObject& object, int32_t color = 0, int16_t selected = 0,
              int16_t penmode = 13) {
        QPainter pic(&image);
        object.DrawObject(pic, nullptr, color, window, selected, scenery, penmode);
    }
    bool lit(int x, int y) const { return pixel(image, x, y) != QColor(Qt::black); }
    // Lit pixels at a distance from the centre within [inner, outer).
    int litInRing(double inner, double outer) const {
        // The outer bound is excluded, so adjoining rings share no pixel. The farthest corner is
        // about 85 pixels from the centre, so a bound of 1000 takes in the whole picture.
        int count = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const double d = std::hypot(x - kCentre, y - kCentre);
                if (d >= inner && d < outer && lit(x, y))
                    ++count;
            }
        return count;
    }

    WindowClass window;
    SceneryModelClass scenery;
    QImage image;
};

VORClass vorAt(double x, double y, int16_t kind) {
    VORClass vor;
    vor.record().posX = x;
    vor.record().posY = y;
    vor.record().color = kRed;
    vor.record().stationKind = kind;
    return vor;
}

} // namespace

TEST_F(NavaidSymbol, TheVorHexagonHasAFixedSizeInMetres) {
    struct Case {
        double zoom;
        int width;
        int height;
    };
    // The sizes fit a half width of 14 m and a half height of 12 m, rounded to pixels, plus the
    // centre pixel: at 0.5 m per pixel 2 * 28 + 1 = 57 and 2 * 24 + 1 = 49.
    for (const Case c : {Case{5, 7, 5}, Case{0.5, 57, 49}, Case{1, 29, 25}}) {
        window.ZoomMPerPixel = c.zoom;
        VORClass vor = vorAt(0, 0, 1);
        buildVORSymbol(vor.record(), window);
        const PixelRect& r = vor.record().symbolRect;
        EXPECT_EQ(r.right - r.left, c.width) << c.zoom;
        EXPECT_EQ(r.bottom - r.top, c.height) << c.zoom;
        // The right side is exclusive, hence the - 1: at 0.5 m per pixel left is 32 and right 89,
        // and 32 + 89 - 1 is twice the centre.
        EXPECT_EQ(r.left + r.right - 1, 2 * kCentre) << c.zoom;
    }
}

TEST_F(NavaidSymbol, DrawsTheVorHexagonMarkerAndBox) {
    window.ZoomMPerPixel = 0.5;
    VORClass vor = vorAt(0, 0, 1);
    draw(vor);
    const QColor red(255, 0, 0);
    EXPECT_EQ(pixel(image, kCentre, kCentre + 24), red);      // lower edge
    EXPECT_EQ(pixel(image, kCentre + 28, kCentre), red);      // right corner
    EXPECT_EQ(pixel(image, kCentre - 10, kCentre - 24), red); // upper edge
    EXPECT_EQ(pixel(image, kCentre + 2, kCentre), red);       // the point marker
    EXPECT_EQ(pixel(image, kCentre, kCentre), red);
    EXPECT_FALSE(lit(kCentre + 10, kCentre + 5)); // inside, unfilled
    // The box: from the rectangle's left and top to its exclusive right and bottom.
    EXPECT_EQ(pixel(image, kCentre - 28, kCentre - 20), red);
    EXPECT_EQ(pixel(image, kCentre + 29, kCentre + 20), red);
    EXPECT_EQ(pixel(image, kCentre, kCentre + 25), red);
}

TEST_F(NavaidSymbol, OnlyKindsWithBitZeroGetTheBox) {
    window.ZoomMPerPixel = 0.5;
    for (int16_t kind = 0; kind <= 4; ++kind) {
        image = blackImage(kSide, kSide);
        VORClass vor = vorAt(0, 0, kind);
        draw(vor);
        // This point lies on the box's left side and well outside the sloping edge of the hexagon,
        // so the box alone can light it. Kinds 1 and 3 do; 0, 2 and 4 do not.
        EXPECT_EQ(lit(kCentre - 28, kCentre - 20), (kind & 1) != 0) << kind;
    }
}

TEST_F(NavaidSymbol, TheSelectionColourWinsOverTheVorsOwn) {
    VORClass vor = vorAt(0, 0, 0);
    draw(vor, kYellow, -1);
    EXPECT_EQ(pixel(image, kCentre, kCentre + 12), QColor(255, 255, 0));
    image = blackImage(kSide, kSide);
    // An unselected VOR must ignore the colour it is passed and keep its own red.
    draw(vor, 12345, 0);
    EXPECT_EQ(pixel(image, kCentre, kCentre + 12), QColor(255, 0, 0));
}

TEST_F(NavaidSymbol, AVorOutsideThePictureDrawsNothing) {
    // At one metre per pixel x = 500 falls on column 560 of a picture 120 wide.
    VORClass vor = vorAt(500, 0, 1);
    draw(vor);
    EXPECT_EQ(litInRing(0, 1000), 0);
}

TEST_F(NavaidSymbol, DrawnTwiceInExclusiveOrTheVorIsGone) {
    VORClass vor = vorAt(0, 0, 1);
    draw(vor, 0, 0, 7);
    // Without this check a VOR that draws nothing at all would pass the test.
    EXPECT_GT(litInRing(0, 1000), 0);
    draw(vor, 0, 0, 7);
    EXPECT_EQ(litInRing(0, 1000), 0);
}

TEST_F(NavaidSymbol, TheNdbHasASolidAndThreeDottedCircles) {
    NDBClass ndb;
    ndb.record().color = kRed;
    draw(ndb);
    EXPECT_TRUE(lit(kCentre, kCentre));
    // The solid circle of 10 m is closed; the dotted ones are broken.
    EXPECT_TRUE(lit(kCentre + 10, kCentre));
    EXPECT_TRUE(lit(kCentre, kCentre - 10));
    const int solid = litInRing(9.5, 10.5);
    // A full circle of radius 30 is about 188 pixels round; fewer than 150 lit ones means gaps.
    // The other dotted circles are looked for at 15 and 22.
    const int outer = litInRing(29.5, 30.5);
    EXPECT_GT(solid, 50);
    EXPECT_GT(outer, 20);
    EXPECT_LT(outer, static_cast<int>(2 * 3.1416 * 30 * 0.8));
    EXPECT_GT(litInRing(14.5, 15.5), 0);
    EXPECT_GT(litInRing(21.5, 22.5), 0);
    EXPECT_EQ(litInRing(31, 1000), 0);
    EXPECT_EQ(litInRing(1.5, 9), 0);
}

TEST_F(NavaidSymbol, TheNdbShrinksAsTheViewZoomsOut) {
    window.ZoomMPerPixel = 10;
    NDBClass ndb;
    ndb.record().color = kRed;
    draw(ndb);
    EXPECT_TRUE(lit(kCentre, kCentre));
    // At 10 m per pixel the outer circle of 30 m shrinks to a radius of 3.
    EXPECT_EQ(litInRing(4, 1000), 0);
}

TEST_F(NavaidSymbol, TheAtisIsACircleWithACross) {
    ATISClass atis;
    atis.record().color = kRed;
    window.ZoomMPerPixel = 5;
    draw(atis);
    EXPECT_TRUE(lit(kCentre + 3, kCentre));
    EXPECT_TRUE(lit(kCentre, kCentre));
    EXPECT_TRUE(lit(kCentre + 2, kCentre + 2));
    EXPECT_TRUE(lit(kCentre - 2, kCentre + 2));
    EXPECT_EQ(litInRing(4.5, 1000), 0);

    image = blackImage(kSide, kSide);
    window.ZoomMPerPixel = 1;
    // The colour passed is 0, so the yellow has to come from the window's clrSelected.
    draw(atis, 0, -1);
    EXPECT_EQ(pixel(image, kCentre + 15, kCentre), QColor(255, 255, 0));
    // The arms reach 13 pixels along each axis from the centre.
    EXPECT_TRUE(lit(kCentre + 13, kCentre + 13));
    EXPECT_TRUE(lit(kCentre - 13, kCentre + 13));
    EXPECT_EQ(litInRing(19, 1000), 0);

    image = blackImage(kSide, kSide);
    // The circle of 15 m would be less than one pixel in radius here, yet it keeps 3, the same as
    // at 5 m per pixel.
    window.ZoomMPerPixel = 20;
    draw(atis);
    EXPECT_TRUE(lit(kCentre + 3, kCentre));
    EXPECT_EQ(litInRing(4.5, 1000), 0);
}

} // namespace vmk::test

/*
 * Paints the grid, the north arrow, the aircraft symbol, the overlays and the hidden-layer lines
 * onto black images, then reads single pixels or counts colours in chosen strips. Each view gives
 * the pixel of the map origin, the metres per pixel and the colours, while other settings come
 * from the program-wide gDesktop and gAirportStruct. The base fixture saves and restores these two
 * globals, and the overlay fixture adds an airport and a scenery model to it. Expected positions
 * are worked out from the view, with x growing to the right and y growing upwards from the origin.
 */
#include "editor/map_drawing.h"

#include "airport/airport_struct.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "editor/map_test_support.h"
#include "support/test_prompts.h"

#include <QElapsedTimer>
#include <QPainter>
#include <gtest/gtest.h>

namespace vmk {
namespace {

using test::blackImage;
using test::blackView;
using test::color;
using test::column;
using test::countColor;
using test::countOther;
using test::pixel;
using test::row;

// The program-wide settings and airport the drawing reads, put back afterwards.
class MapDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDesktop = gDesktop;
        mAirport = gAirportStruct;
        // Each test starts from default settings, so it has to switch on only the flags it is
        // about.
        gDesktop = DesktopClass{};
    }
    void TearDown() override {
        gDesktop = mDesktop;
        gAirportStruct = mAirport;
    }

    test::SchemeGuard mSchemes;
    DesktopClass mDesktop;
    AirportStruct mAirport;
};

// ---------------------------------------------------------------------------
// Grid step

struct StepCase {
    int32_t gridSpace;
    double zoom;
    bool zoomGrid;
    // The drawing scale multiplies the step in pixels: 1000 m at 5 m per pixel with scale 2 gives
    // 1000 / 5 * 2 = 400.
    double scale;
    // The expected results, in metres after any narrowing and in pixels after zoom and scale.
    int32_t metres;
    int64_t pixels;
};

class GridStepTest : public MapDrawingTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GridStepTest, StepInMetresAndPixels) {
    const StepCase& c = GetParam();
    // The narrowing by zoom happens only while this flag is set, with -1 for on.
    gDesktop.ZoomGridFlag = c.zoomGrid ? -1 : 0;
    WindowClass w = blackView(0, 0, c.zoom);
    w.GridSpaceM = c.gridSpace;
    w.ScaleCMper100m = c.scale;
    EXPECT_EQ(gridStepMeters(w), c.metres);
    EXPECT_EQ(gridStepPixels(w), c.pixels);
}

// Narrowing goes in steps of ten, with rounding after each. At 0.1 m per pixel 1000 becomes 100
// and then 10 m, which is 100 pixels. For the same reason 15 becomes 1.5, rounded to 2, and then
// 0.2, rounded to 0. Halves round to the even number, so 25 gives 2 and not 3.
INSTANTIATE_TEST_SUITE_P(
    Steps, GridStepTest,
    ::testing::Values(StepCase{5, 1, false, 1, 1000, 1000},    // 10 or less: every 1000 m
                      StepCase{-20, 1, false, 1, 1000, 1000},  // so is a negative spacing
                      StepCase{1000, 1, false, 1, 1000, 1000}, // the setting off: as set
                      StepCase{1000, 1, true, 1, 100, 100},    // below 1.5 m/pixel: a tenth
                      StepCase{1000, 0.1, true, 1, 10, 100},   // below 0.15: a hundredth
                      StepCase{1000, 1.5, true, 1, 1000, 667}, // 1.5 itself is not below
                      StepCase{25, 1, true, 1, 2, 2},          // 2.5 rounds to even
                      StepCase{15, 0.1, true, 1, 0, 0},        // divided down to nothing
                      StepCase{100, 1000, false, 1, 100, 0},   // under half a pixel
                      StepCase{1000, 5, false, 2, 1000, 400},  // the drawing scale counts
                      StepCase{1000, 0, false, 1, 1000, 0}));  // no zoom: no step

// ---------------------------------------------------------------------------
// Grid drawing

TEST_F(MapDrawingTest, GridLinesEveryStepAndTheAxes) {
    // The map origin lies at pixel (100, 80) with one metre to a pixel. A spacing of 100 m
    // therefore puts vertical lines at 0, 200 and 300 and horizontal ones at 180 and 280, with the
    // axes at 100 and 80.
    WindowClass w = blackView(100, 80, 1);
    w.GridSpaceM = 100;
    QImage image = blackImage(400, 300);
    QPainter pic(&image);
    GraphGrid(pic, w);
    pic.end();
    const QColor gridY = color(w.Colors.clrGridY);
    const QColor gridX = color(w.Colors.clrGridX);
    for (int x : {0, 200, 300})
        EXPECT_GT(countColor(image, column(image, x), gridY), 50) << x;
    // Columns 99 and 101 touch the axis, so they show that it is one pixel wide and sits on the
    // exact column. The others lie between lines.
    for (int x : {50, 99, 101, 150, 250, 399})
        EXPECT_EQ(countColor(image, column(image, x), gridY), 0) << x;
    for (int y : {180, 280})
        EXPECT_GT(countColor(image, row(image, y), gridX), 50) << y;
    for (int y : {0, 79, 81, 130, 299})
        EXPECT_EQ(countColor(image, row(image, y), gridX), 0) << y;
    // The axes through the map origin, in the main colours.
    EXPECT_GT(countColor(image, column(image, 100), color(w.Colors.clrGridYmain)), 50);
    // The axis replaces the ordinary grid line at this column, so none of the plain grid colour
    // may show through.
    EXPECT_EQ(countColor(image, column(image, 100), gridY), 0);
    EXPECT_GT(countColor(image, row(image, 80), color(w.Colors.clrGridXmain)), 100);
}

TEST_F(MapDrawingTest, ZoomGridSettingNarrowsTheGrid) {
    gDesktop.ZoomGridFlag = -1;
    WindowClass w = blackView(0, 0, 1); // 1000 m becomes 100 m: 100 pixels
    QImage image = blackImage(350, 50);
    QPainter pic(&image);
    GraphGrid(pic, w);
    pic.end();
    const QColor gridY = color(w.Colors.clrGridY);
    for (int x : {100, 200, 300})
        EXPECT_GT(countColor(image, column(image, x), gridY), 10) << x;
    // Columns 101 to 199 lie strictly between two lines. A grid narrowed once too often would put
    // lines in here.
    EXPECT_EQ(countColor(image, QRect(101, 0, 99, 50), gridY), 0);
}

// With the grid off only the two axes remain. The coloured pixels of the whole picture must equal
// those of the axis column plus those of the axis row, less the pixel at (100, 80), which belongs
// to both and would be counted twice.
TEST_F(MapDrawingTest, GridOffDrawsTheTwoAxesDotted) {
    WindowClass w = blackView(100, 80, 1);
    w.GridSpaceM = 100;
    w.showGrid = 0;
    QImage image = blackImage(400, 300);
    QPainter pic(&image);
    GraphGrid(pic, w);
    pic.end();
    const QColor gridY = color(w.Colors.clrGridY);
    const QColor gridX = color(w.Colors.clrGridX);
    const int onAxis = countColor(image, column(image, 100), gridY);
    EXPECT_GT(onAxis, 30);
    EXPECT_LT(onAxis, 300); // dotted, not solid
    EXPECT_GT(countColor(image, row(image, 80), gridX), 40);
    // Nothing but the two axes.
    EXPECT_EQ(countOther(image, image.rect(), Qt::black),
              countOther(image, column(image, 100), Qt::black) +
                  countOther(image, row(image, 80), Qt::black) -
                  countOther(image, QRect(100, 80, 1, 1), Qt::black));
    // The dotted axes use the ordinary grid colours, not the main colours of the solid ones.
    EXPECT_EQ(countColor(image, image.rect(), color(w.Colors.clrGridYmain)), 0);
}

TEST_F(MapDrawingTest, GridStepOfNoPixelsDrawsOnlyTheAxes) {
    gDesktop.ZoomGridFlag = -1;
    // 0.1 m per pixel is below both zoom limits, so the spacing is divided twice.
    WindowClass w = blackView(100, 80, 0.1);
    w.GridSpaceM = 15; // 1.5 -> 2 -> 0 metres
    QImage image = blackImage(400, 300);
    QPainter pic(&image);
    GraphGrid(pic, w);
    w.GridSpaceM = 100;
    w.ZoomMPerPixel = 1000; // 0.1 pixel
    // Narrowing is switched off so that the spacing stays at 100 m. The step then falls to 0.1
    // pixel through the zoom alone, which is the second way to reach zero.
    gDesktop.ZoomGridFlag = 0;
    GraphGrid(pic, w);
    pic.end();
    // Both drawings went onto the same image, so this covers both. A loop that moves on by zero
    // pixels would never end, so the lines have to be left out for such a step.
    EXPECT_EQ(countColor(image, image.rect(), color(w.Colors.clrGridY)), 0);
    EXPECT_EQ(countColor(image, image.rect(), color(w.Colors.clrGridX)), 0);
    EXPECT_GT(countColor(image, column(image, 100), color(w.Colors.clrGridYmain)), 50);
}

TEST_F(MapDrawingTest, GridFarFromTheOriginDrawsOnlyWhatIsSeen) {
    // One line per pixel, counted from an origin two thousand million pixels
    // away: a walk from the origin would take that many steps.
    WindowClass w = blackView(-2000000000, 2000000000, 1);
    // 11 is the smallest spacing that is used as set, since 10 or less counts as 1000 m. The scale
    // of 1/11 then brings it down to one pixel.
    w.GridSpaceM = 11;
    w.ScaleCMper100m = 1.0 / 11;
    // The test means nothing unless the step really is one pixel, so it stops here if that
    // changes.
    ASSERT_EQ(gridStepPixels(w), 1);
    QImage image = blackImage(200, 100);
    QElapsedTimer clock;
    clock.start();
    QPainter pic(&image);
    GraphGrid(pic, w);
    pic.end();
    // The limit is generous for a slow machine, yet far too short for drawing thousands of
    // millions of lines.
    EXPECT_LT(clock.elapsed(), 5000);
    int rowsWithALine = 0;
    for (int y = 0; y < 100; ++y)
        rowsWithALine += countColor(image, row(image, y), color(w.Colors.clrGridX)) > 50;
    // With a step of one pixel each of the 100 rows must hold a line, so skipping ahead from the
    // origin may not lose any at the edges.
    EXPECT_EQ(rowsWithALine, 100);
}

TEST_F(MapDrawingTest, GridSpacingBeyondSixteenBitsIsReported) {
    WindowClass w = blackView(100, 80, 1);
    // The largest signed 16-bit value is 32767, so 40000 does not fit.
    w.GridSpaceM = 40000;
    QImage image = blackImage(200, 100);
    QPainter pic(&image);
    GraphGrid(pic, w);
    pic.end();
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    const BoxRequest box = test::testPrompts().lastBox();
    EXPECT_EQ(box.text, QStringLiteral("Error in GraphGrid: 6 Overflow"));
    EXPECT_EQ(box.icon, BoxIcon::Exclamation);
    EXPECT_EQ(box.title, errorTitle());
    // The error has to come before the first line is drawn, because the picture is still entirely
    // black.
    EXPECT_EQ(countOther(image, image.rect(), Qt::black), 0);
    // With the grid off the spacing is never used.
    w.showGrid = 0;
    QPainter again(&image);
    GraphGrid(again, w);
    again.end();
    // The count is still 1 from the first call, so the second drawing added no box.
    EXPECT_EQ(test::testPrompts().boxCount(), 1);
}

// ---------------------------------------------------------------------------
// North arrow

TEST_F(MapDrawingTest, NorthArrowsCoincideWithoutVariation) {
    const WindowClass w = blackView(0, 0, 1);
    QImage image = blackImage(200, 250);
    QPainter pic(&image);
    // The arrow's foot is at (70, 170) and the fourth argument is the variation in degrees. With 0
    // the two arrows share one direction.
    DrawNorthArrow(70, 170, pic, 0, w);
    pic.end();
    const QColor magnetic = color(w.Colors.clrGridXmain);
    EXPECT_EQ(pixel(image, 70, 150), magnetic); // the magnetic arrow lies over the true one
    EXPECT_EQ(pixel(image, 70, 90), magnetic);  // the flag's shaft
    EXPECT_EQ(pixel(image, 72, 90), magnetic);  // the flag points right
    EXPECT_EQ(pixel(image, 68, 90), Qt::black);
    // "TRUE" above the tip (70, 70), "MAG" above mid-length (70, 120), each
    // reaching left of the arrow.
    const int textHeight = QFontMetrics(QFont()).height();
    EXPECT_GT(countOther(image, QRect(40, 70 - textHeight, 28, textHeight), Qt::black), 0);
    EXPECT_GT(countOther(image, QRect(40, 120 - textHeight, 28, textHeight), Qt::black), 0);
    // The strip from row 95 down to the top of "MAG" has to be empty, which shows that the two
    // labels are separate and stand at their own heights.
    EXPECT_EQ(countOther(image, QRect(40, 95, 28, 120 - textHeight - 95), Qt::black), 0);
    EXPECT_EQ(countOther(image, QRect(0, 0, 200, 70 - textHeight - 2), Qt::black), 0);
}

TEST_F(MapDrawingTest, MagneticArrowTurnsWithTheVariation) {
    const WindowClass w = blackView(0, 0, 1);
    QImage image = blackImage(250, 250);
    QPainter pic(&image);
    // A variation of 90 turns the magnetic arrow to the left: it now runs along row 170 and is
    // found 20 pixels left of the foot.
    DrawNorthArrow(150, 170, pic, 90, w);
    pic.end();
    EXPECT_EQ(pixel(image, 150, 150), color(w.Colors.clrGridYmain)); // true arrow alone
    EXPECT_EQ(pixel(image, 130, 170), color(w.Colors.clrGridXmain)); // magnetic, turned
    // This is the same place on the shaft, 20 pixels below the tip, that had the magnetic colour
    // in the test above. With the magnetic arrow turned away the true colour shows.
    EXPECT_EQ(pixel(image, 150, 90), color(w.Colors.clrGridYmain));
}

// ---------------------------------------------------------------------------
// Aircraft symbol

struct AircraftCase {
    double heading;
    // A point that must have the symbol's colour at this heading, while the next one must stay
    // black. Negative y is up on the picture.
    QPoint drawn; // offsets from the centre
    QPoint empty;
};

class AircraftTest : public MapDrawingTest, public ::testing::WithParamInterface<AircraftCase> {};

TEST_P(AircraftTest, NoseFollowsTheHeading) {
    const AircraftCase& c = GetParam();
    const WindowClass w = blackView(150, 150, 2);
    QImage image = blackImage(300, 300);
    QPainter pic(&image);
    // At 2 m per pixel, 20 m east is 150 + 20 / 2 = 160. 20 m south is also 160, as y is
    // subtracted from the origin's row: 150 - (-20) / 2.
    DrawAircraft(20, -20, c.heading, pic, w, 13); // centre at pixel (160, 160)
    pic.end();
    const QColor symbol = color(w.Colors.clrGridXmain);
    EXPECT_EQ(pixel(image, 160, 160), symbol);
    EXPECT_EQ(pixel(image, 160 + c.drawn.x(), 160 + c.drawn.y()), symbol);
    EXPECT_EQ(pixel(image, 160 + c.empty.x(), 160 + c.empty.y()), Qt::black);
    EXPECT_EQ(pixel(image, 160, 200), symbol); // the ring, radius 40
    // Ten pixels beyond the ring the picture must be untouched, which limits the symbol's size.
    EXPECT_EQ(pixel(image, 160, 210), Qt::black);
}

// The sample point sits 20 pixels out along the heading and 3 pixels to the side. It goes round
// clockwise from the top: up at 0, right at 90, down at 180 and left at 270.
INSTANTIATE_TEST_SUITE_P(Headings, AircraftTest,
                         ::testing::Values(AircraftCase{0, {3, -20}, {20, 3}},
                                           AircraftCase{90, {20, 3}, {3, -20}},
                                           AircraftCase{180, {3, 20}, {3, -20}},
                                           AircraftCase{270, {-20, 3}, {20, 3}}));

TEST_F(MapDrawingTest, AircraftOffThePictureIsNotDrawn) {
    const WindowClass w = blackView(150, 150, 1);
    QImage image = blackImage(300, 300);
    QPainter pic(&image);
    // The centre falls on column 150 - 201 = -51, and the square reaches 50 pixels to each side of
    // it. This is the nearest position that is completely outside.
    DrawAircraft(-201, 0, 0, pic, w, 7); // its square ends at x = -1
    DrawAircraft(0, 1000, 0, pic, w, 7);
    // So large a value fits no integer pixel position, so it has to be ruled out before any
    // conversion.
    DrawAircraft(1e300, 0, 0, pic, w, 7);
    pic.end();
    EXPECT_EQ(countOther(image, image.rect(), Qt::black), 0);

    QPainter partly(&image);
    // The centre lies outside at column -35, but 50 pixels further right is still in the picture.
    // The test for visibility has to look at the whole square and not just the centre.
    DrawAircraft(-185, 0, 0, partly, w, 13); // its square reaches x = 15
    partly.end();
    EXPECT_GT(countOther(image, image.rect(), Qt::black), 0);
}

TEST_F(MapDrawingTest, ExclusiveOrDrawnTwiceRestoresThePicture) {
    WindowClass w = blackView(150, 150, 1);
    // A dense grid and the arrow give the symbol many different colours to cross, so the picture
    // is restored only if each pixel really gets its old value back.
    w.GridSpaceM = 20;
    QImage image = blackImage(300, 300);
    {
        // The block ends this painter before the picture is copied for comparison.
        QPainter pic(&image);
        GraphGrid(pic, w);
        DrawNorthArrow(70, 170, pic, 12, w);
    }
    const QImage before = image.copy();
    QPainter pic(&image);
    pic.setBrush(QColor(9, 9, 9)); // a solid fill style fills the symbol too
    // The second pass at the same heading removes what the first one drew.
    for (double heading : {33.0, 33.0}) {
        DrawAircraft(-10, 25, heading, pic, w, 7);
        // The drawing must put the painter's mode back. Left in exclusive-or, whatever is drawn
        // next would come out in the wrong colours.
        EXPECT_EQ(pic.compositionMode(), QPainter::CompositionMode_SourceOver);
    }
    DrawAircraft(-10, 25, 200, pic, w, 7);
    pic.end();
    // One symbol is still in the picture at heading 200. This shows that the drawing is visible at
    // all, as one that did nothing would also leave the picture unchanged.
    EXPECT_NE(image, before);
    QPainter erase(&image);
    // Exclusive-or cancels only if the same pixels get the same colours again, so the new painter
    // needs the same brush.
    erase.setBrush(QColor(9, 9, 9));
    DrawAircraft(-10, 25, 200, erase, w, 7);
    erase.end();
    EXPECT_EQ(image, before);
}

// ---------------------------------------------------------------------------
// Overlays

LatLonClass degrees(double value, const char* kind) {
    LatLonClass v;
    v.DecimalDegrees = value;
    // The kind, "LAT" or "LON", tells the function which of the two the value is.
    NormalizeLatLon(v, QString::fromLatin1(kind));
    return v;
}

class OverlayTest : public MapDrawingTest {
protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        // The airport sits between the corners used by the exclusion and flatten tests, so their
        // rectangles surround the map origin at pixel (150, 150).
        gAirportStruct.latitude = degrees(47.5, "LAT");
        gAirportStruct.longitude = degrees(-122.3, "LON");
        scenery = std::make_unique<SceneryModelClass>();
        window = blackView(150, 150, 2);
    }
    // Gives the picture row of a latitude. It is subtracted because rows count downwards while the
    // map's y grows to the north. Using the program's own conversion keeps these tests about
    // drawing and not about the conversion.
    double rowOf(double latitude) const {
        return window.yloc - LatToY(*scenery, degrees(latitude, "LAT")) / window.ZoomMPerPixel;
    }
    // Gives the picture column of a longitude. A second of longitude covers fewer metres further
    // north, so the caller has to name the latitude at which it is measured.
    double columnOf(double longitude, double atLatitude) const {
        return window.xloc + LonToX(*scenery, degrees(longitude, "LON"),
                                    MetersPerSecondLon(degrees(atLatitude, "LAT"))) /
                                 window.ZoomMPerPixel;
    }

    std::unique_ptr<SceneryModelClass> scenery;
    WindowClass window;
};

TEST_F(OverlayTest, ExclusionRectangleOnItsCorners) {
    // Index 1 is the north-west corner and index 2 the south-east one. Index 0 is not used.
    scenery->ExclLat[1] = degrees(47.5008, "LAT");
    scenery->ExclLat[2] = degrees(47.4992, "LAT");
    scenery->ExclLon[1] = degrees(-122.301, "LON");
    scenery->ExclLon[2] = degrees(-122.299, "LON");
    QImage image = blackImage(300, 300);
    QPainter pic(&image);
    DrawExcludeAreas(pic, *scenery, window, 0, 0); // flag off: nothing
    EXPECT_EQ(countOther(image, image.rect(), Qt::black), 0);
    scenery->ExcludeFlag = -1;
    DrawExcludeAreas(pic, *scenery, window, 0, 0);
    pic.end();
    const QColor yellow = color(window.Colors.clrExcludeObject);
    const int top = qRound(rowOf(47.5008));
    const int bottom = qRound(rowOf(47.4992));
    // Both columns are measured at the latitude of the first corner, so the left and right sides
    // come out as straight upright lines.
    const int left = qRound(columnOf(-122.301, 47.5008));
    const int right = qRound(columnOf(-122.299, 47.5008));
    // The samples are taken at mid-side, so the rectangle must be large enough to keep them clear
    // of the other lines. Its height of 0.0016 degrees is about 178 m, or 89 pixels at 2 m per
    // pixel.
    ASSERT_LT(top + 20, bottom);
    ASSERT_LT(left + 20, right);
    EXPECT_EQ(pixel(image, (left + right) / 2, top), yellow);
    EXPECT_EQ(pixel(image, (left + right) / 2, top + 1), yellow); // three pixels wide
    EXPECT_EQ(pixel(image, (left + right) / 2, bottom), yellow);
    EXPECT_EQ(pixel(image, left, (top + bottom) / 2), yellow);
    EXPECT_EQ(pixel(image, right, (top + bottom) / 2), yellow);
    // The middle stays black: the area is outlined and not filled.
    EXPECT_EQ(pixel(image, (left + right) / 2, (top + bottom) / 2), Qt::black);
}

TEST_F(OverlayTest, ExclusionRectangleInAGivenColourAndMode) {
    scenery->ExcludeFlag = -1;
    scenery->ExclLat[1] = degrees(47.5008, "LAT");
    scenery->ExclLat[2] = degrees(47.4992, "LAT");
    scenery->ExclLon[1] = degrees(-122.301, "LON");
    scenery->ExclLon[2] = degrees(-122.299, "LON");
    QImage image = blackImage(300, 300);
    {
        QPainter pic(&image);
        // The arrow is drawn first so that the rectangle crosses something. Restoring a picture
        // that was black all over would prove less.
        DrawNorthArrow(150, 170, pic, 0, window);
    }
    const QImage before = image.copy();
    QPainter pic(&image);
    DrawExcludeAreas(pic, *scenery, window, 7, rgbColor(0, 0, 255));
    // Column 20 is well left of the rectangle, so its top line must not reach that far.
    EXPECT_EQ(pixel(image, 20, qRound(rowOf(47.5008))), Qt::black);
    // Halfway between the left side and column 150 the top line lies on black, where exclusive-or
    // leaves the given blue as it is.
    EXPECT_EQ(pixel(image, (qRound(columnOf(-122.301, 47.5)) + 150) / 2, qRound(rowOf(47.5008))),
              QColor(0, 0, 255));
    // The same call a second time cancels the first, provided that no pixel is drawn twice within
    // one call.
    DrawExcludeAreas(pic, *scenery, window, 7, rgbColor(0, 0, 255));
    pic.end();
    EXPECT_EQ(image, before);
}

TEST_F(OverlayTest, FlattenAreaThroughItsFourCorners) {
    // The corners go round the area: north-west, north-east, south-east, south-west. In the
    // scenery they are numbered from 1, hence the k - 1.
    const double lats[4] = {47.5008, 47.5008, 47.4992, 47.4992};
    const double lons[4] = {-122.301, -122.299, -122.299, -122.301};
    for (int k = 1; k <= 4; ++k) {
        scenery->FlatLat[k] = degrees(lats[k - 1], "LAT");
        scenery->FlatLon[k] = degrees(lons[k - 1], "LON");
    }
    QImage image = blackImage(300, 300);
    QPainter pic(&image);
    DrawFlattenArea(pic, *scenery, window);
    // FlattenFlag is not set yet, so the corners alone must draw nothing.
    EXPECT_EQ(countOther(image, image.rect(), Qt::black), 0);
    scenery->FlattenFlag = -1;
    DrawFlattenArea(pic, *scenery, window);
    pic.end();
    const QColor green = color(window.Colors.clrFlattenObject);
    const int top = qRound(rowOf(47.5008));
    const int bottom = qRound(rowOf(47.4992));
    const int left = qRound(columnOf(-122.301, 47.5008));
    const int right = qRound(columnOf(-122.299, 47.5008));
    EXPECT_EQ(pixel(image, (left + right) / 2, top), green);
    EXPECT_EQ(pixel(image, (left + right) / 2, bottom), green);
    // The left side joins the fourth corner back to the first, so this pixel shows that the
    // outline is closed.
    EXPECT_EQ(pixel(image, left, (top + bottom) / 2), green);
    EXPECT_EQ(pixel(image, right, (top + bottom) / 2), green);
}

// Pixels of the green label text that are not the exact line colour: the
// lines are drawn aliased, the text is smoothed.
int labelPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = pixel(image, x, y);
            // Smoothed green text on black gives shades strictly between 0 and 255, with no red or
            // blue. The lines have the full 255 and are left out.
            if (c.red() == 0 && c.blue() == 0 && c.green() > 0 && c.green() < 255)
                ++n;
        }
    return n;
}

TEST_F(OverlayTest, CellGridLabelsOnlyWhileAreasAreWideEnough) {
    QFont font;
    // A size in pixels keeps the labels equally large on screens of different resolution.
    font.setPixelSize(12);
    // About 1100 m to an area: at 5 m/pixel 220 pixels, at 20 m/pixel 55.
    QImage wide = blackImage(600, 600);
    QPainter pic(&wide);
    pic.setFont(font);
    window = blackView(300, 300, 5);
    DrawCellGrid(pic, *scenery, window, 0, rgbColor(9, 9, 9));
    pic.end();
    EXPECT_GT(countColor(wide, wide.rect(), QColor(0, 255, 0)), 0);
    EXPECT_GT(labelPixels(wide), 0);

    // The second picture is separate, so labels from the first cannot be counted in it.
    QImage narrow = blackImage(600, 600);
    QPainter pic2(&narrow);
    pic2.setFont(font);
    window = blackView(300, 300, 20);
    DrawCellGrid(pic2, *scenery, window, 0, 0);
    pic2.end();
    // The lines are still drawn at this zoom; only the labels are dropped.
    EXPECT_GT(countColor(narrow, narrow.rect(), QColor(0, 255, 0)), 0);
    EXPECT_EQ(labelPixels(narrow), 0);
}

TEST_F(OverlayTest, CellGridRowsFollowTheAreas) {
    window = blackView(300, 300, 20);
    QImage image = blackImage(600, 600);
    QPainter pic(&image);
    DrawCellGrid(pic, *scenery, window, 0, 0);
    pic.end();
    // The cell holding 47.5 N runs from 47.4609375 to 47.8125 N; its rows are
    // 0.010986328125 degrees apart.
    const double north = 90 - std::trunc((90 - 47.5) / 0.3515625) * 0.3515625;
    // One cell holds 32 rows, since 0.3515625 / 32 is 0.010986328125. Rows 28 to 31 are the last
    // ones above the southern edge and fall inside the picture around 47.5 N.
    for (int i = 28; i <= 31; ++i) {
        const int y = qRound(rowOf(north - i * 0.010986328125));
        EXPECT_GT(countColor(image, row(image, y), QColor(0, 255, 0)), 50) << i;
    }
    // The cell's own edge is red and not green like the rows inside it.
    const int south = qRound(rowOf(north - 0.3515625));
    EXPECT_GT(countColor(image, row(image, south), QColor(255, 0, 0)), 50);
}

// ---------------------------------------------------------------------------
// Hidden layers

TEST_F(MapDrawingTest, hiddenLayerLines) {
    WindowClass w = blackView(0, 0, 1);
    EXPECT_TRUE(hiddenLayerLines(w).isEmpty());
    w.setLayer(3, 0);
    EXPECT_EQ(hiddenLayerLines(w), QStringList{"Layer 3 OFF"});
    w.setLayer(10, 0);
    // Layer 7 is hidden after layer 10 but is listed before it, so the lines follow the layer
    // numbers and not the order of the calls.
    w.setLayer(7, 0);
    EXPECT_EQ(hiddenLayerLines(w), (QStringList{"Layer 3 OFF", "Layer 7 OFF", "Layer 10 OFF"}));
}

TEST_F(MapDrawingTest, HiddenLayerLinesInYellowFrom180Down) {
    WindowClass w = blackView(0, 0, 1);
    QImage image = blackImage(300, 300);
    QPainter none(&image);
    // With all layers shown there is nothing to report, and the picture stays black.
    drawHiddenLayerLines(none, w);
    none.end();
    EXPECT_EQ(countOther(image, image.rect(), Qt::black), 0);

    w.setLayer(3, 0);
    w.setLayer(5, 0);
    QPainter pic(&image);
    QFont font;
    font.setPixelSize(14);
    pic.setFont(font);
    drawHiddenLayerLines(pic, w);
    // The line spacing is 1.1 times the height of the bold form of the painter's font, so it is
    // measured on a bold copy of that font.
    QFont bold = font;
    bold.setBold(true);
    const int step = qRound(QFontMetrics(bold).height() * 1.1);
    pic.end();
    const QColor yellow(255, 255, 0);
    // One band for each hidden layer: layer 3 starts at row 180 and layer 5 one step below it.
    EXPECT_GT(countColor(image, QRect(50, 180, 200, step), yellow), 10);
    EXPECT_GT(countColor(image, QRect(50, 180 + step, 200, step), yellow), 10);
    EXPECT_EQ(countOther(image, QRect(0, 0, 300, 180), Qt::black), 0);
    EXPECT_EQ(countOther(image, QRect(0, 0, 50, 300), Qt::black), 0);
    // Two hidden layers give two lines, so below the second band nothing may follow.
    EXPECT_EQ(countOther(image, QRect(0, 180 + 2 * step, 300, 100), Qt::black), 0);
}

} // namespace
} // namespace vmk

/*
 * Checks what a map window paints: the order of layers and background maps, the overlays, the
 * selected object, an object that throws, and the live aircraft. Tests place coloured rectangles
 * in the scenery, let GraphMain make the first picture, and use GraphDraw or a menu handler for
 * later ones. The result is read back as single pixels and through drawLog, which collects one
 * name/mode entry per drawn object and is cleared before a later draw is checked. The aircraft
 * tests compare whole images instead, because a symbol that is moved must leave every other pixel
 * as it was.
 */
#include "editor/scenery_window_fixture.h"

#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "editor/map_drawing.h"
#include "support/test_prompts.h"

#include <QPainter>
#include <stdexcept>

namespace vmk {
namespace {

using test::MapWindowTest;
using test::ShapeObject;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);

// The view: 1 metre per pixel, the reference point at pixel (190, 140);
// no grid and no north arrow, so that only the objects are drawn.
class MapRedrawTest : public MapWindowTest {
protected:
    // The base SetUp runs first, then its view values are replaced before a test calls GraphMain.
    // At this scale a rectangle's metres are also pixels, so a shape 100 wide covers 100 pixels.
    void SetUp() override {
        MapWindowTest::SetUp();
        view().ZoomMPerPixel = 1;
        view().xloc = 190;
        view().yloc = 140;
        view().showGrid = 0;
        view().ShowNorthArrow = 0;
    }
};

TEST_F(MapRedrawTest, LayersAreDrawnInOrderAndOnlyWhenShown) {
    // A spans x -50 to 50 and B spans x -80 to 20, so (0, 0) lies in both and shows which was
    // drawn last, while (-70, 0) lies in B alone.
    ShapeObject* a = addShape("A", 3, QRectF(-50, -50, 100, 100), rgbColor(255, 0, 0));
    addShape("B", 1, QRectF(-80, -20, 100, 40), rgbColor(0, 0, 255));
    addShape("C", 11, QRectF(60, 60, 10, 10), rgbColor(0, 255, 0)); // on no layer
    addShape("D", 0, QRectF(60, 60, 10, 10), rgbColor(0, 255, 0));
    // C, D and E share one spot, so a single black pixel at (65, 65) proves that none of the three
    // was painted.
    addShape("E", 2, QRectF(60, 60, 10, 10), rgbColor(0, 255, 0))->isActive = false;
    ShapeObject* f = addShape("F", 3, QRectF(-100, 80, 10, 10), rgbColor(255, 255, 255));
    window->GraphMain();
    // Layer 1 first, then layer 3 in the order of the collection.
    EXPECT_EQ(drawLog, (QStringList{"B/13", "A/13", "F/13"}));
    EXPECT_EQ(colourAt(0, 0), kRed);    // A over B
    EXPECT_EQ(colourAt(-70, 0), kBlue); // B alone
    EXPECT_EQ(colourAt(65, 65), Qt::black);
    EXPECT_EQ(colourAt(-95, 85), Qt::white);
    EXPECT_TRUE(hiddenLayerLines(view()).isEmpty());

    drawLog.clear();
    // The click both switches the layer off and redraws; no GraphDraw call is needed before
    // reading the picture.
    window->mnuLayer_Click(3);
    EXPECT_EQ(drawLog, QStringList{"B/13"});
    EXPECT_EQ(colourAt(0, 0), kBlue);
    EXPECT_EQ(colourAt(-95, 85), Qt::black);
    // "Layer 3 OFF" in yellow at (50, 180).
    EXPECT_GT(test::countColor(picture(), QRect(50, 180, 150, 20), kYellow), 0);

    a->setDisplaylayer(1); // moved to layer 1: drawn after B there
    f->setDisplaylayer(12);
    drawLog.clear();
    // Within a layer the order is that of the collection: A was added before B, so it is logged
    // first. F has gone to layer 12 and is not drawn.
    window->GraphDraw();
    EXPECT_EQ(drawLog, (QStringList{"A/13", "B/13"}));
}

TEST_F(MapRedrawTest, BackgroundMapsComeFirstAndTheLastIsRemembered) {
    addShape("Road", 1, QRectF(-10, -10, 20, 20), rgbColor(0, 255, 0));
    ShapeObject* first = addShape("Map1", 10, QRectF(-100, -100, 200, 200), rgbColor(0, 0, 255),
                                  QStringLiteral("Bitmap"));
    // Map2 lies inside Map1 and has the same colour, so pixels can't tell which came last; the log
    // and gLastDrawnMap do.
    ShapeObject* second =
        addShape("Map2", 10, QRectF(80, 80, 10, 10), rgbColor(0, 0, 255), QStringLiteral("Bitmap"));
    window->GraphMain();
    // Maps keep the picture's draw mode (0), and are never drawn with the layers.
    EXPECT_EQ(drawLog, (QStringList{"Map1/0", "Map2/0", "Road/13"}));
    EXPECT_EQ(gLastDrawnMap, second);
    EXPECT_EQ(colourAt(0, 0), kGreen);
    EXPECT_EQ(colourAt(50, 50), kBlue);

    second->isActive = false;
    drawLog.clear();
    // With Map2 inactive, Map1 is the last map drawn, so the remembered map has to change with
    // each redraw.
    window->GraphDraw();
    EXPECT_EQ(gLastDrawnMap, first);

    window->mnuLayer_Click(10); // a hidden map is neither drawn nor remembered
    EXPECT_TRUE(isNothing(gLastDrawnMap));
    EXPECT_EQ(colourAt(50, 50), Qt::black);
}

TEST_F(MapRedrawTest, TheClosingWindowForgetsItsMap) {
    addShape("Map", 10, QRectF(-10, -10, 20, 20), rgbColor(0, 0, 255), QStringLiteral("Bitmap"));
    window->GraphMain();
    EXPECT_FALSE(isNothing(gLastDrawnMap));
    // The global outlives the window, so the window has to clear it on destruction or it would go
    // on pointing to a map of a closed window.
    window.reset();
    EXPECT_TRUE(isNothing(gLastDrawnMap));
}

TEST_F(MapRedrawTest, EveryRedrawClearsTheRedrawFlagAndTheAircraft) {
    window->GraphMain();
    // Non-zero values go in first, so the zeros below can only come from GraphDraw.
    gRedrawFlag = -1;
    gAircraftX = 5;
    gAircraftY = 6;
    gAircraftHeading = 70;
    window->GraphDraw();
    EXPECT_EQ(gRedrawFlag, 0);
    EXPECT_EQ(gAircraftX, 0);
    EXPECT_EQ(gAircraftY, 0);
    EXPECT_EQ(gAircraftHeading, 0);
}

TEST_F(MapRedrawTest, OverlaysFollowTheirSwitches) {
    window->GraphMain();
    // With the grid off only the two dotted axes.
    const int axes = test::countOther(picture(), test::column(picture(), 190), Qt::black) +
                     test::countOther(picture(), test::row(picture(), 140), Qt::black);
    EXPECT_GT(axes, 0);
    // Equal counts mean nothing is painted off the axes. The crossing at (190, 140) lies in both
    // strips and, if coloured, would be counted twice, so it must be black too.
    EXPECT_EQ(test::countOther(picture(), picture().rect(), Qt::black), axes);
    window->mnuViewGrid_Click();
    EXPECT_GT(test::countColor(picture(), test::column(picture(), 190),
                               test::color(view().Colors.clrGridYmain)),
              0);
    window->mnuViewNorthArrow_Click(); // through a full re-initialisation
    EXPECT_EQ(test::pixel(picture(), 70, 150), test::color(view().Colors.clrGridXmain));
}

TEST_F(MapRedrawTest, SelectionIsDrawnInTheSelectionColour) {
    ShapeObject* a = addShape("A", 3, QRectF(-50, -50, 100, 100), rgbColor(0, 0, 255));
    window->GraphMain();
    window->mSelectedObject = a;
    drawLog.clear();
    window->GraphDrawSelectedObject();
    EXPECT_EQ(drawLog, QStringList{"A/13/selected"});
    EXPECT_EQ(colourAt(0, 0), test::color(view().Colors.clrSelected));
    EXPECT_EQ(panel(4), QStringLiteral("A at (0.00,0.00)"));

    // Dropping the selection also rewrites the panel: the name becomes empty while the place text
    // stays.
    a->isActive = false; // an inactive selection is dropped
    window->GraphDrawSelectedObject();
    EXPECT_TRUE(isNothing(window->mSelectedObject));
    EXPECT_EQ(panel(4), QStringLiteral(" at (0.00,0.00)"));
}

TEST_F(MapRedrawTest, ASelectionThatLeftTheProjectIsDropped) {
    ShapeObject* a = addShape("A", 3, QRectF(-50, -50, 100, 100), rgbColor(0, 0, 255));
    window->GraphMain();
    window->mSelectedObject = a;
    EXPECT_TRUE(window->HasSelection());
    // The window still holds its pointer after the removal. The empty log shows that the selection
    // is dropped before anything is drawn from it.
    scenery().objects.Remove(a);
    drawLog.clear();
    window->GraphDrawSelectedObject();
    EXPECT_TRUE(drawLog.isEmpty());
    EXPECT_TRUE(isNothing(window->mSelectedObject));
}

TEST_F(MapRedrawTest, ExclusiveOrOutlinesDrawnTwiceLeaveNoTrace) {
    view().showGrid = -1;
    view().GridSpaceM = 20;
    view().ShowNorthArrow = -1;
    ShapeObject* a = addShape("A", 3, QRectF(-50, -50, 100, 100), rgbColor(0, 0, 255));
    addShape("B", 1, QRectF(-80, -20, 100, 40), rgbColor(0, 200, 0));
    window->GraphMain();
    // The grid, the arrow and two overlapping shapes give the outline a mixed background to
    // restore.
    const QImage before = picture().copy();
    const auto outline = [&](QPainter& pic, QPainter& temp) {
        a->DrawObject(pic, &temp, view().Colors.clrSelected, view(), -1, scenery(), 7);
    };
    window->PaintOnMap(outline);
    // Without this check an outline that painted nothing would pass the final comparison.
    EXPECT_NE(picture(), before);
    window->PaintOnMap(outline);
    EXPECT_EQ(picture(), before);
}

TEST_F(MapRedrawTest, AFailingObjectIsReportedAndTheRestIsDrawn) {
    addShape("A", 1, QRectF(-50, -50, 10, 10), rgbColor(0, 0, 255));
    // A shape whose record makes the drawing throw.
    ShapeObject* bad = addShape("Bad", 2, QRectF(0, 0, 1, 1), rgbColor(0, 0, 255));
    // Bad sits on layer 2, between A and C, so C's red pixel proves that drawing went on after the
    // exception. Bad is logged as well, since the entry is made before the throw.
    bad->failWith = "broken record";
    addShape("C", 3, QRectF(20, 20, 10, 10), rgbColor(255, 0, 0));
    window->GraphMain();
    EXPECT_EQ(drawLog, (QStringList{"A/13", "Bad/13", "C/13"}));
    EXPECT_EQ(colourAt(25, 25), kRed);
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_EQ(test::testPrompts().lastBox().text,
              QStringLiteral("Error in GraphDraw: broken record\nZoom = 1 xloc,yloc = 190:140"));
    EXPECT_EQ(test::testPrompts().lastBox().title, errorTitle());
}

// ---------------------------------------------------------------------------
// Live aircraft

LatLonClass degrees(double value, const char* kind) {
    LatLonClass v;
    // The decimal value has to be in place before NormalizeLatLon works on the object.
    v.DecimalDegrees = value;
    NormalizeLatLon(v, QString::fromLatin1(kind));
    return v;
}

class AircraftOnMapTest : public MapRedrawTest {
protected:
    void SetUp() override {
        MapRedrawTest::SetUp();
        // Aircraft offsets are measured from this centre, so it is set before the first drawing. A
        // step of 0.0003 degrees of latitude is about 33 metres, or 33 pixels here, which keeps
        // the symbol on the map.
        scenery().centerLat = degrees(47.5, "LAT");
        scenery().centerLon = degrees(-122.3, "LON");
        view().showGrid = -1;
        view().GridSpaceM = 20;
        window->GraphMain();
        clean = picture().copy();
    }
    // Puts the aircraft at the position and runs one tick of the live display.
    QPointF tick(double lat, double lon, double heading) {
        gAircraftLat = degrees(lat, "LAT");
        gAircraftLon = degrees(lon, "LON");
        gAircraftHeading = heading;
        // Turns the position into map offsets, left in gAircraftX and gAircraftY, and updates the
        // symbol in the picture.
        window->ShowFSUIPC();
        return {gAircraftX, gAircraftY};
    }
    // The clean map with one symbol drawn on it.
    QImage cleanWith(QPointF at, double heading) const {
        QImage expected = clean.copy();
        QPainter pic(&expected);
        // Uses the window's own view, so the expected symbol lands on the same pixels as the live
        // one. Any remains of an earlier symbol make the comparison fail.
        DrawAircraft(at.x(), at.y(), heading, pic, window->mWindow, 7);
        return expected;
    }

    // Taken after GraphMain and before the first tick, so it holds the grid without a symbol.
    QImage clean;
};

TEST_F(AircraftOnMapTest, EachTickMovesTheSymbolWithoutATrace) {
    const QPointF first = tick(47.5003, -122.3004, 45);
    EXPECT_NE(first, QPointF(0, 0));
    EXPECT_EQ(gAircraftDrawnHeading, 45);
    EXPECT_EQ(picture(), cleanWith(first, 45));
    // tick has already overwritten gAircraftHeading with 300 when the old symbol must go, so
    // erasing relies on the separately kept drawn heading of 45.
    const QPointF second = tick(47.4999, -122.2999, 300);
    EXPECT_EQ(picture(), cleanWith(second, 300));
}

TEST_F(AircraftOnMapTest, ASymbolOnTheReferencePointIsErasedToo) {
    // The offset (0, 0) is also what a redraw leaves behind, so it can't be taken to mean that no
    // symbol is on the map.
    const QPointF atReference = tick(47.5, -122.3, 10);
    EXPECT_EQ(atReference, QPointF(0, 0));
    EXPECT_NE(picture(), clean);
    const QPointF moved = tick(47.5002, -122.3, 10);
    EXPECT_EQ(picture(), cleanWith(moved, 10));
}

TEST_F(AircraftOnMapTest, ARedrawClearsTheSymbolAndTheNextTickDrawsAfresh) {
    tick(47.5003, -122.3004, 45);
    // The repaint wipes the symbol and resets its position. If the next tick still tried to erase
    // it, the second exclusive-or drawing would put it back.
    window->GraphDraw();
    EXPECT_EQ(picture(), clean);
    const QPointF again = tick(47.5001, -122.3001, 90);
    EXPECT_EQ(picture(), cleanWith(again, 90));
}

TEST_F(AircraftOnMapTest, NoLatitudeOrLongitudeMeansNoOffset) {
    // A latitude of 0 counts as no value. Taken literally it would lie more than 5,000 km from the
    // centre at 47.5; the longitude still gives its own offset.
    const QPointF at = tick(0, -122.3004, 0);
    EXPECT_EQ(at.y(), 0);
    EXPECT_NE(at.x(), 0);
}

} // namespace
} // namespace vmk

// The map window's mouse and keyboard editing: hit test, drag and Esc,
// Alt+click, nudges, rotation, background-map moves, measure, coastline and
// edge lights.
#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/edge_lights_dialog.h"
#include "airport/editor_test_support.h"
#include "areas/exclude.h"
#include "areas/surface_type.h"

#include "core/coordinates.h"
#include "core/object_collection.h"
#include "editor/editor_globals.h"
#include "editor/hit_test.h"
#include "editor/map_edit_support.h"
#include "editor/map_measure.h"
#include "editor/object_clipboard.h"
#include "editor/scenery_window_fixture.h"
#include "objects/map_bitmap.h"
#include <QPushButton>

#include <cmath>
#include <limits>

namespace vmk::test {

namespace {

// A VOR on layer 3 whose distance from any point is fixed; it counts how often it is asked.
std::unique_ptr<FakeObject> atDistance(double d, int32_t index) {
    auto object = std::make_unique<FakeObject>(QStringLiteral("VOR"), index);
    object->distance = d;
    object->layer = 3;
    return object;
}

// One row of the hit-test table. The object indices count from 0 in the order of distances; each
// row spells out hidden and inactive even where they are -1, because the two fields without
// defaults come after them.
struct HitCase {
    const char* name;
    std::vector<double> distances;
    // Which object is hidden (layer 3 off) or inactive; -1 none.
    int hidden = -1;
    int inactive = -1;
    int expected; // -1: nothing picked
    // The distance the search reports along with the object. With nothing picked it is the value
    // the search starts from, 1000000.
    double best;
};

} // namespace

class HitTestTable : public ::testing::TestWithParam<HitCase> {};

// Builds one collection per row and searches it once. The fake objects answer with fixed
// distances, so the outcome depends on order, layer, active flag and rounding, and not on
// geometry.
TEST_P(HitTestTable, NearestActiveObjectOnAShownLayerWins) {
    const HitCase& c = GetParam();
    ObjectCollection objects;
    std::vector<FakeObject*> made;
    for (size_t i = 0; i < c.distances.size(); ++i) {
        auto owned = atDistance(c.distances[i], static_cast<int32_t>(i + 1));
        // The plain pointer is kept before ownership goes to the collection; the result is later
        // compared with it by identity.
        made.push_back(owned.get());
        // Hiding means moving the object to layer 4, the one layer switched off below. The others
        // stay on layer 3, which is shown.
        if (static_cast<int>(i) == c.hidden)
            owned->layer = 4;
        if (static_cast<int>(i) == c.inactive)
            owned->isActive = false;
        // The collection takes an owner of the base type by name, so the pointer is converted into
        // a named variable before the call.
        std::unique_ptr<SceneryObject> object = std::move(owned);
        objects.AddWithIndexBump(object);
    }
    WindowClass window;
    // A layer is shown at -1 and off at 0. The loop shows layers 1 to 10 first, so that switching
    // 4 off afterwards leaves just that one hidden.
    for (int i = 1; i <= 10; ++i)
        window.setLayer(i, -1);
    window.setLayer(4, 0);
    window.ZoomMPerPixel = 1;
    // The pointer position can be all zeros, since the fakes ignore where they are asked from.
    const HitResult hit = findNearestObject(objects, window, 0, 0, 0, 0);
    if (c.expected < 0)
        EXPECT_EQ(hit.object, nullptr);
    else
        EXPECT_EQ(hit.object, made[static_cast<size_t>(c.expected)]);
    // Checked for empty results too: a search that finds nothing must hand back its start value
    // unchanged, as in the row with 2000000, which is not below 1000000.
    EXPECT_EQ(hit.best, c.best);
}

// The stored best is rounded while the next distance is compared as it is. After 10.5 the best is
// 10, so 10.2 loses; had the half gone up to 11, 10.2 would have won. The last row works because a
// comparison with NaN is false, which leaves the way free for 7.
INSTANTIATE_TEST_SUITE_P(
    MapEditing, HitTestTable,
    ::testing::Values(
        HitCase{"nearest", {30, 12, 50}, -1, -1, 1, 12},
        HitCase{"tie keeps the first", {20, 20}, -1, -1, 0, 20},
        // 10.4 rounds to 10; 10.3 is not below 10, so the first stays.
        HitCase{"rounded best", {10.4, 10.3}, -1, -1, 0, 10},
        HitCase{"halves to even", {10.5, 10.2}, -1, -1, 0, 10},
        HitCase{"far away still picked", {500000}, -1, -1, 0, 500000},
        HitCase{"lone airport sentinel", {99999}, -1, -1, 0, 99999},
        HitCase{"beyond the start value", {2000000}, -1, -1, -1, 1000000},
        HitCase{"hidden layer skipped", {5, 40}, 0, -1, 1, 40},
        HitCase{"inactive skipped", {5, 40}, -1, 0, 1, 40},
        HitCase{"nothing pickable", {5}, 0, -1, -1, 1000000},
        HitCase{
            "no number never wins", {std::numeric_limits<double>::quiet_NaN(), 7}, -1, -1, 1, 7}),
    [](const auto& info) {
        // GoogleTest wants letters, digits and underscores in test names, so "tie keeps the first"
        // becomes "tie_keeps_the_first". Names must still differ after the replacement. The cast
        // to unsigned char keeps std::isalnum within its defined range.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Both objects are at distance 0, so the picked object alone would not tell an early stop from a
// tie. The count of questions put to the second one does.
TEST(MapEditing, ADistanceOfZeroEndsTheSearch) {
    ObjectCollection objects;
    auto first = atDistance(0, 1);
    auto second = atDistance(0, 2);
    FakeObject* later = second.get();
    std::unique_ptr<SceneryObject> a = std::move(first);
    std::unique_ptr<SceneryObject> b = std::move(second);
    objects.AddWithIndexBump(a);
    objects.AddWithIndexBump(b);
    WindowClass window;
    for (int i = 1; i <= 10; ++i)
        window.setLayer(i, -1);
    findNearestObject(objects, window, 0, 0, 0, 0);
    EXPECT_EQ(later->asked, 0);
}

// ---------------------------------------------------------------------------
// Measure readings

struct HeadingCase {
    // End of the measured line in metres, with the start at (0, 0); x grows to the east and y to
    // the north.
    double x, y;
    double trueHeading;
};

TEST(MapEditing, MeasureHeadingsByQuadrant) {
    // Headings run clockwise from north, so east (100, 0) is 90 and west is 270. The four
    // diagonals catch a wrong sign in any quadrant, and a line of no length must read 0 instead of
    // failing.
    const HeadingCase cases[] = {
        {100, 0, 90},   {0, -100, 180},   {-100, 0, 270},    {0, 100, 0},      {0, 0, 0},
        {100, 100, 45}, {100, -100, 135}, {-100, -100, 225}, {-100, 100, 315},
    };
    for (const HeadingCase& c : cases)
        EXPECT_NEAR(measureTrueHeading(0, 0, c.x, c.y), c.trueHeading, 1e-4) << c.x << "," << c.y;
    // Variation is added to the true heading and the sum brought back into the circle: 2 - 5 = -3
    // becomes 357, and 359 + 5 = 364 becomes 4. A sum of exactly 360 stays 360 and does not turn
    // into 0.
    EXPECT_DOUBLE_EQ(measureMagneticHeading(90, -5), 85);
    EXPECT_DOUBLE_EQ(measureMagneticHeading(2, -5), 357);
    EXPECT_DOUBLE_EQ(measureMagneticHeading(359, 5), 4);
    EXPECT_DOUBLE_EQ(measureMagneticHeading(358, 2), 360);
}

TEST(MapEditing, MeasureTexts) {
    const MeasureReading r = Measure(0, 0, 100, 0, -5);
    EXPECT_EQ(measureDistanceText(r), " X= 100.00 m  Y= 0.00 m  Distance = 100.000 m");
    EXPECT_EQ(measureHeadingText(r), "HEADINGS:   True = 90.0 deg  Magnetic = 85.0 deg");
    // A start away from the origin shows that differences are printed, not positions: 1310 - 10 =
    // 1300 and -1180 - 20 = -1200, giving the square root of 3,130,000, or 1,769.181. The values
    // also reach the thousands separator.
    const MeasureReading diagonal = Measure(10, 20, 1310, -1180, 0);
    EXPECT_EQ(measureDistanceText(diagonal),
              " X= 1,300.00 m  Y= -1,200.00 m  Distance = 1,769.181 m");
}

// ---------------------------------------------------------------------------
// The map window driven by mouse and keys

class MapEditingWindow : public MapWindowTest {
protected:
    // The base set-up runs first because the view and window are used right after it. The
    // clipboard is emptied so that no object copied by an earlier test is found there.
    void SetUp() override {
        MapWindowTest::SetUp();
        emptyClipboard();
        // One metre per pixel, map origin at pixel (190, 140).
        view().ZoomMPerPixel = 1;
        view().xloc = 190;
        view().yloc = 140;
        window->GraphMain();
    }
    // The new points and the dialog parameter are globals that the coastline test writes, so they
    // are put back here before the base class takes its part down.
    void TearDown() override {
        emptyClipboard();
        gNewPoints = {};
        gDialogParam = 0;
        MapWindowTest::TearDown();
    }
    // Turns metres into the pixel of the set-up view: px(80, 5) is (270, 135), y being flipped
    // because pixels count downwards. It holds only while the origin is at (190, 140) and the zoom
    // is 1; after a pan the view has to be put back first.
    static QPoint px(double X, double Y) { return QPoint(190 + int(X), 140 - int(Y)); }
};

TEST_F(MapEditingWindow, ClickSelectsTheNearestObjectAndKeepsTheSelectionOnEmptyMaps) {
    MarkObject* west = AddMark(scenery(), -100, 0, "west");
    MarkObject* east = AddMark(scenery(), 100, 0, "east");
    // The click is about 21 m from the east mark and 180 m from the west one.
    Press(*window, px(80, 5));
    Release(*window, px(80, 5));
    EXPECT_EQ(window->mSelectedObject, east);
    // Far from everything, the nearest still wins.
    Press(*window, px(-180, 100));
    Release(*window, px(-180, 100));
    EXPECT_EQ(window->mSelectedObject, west);
    // Nothing pickable: the selection stays.
    for (int i = 1; i <= 10; ++i)
        view().setLayer(i, 0);
    Press(*window, px(100, 0));
    Release(*window, px(100, 0));
    EXPECT_EQ(window->mSelectedObject, west);
}

// An invisible runway clicked on its centre line scores 0 and wins over a
// neighbouring area whose edge is nearer than the runway's half width; away
// from the line a click inside scores the offset, outside the centre distance.
TEST_F(MapEditingWindow, InvisibleRunwayIsPickedByItsCentreLine) {
    // Builds a surface, fills its record and files it in the scenery. The record is written after
    // ConstructObject, so the values set here are the ones that stand. The returned pointer does
    // not own the area; the collection does.
    const auto addSurface = [this](int16_t type, double x, double y, int32_t length,
                                   int32_t width) {
        auto owned = std::make_unique<SurfaceTypeClass>();
        SurfaceTypeClass* area = owned.get();
        area->ConstructObject(scenery(), view(), QString());
        SurfaceTypeStruct& s = area->record();
        s.surfaceType = type;
        s.posX = x;
        s.posY = y;
        s.length = length;
        s.width = width;
        std::unique_ptr<SceneryObject> object = std::move(owned);
        scenery().objects.AddWithIndexBump(object);
        return area;
    };
    // The runway is 40 wide, so its half width is 20. The water reaches from x = 15 to 35, which
    // puts its edge 15 m from the click at (0, 50): nearer than 20, yet the runway's score of 0 on
    // its centre line beats it.
    SurfaceTypeClass* runway = addSurface(kSurfaceRunway, 0, 0, 200, 40);
    SurfaceTypeClass* water = addSurface(kSurfaceWater, 25, 50, 20, 20);
    window->GraphDraw();
    Press(*window, px(0, 50));
    Release(*window, px(0, 50));
    EXPECT_EQ(window->mSelectedObject, runway);
    // Eight metres off the line is inside the half width, so the score is 8, although the centre
    // is about 31 m away. The pixel arguments are the same point: 190 - 8 = 182 and 140 - 30 =
    // 110.
    EXPECT_DOUBLE_EQ(runway->DistanceFromPoint(-8, 30, 182, 110, 1), 8);
    // Thirty metres off the line is outside, so the distance to the centre counts: the root of 900
    // + 1600 is 50.
    EXPECT_DOUBLE_EQ(runway->DistanceFromPoint(-30, 40, 160, 100, 1), 50);
    EXPECT_FALSE(runway->InDragOutline());
    // At 16 m off the line the runway's score has grown to 16, and the click is now within the
    // water, which wins.
    Press(*window, px(16, 50));
    Release(*window, px(16, 50));
    EXPECT_EQ(window->mSelectedObject, water);
}

// A file whose corners 2 and 4 stand off the rectangle of corners 1 and 3:
// the drawing puts them back on it, and the next move brings the bounds to
// the rectangle the map shows.
TEST_F(MapEditingWindow, ExclusionDrawingAlignsItsCornersToTheRectangleShown) {
    auto owned = std::make_unique<ExcludeClass>();
    ExcludeClass* area = owned.get();
    area->ConstructObject(scenery(), view(), QString());
    // The corners at the places, latitude, longitude and bounds following.
    const auto placeCorners = [this](ExcludeStruct& r, const QList<QPointF>& places) {
        r.numPoints = 4;
        r.points.resize(4);
        for (size_t i = 0; i < 4; ++i) {
            r.points[i].posX = places[static_cast<qsizetype>(i)].x();
            r.points[i].posY = places[static_cast<qsizetype>(i)].y();
        }
        // Latitudes and longitudes have to be worked out first: boundsFromCorners gets the record
        // alone and can draw only on what is already in it.
        latLonFromXY(scenery(), r, 4);
        boundsFromCorners(r);
    };
    // The reference stays good after the owner is moved into the collection, because the object
    // itself stays where it is in memory.
    ExcludeStruct& s = area->record();
    placeCorners(s, {{-100, 80}, {130, 95}, {100, -60}, {-70, -40}});
    std::unique_ptr<SceneryObject> object = std::move(owned);
    scenery().objects.AddWithIndexBump(object);
    window->GraphDraw();
    // Corner 2 takes x from corner 3 and y from corner 1, so (130, 95) becomes (100, 80). Corner 4
    // takes them the other way round, so (-70, -40) becomes (-100, -60).
    const QList<QPointF> aligned{{-100, 80}, {100, 80}, {100, -60}, {-100, -60}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(s.points[i].posX, aligned[i].x()) << i + 1;
        EXPECT_DOUBLE_EQ(s.points[i].posY, aligned[i].y()) << i + 1;
    }
    window->mSelectedObject = area;
    // With the flag set for all points the key shifts the whole area; the expected rectangle below
    // has each corner moved.
    area->setAllPointsFlag(true);
    // Increments are in hundredths of a metre, so 100 moves the area 1 m to the right: -100
    // becomes -99 and 100 becomes 101.
    gDesktop.shiftincr = 100;
    Key(*window, Qt::Key_Right, Qt::ShiftModifier);
    ExcludeStruct rectangle;
    placeCorners(rectangle, {{-99, 80}, {101, 80}, {101, -60}, {-99, -60}});
    EXPECT_DOUBLE_EQ(s.longitudeMaximum.DecimalDegrees, rectangle.longitudeMaximum.DecimalDegrees);
    EXPECT_DOUBLE_EQ(s.longitudeMinimum.DecimalDegrees, rectangle.longitudeMinimum.DecimalDegrees);
    EXPECT_DOUBLE_EQ(s.latitudeMaximum.DecimalDegrees, rectangle.latitudeMaximum.DecimalDegrees);
    EXPECT_DOUBLE_EQ(s.latitudeMinimum.DecimalDegrees, rectangle.latitudeMinimum.DecimalDegrees);
}

TEST_F(MapEditingWindow, ShiftClickOnlyRecentres) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "a");
    Press(*window, px(50, -20), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(isNothing(window->mSelectedObject));
    // The origin shifts against the clicked point: 190 - 50 = 140 and 140 - 20 = 120. The clicked
    // place, pixel (240, 160) before, is then drawn at (190, 140).
    EXPECT_EQ(view().xloc, 140);
    EXPECT_EQ(view().yloc, 120);
    EXPECT_EQ(mark->moves.size(), 0u);
}

TEST_F(MapEditingWindow, DragFollowsThePointerAndEscRestoresTheExactPicture) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "drag");
    AddMark(scenery(), 60, 40, "other");
    // Pressed about 1.4 m off the mark, close enough to take hold of it. The small offset matters
    // later: the mark must follow the pointer itself and still return to exactly (0, 0).
    Press(*window, px(1, -1));
    ASSERT_EQ(window->mSelectedObject, mark);
    // The picture is redrawn with its selection before it is copied, so that the comparison after
    // Esc is between two pictures of the same state.
    window->GraphDraw();
    window->GraphDrawSelectedObject();
    const QImage before = picture().copy();
    // Cleared so that the -1 checked below can come only from the drag.
    scenery().FileModifiedFlag = 0;

    MoveHeld(*window, px(20, 0));
    MoveHeld(*window, px(30, -10));
    // The mark lands on the pointer; the offset of the press is not carried along, which would
    // have given 29 and -9.
    EXPECT_DOUBLE_EQ(mark->rec.x, 30);
    EXPECT_DOUBLE_EQ(mark->rec.y, -10);
    EXPECT_EQ(panel(4), "Press the ESC key to cancel Drag Operation.");
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    EXPECT_NE(picture(), before);

    Key(*window, Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    EXPECT_DOUBLE_EQ(mark->rec.x, 0);
    EXPECT_DOUBLE_EQ(mark->rec.y, 0);
    EXPECT_EQ(picture(), before);
    // The drag is over: further moves with the button held move nothing.
    MoveHeld(*window, px(50, 0));
    EXPECT_DOUBLE_EQ(mark->rec.x, 0);
}

TEST_F(MapEditingWindow, ReleaseEndsTheDragWhereThePointerIs) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "drag");
    Press(*window, px(0, 0));
    MoveHeld(*window, px(40, 10));
    Release(*window, px(40, 10));
    // Another move with the button reported as held, this time after the release. It must find no
    // drag left to continue.
    MoveHeld(*window, px(90, 10));
    EXPECT_DOUBLE_EQ(mark->rec.x, 40);
    EXPECT_DOUBLE_EQ(mark->rec.y, 10);
}

TEST_F(MapEditingWindow, AClickAwayFromTheHandleSelectsWithoutDragging) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "a");
    // Thirty pixels away is near enough to select, since the nearest object wins at that distance,
    // but too far to start a drag.
    Press(*window, px(30, 0));
    MoveHeld(*window, px(60, 0));
    EXPECT_EQ(window->mSelectedObject, mark);
    EXPECT_DOUBLE_EQ(mark->rec.x, 0);
}

struct NudgeCase {
    Qt::KeyboardModifiers modifiers;
    int key;
    // The Shift step in hundredths of a metre, set anew for each case; the Ctrl and Alt steps are
    // fixed for the whole test at 5 m and 20 m.
    int32_t shiftincr;
    double dx, dy;
};

TEST_F(MapEditingWindow, ArrowKeysWithOneModifierNudgeTheSelection) {
    gDesktop.ctrlincr = 500;
    gDesktop.altincr = 2000;
    // The cases cover each modifier, the rounding to whole metres and the keypad flag, which Qt
    // may add to arrow keys and which must not count as a second modifier.
    const NudgeCase cases[] = {
        {Qt::ShiftModifier, Qt::Key_Right, 100, 1, 0},
        {Qt::ShiftModifier, Qt::Key_Left, 100, -1, 0},
        {Qt::ControlModifier, Qt::Key_Up, 100, 0, 5},
        {Qt::ControlModifier, Qt::Key_Down, 100, 0, -5},
        {Qt::AltModifier, Qt::Key_Up, 100, 0, 20},
        {Qt::AltModifier, Qt::Key_Left, 100, -20, 0},
        // 2.5 metres round to even: 2; 3.5 to 4.
        {Qt::ShiftModifier, Qt::Key_Right, 250, 2, 0},
        {Qt::ShiftModifier, Qt::Key_Up, 350, 0, 4},
        {Qt::ShiftModifier | Qt::KeypadModifier, Qt::Key_Right, 100, 1, 0},
    };
    MarkObject* mark = AddMark(scenery(), 0, 0, "n");
    window->mSelectedObject = mark;
    for (const NudgeCase& c : cases) {
        gDesktop.shiftincr = c.shiftincr;
        // Back to the origin before each key, so that the position afterwards is the step itself
        // and not a running sum.
        mark->rec.x = mark->rec.y = 0;
        scenery().FileModifiedFlag = 0;
        Key(*window, c.key, c.modifiers);
        EXPECT_DOUBLE_EQ(mark->rec.x, c.dx) << c.key << " " << c.shiftincr;
        EXPECT_DOUBLE_EQ(mark->rec.y, c.dy) << c.key << " " << c.shiftincr;
        EXPECT_EQ(scenery().FileModifiedFlag, -1);
    }
    // All three modifiers: nothing.
    mark->rec.x = mark->rec.y = 0;
    Key(*window, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The mark records its moves. One for each case and none more proves that the key with three
    // modifiers did not reach it, even with a move of zero length.
    EXPECT_EQ(mark->moves.size(), std::size(cases));
}

TEST_F(MapEditingWindow, PlainArrowsPanByThePanStep) {
    gDesktop.PanStep = 20;
    // The origin moves opposite to the arrow: Left adds 20 to xloc, so the map slides right and
    // more of its left side comes into view.
    const struct {
        int key;
        int32_t dx, dy;
    } cases[] = {{Qt::Key_Left, 20, 0},
                 {Qt::Key_Right, -20, 0},
                 {Qt::Key_Up, 0, 20},
                 {Qt::Key_Down, 0, -20}};
    for (const auto& c : cases) {
        view().xloc = 190;
        view().yloc = 140;
        Key(*window, c.key);
        EXPECT_EQ(view().xloc, 190 + c.dx);
        EXPECT_EQ(view().yloc, 140 + c.dy);
    }
}

TEST_F(MapEditingWindow, F7AndF8AndTheRotateButtonsTurnTheSelectionByOneDegree) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "r");
    window->mSelectedObject = mark;
    // The steps build on each other and must stay in this order. Going down from 0 wraps to 359,
    // while going up from 359 gives 360 and not 0; the last step shows that 360 counts down to 359
    // as usual.
    const struct {
        std::function<void()> act;
        double heading;
    } steps[] = {
        {[&] { Key(*window, Qt::Key_F7); }, 1},
        {[&] { Key(*window, Qt::Key_F8); }, 0},
        {[&] { Key(*window, Qt::Key_F8); }, 359},
        {[&] { window->ProcessToolbarClick(QStringLiteral("Redo")); }, 360},
        {[&] { window->ProcessToolbarClick(QStringLiteral("Undo")); }, 359},
    };
    for (const auto& step : steps) {
        scenery().FileModifiedFlag = 0;
        step.act();
        EXPECT_DOUBLE_EQ(mark->rec.heading, step.heading);
        EXPECT_EQ(scenery().FileModifiedFlag, -1);
        EXPECT_EQ(gRedrawFlag, 0) << "the map was redrawn";
    }
}

TEST_F(MapEditingWindow, SpaceEmptiesSelectionAndClipboard) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "s");
    window->mSelectedObject = mark;
    window->EditCopy();
    // Without an object on the clipboard the check after the key would pass for no reason, so the
    // test stops here if the copy failed.
    ASSERT_TRUE(objectOnClipboard());
    Key(*window, Qt::Key_Space, {}, QStringLiteral(" "));
    EXPECT_TRUE(isNothing(window->mSelectedObject));
    EXPECT_FALSE(objectOnClipboard());
}

TEST_F(MapEditingWindow, MeasureModeShowsDistanceAndHeadings) {
    gAirportStruct.MagVar = -5;
    MarkObject* mark = AddMark(scenery(), 0, 0, "m");
    window->mSelectedObject = mark;
    window->mnuCreateMeasure_Click();
    // This press sets the start of the line; the readings below are taken from (0, 0) while the
    // pointer moves with no button down.
    Press(*window, px(0, 0));
    Release(*window, px(0, 0));
    EXPECT_EQ(window->mSelectedObject, mark) << "a press in measure mode selects nothing";
    MoveHeld(*window, px(100, 0), Qt::NoButton);
    EXPECT_EQ(panel(2), " X= 100.00 m  Y= 0.00 m  Distance = 100.000 m");
    EXPECT_EQ(panel(3), "HEADINGS:   True = 90.0 deg  Magnetic = 85.0 deg");
    // The first panel, which otherwise shows the pointer's map position, stays empty while
    // measuring.
    EXPECT_EQ(panel(1), "");
    MoveHeld(*window, px(0, -100), Qt::NoButton);
    EXPECT_EQ(panel(3), "HEADINGS:   True = 180.0 deg  Magnetic = 175.0 deg");
    // The rubber line stands on the map until the mode ends.
    window->GraphDraw();
    const QImage clean = picture().copy();
    MoveHeld(*window, px(60, 60), Qt::NoButton);
    EXPECT_NE(picture(), clean);
    Key(*window, Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    EXPECT_EQ(picture(), clean);
    // Out of measure mode, moves write the pointer panels again.
    MoveHeld(*window, px(10, 0), Qt::NoButton);
    EXPECT_TRUE(panel(1).startsWith(" Map scale : X= 10.00 m")) << panel(1).toStdString();
}

TEST_F(MapEditingWindow, CoastlineStrokeStoresPointsByTheSpacing) {
    window->mCoastLineMode = -1;
    // The spacing between stored points, in metres.
    gDialogParam = 25;
    Press(*window, px(0, 0));
    // Moves of one metre show where the limit lies: a point is stored once the distance exceeds
    // 25, so at 26, 52 and 78. The release stores the end at 100 although it is just 22 from the
    // last point.
    for (int x = 1; x <= 100; ++x)
        MoveHeld(*window, px(x, 0));
    Release(*window, px(100, 0));
    // The mode covers a single stroke and switches itself off at the release.
    EXPECT_EQ(window->mCoastLineMode, 0);
    QList<double> xs;
    for (const CellPointStruct& p : gNewPoints.points)
        xs.append(p.X);
    EXPECT_EQ(xs, (QList<double>{0, 26, 52, 78, 100}));
}

TEST_F(MapEditingWindow, PanningArrowsMoveTheViewAndSelectNothing) {
    gDesktop.PanArrowFlag = -1;
    gDesktop.PanStep = 20;
    // Drawn at pixel (40, 30), close to the first press at (10, 10), so a press that picked as
    // well as panned would select it.
    MarkObject* mark = AddMark(scenery(), -150, 110, "corner");
    // Pixels of the window, not metres. The corner pans both ways at once, while the top, right
    // and left edges each pan one way.
    const struct {
        QPoint at;
        int32_t dx, dy;
    } cases[] = {{{10, 10}, 20, 20}, {{200, 10}, 0, 20}, {{390, 150}, -20, 0}, {{10, 150}, 20, 0}};
    for (const auto& c : cases) {
        view().xloc = 190;
        view().yloc = 140;
        Press(*window, c.at);
        Release(*window, c.at);
        EXPECT_EQ(view().xloc, 190 + c.dx);
        EXPECT_EQ(view().yloc, 140 + c.dy);
    }
    EXPECT_TRUE(isNothing(window->mSelectedObject));
    EXPECT_EQ(mark->moves.size(), 0u);
    // Away from the edges a press picks as usual.
    view().xloc = 190;
    view().yloc = 140;
    Press(*window, px(0, 0));
    EXPECT_EQ(window->mSelectedObject, mark);
}

TEST_F(MapEditingWindow, AltClickMovesTheSelectionThenPicksAgain) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "alt");
    AddMark(scenery(), 80, 0, "near");
    window->mSelectedObject = mark;
    scenery().FileModifiedFlag = 0;
    // The order of moving and picking shows here. After the move the mark is right under the
    // pointer and stays selected; picking first would find it 76 m away and choose the other mark,
    // which is about 32 m away.
    Press(*window, px(70, 30), Qt::LeftButton, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(mark->rec.x, 70);
    EXPECT_DOUBLE_EQ(mark->rec.y, 30);
    EXPECT_EQ(window->mSelectedObject, mark);
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
}

TEST_F(MapEditingWindow, MeasureEndsByDoubleClickAndTheToolbarKeyAlsoDropsTheSelection) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "m");
    window->mSelectedObject = mark;
    window->mnuCreateMeasure_Click();
    SendMouse(*window, QEvent::MouseButtonDblClick, px(5, 5), Qt::LeftButton, Qt::LeftButton);
    MoveHeld(*window, px(50, 0), Qt::NoButton);
    EXPECT_TRUE(panel(1).startsWith(" Map scale")) << "measure mode has ended";
    EXPECT_EQ(window->mSelectedObject, mark);
    // Sent twice to go into the mode and out again; after the pair the selection is gone, unlike
    // after the double click above.
    window->ProcessToolbarClick(QStringLiteral("Measure"));
    window->ProcessToolbarClick(QStringLiteral("Measure"));
    EXPECT_TRUE(isNothing(window->mSelectedObject));
}

TEST_F(MapEditingWindow, EnterAndDoubleClickEditTheSelection) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "e");
    // Enter with no selection must pass without an edit, so this comes before the first click.
    Key(*window, Qt::Key_Return);
    EXPECT_EQ(mark->edits, 0) << "nothing selected";
    Press(*window, px(0, 0));
    Release(*window, px(0, 0));
    scenery().FileModifiedFlag = 0;
    Key(*window, Qt::Key_Return);
    EXPECT_EQ(mark->edits, 1);
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    // The same edit by mouse: the count goes from 1 to 2.
    SendMouse(*window, QEvent::MouseButtonDblClick, px(0, 0), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(mark->edits, 2);
}

class BackgroundMapMoves : public MapEditingWindow {
protected:
    void SetUp() override {
        MapEditingWindow::SetUp();
        // The centre is set before the metres per second are updated, because the length of a
        // second of longitude depends on the latitude.
        scenery().centerLat = Degrees(47.5, "LAT");
        scenery().centerLon = Degrees(8.5, "LON");
        UpdateMetersPerSecond(scenery());
        auto owned = std::make_unique<MapClass>();
        map = owned.get();
        map->ConstructObject(scenery(), view(), QString());
        std::unique_ptr<SceneryObject> object = std::move(owned);
        scenery().objects.AddWithIndexBump(object);
        // Drawing makes this map the last one drawn, which the keyboard test relies on: its keys
        // move the map without selecting it.
        window->GraphDraw();
        scenery().FileModifiedFlag = 0;
    }
    // The map's latitude and longitude agree with its map position.
    void expectLatLonInStep() {
        LatLonClass lat;
        LatLonClass lon;
        UTMCoordClass utm;
        XYToLatLon(scenery(), map->posX(), map->posY(), lat, lon, utm);
        EXPECT_NEAR(mapLatitude(), lat.DecimalDegrees, 1e-9);
        map->TransferToStruct();
        EXPECT_NEAR(gMapStruct.longitude.DecimalDegrees, lon.DecimalDegrees, 1e-9);
    }
    // Maps keep their latitude in their record only.
    double mapLatitude() {
        // TransferToStruct copies the map's record into the global gMapStruct, so it has to run
        // before each reading; otherwise the value from before the last move would be read.
        map->TransferToStruct();
        return gMapStruct.latitude.DecimalDegrees;
    }
    // Not an owner: the scenery's collection holds the map.
    MapClass* map = nullptr;
};

TEST_F(BackgroundMapMoves, KeyboardMovesMarkTheProjectModifiedAndKeepLatLonInStep) {
    ASSERT_EQ(gLastDrawnMap, map);
    // Pairs of modifiers move the background map by fixed steps: Shift+Ctrl 50 m, Shift+Alt 500 m
    // and Ctrl+Alt 10 m.
    const struct {
        Qt::KeyboardModifiers modifiers;
        int key;
        double dx, dy;
    } cases[] = {
        {Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_Right, 50, 0},
        {Qt::ShiftModifier | Qt::AltModifier, Qt::Key_Up, 0, 500},
        {Qt::ControlModifier | Qt::AltModifier, Qt::Key_Left, -10, 0},
        {Qt::ControlModifier | Qt::AltModifier, Qt::Key_Down, 0, -10},
    };
    for (const auto& c : cases) {
        // Positions add up from case to case, so each move is measured from where the last one
        // ended.
        const double x = map->posX();
        const double y = map->posY();
        const double lat = mapLatitude();
        scenery().FileModifiedFlag = 0;
        Key(*window, c.key, c.modifiers);
        EXPECT_DOUBLE_EQ(map->posX(), x + c.dx);
        EXPECT_DOUBLE_EQ(map->posY(), y + c.dy);
        EXPECT_EQ(scenery().FileModifiedFlag, -1);
        // Just the moves to north or south have to change the latitude; this shows that the record
        // was really updated and not merely left in agreement.
        if (c.dy != 0) {
            EXPECT_NE(mapLatitude(), lat);
        }
        expectLatLonInStep();
    }
}

TEST_F(BackgroundMapMoves, AltClickMovesTheSelectedMapAndMarksTheProjectModified) {
    window->mSelectedObject = map;
    Press(*window, px(60, -30), Qt::LeftButton, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(map->posX(), 60);
    EXPECT_DOUBLE_EQ(map->posY(), -30);
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    expectLatLonInStep();
}

} // namespace vmk::test

namespace vmk::test {

// A click in the edge-light mode places a light of the current airport (saved
// and generated with it) and shows the edge-light dialog again; the mode
// lasts until that dialog's Cancel.
TEST_F(MapEditingWindow, EdgeLightModeClicksPlaceLightsOfTheCurrentAirport) {
    scenery().centerLat = Degrees(47.5, "LAT");
    scenery().centerLon = Degrees(8.5, "LON");
    UpdateMetersPerSecond(scenery());
    auto owned = std::make_unique<AirportClass>();
    AirportClass* airport = owned.get();
    airport->ConstructObject(scenery(), view(), QString());
    airport->record().ICAOIdent = QStringLiteral("LSZH");
    std::unique_ptr<SceneryObject> object = std::move(owned);
    scenery().objects.AddWithIndexBump(object);
    // The clicks carry no airport of their own; the lights go to whichever one is current.
    makeAirportCurrent(*airport);
    scenery().FileModifiedFlag = 0;

    gEdgeLightMode = -1;
    // Both answers are set up before the first click, because the dialog is modal and a press does
    // not return until it has been closed. Each answer serves one showing: the first sees one
    // light and adds, the second sees two and cancels.
    ModalDriver driver;
    driver.on(QStringLiteral("dlgEdgeLights"), [](QDialog& d) {
        EXPECT_EQ(static_cast<dlgEdgeLights&>(d).lvwEdgeLights->topLevelItemCount(), 1);
        Click(static_cast<dlgEdgeLights&>(d).cmdAddEdgeLight);
    });
    driver.on(QStringLiteral("dlgEdgeLights"), [](QDialog& d) {
        EXPECT_EQ(static_cast<dlgEdgeLights&>(d).lvwEdgeLights->topLevelItemCount(), 2);
        Click(static_cast<dlgEdgeLights&>(d).cmdCancel);
    });
    Press(*window, px(30, 40));
    Release(*window, px(30, 40));
    EXPECT_EQ(gEdgeLightMode, -1) << "Add Edge Light keeps the mode on";
    Press(*window, px(-20, 10));
    Release(*window, px(-20, 10));
    // Proves that both dialogs really came up; otherwise the checks inside the answers would never
    // have run.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(gEdgeLightMode, 0) << "Cancel ends the mode";

    const QList<EdgeLightClass>& lights = airport->record().EdgeLights;
    ASSERT_EQ(lights.size(), 2);
    EXPECT_EQ(lights[0].posX, 30);
    EXPECT_EQ(lights[0].posY, 40);
    EXPECT_EQ(lights[1].posX, -20);
    LatLonClass lat;
    LatLonClass lon;
    UTMCoordClass utm;
    // The expected latitude comes from the same conversion at the clicked place, so the tolerance
    // can be very tight.
    XYToLatLon(scenery(), 30, 40, lat, lon, utm);
    EXPECT_NEAR(lights[0].latitude.DecimalDegrees, lat.DecimalDegrees, 1e-12);
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    // The airport belongs to this test's scenery, so it must not remain the current one for the
    // tests that follow.
    resetCurrentAirport();
}

} // namespace vmk::test

/*
 * Drives a map window from code and checks what its view commands do to the view record, the
 * scroll bars, the status panels, the stored settings and the picture. GraphMain sets the view up
 * and shows the picture, while GraphDraw only paints a view that is already set up. A repaint
 * takes gRedrawFlag from -1 to 0, so tests preset it to -1 to learn whether one took place.
 * Display switches are 16-bit integers, -1 for on and 0 for off. The last group opens the window
 * inside the frame and checks that menu items reach the map and that their check marks follow it.
 */
#include "editor/scenery_window_fixture.h"

#include "editor/frame_fixture.h"
#include "editor/main_window.h"
#include "editor/map_in_frame_fixture.h"
#include "map/window_settings.h"
#include "support/test_prompts.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest/QTest>

namespace vmk {
namespace {

using test::MapWindowTest;

QString stored(const QString& key, const QString& file = QStringLiteral("view.VMK")) {
    // Reads the setting back from storage rather than from the window, so a test sees what was
    // really written. A key that was never stored gives an empty string.
    return ReadSetting(windowSettingsSection(file), key);
}

TEST_F(MapWindowTest, FreshViewOpensAtFiveMetresWithTheReferenceCentred) {
    EXPECT_TRUE(window->picScene->isHidden());
    EXPECT_FALSE(window->picScene->isEnabled());
    // A zoom of 0 stands for a view not yet set up; GraphMain replaces it with 5 m per pixel.
    view().ZoomMPerPixel = 0;
    gRedrawFlag = -1;
    window->GraphMain();
    EXPECT_EQ(view().ZoomMPerPixel, 5);
    // The centre leaves out a 20 pixel strip in each direction: a 400 x 300 window gives (400 -
    // 20) / 2 = 190 and (300 - 20) / 2 = 140.
    EXPECT_EQ(view().OriginX, 190);
    EXPECT_EQ(view().OriginY, 140);
    EXPECT_EQ(view().xloc, 190);
    EXPECT_EQ(view().yloc, 140);
    EXPECT_FALSE(window->picScene->isHidden());
    EXPECT_TRUE(window->picScene->isEnabled());
    EXPECT_EQ(gRedrawFlag, 0);
    EXPECT_EQ(window->HScroll->value(), 190);
    EXPECT_EQ(window->VScroll->value(), 140);
}

TEST_F(MapWindowTest, AHiddenMapIsNotPainted) {
    gRedrawFlag = -1;
    // GraphMain has not run, so the picture is still hidden. The request must stay pending at -1;
    // clearing it here would lose the first repaint.
    window->GraphDraw();
    EXPECT_EQ(gRedrawFlag, -1);
}

// ---------------------------------------------------------------------------
// Zoom

struct ZoomCase {
    // True zooms in (divides by 1.5), false zooms out (multiplies by 1.5).
    bool in;
    double from;
    double to;
};

class ZoomTest : public MapWindowTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomTest, StepsByOneAndAHalfWithinItsLimits) {
    const ZoomCase& c = GetParam();
    // The zoom under test has to be set after this call, because GraphMain turns a zoom of 0 into
    // 5 and would spoil the last case.
    window->GraphMain();
    view().ZoomMPerPixel = c.from;
    if (c.in)
        window->ImageZoomPlus();
    else
        window->ImageZoomMinus();
    // The limits are tested on the unrounded result, which is then rounded to hundredths with
    // halves going to the even digit. So 0.02 / 1.5 = 0.0133 is above 0.01, passes, and is stored
    // as 0.01.
    EXPECT_DOUBLE_EQ(view().ZoomMPerPixel, c.to);
}

// The cases come in pairs around each limit and around each rounding tie. 5 / 1.5 = 3.333 gives
// 3.33, and 600 x 1.5 = 900 is still below the upper limit of 1000.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomTest,
                         ::testing::Values(ZoomCase{true, 5, 3.33}, ZoomCase{true, 0.02, 0.01},
                                           ZoomCase{true, 0.01, 0.01},   // 0.0067 is not above 0.01
                                           ZoomCase{true, 0.0375, 0.02}, // 2.5 hundredths: even
                                           ZoomCase{false, 600, 900},
                                           ZoomCase{false, 700, 700},   // 1050 is not below 1000
                                           ZoomCase{false, 0.01, 0.02}, // 1.5 hundredths: even
                                           ZoomCase{false, 0.03, 0.04}, // 4.5 hundredths: even
                                           ZoomCase{false, 0, 0}));     // no view yet

TEST_F(MapWindowTest, ZoomHoldsTheWindowCentre) {
    // The distance of the reference point from the window centre is scaled by old zoom / new zoom,
    // using the rounded zoom. That keeps the ground under the centre in place.
    window->GraphMain();
    view().xloc = 90;  // the reference point 100 pixels left of the centre
    view().yloc = 240; // and 100 below it
    window->ImageZoomPlus();
    EXPECT_EQ(view().xloc, 190 - 150); // 100 / (3.33 / 5) = 150.15
    EXPECT_EQ(view().yloc, 140 + 150);
    window->ImageZoomMinus(); // back to 5 m/pixel (3.33 x 1.5 = 4.995)
    EXPECT_DOUBLE_EQ(view().ZoomMPerPixel, 5);
    // The way back uses the rounded 150, not 150.15: 150 x 3.33 / 5 = 99.9, which rounds to 100,
    // so no pixel is lost over the pair of steps.
    EXPECT_EQ(view().xloc, 190 - 100);
}

TEST_F(MapWindowTest, ZoomThatWouldCarryTheOriginOutOfReachKeepsTheView) {
    window->GraphMain();
    view().ZoomMPerPixel = 1;
    // One step in from 1 gives 0.67, so 30000 would move to 190 + 29810 / 0.67, about 44683, and
    // -30000 to about -44845. Either coordinate alone is enough to refuse the step.
    for (auto [x, y] : {std::pair{30000, 140}, std::pair{190, -30000}}) {
        view().xloc = x;
        view().yloc = y;
        window->ImageZoomPlus();
        // Zoom and position are refused together. A new zoom with the old position would shift the
        // map under the window centre.
        EXPECT_EQ(view().ZoomMPerPixel, 1) << x << ',' << y;
        EXPECT_EQ(view().xloc, x);
        EXPECT_EQ(view().yloc, y);
    }
    // 19810 pixels from the centre become 19810 / 0.67 = 29567, and adding 190 gives 29757.
    view().xloc = 20000; // 29757 is still within reach
    view().yloc = 140;
    window->ImageZoomPlus();
    EXPECT_DOUBLE_EQ(view().ZoomMPerPixel, 0.67);
}

TEST_F(MapWindowTest, EveryZoomStoresTheViewAndWritesTheStatusBar) {
    scenery().filename = QStringLiteral("view.VMK");
    view().ShowLatLong = 0;
    window->GraphMain();
    view().ZoomMPerPixel = 0.01;
    // The cursor is put on the reference point, which is why the panels below read zero for both
    // coordinates and for the distance.
    view().Cursor_X = 190;
    view().Cursor_Y = 140;
    gRedrawFlag = -1;
    window->ImageZoomPlus(); // nothing to zoom
    EXPECT_EQ(view().ZoomMPerPixel, 0.01);
    // The step is refused at the lower limit, yet the view is still stored, repainted and
    // reported. Leaving early on a refused zoom would break these checks.
    EXPECT_EQ(stored("ZoomFactor"), QStringLiteral("0.01"));
    EXPECT_EQ(gRedrawFlag, 0);
    EXPECT_EQ(panel(1), QStringLiteral(" Map scale : X= 0.000 m  Y= 0.000 m  Zoom = 0.01 m/pixel"));
    EXPECT_EQ(panel(2), QStringLiteral(" Real : X= 0.00 m  Y= 0.00 m  Dist= 0.00 m"));
    EXPECT_EQ(panel(3), QStringLiteral(" Simple Coordinate Conversion "));
    // 0.01 x 1.5 = 0.015 is a tie and goes to the even 0.02.
    window->ImageZoomMinus();
    EXPECT_EQ(stored("ZoomFactor"), QStringLiteral("0.02"));
}

// ---------------------------------------------------------------------------
// Centring

TEST_F(MapWindowTest, CentringCommands) {
    scenery().filename = QStringLiteral("view.VMK");
    window->GraphMain();
    view().ZoomMPerPixel = 2;
    view().xloc = -700;
    view().yloc = 900;
    // Centring puts the reference point back on the window centre, leaves the zoom alone and
    // stores the view.
    window->ImageCenter();
    EXPECT_EQ(view().xloc, 190);
    EXPECT_EQ(view().yloc, 140);
    EXPECT_EQ(view().ZoomMPerPixel, 2);
    EXPECT_EQ(stored("CurrentX"), QStringLiteral("190"));

    view().Cursor_X = 100.4f; // the last right click
    view().Cursor_Y = 50;
    // The clicked point is moved to the centre, relative to the present position: 190 + (190 -
    // 100.4) = 279.6, rounded to 280. It therefore counts on the centred view left by the step
    // above.
    window->mnuCreateCenterHere_Click();
    EXPECT_EQ(view().xloc, 190 + 90);
    EXPECT_EQ(view().yloc, 140 + 90);

    gAircraftX = 100;
    gAircraftY = 50;
    // The aircraft position is in metres from the reference point, so at 2 m per pixel it lies 50
    // pixels right and 25 up. The result is absolute and does not depend on where the view stood.
    // Screen y grows downwards, hence the plus sign for yloc.
    window->mnuCreateCenterFSUIPC_Click();
    EXPECT_EQ(view().xloc, 190 - 50);
    EXPECT_EQ(view().yloc, 140 + 25);
}

// ---------------------------------------------------------------------------
// Scroll bars

TEST_F(MapWindowTest, ScrollBarsFollowTheViewAndWidenForAFarOne) {
    window->GraphMain();
    QScrollBar* h = window->HScroll;
    QScrollBar* v = window->VScroll;
    // 10000 at the start (left, top) to -10000 at the end.
    EXPECT_TRUE(h->invertedAppearance());
    EXPECT_EQ(h->maximum(), 10000);
    EXPECT_EQ(h->minimum(), -10000);
    EXPECT_EQ(h->singleStep(), 10);
    EXPECT_EQ(h->pageStep(), 100);
    // Both values lie beyond the widest range the bars take, 32767 either way, so the bars can
    // only stand at their ends.
    view().xloc = 50000;
    view().yloc = -40000;
    // Drawing widens the range and moves the bars. That move must not come back as a scroll, or
    // the clamped 32767 would overwrite xloc.
    window->GraphDraw();
    EXPECT_EQ(h->maximum(), 32767);
    EXPECT_EQ(h->value(), 32767);
    EXPECT_EQ(v->minimum(), -32767);
    EXPECT_EQ(v->value(), -32767);
    EXPECT_EQ(view().xloc, 50000); // the view itself is not clamped
    window->ImageCenter();         // the range stays wide
    EXPECT_EQ(h->maximum(), 32767);
    EXPECT_EQ(h->value(), 190);
    window->GraphMain(); // a fresh start brings it back
    EXPECT_EQ(h->maximum(), 10000);
}

TEST_F(MapWindowTest, MovingABarMovesTheMapOnceTheViewIsSetUp) {
    scenery().filename = QStringLiteral("view.VMK");
    gRedrawFlag = -1;
    // Before GraphMain a moved bar still writes xloc, but the redraw and the storing wait until
    // the view is set up.
    window->HScroll->setValue(500);
    EXPECT_EQ(view().xloc, 500);
    EXPECT_EQ(gRedrawFlag, -1); // not armed yet: no redraw, nothing stored
    EXPECT_TRUE(stored("CurrentX").isEmpty());

    window->GraphMain();
    view().yloc = 0;
    // Brings the bar to 0 to match yloc. Without this draw it would still stand at 140, and the
    // single step of 10 would end at 150.
    window->GraphDraw();
    gRedrawFlag = -1;
    window->VScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view().yloc, 10);
    EXPECT_EQ(gRedrawFlag, 0);
    EXPECT_EQ(stored("CurrentY"), QStringLiteral("10"));

    // The switch takes effect in the next GraphMain, which hides the bars; moving a hidden bar
    // must not start a redraw.
    view().Scrollbars = 0; // bars switched off: they neither show nor redraw
    window->GraphMain();
    EXPECT_TRUE(window->HScroll->isHidden());
    gRedrawFlag = -1;
    window->HScroll->setValue(20);
    EXPECT_EQ(gRedrawFlag, -1);
}

// ---------------------------------------------------------------------------
// Layers and switches

TEST_F(MapWindowTest, LayerSwitches) {
    window->GraphMain();
    // The first click switches layer 3 off and the second switches it on again. Layer 2 is checked
    // to see that the neighbour stays untouched.
    window->mnuLayer_Click(3);
    EXPECT_EQ(view().Layer(3), 0);
    EXPECT_EQ(view().Layer(2), -1);
    window->mnuLayer_Click(3);
    EXPECT_EQ(view().Layer(3), -1);
    window->mnuLayersHide_Click();
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(view().Layer(i), 0);
    window->mnuLayersAll_Click();
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(view().Layer(i), -1);
}

TEST_F(MapWindowTest, ALayerNumberOutOfRangeIsNoError) {
    window->GraphMain();
    // Valid layers are 1 to 10. The values sit just outside both ends, with a negative number and
    // the largest 16-bit one added; each has to be ignored without a message box and without
    // changing a layer.
    for (int n : {0, 11, -1, 32767}) {
        window->mnuLayer_Click(n);
        EXPECT_EQ(test::testPrompts().boxCount(), 0) << n;
    }
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(view().Layer(i), -1);
}

TEST_F(MapWindowTest, AColourSchemeOutOfRangeDrawsWithTheFirst) {
    // The number lies outside the table of colour schemes, so entry 0 is used instead, both in the
    // stored colours and in the painted picture.
    view().ColorScheme = 9;
    window->GraphMain();
    window->ImageCenter(); // storing the view takes the colours of the scheme again
    EXPECT_EQ(view().Colors.clrBackground, gColorSchemes[0].Background);
    EXPECT_EQ(view().Colors.clrGridXmain, gColorSchemes[0].GridXmain);
    EXPECT_EQ(test::pixel(picture(), 5, 5), Qt::black);
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
}

TEST_F(MapWindowTest, ResizingKeepsTheViewInUse) {
    scenery().filename = QStringLiteral("keep.VMK");
    scenery().pathfilename = QStringLiteral("/tmp/keep.VMK");
    window->GraphMain();
    SaveWindowSettings(scenery().filename, view()); // stored: every layer on, grid on
    window->mnuLayer_Click(3);
    window->mnuViewGrid_Click();
    // Changed in memory only: the stored zoom is still 5. If resizing loaded the settings again,
    // the zoom would jump back and the check for 2.5 below would fail.
    view().ZoomMPerPixel = 2.5;
    window->show();
    window->resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(view().Layer(3), 0);
    EXPECT_EQ(view().showGrid, 0);
    EXPECT_EQ(view().ZoomMPerPixel, 2.5);
    // The centre follows the new size by the same rule as before: (600 - 20) / 2 = 290 and (500 -
    // 20) / 2 = 240.
    EXPECT_EQ(view().OriginX, 290);
    EXPECT_EQ(view().OriginY, 240);
    EXPECT_EQ(picture().size(), QSize(600, 500));
    EXPECT_EQ(window->picScene->size(), QSize(600, 500));
    // The map was drawn again at the new size, with layer 3 still hidden.
    EXPECT_GT(test::countColor(picture(), QRect(50, 180, 200, 20), QColor(255, 255, 0)), 0);
}

TEST_F(MapWindowTest, ControlsArePlacedRoundTheMap) {
    window->GraphMain();
    const int status = window->StatusBar1->height();
    EXPECT_EQ(window->StatusBar1->geometry().bottom(), 299);
    // Asks whether the bar would show along with its window, so the check does not need the window
    // on screen.
    EXPECT_TRUE(window->StatusBar1->isVisibleTo(window.get()));
    EXPECT_EQ(window->HScroll->geometry().bottom(), 299 - status);
    // The 400 pixel width less the 20 pixels kept for the vertical bar.
    EXPECT_EQ(window->HScroll->width(), 380);
    EXPECT_EQ(window->VScroll->geometry().right(), 399);
    EXPECT_EQ(window->VScroll->height(), 300 - status);
}

// ---------------------------------------------------------------------------
// Status bar

TEST_F(MapWindowTest, PanelFourShowsTheSelectionOrTheOrigin) {
    window->GraphMain();
    window->Toolbar3Maj();
    EXPECT_EQ(panel(4), QStringLiteral(" at (0.00,0.00)"));
    // A click on panel 2 makes panel 4 show the window centre and the position of the reference
    // point in place of the selection text.
    QTest::mouseClick(window->Panel(2), Qt::LeftButton);
    EXPECT_EQ(panel(4), QStringLiteral("origin: 190 140-- crax,y = 190 140"));
}

TEST_F(MapWindowTest, StatusPanelsForAPoint) {
    // English units change panel 1 only: 100 m / 0.3048 = 328.08 ft. Panel 2 stays in metres.
    gDesktop.EnglishUnitsFlag = -1;
    view().ZoomMPerPixel = 5;
    view().ShowLatLong = 0;
    window->ShowStatusPanels(100, 0);
    EXPECT_EQ(panel(1),
              QStringLiteral(" Map scale : X= 328.08 ft  Y= 0.00 ft  Zoom = 5.00 m/pixel"));
    EXPECT_EQ(panel(2), QStringLiteral(" Real : X= 100.00 m  Y= 0.00 m  Dist= 100.00 m"));
    // The pointer variant shows fewer digits, one decimal for the coordinates and whole metres for
    // the distance, so 100.04 appears as 100.0 and 100.
    window->ShowStatusPanels(100.04, 0, StatusVariant::Pointer);
    EXPECT_EQ(panel(2), QStringLiteral(" Real : X= 100.0 m  Y= 0.0 m  Dist= 100 m"));
}

TEST(MapWindowHelpersTest, MinimumAndMaximumGiveTheFirstOnATie) {
    struct Keyed {
        int key;
        const char* name;
        // Compares the key alone, so two values can tie and still be told apart by name. No other
        // comparison is offered, so the helpers have to manage with this one.
        bool operator<(const Keyed& other) const { return key < other.key; }
    };
    EXPECT_STREQ(frmScenery::Minimum(Keyed{1, "a"}, Keyed{1, "b"}).name, "a");
    EXPECT_STREQ(frmScenery::Maximum(Keyed{1, "a"}, Keyed{1, "b"}).name, "a");
    EXPECT_EQ(frmScenery::Minimum(3, 2), 2);
    EXPECT_EQ(frmScenery::Maximum(3.5, 7.0), 7.0);
}

// ---------------------------------------------------------------------------
// Through the frame

class MapWindowInFrameTest : public test::MapInFrameTest {};

// Pairs a menu item with the view flag it switches. The handler name is the item name with _Click
// added.
struct SwitchCase {
    const char* item;
    int16_t WindowClass::*flag;
};

class DisplaySwitchTest : public MapWindowInFrameTest,
                          public ::testing::WithParamInterface<SwitchCase> {};

// Some of these items are hidden (and so cannot be clicked): the frame's
// forwarding is called as the items call it.
TEST_P(DisplaySwitchTest, ViewMenuItemSwitchesAndChecks) {
    const SwitchCase& c = GetParam();
    frmScenery* map = open();
    const QString slot = QString::fromLatin1(c.item) + QStringLiteral("_Click");
    // The starting state is read, not assumed, so the test holds for flags that start on as well
    // as for those that start off.
    const int16_t before = map->mWindow.*c.flag;
    EXPECT_TRUE(frame->Forward(slot));
    // The switch flips all bits, which turns -1 into 0 and 0 into -1. The cast is needed because ~
    // widens the value to int.
    EXPECT_EQ(map->mWindow.*c.flag, static_cast<int16_t>(~before));
    EXPECT_EQ(item(QString::fromLatin1(c.item))->isChecked(), before == 0);
    frame->Forward(slot);
    EXPECT_EQ(map->mWindow.*c.flag, before);
    EXPECT_EQ(item(QString::fromLatin1(c.item))->isChecked(), before != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DisplaySwitchTest,
    ::testing::Values(SwitchCase{"mnuViewGrid", &WindowClass::showGrid},
                      SwitchCase{"mnuViewExclude", &WindowClass::showExclude},
                      SwitchCase{"mnuViewFlatten", &WindowClass::showFlatten},
                      SwitchCase{"mnuViewCellsAreas", &WindowClass::ShowCellArea},
                      SwitchCase{"mnuViewNorthArrow", &WindowClass::ShowNorthArrow},
                      SwitchCase{"mnuViewPolygons", &WindowClass::ShowPolygons},
                      SwitchCase{"mnuViewRoads", &WindowClass::ShowRoads},
                      SwitchCase{"mnuViewNavaids", &WindowClass::ShowNav},
                      SwitchCase{"mnuViewLatLon", &WindowClass::ShowLatLong}));

TEST_F(MapWindowInFrameTest, LayerItemsReachTheMapAndFollowIt) {
    frmScenery* map = open();
    item("mnuLayer(3)")->trigger();
    EXPECT_EQ(map->mWindow.Layer(3), 0);
    EXPECT_FALSE(item("mnuLayer(3)")->isChecked());
    EXPECT_EQ(frame->LayersButtonEntry(3)->text(), QStringLiteral("[OFF] Layer 3 - Runways"));
    // The entry of the layers button works the same switch in the other direction, and the menu
    // item's check mark has to follow although it was not the one triggered.
    frame->LayersButtonEntry(3)->trigger();
    EXPECT_EQ(map->mWindow.Layer(3), -1);
    EXPECT_TRUE(item("mnuLayer(3)")->isChecked());
    item("mnuLayersHide")->trigger();
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(frame->LayerItemChecked(i)) << i;
    item("mnuLayersAll")->trigger();
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(map->mWindow.Layer(i), -1) << i;
}

TEST_F(MapWindowInFrameTest, ZoomAndCentreFromTheMenus) {
    frmScenery* map = open();
    item("mnuViewZoomIn")->trigger();
    EXPECT_DOUBLE_EQ(map->mWindow.ZoomMPerPixel, 3.33);
    // The items come from two different menus, yet both act on the open map: 3.33 x 1.5 = 4.995
    // rounds back to 5.
    item("mnuCreateZoomOut")->trigger();
    EXPECT_DOUBLE_EQ(map->mWindow.ZoomMPerPixel, 5);
    map->mWindow.xloc = 5;
    item("mnuViewCenter")->trigger();
    EXPECT_EQ(map->mWindow.xloc, map->mWindow.OriginX);
}

TEST_F(MapWindowInFrameTest, OpeningAWindowStopsTheLiveDisplay) {
    frame->timFSUIPC->start();
    item("mnuViewFSUIPC")->setChecked(true);
    // Constructing the window is enough: it stops the frame's timer and clears the menu check
    // without being shown.
    frmScenery map;
    EXPECT_FALSE(frame->timFSUIPC->isActive());
    EXPECT_FALSE(item("mnuViewFSUIPC")->isChecked());
}

TEST_F(MapWindowInFrameTest, RedrawLeavesTheSelectionKeysOff) {
    // The keys are switched on first so that opening the map, which redraws, has something to
    // switch off.
    button("Cut")->setEnabled(true);
    button("T")->setEnabled(true);
    open();
    for (const char* key : {"Redo", "Undo", "Cut", "T", "INS", "xF11", "xF12"})
        EXPECT_FALSE(button(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_FALSE(button("Copy")->isEnabled()); // follows Cut
}

} // namespace
} // namespace vmk

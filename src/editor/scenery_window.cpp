/*
 * Runs one project's map window: its controls, its view (zoom and map origin, held in mWindow),
 * its selection and its repainting. Commands change mWindow or the selection and then redraw, and
 * the scroll bars feed the same origin through onScroll. GraphInit sets up the controls and must
 * run before the first GraphDraw, which paints nothing while the map is hidden. GraphDraw clears
 * the picture and paints it from the bottom up, so GraphDrawSelectedObject has to follow it to put
 * the highlight back. The selection is a plain pointer into the project's objects, with mNothing
 * standing for none, and HasSelection checks it before use.
 */
#include "editor/scenery_window.h"

#include "airport/airport_struct.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "editor/editor_globals.h"
#include "editor/main_window.h"
#include "editor/map_drawing.h"
#include "editor/map_object_drawing.h"
#include "editor/map_picture.h"
#include "editor/object_clipboard.h"
#include "map/drawing_primitives.h"
#include "map/map_position.h"
#include "map/window_settings.h"
#include "platform/user_prompts.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <cmath>
#include <limits>

namespace vmk {

namespace {

// The scroll bars run from +10000 at their start to -10000 at their end.
constexpr int kBarStart = 10000;
constexpr int kBarEnd = -10000;
constexpr int kBarSmallStep = 10;
constexpr int kBarLargeStep = 100;

// The view keeps its map origin within reach of a 16-bit scroll bar.
constexpr int64_t kZoomLimitHigh = 32766;
constexpr int64_t kZoomLimitLow = -32766;

constexpr double kSmallestZoom = 0.01;
constexpr double kZoomLimitOut = 1000;
constexpr double kZoomFactor = 1.5;

// Background bitmaps are drawn under everything else.
const QString kMapOtype = QStringLiteral("Bitmap");

// Works as a switch only for the values 0 and -1: ~0 is -1 and ~(-1) is 0. A flag of 1 would
// become -2, which still counts as on, so callers must store -1 for on.
int16_t inverted(int16_t flag) {
    return static_cast<int16_t>(~flag);
}

// A zoom rounded to hundredths, halves to even.
double hundredths(double zoom) {
    // For example 16.875 becomes 1687.5, then 1688, then 16.88. At the low end 0.01 * 1.5 = 0.015
    // goes to 0.02, so zooming out does not stick at the smallest zoom.
    return roundHalfEven(round15(zoom * 100)) / 100;
}

QString panelName(int index) {
    return QStringLiteral("StatusBar1Panel(%1)").arg(index);
}

// Without a main frame, or with a key the frame does not know, this does nothing, so callers need
// not test for either.
void setButtonEnabled(const char* key, bool enabled) {
    if (frmMain* frame = mainFrame())
        if (QAction* button = frame->Button(QString::fromLatin1(key)))
            button->setEnabled(enabled);
}

void syncFrameMenus(const WindowClass& window) {
    if (frmMain* frame = mainFrame())
        frame->SyncMenuToButtons(window);
}

void checkFrameItem(const char* item, int16_t flag) {
    if (frmMain* frame = mainFrame())
        if (QAction* action = frame->MenuItem(QString::fromLatin1(item)))
            action->setChecked(flag != 0);
}

} // namespace

// ---------------------------------------------------------------------------
// Window load

const SceneryModelClass& frmScenery::Scenery() const {
    return *mScenery;
}

// Gives an empty image as long as there is no map control. The image is returned by value, so the
// caller's copy does not follow later repaints.
QImage frmScenery::MapImage() const {
    return picScene ? picScene->Picture() : QImage();
}

frmScenery::frmScenery(QWidget* parent)
    : QWidget(parent), mScenery(std::make_unique<SceneryModelClass>()) {
    setObjectName(QStringLiteral("frmScenery"));
    // The pointers start at the placeholder mNothing rather than null, so code such as Toolbar3Maj
    // can dereference the selection without a null test.
    mSelectedObject = &mNothing;
    HitCandidate = &mNothing;
    FirstTaxiPoint = &mNothing;
    SecondTaxiPoint = &mNothing;
    installClipboardInFrame();
    buildControls();
    mWindow.SetWindowColors();
    InitiateScenery();
    // A window opening stops the live display until the frame's menus are in
    // step with it again.
    stopLiveDisplay();
    // The handler hears of every subwindow change in the frame and gets true only when the
    // activated one is this widget's own parent. A null window, meaning none is active, counts as
    // false.
    if (frmMain* frame = mainFrame())
        mActivation = connect(
            frame->mdiArea, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* window) { onActivated(window && window == parentWidget()); });
}

frmScenery::~frmScenery() {
    // The frame may be going away around this window.
    disconnect(mActivation);
    // A nested event loop still waiting in this window is told to return, since the window it
    // waits on is going away.
    if (mCaptureLoop)
        mCaptureLoop->exit(0);
    // gLastDrawnMap is global and may point at an object of another window's project, so it is
    // reset only when it belongs to this one. This has to happen here, while mScenery still
    // exists: its objects are destroyed after this body ends.
    if (mScenery->objects.Contains(gLastDrawnMap))
        resetLastDrawnMap();
}

// Leaves the window showing the welcome label, with the map hidden and disabled until GraphInit
// turns it on. layOutControls comes last because it places the map, both bars and the status bar,
// which must all exist by then.
void frmScenery::buildControls() {
    Label2 = new QLabel(QStringLiteral("Welcome to Vellumark !"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);

    picScene = new MapPicture(this);
    picScene->hide();
    picScene->setEnabled(false);
    // The window sees the map's mouse and every key before its controls do.
    picScene->installEventFilter(this);
    picScene->setMouseTracking(true);
    picScene->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);

    // The bars are children of the map, so they vanish with it when GraphMain hides it. Their
    // coordinates are the map's own, which match the window's because the map starts at 0,0.
    HScroll = new QScrollBar(Qt::Horizontal, picScene);
    HScroll->setObjectName(QStringLiteral("HScroll"));
    VScroll = new QScrollBar(Qt::Vertical, picScene);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    for (QScrollBar* bar : {HScroll, VScroll}) {
        // Shown reversed, so that a bar's value is the map origin's pixel
        // itself: moving the thumb right or down moves the map left or up.
        bar->setInvertedAppearance(true);
        bar->setRange(kBarEnd, kBarStart);
        bar->setCursor(Qt::ArrowCursor);
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this,
                [this, bar](int value) { onScroll(bar, value); });
    }

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The bar lies over the map's bottom edge; it hides what is drawn beneath.
    StatusBar1->setAutoFillBackground(true);
    for (int i = 1; i <= 4; ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setObjectName(panelName(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // Lets eventFilter see a click on a panel, as a plain QLabel gives no click signal.
        panel->installEventFilter(this);
        StatusBar1->addWidget(panel, 1);
        mPanels[i - 1] = panel;
    }
    layOutControls();
}

// Panels are numbered from 1 here and in their object names, but from 0 in mPanels. An index
// outside 1 to 4 gives null.
QLabel* frmScenery::Panel(int index) const {
    return index >= 1 && index <= 4 ? mPanels[index - 1] : nullptr;
}

// Returns measuring, selection and drawing state to that of a fresh window. Zoom, map origin and
// layers are left alone; GraphInit supplies a view if the zoom is still 0.
void frmScenery::InitiateScenery() {
    MeasureMode = 0;
    MeasureAnchorSet = 0;
    MeasureAnchorX = 0;
    MeasureAnchorY = 0;
    RubberEndX = 0;
    RubberEndY = 0;
    recomputeOrigin();
    mCoastLineMode = 0;
    HitCandidate = &mNothing;
    resetLastDrawnMap();
    SelectNothing();
}

// The origin is the pixel treated as the window's centre, 10 pixels up and left of the true
// middle: an 800 x 600 window gives 390, 290. It depends on the current size, so it must be worked
// out again after a resize and before centring.
void frmScenery::recomputeOrigin() {
    mWindow.OriginX = cLng(width() / 2.0 - 10);
    mWindow.OriginY = cLng(height() / 2.0 - 10);
}

// ---------------------------------------------------------------------------
// Selection and drawing on the map

void frmScenery::SelectNothing() {
    // Clears only the state. Buttons, menus and the text panel keep their old look until the
    // caller updates them, as GraphDrawSelectedObject does through Toolbar3Maj.
    mSelectedObject = &mNothing;
    mWindow.SelectMenu = SelectMenuState{};
}

// Keeps the object's address without owning it. The highlight does not appear until the next
// GraphDrawSelectedObject.
void frmScenery::SelectObject(SceneryObject& object) {
    mSelectedObject = &object;
    showSelectMenuOptions();
}

void frmScenery::showSelectMenuOptions() {
    // A kind that states nothing allows nothing.
    mWindow.SelectMenu = SelectMenuState{};
    // HasSelection may itself drop a stale selection; the state then stays empty and the calls
    // below switch everything off.
    if (HasSelection())
        mSelectedObject->SetSelectMenuOptions(mWindow);
    const SelectMenuState& state = mWindow.SelectMenu;
    showSelectEntireItem(state.selectEntireCaption);
    setButtonEnabled("Redo", state.rotate);
    setButtonEnabled("Undo", state.rotate);
    setButtonEnabled("Cut", state.cut);
    // Copy and the Edit menu follow Cut.
    syncFrameMenus(mWindow);
    setButtonEnabled("T", state.edgeLights);
    setButtonEnabled("INS", state.insertPoint);
    setButtonEnabled("xF12", state.nextPrevious);
    setButtonEnabled("xF11", state.nextPrevious);
}

// The words come from the caller but the visibility comes from mWindow.SelectMenu, so that state
// has to be up to date before the call.
void frmScenery::showSelectEntireItem(const QString& caption) {
    if (frmMain* frame = mainFrame()) {
        if (QAction* item = frame->MenuItem(QStringLiteral("mnuCreateSelectPolygon"))) {
            item->setText(caption);
            item->setVisible(mWindow.SelectMenu.selectEntireShown);
        }
    }
}

// More than a query: a pointer the project no longer holds is replaced by mNothing. Call it before
// dereferencing mSelectedObject, because deleting an object does not have to notify this window.
bool frmScenery::HasSelection() {
    if (mSelectedObject == &mNothing || mSelectedObject == nullptr)
        return false;
    // Only the pointer is looked up: an object that has left the project is
    // never touched again.
    if (!mScenery->objects.Contains(mSelectedObject)) {
        SelectNothing();
        return false;
    }
    return !isNothing(mSelectedObject);
}

// Runs draw at once with one painter on the visible picture and one on a scratch image of equal
// size. The scratch image is not cleared: it holds undefined pixels when new and earlier drawing
// later, so draw must write to it before reading from it. draw must not call PaintOnMap again,
// since an image takes only one painter at a time.
void frmScenery::PaintOnMap(const std::function<void(QPainter& pic, QPainter& temp)>& draw) {
    QImage& picture = picScene->Picture();
    if (picTemp.size() != picture.size())
        picTemp = QImage(picture.size(), QImage::Format_RGB32);
    {
        // The inner block ends both painters before the map is asked to repaint and before a later
        // call may replace picTemp.
        QPainter pic(&picture);
        pic.setFont(picScene->font());
        QPainter temp(&picTemp);
        temp.setFont(picScene->font());
        draw(pic, temp);
    }
    picScene->update();
}

void frmScenery::drawObject(SceneryObject& object, QPainter& pic, QPainter& temp, int32_t color,
                            int16_t selected, int16_t penmode, const char* routine) {
    drawMapObject(object, pic, temp, color, mWindow, selected, *mScenery, penmode,
                  [&](const QString& description) { reportDrawError(routine, description); });
}

void frmScenery::reportDrawError(const char* routine, const QString& description) {
    const QString view = QStringLiteral("Zoom = ") + numText(mWindow.ZoomMPerPixel) +
                         QStringLiteral(" xloc,yloc = ") + QString::number(mWindow.xloc) + ':' +
                         QString::number(mWindow.yloc);
    // The routine name is compared as text, so the literal handed over by the drawing methods
    // decides the layout of the message. Renaming "GraphDraw" in one place changes what the user
    // sees.
    const QString routineName = QString::fromLatin1(routine);
    const QString text = routineName == QLatin1String("GraphDraw")
                             ? QStringLiteral("Error in GraphDraw: ") + description + '\n' + view
                             : QStringLiteral("Error in ") + routineName + QStringLiteral(" \n") +
                                   description + view;
    msgBox(text, BoxButtons::OK, BoxIcon::Information, errorTitle());
}

// ---------------------------------------------------------------------------
// Redraw

void frmScenery::GraphMain() {
    // Hiding the map first keeps the half-finished set-up off the screen. GraphInit shows it
    // again, and only then does GraphDraw paint.
    picScene->hide();
    GraphInit();
    GraphDraw();
    GraphDrawSelectedObject();
}

void frmScenery::GraphInit() {
    recomputeOrigin();
    // A zoom of 0 means no view has been set yet. It must be replaced before drawing, as map
    // distances are divided by it. An origin equal to OriginX, OriginY puts map point 0,0 at the
    // window's centre.
    if (mWindow.ZoomMPerPixel == 0) {
        mWindow.ZoomMPerPixel = 5;
        mWindow.xloc = mWindow.OriginX;
        mWindow.yloc = mWindow.OriginY;
    }
    // This puts the ranges back to 10000 either way. For a view at 15000 the bar stands at 10000
    // for the moment, and GraphResize below widens the range to 15000.
    setUpScrollBar(HScroll, mWindow.xloc);
    setUpScrollBar(VScroll, mWindow.yloc);

    picScene->setEnabled(true);
    for (const char* key : {"Redo", "Undo", "Cut"})
        setButtonEnabled(key, false);
    syncFrameMenus(mWindow);
    picScene->setBackgroundColor(colorOf(mWindow.Colors.clrBackground));
    picScene->show();
    GraphResize();
    picScene->setCursor(Qt::CrossCursor);

    // Only -1 turns the bars on; another non-zero value counts as off, and onScroll applies the
    // same test.
    const bool bars = mWindow.Scrollbars == -1;
    for (QScrollBar* bar : {HScroll, VScroll}) {
        bar->setEnabled(bars);
        bar->setVisible(bars);
    }
    // From here on a bar movement redraws the map. Before this, onScroll only notes the new
    // origin.
    ScrollRedrawArmed = -1;

    for (const char* key : {"Redo", "Undo", "Cut"})
        setButtonEnabled(key, false);
    syncFrameMenus(mWindow);
    // The keys that need a selected point; a selected object enables them again.
    for (const char* key : {"T", "INS", "xF12", "xF11"})
        setButtonEnabled(key, false);
    if (frmMain* frame = mainFrame()) {
        for (int i = 1; i <= 10; ++i)
            frame->SetLayerItemChecked(i, mWindow.Layer(i) != 0);
        frame->SyncLayerMenus();
    }
}

void frmScenery::GraphDraw() {
    // The bars follow the view even when the map is hidden and the method returns early.
    showViewInScrollBar(HScroll, mWindow.xloc);
    showViewInScrollBar(VScroll, mWindow.yloc);
    if (picScene->isHidden())
        return;

    const QColor background = colorOf(mWindow.Colors.clrBackground);
    picScene->setBackgroundColor(background);
    // The picture is cleared: no aircraft symbol and no background map on it any more.
    gAircraftX = 0;
    gAircraftY = 0;
    gAircraftHeading = 0;
    mAircraftDrawn = false;
    resetLastDrawnMap();

    // Later calls paint over earlier ones, so this order decides what covers what: background
    // maps, grid, areas and cells, then the object layers, with the north arrow and the
    // hidden-layer lines on top.
    PaintOnMap([&](QPainter& pic, QPainter& temp) {
        pic.fillRect(QRect(0, 0, pictureWidth(pic), pictureHeight(pic)), background);
        pic.setPen(QPen(Qt::SolidLine));
        drawBackgroundMaps(pic, temp);
        GraphGrid(pic, mWindow);
        if (mWindow.showExclude != 0)
            DrawExcludeAreas(pic, *mScenery, mWindow, 0, 0);
        if (mWindow.showFlatten != 0)
            DrawFlattenArea(pic, *mScenery, mWindow);
        if (mWindow.ShowCellArea != 0)
            DrawCellGrid(pic, *mScenery, mWindow, 0, 0);
        drawLayers(pic, temp);
        if (mWindow.ShowNorthArrow != 0)
            DrawNorthArrow(70, 170, pic, gAirportStruct.MagVar, mWindow);
        drawHiddenLayerLines(pic, mWindow);
    });
    // A full repaint has just met any pending request for one.
    gRedrawFlag = 0;
    MajMenuSections();
    raiseTreeWindow();
}

void frmScenery::drawBackgroundMaps(QPainter& pic, QPainter& temp) {
    mScenery->objects.ForEach([&](SceneryObject& object) {
        if (object.otype() != kMapOtype || !object.active())
            return;
        const int16_t layer = object.displaylayer();
        // no
        if (layer < 1 || layer > 10 || mWindow.Layer(layer) == 0)
            return;
        // Mode 0: the map keeps the picture's draw mode.
        drawObject(object, pic, temp, 0, 0, 0, "GraphDraw");
        // Ends up as the last map painted, in the project's object order. GraphDraw resets the
        // pointer before this loop, so it stays reset when no map qualifies.
        gLastDrawnMap = &object;
    });
}

void frmScenery::drawLayers(QPainter& pic, QPainter& temp) {
    drawMapLayers(pic, temp, *mScenery, mWindow,
                  [&](const QString& description) { reportDrawError("GraphDraw", description); });
}

void frmScenery::GraphDrawSelectedObject() {
    if (HasSelection()) {
        if (mSelectedObject->active()) {
            SceneryObject& selection = *mSelectedObject;
            PaintOnMap([&](QPainter& pic, QPainter& temp) {
                drawObject(selection, pic, temp, mWindow.Colors.clrSelected, -1, 13,
                           "GraphDrawSelectedObject");
            });
            setButtonEnabled("Cut", true);
            syncFrameMenus(mWindow);
        } else {
            // An object that is no longer active cannot stay selected. The menus catch up through
            // Toolbar3Maj below, which also runs when nothing is selected and so clears the old
            // selection text.
            SelectNothing();
            setButtonEnabled("Cut", false);
        }
    }
    Toolbar3Maj();
    picScene->update();
}

void frmScenery::GraphResize() {
    layOutControls();
    showViewInScrollBar(HScroll, mWindow.xloc);
    showViewInScrollBar(VScroll, mWindow.yloc);
}

void frmScenery::layOutControls() {
    const int w = width();
    const int h = height();
    Label2->setGeometry(0, 0, w, h);
    // The map fills the window; the status bar lies over its bottom edge and
    // the horizontal bar sits just above it.
    picScene->setGeometry(0, 0, w, h);
    // With an 800 x 600 window, a 22 pixel status bar and 16 pixel scroll bars, the horizontal bar
    // lies at y = 562 and is 780 wide, and the vertical one starts at x = 784 and is 578 high. A
    // window of 21 pixels or less keeps the bar's old length, because w - 20 would reach zero or
    // go negative.
    const int statusHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, h - statusHeight, w, statusHeight);
    StatusBar1->show();
    StatusBar1->raise();

    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, HScroll);
    const int barWidth = w > 21 ? w - 20 : HScroll->width();
    HScroll->setGeometry(0, h - bar - statusHeight, barWidth, bar);
    const int barHeight = h > 21 ? h - statusHeight : VScroll->height();
    VScroll->setGeometry(w - bar, 0, bar, barHeight);
}

void frmScenery::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutControls();
    // Without a project file there is no view to keep, so only the controls are moved.
    if (mScenery->pathfilename.isEmpty())
        return;
    // The view in use stays as it is (layers and switches included, saved or
    // not); only the window's centre moves.
    recomputeOrigin();
    GraphResize();
    GraphDraw();
    GraphDrawSelectedObject();
}

// ---------------------------------------------------------------------------
// Scroll bars

void frmScenery::setUpScrollBar(QScrollBar* bar, int value) {
    // Without the blocker a view outside the range would be cut to 10000 by setValue, and onScroll
    // would write that cut value back into the view.
    const QSignalBlocker quiet(bar);
    bar->setRange(kBarEnd, kBarStart);
    bar->setSingleStep(kBarSmallStep);
    bar->setPageStep(kBarLargeStep);
    bar->setValue(value);
}

void frmScenery::showViewInScrollBar(QScrollBar* bar, int32_t position) {
    // A view beyond the bar's ends widens its range (as far as 16 bits reach).
    const int clamped = std::clamp<int32_t>(position, -32767, 32767);
    // GraphDraw calls this method, so an unblocked change would lead through onScroll into
    // GraphDraw again. Ranges only grow here, and only the bar sees the clamped value: a view at
    // 40000 shows as 32767 while mWindow keeps 40000.
    const QSignalBlocker quiet(bar);
    if (position > bar->maximum())
        bar->setMaximum(clamped);
    if (position < bar->minimum())
        bar->setMinimum(clamped);
    bar->setValue(clamped);
}

// Reached by the user's movements, since the two helpers above block the signal. The bar's value
// is the origin itself and needs no conversion.
void frmScenery::onScroll(QScrollBar* bar, int value) {
    (bar == HScroll ? mWindow.xloc : mWindow.yloc) = value;
    if (mWindow.Scrollbars == -1 && ScrollRedrawArmed != 0) {
        SaveWindowSettings(mScenery->filename, mWindow);
        GraphDraw();
        GraphDrawSelectedObject();
    }
}

// ---------------------------------------------------------------------------
// Zoom and centring

void frmScenery::holdCentreWhileZooming(double oldZoom, double newZoom, int64_t& xloc,
                                        int64_t& yloc) const {
    // A point's distance from the centre in pixels shrinks as the zoom value grows. Going from 2
    // to 3 with origin 390 and position 90, the ratio is 1.5, the distance 300 becomes 200 and the
    // new position is 190. oldZoom must not be 0, which both callers' range tests ensure.
    const double ratio = newZoom / oldZoom;
    const auto held = [ratio](int32_t origin, int32_t position) {
        const double moved = roundHalfEven((origin - static_cast<double>(position)) / ratio);
        // Converting a NaN, an infinity or a huge double to an integer is undefined, so such a
        // result leaves the position as it was. The 64-bit return lets the caller test the range
        // before narrowing.
        if (!std::isfinite(moved) || std::fabs(moved) > 1e15)
            return int64_t{position};
        return int64_t{origin} - static_cast<int64_t>(moved);
    };
    xloc = held(mWindow.OriginX, mWindow.xloc);
    yloc = held(mWindow.OriginY, mWindow.yloc);
}

void frmScenery::ImageZoomPlus() {
    const double zoom = mWindow.ZoomMPerPixel;
    if (zoom / kZoomFactor > kSmallestZoom) {
        const double next = std::max(hundredths(zoom / kZoomFactor), kSmallestZoom);
        int64_t xloc = 0;
        int64_t yloc = 0;
        holdCentreWhileZooming(zoom, next, xloc, yloc);
        // Zooming in must not carry the origin beyond the scroll bars' reach.
        const bool outOfReach = xloc >= kZoomLimitHigh + 1 || xloc < kZoomLimitLow ||
                                yloc > kZoomLimitHigh || yloc < kZoomLimitLow;
        // Zoom and origin change together or not at all, otherwise the centre would jump. After
        // the test both values fit into 32 bits.
        if (!outOfReach) {
            mWindow.ZoomMPerPixel = next;
            mWindow.xloc = static_cast<int32_t>(xloc);
            mWindow.yloc = static_cast<int32_t>(yloc);
        }
        GraphDraw();
        GraphDrawSelectedObject();
        ClearSelectAllPoints();
    }
    afterZoom();
}

void frmScenery::ImageZoomMinus() {
    const double zoom = mWindow.ZoomMPerPixel;
    // The limit is tested before rounding: 600 goes to 900, but 900 would give 1350 and is
    // refused. No reach test is needed as in ImageZoomPlus, because zooming out pulls the map
    // origin towards the window's centre.
    if (zoom > 0 && zoom * kZoomFactor < kZoomLimitOut) {
        const double next = hundredths(zoom * kZoomFactor);
        int64_t xloc = 0;
        int64_t yloc = 0;
        holdCentreWhileZooming(zoom, next, xloc, yloc);
        mWindow.ZoomMPerPixel = next;
        mWindow.xloc = cLng(static_cast<double>(xloc));
        mWindow.yloc = cLng(static_cast<double>(yloc));
        GraphDraw();
        GraphDrawSelectedObject();
        ClearSelectAllPoints();
    }
    afterZoom();
}

void frmScenery::afterZoom() {
    SaveWindowSettings(mScenery->filename, mWindow);
    // The cursor has not moved, but the map position under its pixel depends on the zoom and has
    // to be worked out again.
    ShowStatusPanels(PixelToMetersX(mWindow.Cursor_X, mWindow),
                     PixelToMetersY(mWindow.Cursor_Y, mWindow));
    gRedrawFlag = 0;
}

void frmScenery::mnuCreateZoomIn_Click() {
    ImageZoomPlus();
}

void frmScenery::mnuCreateZoomOut_Click() {
    ImageZoomMinus();
}

// Brings the reference point, map 0,0, to the window's centre and keeps the zoom.
void frmScenery::ImageCenter() {
    recomputeOrigin();
    mWindow.xloc = mWindow.OriginX;
    mWindow.yloc = mWindow.OriginY;
    SaveWindowSettings(mScenery->filename, mWindow);
    GraphDraw();
    GraphDrawSelectedObject();
}

void frmScenery::mnuCreateCenterHere_Click() {
    // Shifts the map by the cursor's distance from the centre. With OriginX 390 and the cursor at
    // 500, xloc drops by 110, so the point under the cursor lands at 390.
    mWindow.xloc = cLng(mWindow.xloc + roundHalfEven(mWindow.OriginX - mWindow.Cursor_X));
    mWindow.yloc = cLng(mWindow.yloc + roundHalfEven(mWindow.OriginY - mWindow.Cursor_Y));
    GraphDraw();
    GraphDrawSelectedObject();
}

void frmScenery::mnuCreateCenterFSUIPC_Click() {
    // Dividing by the zoom turns map distance into pixels. The signs differ because map Y grows
    // upwards and pixel rows downwards: an aircraft at 1000, 500 with zoom 5 and origin 390, 290
    // gives xloc 190 and yloc 390. Both lines must run before GraphDraw, which sets gAircraftX and
    // gAircraftY to 0.
    mWindow.xloc = cLng(mWindow.OriginX - gAircraftX / mWindow.ZoomMPerPixel);
    mWindow.yloc = cLng(mWindow.OriginY + gAircraftY / mWindow.ZoomMPerPixel);
    GraphDraw();
    GraphDrawSelectedObject();
}

// ---------------------------------------------------------------------------
// Layers and display switches

void frmScenery::redraw(Redraw how) {
    // Main sets up controls and menus again before painting, Draw only repaints, and None falls
    // through without touching the picture.
    if (how == Redraw::Main) {
        GraphMain();
    } else if (how == Redraw::Draw) {
        GraphDraw();
        GraphDrawSelectedObject();
    }
}

void frmScenery::mnuLayer_Click(int index) {
    if (index < 1 || index > 10)
        return;
    mWindow.setLayer(index, inverted(mWindow.Layer(index)));
    if (frmMain* frame = mainFrame()) {
        frame->SetLayerItemChecked(index, mWindow.Layer(index) != 0);
        frame->SyncLayerMenus();
    }
    redraw(Redraw::Draw);
}

// visible has to be -1 or 0, so that a later mnuLayer_Click can invert it. The map is redrawn
// once, after all ten layers are set.
void frmScenery::setAllLayers(int16_t visible) {
    for (int i = 1; i <= 10; ++i)
        mWindow.setLayer(i, visible);
    if (frmMain* frame = mainFrame()) {
        for (int i = 1; i <= 10; ++i)
            frame->SetLayerItemChecked(i, visible != 0);
        frame->SyncLayerMenus();
    }
    redraw(Redraw::Draw);
}

void frmScenery::mnuLayersAll_Click() {
    setAllLayers(-1);
}

void frmScenery::mnuLayersHide_Click() {
    setAllLayers(0);
}

// The pointer to member lets one routine serve the display switches: it flips the flag in mWindow,
// makes the frame's menu item match and redraws as asked.
void frmScenery::toggleDisplay(int16_t WindowClass::*flag, const char* item, Redraw how) {
    mWindow.*flag = inverted(mWindow.*flag);
    checkFrameItem(item, mWindow.*flag);
    redraw(how);
}

void frmScenery::mnuViewGrid_Click() {
    toggleDisplay(&WindowClass::showGrid, "mnuViewGrid", Redraw::Draw);
}

void frmScenery::mnuViewExclude_Click() {
    toggleDisplay(&WindowClass::showExclude, "mnuViewExclude", Redraw::Draw);
}

void frmScenery::mnuViewFlatten_Click() {
    toggleDisplay(&WindowClass::showFlatten, "mnuViewFlatten", Redraw::Draw);
}

void frmScenery::mnuViewCellsAreas_Click() {
    toggleDisplay(&WindowClass::ShowCellArea, "mnuViewCellsAreas", Redraw::Draw);
}

void frmScenery::mnuViewNorthArrow_Click() {
    toggleDisplay(&WindowClass::ShowNorthArrow, "mnuViewNorthArrow", Redraw::Main);
}

void frmScenery::mnuViewPolygons_Click() {
    toggleDisplay(&WindowClass::ShowPolygons, "mnuViewPolygons", Redraw::Main);
}

void frmScenery::mnuViewRoads_Click() {
    toggleDisplay(&WindowClass::ShowRoads, "mnuViewRoads", Redraw::Main);
}

void frmScenery::mnuViewNavaids_Click() {
    toggleDisplay(&WindowClass::ShowNav, "mnuViewNavaids", Redraw::Main);
}

// Flips the switch and its menu mark but leaves the picture as it is.
void frmScenery::mnuViewLatLon_Click() {
    toggleDisplay(&WindowClass::ShowLatLong, "mnuViewLatLon", Redraw::None);
}

void frmScenery::ResetLayers() {
    for (SceneryObject& object : mScenery->objects)
        object.ResetDefaultLayer();
    // The project counts as modified even if each object already had its default layer. The map is
    // not redrawn here.
    mScenery->FileModifiedFlag = -1;
}

// ---------------------------------------------------------------------------
// Status bar and menus

void frmScenery::ShowStatusPanels(double X, double Y, StatusVariant variant) {
    const StatusPanelTexts texts = statusPanels(*mScenery, mWindow, X, Y, variant);
    mPanels[0]->setText(texts.panel1);
    mPanels[1]->setText(texts.panel2);
    mPanels[1]->setToolTip(texts.panel2ToolTip);
    mPanels[2]->setText(texts.panel3);
    mPanels[2]->show();
}

void frmScenery::Toolbar3Maj() {
    // Called for its side effect: a selection that has left the project is replaced by mNothing,
    // so the dereference on the next line does not touch a deleted object.
    HasSelection();
    mPanels[3]->setText(selectionText(*mSelectedObject));
    syncFrameMenus(mWindow);
}

// Takes the all-points mark off every object in the project, not just the selected one. It does
// not redraw.
void frmScenery::ClearSelectAllPoints() {
    for (SceneryObject& object : mScenery->objects)
        object.setAllPointsFlag(false);
    // The item offers the whole object again, in the words of the selection's kind.
    showSelectEntireItem(mWindow.SelectMenu.selectEntireCaption);
}

bool frmScenery::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picScene && mapEvent(event))
        return true;
    // A press on one of the panels shows the view origin in the fourth, until Toolbar3Maj writes
    // the selection text there again. The press is not consumed and goes on to the panel.
    if (event->type() == QEvent::MouseButtonPress) {
        for (QLabel* panel : mPanels) {
            if (watched == panel) {
                mPanels[3]->setText(viewOriginText(mWindow));
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Live aircraft

void frmScenery::eraseAircraft(QPainter& pic) {
    // The symbol is removed by drawing it a second time with the position, heading and mode it was
    // drawn with, so these are remembered apart from the live values. If the flag stayed set after
    // the picture was cleared, this would add a symbol instead of removing one, which is why
    // GraphDraw resets it.
    if (mAircraftDrawn)
        DrawAircraft(mAircraftDrawnX, mAircraftDrawnY, mAircraftDrawnHeading, pic, mWindow, 7);
    mAircraftDrawn = false;
}

void frmScenery::ShowFSUIPC() {
    LatLonClass lat = gAircraftLat;
    LatLonClass lon = gAircraftLon;
    UTMCoordClass utm;
    double x = 0;
    double y = 0;
    LatLonToXY(*mScenery, lat, lon, x, y, utm);
    // A latitude or longitude of exactly 0 is not converted; the symbol then takes the reference
    // point's own coordinate on that axis.
    if (gAircraftLat.DecimalDegrees == 0)
        y = 0;
    if (gAircraftLon.DecimalDegrees == 0)
        x = 0;
    PaintOnMap([&](QPainter& pic, QPainter&) {
        // The old symbol goes first, using the remembered values. They may be overwritten only
        // after PaintOnMap returns, or the erasing would happen in the wrong place.
        eraseAircraft(pic);
        DrawAircraft(x, y, gAircraftHeading, pic, mWindow, 7);
    });
    // These globals are what mnuCreateCenterFSUIPC_Click centres on.
    gAircraftX = x;
    gAircraftY = y;
    gAircraftDrawnHeading = gAircraftHeading;
    mAircraftDrawn = true;
    mAircraftDrawnX = x;
    mAircraftDrawnY = y;
    mAircraftDrawnHeading = gAircraftHeading;
}

} // namespace vmk

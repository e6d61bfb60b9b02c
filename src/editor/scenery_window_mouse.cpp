// The map window's mouse: the press order (edge lights, coastline, measure,
// panning arrows, Alt move, re-centring, hit test), dragging the selection
// with an exclusive-or outline, the measure mode's rubber line and readings,
// the coastline stroke, the context menu and the double click.
#include "airport/airport_struct.h"
#include "airport/edge_lights_dialog.h"
#include "core/busy_pointer.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "editor/editor_globals.h"
#include "editor/hit_test.h"
#include "editor/main_window.h"
#include "editor/map_edit_hooks.h"
#include "editor/map_measure.h"
#include "editor/map_picture.h"
#include "editor/scenery_window.h"
#include "map/drawing_primitives.h"
#include "map/map_position.h"
#include "map/window_settings.h"
#include "platform/input_blocker.h"
#include "taxiways/taxi_network.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <cmath>

namespace vmk {

namespace {

// The panning bands along the map's edges, in pixels.
constexpr int kPanBand = 50;
// Palette colour 14 of the 16-colour palette: the rubber line's yellow.
const QColor kRubberColour(255, 255, 0);

// Rubber line ends are stored and drawn through this one conversion. A mode 7 line disappears only
// when it is drawn again on exactly the same pixels, so both uses must round alike.
int32_t wholePixel(double value) {
    return cLng(value);
}

// The last return serves "ne" and "sw". An empty name would end up there too, which is why
// showMapPointer tests for an empty arrow before it calls this.
Qt::CursorShape arrowShape(const QString& name) {
    if (name == QLatin1String("up") || name == QLatin1String("down"))
        return Qt::SizeVerCursor;
    if (name == QLatin1String("left") || name == QLatin1String("right"))
        return Qt::SizeHorCursor;
    if (name == QLatin1String("nw") || name == QLatin1String("se"))
        return Qt::SizeFDiagCursor;
    return Qt::SizeBDiagCursor;
}

// kindOfOtype can give null for an otype, so the kind is tested before its class name is read.
bool isTaxiPoint(const SceneryObject* object) {
    if (isNothing(object))
        return false;
    const SceneryKind* kind = kindOfOtype(object->otype());
    return kind && kind->className == QLatin1String("TaxiPointClass");
}

} // namespace

// True tells the caller that the event is used up; false leaves it to the default handling. Qt
// sends press, release, double click and release for a double click, so mapMousePress has already
// run once, with its hit test, before mapDoubleClick, and mapMouseRelease runs again after it.
bool frmScenery::mapEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        mapMousePress(e->button(), e->modifiers(), e->position());
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // A move carries the set of held buttons, not a single one, so buttons() is passed here
        // where press and release pass button().
        mapMouseMove(e->buttons(), e->position());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        mapMouseRelease(e->button(), e->position());
        return true;
    }
    case QEvent::MouseButtonDblClick:
        mapDoubleClick();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Press

void frmScenery::mapMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                               QPointF at) {
    setFocus(Qt::MouseFocusReason);
    // Map metres under the pointer for the view as it stands at the press. Panning and re-centring
    // below change mWindow, so X and Y must not be used after them; runHitTest works out its own.
    const double X = PixelToMetersX(at.x(), mWindow);
    const double Y = PixelToMetersY(at.y(), mWindow);

    // The dot is just a mark at the pressed pixel. The light itself is added on release by
    // addEdgeLightAt, and the press goes on to the checks below.
    if (gEdgeLightMode != 0) {
        PaintOnMap([&](QPainter& pic, QPainter&) {
            pic.setPen(colorOf(mWindow.Colors.clrSelected));
            pic.drawPoint(at.toPoint());
        });
    }
    // A coastline press starts a stroke: the point list is replaced by this one point, so nothing
    // of an earlier stroke stays in it. The return keeps the selection and the view untouched
    // while drawing.
    if (mCoastLineMode != 0) {
        GetCellIndex(*mScenery, X, Y, StrokePoint);
        StrokeActive = -1;
        mStrokePixel = at.toPoint();
        PaintOnMap([&](QPainter& pic, QPainter&) {
            pic.setPen(QPen(colorOf(mWindow.Colors.clrSelected), 2, Qt::SolidLine));
            pic.drawPoint(mStrokePixel);
        });
        gNewPoints.points = {StrokePoint};
        LastStrokePoint = StrokePoint;
        return;
    }
    // Each press in measure mode sets a new anchor. The old line has to be drawn over first,
    // because drawRubberLine reads the anchor members and would miss the old line once they have
    // changed.
    if (MeasureMode != 0) {
        if (MeasureAnchorSet != 0 && RubberEndX > 0)
            PaintOnMap(
                [&](QPainter& pic, QPainter&) { drawRubberLine(pic, RubberEndX, RubberEndY); });
        MeasureAnchorX = cLng(X);
        MeasureAnchorY = cLng(Y);
        MeasureAnchorSet = -1;
        // No rubber line stands on the map until the pointer moves.
        RubberEndX = 0;
        RubberEndY = 0;
        return;
    }
    if (panWithArrows(at))
        return;

    // Other modifier bits, such as the one Qt sets for the keypad, are masked off so that the test
    // for Alt alone can compare for equality.
    const Qt::KeyboardModifiers keys =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Alt with the left button moves the selection straight to the pointer, without a drag. There
    // is no return here, so the hit test below then runs at the same spot on the moved object.
    if (button == Qt::LeftButton && keys == Qt::AltModifier) {
        mWindow.Cursor_X = static_cast<float>(at.x());
        mWindow.Cursor_Y = static_cast<float>(at.y());
        if (HasSelection()) {
            mSelectedObject->MoveObject(X, Y, *mScenery, 0, 0);
            // A move is a change of the project, whatever kind was moved.
            mScenery->FileModifiedFlag = -1;
        }
        GraphDraw();
        GraphDrawSelectedObject();
    }
    // Re-centring shifts the view so that the clicked spot lands on the origin pixel. With OriginX
    // 400 and a click at x 500, xloc drops by 100 and what was at 500 is drawn at 400.
    if (button == Qt::MiddleButton || keys.testFlag(Qt::ShiftModifier)) {
        mWindow.xloc = cLng(mWindow.xloc + roundHalfEven(mWindow.OriginX - at.x()));
        mWindow.yloc = cLng(mWindow.yloc + roundHalfEven(mWindow.OriginY - at.y()));
        GraphDraw();
        GraphDrawSelectedObject();
    }
    // Shift with the left button is kept for re-centring, so it does not change the selection.
    if (button == Qt::LeftButton && !keys.testFlag(Qt::ShiftModifier))
        runHitTest(at);
    // Runs after the hit test because the menu state depends on whether something is selected now.
    MajMenuSections();
    picScene->update();
}

// Returns true when the press was used for panning, which ends mapMousePress. The four tests use
// the same limits as panArrowAt, and they are independent, so a press in a corner shifts both
// axes: at (20, 20) xloc and yloc both grow by PanStep.
bool frmScenery::panWithArrows(QPointF at) {
    if (gDesktop.PanArrowFlag == 0 || panArrowAt(at).isEmpty())
        return false;
    {
        // The inner block ends the BusyPointer before showMapPointer sets the arrow shape, so the
        // two do not compete for the pointer.
        BusyPointer busy;
        const int32_t step = gDesktop.PanStep;
        const int bottom = picScene->height() - StatusBar1->height() - kPanBand;
        if (at.y() < kPanBand)
            mWindow.yloc += step;
        if (at.y() > bottom)
            mWindow.yloc -= step;
        if (at.x() < kPanBand)
            mWindow.xloc += step;
        if (at.x() > picScene->width() - kPanBand)
            mWindow.xloc -= step;
        GraphDraw();
        GraphDrawSelectedObject();
        ClearSelectAllPoints();
    }
    showMapPointer(at);
    // Saves the shifted view under the project's file name after each pan.
    SaveWindowSettings(mScenery->filename, mWindow);
    return true;
}

// Picks the object under a left press and decides whether a drag may follow. On a miss
// HitCandidate stays at mNothing and the earlier selection is kept, then highlighted again.
void frmScenery::runHitTest(QPointF at) {
    ClickPixelX = wholePixel(at.x());
    ClickPixelY = wholePixel(at.y());
    ClickMapX = PixelToMetersX(at.x(), mWindow);
    ClickMapY = PixelToMetersY(at.y(), mWindow);
    HitCandidate = &mNothing;
    const HitResult hit = findNearestObject(mScenery->objects, mWindow, ClickMapX, ClickMapY,
                                            ClickPixelX, ClickPixelY);
    if (hit.object)
        HitCandidate = hit.object;
    // Must come before SelectObject, since it draws through mSelectedObject and has to reach the
    // old selection.
    ClearSelectionHighlight();
    DragMode = 0;
    if (!isNothing(HitCandidate)) {
        SelectObject(*HitCandidate);
        int32_t index = 0;
        int32_t radius = 0;
        // The start point is filled with the object's own position before GetSelectedPoint
        // receives it. The index and radius are needed for that call but are not read here
        // afterwards.
        DragStartX = mSelectedObject->posX();
        DragStartY = mSelectedObject->posY();
        mSelectedObject->GetSelectedPoint(DragStartX, DragStartY, index, radius);
        // This arms the drag; nothing moves until mapMouseMove sees the left button held with
        // DragMode set.
        DragMode = mSelectedObject->InDragOutline() ? -1 : 0;
        picScene->setCursor(DragMode != 0 ? Qt::SizeAllCursor : Qt::CrossCursor);
    }
    GraphDrawSelectedObject();
    // A new taxi segment joins the first and the last of a run of taxi-point
    // selections.
    if (!isTaxiPoint(mSelectedObject))
        FirstTaxiPoint = &mNothing;
    else if (isNothing(FirstTaxiPoint) || !mScenery->objects.Contains(FirstTaxiPoint))
        FirstTaxiPoint = mSelectedObject;
    raiseTreeWindow();
}

// Takes the highlight off in two passes: mode 7 in the selection colour cancels the outline drawn
// the same way, then mode 13 with colour 0 draws the object plainly. Call it while mSelectedObject
// still points at the object to be cleared.
void frmScenery::ClearSelectionHighlight() {
    if (!HasSelection())
        return;
    SceneryObject& selection = *mSelectedObject;
    PaintOnMap([&](QPainter& pic, QPainter& temp) {
        drawObject(selection, pic, temp, mWindow.Colors.clrSelected, -1, 7, "GraphDraw");
        drawObject(selection, pic, temp, 0, 0, 13, "GraphDraw");
    });
}

// ---------------------------------------------------------------------------
// Move

QString frmScenery::panArrowAt(QPointF at) const {
    // The top and bottom bands are tested first so that corners give a diagonal name. For a map
    // 800 wide and 600 high with a status bar of 20, bottom is 530: (30, 40) gives "nw", (775,
    // 540) "se", (30, 300) "left", and (400, 300) an empty string. The limits 50, 750 and 530
    // themselves lie outside the bands.
    const double x = at.x();
    const double y = at.y();
    const int w = picScene->width();
    const int bottom = picScene->height() - StatusBar1->height() - kPanBand;
    if (y < kPanBand)
        return x < kPanBand       ? QStringLiteral("nw")
               : x > w - kPanBand ? QStringLiteral("ne")
                                  : QStringLiteral("up");
    if (y > bottom)
        return x < kPanBand       ? QStringLiteral("sw")
               : x > w - kPanBand ? QStringLiteral("se")
                                  : QStringLiteral("down");
    if (x < kPanBand)
        return QStringLiteral("left");
    if (x > w - kPanBand)
        return QStringLiteral("right");
    return {};
}

// An arrow takes precedence over the drag pointer. The pointerImage property is written on every
// call, so it becomes empty again once the pointer leaves the bands.
void frmScenery::showMapPointer(QPointF at) {
    const QString arrow = gDesktop.PanArrowFlag != 0 ? panArrowAt(at) : QString();
    picScene->setProperty("pointerImage", arrow);
    if (!arrow.isEmpty())
        picScene->setCursor(arrowShape(arrow));
    else
        picScene->setCursor(DragMode != 0 ? Qt::SizeAllCursor : Qt::CrossCursor);
}

void frmScenery::mapMouseMove(Qt::MouseButtons buttons, QPointF at) {
    // Stored before any mode is looked at, because EditPaste and mnuCreatePaste_Click place their
    // object at this last pointer position.
    mWindow.Cursor_X = static_cast<float>(at.x());
    mWindow.Cursor_Y = static_cast<float>(at.y());
    if (mCoastLineMode != 0) {
        // In coastline mode, moves before the press draw nothing; the stroke waits for
        // StrokeActive.
        if (StrokeActive != 0)
            strokeTo(at);
        return;
    }
    if (MeasureMode == 0) {
        showMapPointer(at);
        ShowStatusPanels(PixelToMetersX(at.x(), mWindow), PixelToMetersY(at.y(), mWindow),
                         StatusVariant::Pointer);
        // The comparison is exact: holding a second button together with the left one suspends the
        // drag.
        if (buttons == Qt::LeftButton && DragMode != 0)
            dragTo(at);
        return;
    }
    if (MeasureAnchorSet != 0)
        measureTo(at);
}

// One step of a drag. The mode 7 draw before MoveObject removes the outline at the old place and
// the one after it draws the outline at the new place, so the move has to stay between them. If
// the selection has gone meanwhile, the drag is called off.
void frmScenery::dragTo(QPointF at) {
    if (!HasSelection()) {
        DragMode = 0;
        return;
    }
    SceneryObject& selection = *mSelectedObject;
    const int32_t colour = mWindow.Colors.clrSelected;
    PaintOnMap([&](QPainter& pic, QPainter& temp) {
        drawObject(selection, pic, temp, colour, -1, 7, "GraphDraw");
    });
    mPanels[3]->setText(QStringLiteral("Press the ESC key to cancel Drag Operation."));
    DragLastX = wholePixel(at.x());
    DragLastY = wholePixel(at.y());
    selection.MoveObject(PixelToMetersX(at.x(), mWindow), PixelToMetersY(at.y(), mWindow),
                         *mScenery, 0, 0);
    mScenery->FileModifiedFlag = -1;
    PaintOnMap([&](QPainter& pic, QPainter& temp) {
        drawObject(selection, pic, temp, colour, -1, 7, "GraphDraw");
    });
}

// The anchor is held in map metres and the other end in pixels. With xloc 400, yloc 300 and a zoom
// of 2 metres per pixel, an anchor at (300, 100) becomes pixel (550, 250); Y is subtracted because
// pixels count downwards. Calling it twice with the same end removes the line again.
void frmScenery::drawRubberLine(QPainter& pic, int32_t toX, int32_t toY) {
    const QPointF anchor(mWindow.xloc + MeasureAnchorX / mWindow.ZoomMPerPixel,
                         mWindow.yloc - MeasureAnchorY / mWindow.ZoomMPerPixel);
    setDrawMode(pic, 7);
    pic.setPen(QPen(kRubberColour, 1, Qt::SolidLine));
    pic.drawLine(anchor, QPointF(toX, toY));
}

void frmScenery::measureTo(QPointF at) {
    const double X = PixelToMetersX(at.x(), mWindow);
    const double Y = PixelToMetersY(at.y(), mWindow);
    const MeasureReading reading =
        Measure(MeasureAnchorX, MeasureAnchorY, X, Y, gAirportStruct.MagVar);
    mPanels[1]->setText(measureDistanceText(reading));
    mPanels[2]->setText(measureHeadingText(reading));
    mPanels[0]->clear();
    // The old line is taken off and the new one drawn in the same paint. A RubberEndX of 0 means
    // that no line stands yet, so there is nothing to take off.
    PaintOnMap([&](QPainter& pic, QPainter&) {
        if (RubberEndX > 0)
            drawRubberLine(pic, RubberEndX, RubberEndY);
        drawRubberLine(pic, wholePixel(at.x()), wholePixel(at.y()));
    });
    RubberEndX = wholePixel(at.x());
    RubberEndY = wholePixel(at.y());
}

// The ink follows every move, but a point is kept only when the pointer is far enough from the
// last kept one. With gDialogParam 50, a distance of 50.9 is cut to 50 and adds nothing, while 51
// adds a point. Short moves add up because LastStrokePoint changes only when a point is kept.
void frmScenery::strokeTo(QPointF at) {
    const QPoint to = at.toPoint();
    PaintOnMap([&](QPainter& pic, QPainter&) {
        pic.setPen(QPen(colorOf(mWindow.Colors.clrSelected), 2, Qt::SolidLine));
        pic.drawLine(mStrokePixel, to);
    });
    mStrokePixel = to;
    const double X = PixelToMetersX(at.x(), mWindow);
    const double Y = PixelToMetersY(at.y(), mWindow);
    GetCellIndex(*mScenery, X, Y, StrokePoint);
    const double distance = std::hypot(X - LastStrokePoint.X, Y - LastStrokePoint.Y);
    if (std::trunc(distance) > gDialogParam) {
        gNewPoints.points.append(StrokePoint);
        LastStrokePoint = StrokePoint;
    }
}

// ---------------------------------------------------------------------------
// Release and double click

void frmScenery::endStroke(QPointF at) {
    // The mode ends with the stroke, so one call of CaptureOutline yields one stroke.
    mCoastLineMode = 0;
    StrokeActive = 0;
    const QPoint to = at.toPoint();
    PaintOnMap([&](QPainter& pic, QPainter&) {
        pic.setPen(QPen(colorOf(mWindow.Colors.clrSelected), 2, Qt::SolidLine));
        pic.drawLine(mStrokePixel, to);
    });
    // The release point is added whatever its distance, so that the outline ends where the button
    // was let go.
    CellPointStruct last;
    GetCellIndex(*mScenery, PixelToMetersX(at.x(), mWindow), PixelToMetersY(at.y(), mWindow), last);
    gNewPoints.points.append(last);
    // The coastline tool waiting in CaptureOutline shows itself again.
    if (mCaptureLoop)
        mCaptureLoop->exit(1);
    // exit() merely asks the waiting loop to return, so these draws finish before CaptureOutline
    // goes on.
    GraphDraw();
    GraphDrawSelectedObject();
}

// Waits in a local event loop until endStroke exits it with 1, and leaves the outline in
// gNewPoints. Any other exit code gives false. A second call during a capture is refused, since
// mCaptureLoop can hold just one loop.
bool frmScenery::CaptureOutline() {
    if (mCaptureLoop)
        return false;
    GraphDraw();
    mCoastLineMode = -1;
    StrokeActive = 0;
    picScene->setCursor(Qt::CrossCursor);
    setFocus(Qt::OtherFocusReason);
    InputBlocker onlyThisMap({QPointer<QWidget>(this)});
    QEventLoop loop;
    mCaptureLoop = &loop;
    const int result = loop.exec();
    // The loop is a local object, so the member must be cleared before this method returns and the
    // loop is destroyed.
    mCaptureLoop = nullptr;
    return result == 1;
}

// Ends a drag with a full redraw, as the steps of the drag drew nothing but the moving outline.
// The taxi segments are updated before GraphDraw so that the new picture shows them in their new
// places.
void frmScenery::endDrag() {
    ClearSelectAllPoints();
    // Taxi segments follow their moved taxi points and parkings.
    UpdateTaxiSegments(*mScenery);
    GraphDraw();
    if (HasSelection())
        showSelectMenuOptions();
    GraphDrawSelectedObject();
    DragMode = 0;
    DragLastX = 0;
    DragLastY = 0;
    picScene->setCursor(Qt::CrossCursor);
}

// The modes are tested in turn and the first active one takes the release, so the context menu
// does not open in edge light, coastline or measure mode. A drag ends on the release of any
// button, and a right release then still opens the menu.
void frmScenery::mapMouseRelease(Qt::MouseButton button, QPointF at) {
    const double X = PixelToMetersX(at.x(), mWindow);
    const double Y = PixelToMetersY(at.y(), mWindow);
    if (gEdgeLightMode != 0) {
        addEdgeLightAt(X, Y);
        return;
    }
    if (mCoastLineMode != 0) {
        if (StrokeActive != 0)
            endStroke(at);
        return;
    }
    if (MeasureMode != 0)
        return;
    if (DragMode != 0)
        endDrag();
    if (button != Qt::RightButton)
        return;
    const bool selected = HasSelection();
    // The paste item of the menu uses these, so the object lands where the menu was opened and not
    // where the pointer was last seen moving.
    mWindow.Cursor_X = static_cast<float>(at.x());
    mWindow.Cursor_Y = static_cast<float>(at.y());
    frmMain* frame = mainFrame();
    if (!frame)
        return;
    for (const char* name : {"mnuCreateEdit", "mnuCreateEdit2"})
        if (QAction* item = frame->MenuItem(QString::fromLatin1(name)))
            item->setEnabled(selected);
    frame->mnuCreate->setEnabled(true);
    frame->mnuCreate->popup(picScene->mapToGlobal(at.toPoint()));
}

// In measure mode a double click ends the measuring, and the redraw wipes the rubber line.
// Otherwise it edits the selection, which the first press of the pair has already picked.
void frmScenery::mapDoubleClick() {
    if (MeasureMode != 0) {
        MeasureMode = 0;
        GraphDraw();
        return;
    }
    AccessObject();
    if (gRedrawFlag != 0) {
        GraphDraw();
        GraphDrawSelectedObject();
    }
}

// ---------------------------------------------------------------------------
// Measure mode and whole-object selection

void frmScenery::setMeasureMode(bool on) {
    // Switching on leaves the mode waiting for a press: with no anchor set, mapMouseMove does not
    // measure. Switching off redraws the map to remove a line still standing on it.
    if (on) {
        picScene->setCursor(Qt::PointingHandCursor);
        MeasureMode = -1;
        MeasureAnchorSet = 0;
        RubberEndX = 0;
        RubberEndY = 0;
    } else {
        MeasureMode = 0;
        picScene->setCursor(Qt::CrossCursor);
        GraphDraw();
    }
    MeasureAnchorX = 0;
    MeasureAnchorY = 0;
}

void frmScenery::mnuCreateMeasure_Click() {
    setMeasureMode(MeasureMode == 0);
}

// Toggles between the whole object and its single point. The flag is read back after it is set, so
// the drawing and the menu caption follow what the object really holds.
void frmScenery::mnuCreateSelectPolygon_Click() {
    if (!HasSelection())
        return;
    SceneryObject& selection = *mSelectedObject;
    selection.setAllPointsFlag(!selection.AllPointsFlag());
    const bool all = selection.AllPointsFlag();
    PaintOnMap([&](QPainter& pic, QPainter& temp) {
        if (all)
            drawObject(selection, pic, temp, mWindow.Colors.clrSelected, -1, 13, "GraphDraw");
        else
            drawObject(selection, pic, temp, 0, 0, 13, "GraphDraw");
    });
    showSelectEntireItem(all ? QStringLiteral("De-select Entire Object")
                             : mWindow.SelectMenu.selectEntireCaption);
}

} // namespace vmk

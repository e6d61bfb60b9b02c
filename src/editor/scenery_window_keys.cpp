// The map window's keyboard: editing, nudging and rotating the selection,
// stepping through its points, moving the last background map, panning,
// zooming, and ending the measure and coastline modes.
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "editor/editor_globals.h"
#include "editor/help_topics.h"
#include "editor/map_edit_hooks.h"
#include "editor/map_picture.h"
#include "editor/object_clipboard.h"
#include "editor/scenery_window.h"
#include "map/window_settings.h"

#include <QEventLoop>
#include <QKeyEvent>

namespace vmk {

namespace {

// Modifier state as the key table counts it: Shift 1, Ctrl 2, Alt 4.
int modifierState(Qt::KeyboardModifiers modifiers) {
    // The values add up to a distinct number for each combination, so Ctrl+Shift is 3, Shift+Alt
    // 5, Ctrl+Alt 6 and all three 7. The keypad modifier is not counted, so an arrow on the keypad
    // acts like any other.
    int state = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        state += 1;
    if (modifiers.testFlag(Qt::ControlModifier))
        state += 2;
    if (modifiers.testFlag(Qt::AltModifier))
        state += 4;
    return state;
}

// A nudge increment: the setting in centimetres as whole metres, halves to even.
double nudgeMetres(int32_t centimetres) {
    // Dividing by 100.0 keeps the fraction for the rounding: 250 gives 2.5 and so 2, 350 gives 3.5
    // and so 4. A setting of 50 or less from zero up gives 0, and the nudge then moves nothing.
    return roundHalfEven(centimetres / 100.0);
}

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The step of an arrow key: Left (-d, 0), Right (+d, 0), Up (0, +d), Down (0, -d).
QPointF arrowStep(int key, double d) {
    switch (key) {
    case Qt::Key_Left:
        return {-d, 0};
    case Qt::Key_Right:
        return {d, 0};
    case Qt::Key_Up:
        return {0, d};
    // Down lands here; mapKeyDown lets only the four arrows through to this point.
    default:
        return {0, -d};
    }
}

} // namespace

void frmScenery::keyPressEvent(QKeyEvent* event) {
    // Both handlers run for every press, with no short circuit between them: Esc has to cancel a
    // drag in mapKeyDown and also end the measure or coastline mode in mapKeyPress.
    const bool down = mapKeyDown(event->key(), event->modifiers());
    const bool press = mapKeyPress(event->text());
    if (down || press)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool frmScenery::mapKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F1) {
        showHelpContents();
        return true;
    }
    // Help above works even while the map is hidden; the editing keys below do not.
    if (picScene->isHidden())
        return false;
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AccessObject();
        break;
    case Qt::Key_Escape:
        cancelDrag();
        break;
    case Qt::Key_Space:
        SelectNothing();
        emptyClipboard();
        gRedrawFlag = -1;
        break;
    case Qt::Key_Insert:
        InsertSelectionPoint();
        break;
    case Qt::Key_Delete:
        ObjectDelete();
        break;
    case Qt::Key_F11:
        SelectNextPoint();
        break;
    case Qt::Key_F12:
        SelectPreviousPoint();
        break;
    case Qt::Key_0:
        // Digits typed on the keypad are left unhandled; only those of the main row step through
        // the points.
        if (keypad)
            return false;
        SelectNextPoint();
        break;
    case Qt::Key_9:
        if (keypad)
            return false;
        SelectPreviousPoint();
        break;
    case Qt::Key_F7:
        RotateSelectionClockwise();
        break;
    case Qt::Key_F8:
        RotateSelectionCounterclockwise();
        break;
    default:
        if (!isArrow(key))
            return false;
        arrowKey(key, modifierState(modifiers));
        break;
    }
    // Commands ask for a repaint through gRedrawFlag, so one press paints once at most here. The
    // selection comes second because GraphDraw paints the whole map afresh and would cover it.
    if (gRedrawFlag != 0) {
        GraphDraw();
        GraphDrawSelectedObject();
    }
    return true;
}

// No modifier pans the view, a single one nudges the selection, and two together move the
// background map drawn last. With all three (7) nothing moves, though mapKeyDown still counts the
// key as handled.
void frmScenery::arrowKey(int key, int state) {
    switch (state) {
    case 0: {
        const QPointF step = arrowStep(key, gDesktop.PanStep);
        // The map moves against the arrow: Left shows more of the west.
        mWindow.xloc -= cLng(step.x());
        // The signs differ because arrowStep counts up as positive: with a PanStep of 100, Left
        // adds 100 to xloc and Up adds 100 to yloc.
        mWindow.yloc += cLng(step.y());
        // Stored under the project's file name, where LoadFile looks for the view when the project
        // is opened again.
        SaveWindowSettings(mScenery->filename, mWindow);
        gRedrawFlag = -1;
        return;
    }
    case 1:
    case 2:
    case 4: {
        const int32_t setting = state == 1   ? gDesktop.shiftincr
                                : state == 2 ? gDesktop.ctrlincr
                                             : gDesktop.altincr;
        const QPointF step = arrowStep(key, nudgeMetres(setting));
        NudgeSelection(step.x(), step.y());
        gRedrawFlag = -1;
        return;
    }
    case 3:
    case 5:
    case 6: {
        // Metres per press: Ctrl+Shift 50, Shift+Alt 500, Ctrl+Alt 10.
        const double d = state == 3 ? 50 : state == 5 ? 500 : 10;
        // gLastDrawnMap is shared by the map windows, so it may belong to another project; only a
        // map found in this one is moved.
        if (!isNothing(gLastDrawnMap) && mScenery->objects.Contains(gLastDrawnMap)) {
            const QPointF step = arrowStep(key, d);
            // Through the map's own move, so that its latitude and longitude
            // follow and the move is saved with the project.
            gLastDrawnMap->MoveObject(0, 0, *mScenery, step.x(), step.y());
            mScenery->FileModifiedFlag = -1;
        }
        gRedrawFlag = -1;
        return;
    }
    default:
        return;
    }
}

bool frmScenery::mapKeyPress(const QString& text) {
    if (picScene->isHidden() || text.isEmpty())
        return false;
    const QChar c = text.at(0);
    // Esc arrives here as a character, after mapKeyDown has already dealt with a drag. It counts
    // as handled even when neither mode is on.
    if (c == QChar(0x1B)) {
        if (MeasureMode != 0) {
            MeasureMode = 0;
            picScene->setCursor(Qt::CrossCursor);
            GraphDraw();
            MeasureAnchorX = 0;
            MeasureAnchorY = 0;
        }
        if (mCoastLineMode != 0) {
            mCoastLineMode = 0;
            StrokeActive = 0;
            picScene->setCursor(Qt::CrossCursor);
            GraphDraw();
            StrokePoint.X = 0;
            StrokePoint.Y = 0;
            // Set only while CaptureOutline waits. The exit merely asks its loop to stop, so the
            // mode is already cleared when that call resumes and reports the outline as abandoned.
            if (mCaptureLoop)
                mCaptureLoop->exit(0);
        }
        return true;
    }
    // The unshifted and shifted characters of a key both count, so zooming needs no particular
    // Shift state.
    if (c == '+' || c == '=')
        ImageZoomPlus();
    else if (c == '-' || c == '_')
        ImageZoomMinus();
    else if (c == 'C' || c == 'c')
        ImageCenter();
    else if (c == 'T' || c == 't')
        ToggleTaxiEdge();
    else
        return false;
    return true;
}

void frmScenery::cancelDrag() {
    if (DragMode == 0)
        return;
    // Puts the object back where it was at the press: the stored start position with no offset.
    // HasSelection first drops an object that has left the project meanwhile.
    if (HasSelection())
        mSelectedObject->MoveObject(DragStartX, DragStartY, *mScenery, 0, 0);
    DragMode = 0;
    DragLastX = 0;
    DragLastY = 0;
    picScene->setCursor(Qt::CrossCursor);
    gRedrawFlag = -1;
}

void frmScenery::NudgeSelection(double dx, double dy) {
    // A nudge ends a running drag without putting the object back, so a later Esc finds no drag
    // and leaves the nudge in place.
    DragMode = 0;
    if (!HasSelection())
        return;
    mSelectedObject->MoveObject(0, 0, *mScenery, dx, dy);
    mScenery->FileModifiedFlag = -1;
    picScene->update();
    // Read after the move, so the panels show the new position rather than the pointer's.
    ShowStatusPanels(mSelectedObject->posX(), mSelectedObject->posY());
}

void frmScenery::rotateSelection(double degrees) {
    if (HasSelection())
        mSelectedObject->RotateObject(degrees, *mScenery);
    mScenery->FileModifiedFlag = -1;
    gRedrawFlag = -1;
}

void frmScenery::RotateSelectionClockwise() {
    // Positive degrees turn clockwise, one degree per press.
    rotateSelection(1);
}

void frmScenery::RotateSelectionCounterclockwise() {
    rotateSelection(-1);
}

void frmScenery::SelectNextPoint() {
    // The old highlight is cleared before the step, while the object still holds the point it
    // belongs to. No selection test is needed for the call that follows, as mSelectedObject is the
    // null object when nothing is selected.
    ClearSelectionHighlight();
    mSelectedObject->MoveNext();
    GraphDrawSelectedObject();
    Toolbar3Maj();
    // Only the highlight has changed and it is already drawn; clearing the flag keeps mapKeyDown
    // from repainting the whole map.
    gRedrawFlag = 0;
}

void frmScenery::SelectPreviousPoint() {
    ClearSelectionHighlight();
    mSelectedObject->MovePrevious();
    GraphDrawSelectedObject();
    Toolbar3Maj();
    gRedrawFlag = 0;
}

void frmScenery::InsertSelectionPoint() {
    ClearSelectionHighlight();
    // The project counts as modified only when the object reports that a point went in; the map is
    // redrawn either way.
    if (mSelectedObject->InsertPoint(*mScenery, mWindow)) {
        mScenery->FileModifiedFlag = -1;
        Toolbar3Maj();
    }
    GraphDraw();
    GraphDrawSelectedObject();
}

void frmScenery::ToggleTaxiEdge() {
    if (!HasSelection() || mSelectedObject->otype() != QLatin1String("Apron"))
        return;
    // The hook may be unset, which is tested before the call. When it returns false, the project
    // is not marked and nothing is redrawn.
    if (!editHooks().toggleTaxiEdge || !editHooks().toggleTaxiEdge(*this))
        return;
    mScenery->FileModifiedFlag = -1;
    // Drawn here directly because mapKeyPress, unlike mapKeyDown, does not look at gRedrawFlag
    // afterwards.
    GraphDraw();
    GraphDrawSelectedObject();
}

} // namespace vmk

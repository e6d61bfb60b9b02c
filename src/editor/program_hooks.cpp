#include "editor/program_hooks.h"

#include "airport/editor_hooks.h"
#include "core/globals.h"
#include "editor/editor_globals.h"
#include "editor/help_topics.h"
#include "editor/main_window.h"
#include "editor/map_bitmap_dialog.h"
#include "editor/messages_window.h"
#include "editor/position_dialog.h"
#include "editor/project_tasks.h"
#include "editor/scenery_window.h"

#include <QMdiSubWindow>

namespace vmk {

namespace {

// The positioner on a coordinate of the caller's: it works on gCoordinate,
// which is handed over and, on OK, taken back.
bool positionerOn(SceneryModelClass& scenery, WindowClass& window, const UTMCoordClass& refUTM,
                  int16_t positionMode, CoordinateClass& coordinate) {
    gCoordinate = coordinate;
    gPositionMode = positionMode;
    gOKFlag = 0;
    ShowPositioner(&scenery, &window, refUTM);
    if (gOKFlag != -1)
        return false;
    coordinate = gCoordinate;
    return true;
}

void redrawActiveMap() {
    frmMain* frame = MainFrame();
    if (!frame)
        return;
    if (QMdiSubWindow* active = frame->ActiveDocument())
        if (auto* map = qobject_cast<frmScenery*>(active->widget()))
            map->GraphDraw();
}

} // namespace

void InstallProgramHooks() {
    SetPositionerHook(positionerOn);
    SetHelpHook([](int32_t context) { ShowHelpTopic(context); });
    SetMapPreviewRedraw(redrawActiveMap);
    MessagesWindow::setXmlCodeAction(ShowGeneratedSourceTask);
}

void RemoveProgramHooks() {
    SetPositionerHook({});
    SetHelpHook({});
    SetMapPreviewRedraw({});
    MessagesWindow::setXmlCodeAction({});
}

} // namespace vmk

/*
 * Fills the hooks through which other areas of the program reach the editor's windows, and empties
 * them again. The lambdas capture nothing: the main window, the project tasks and the edited point
 * are looked up when a hook is called, so installing does not need an open map. The point editor
 * passes its values through globals, while the map's edit hooks receive the map window as an
 * argument.
 */
#include "editor/program_hooks.h"

#include "airport/editor_hooks.h"
#include "areas/lwm_surface_hooks.h"
#include "core/globals.h"
#include "editor/browse_dialog.h"
#include "editor/edit_point_dialog.h"
#include "editor/editor_globals.h"
#include "editor/help_topics.h"
#include "editor/main_window.h"
#include "editor/map_edit_hooks.h"
#include "editor/messages_window.h"
#include "editor/outline_capture.h"
#include "editor/position_dialog.h"
#include "editor/progress_window.h"
#include "editor/project_tasks.h"
#include "editor/scenery_window.h"
#include "editor/xml_code_window.h"
#include "generation/bglc_sources.h"
#include "objects/map_bitmap_dialog.h"
#include "objects/mdl_object.h"
#include "objects/mdl_select_dialog.h"
#include "tables/mdl_object_list.h"
#include "taxiways/apron.h"
#include "taxiways/taxi_dialog_hooks.h"

#include <QAction>
#include <QMdiSubWindow>

namespace vmk {

namespace {

// Does nothing without a main window, without an active child window, or when the active child
// holds something other than a map, because qobject_cast then gives nullptr.
void redrawActiveMap() {
    frmMain* frame = mainFrame();
    if (!frame)
        return;
    if (QMdiSubWindow* active = frame->ActiveDocument())
        if (auto* map = qobject_cast<frmScenery*>(active->widget()))
            map->GraphDraw();
}

} // namespace

void installProgramHooks() {
    setPositionerHook(editPosition);
    setBrowseHook([] {
        BrowseDialog dialog(mainFrame());
        dialog.exec();
    });
    setPointEditorHook([](double& x, double& y) {
        // Starting from a fresh VertexStruct keeps fields of an earlier edit out of this one; only
        // the position goes in and comes back.
        gEditPoint = VertexStruct{};
        gEditPoint.posX = x;
        gEditPoint.posY = y;
        gDialogParam = 1;
        showEditPoint();
        // The dialog reports through gOKFlag, -1 meaning OK. Otherwise the caller's x and y stay
        // as they were.
        if (gOKFlag != -1)
            return false;
        x = gEditPoint.posX;
        y = gEditPoint.posY;
        return true;
    });
    setHelpHook([](int32_t context) { showHelpTopic(context); });
    setFrameTitleHook([](const QString& title) {
        if (frmMain* frame = mainFrame())
            frame->SetDocumentCaption(title);
    });
    setMapPreviewRedraw(redrawActiveMap);
    installProgressWindow();
    installMessagesWindowLog();
    installTaxiwayDialogs();
    installOutlineCapture();
    editHooks().toggleTaxiEdge = [](frmScenery& map) {
        // The cast gives nullptr when nothing is selected or the selected object is no apron, and
        // the hook then answers false.
        auto* apron = dynamic_cast<ApronClass*>(map.mSelectedObject);
        return apron && apron->ToggleSelectedEdgeLights();
    };
    // The MDL list of the Sections menu: nothing to pick into, the list saved after OK.
    editHooks().showMDLObjects = [](frmScenery& map) {
        MDLObjectClass chosen;
        if (runMdlSelectDialog(*map.mScenery, chosen))
            SaveMDLObjectList();
    };
    // The editors' previews open the code window; the message list's
    // "XML Code" button shows the generated sources through the project tasks.
    installGenerationWindows();
    // The land/water-mask tool writes an area's sources with the generation's writers.
    installBGLCSourceWriters();
    // projectTasks() is asked at the click, so tasks put in force after the installation are used
    // too.
    MessagesWindow::setXmlCodeAction([] { projectTasks().showGeneratedSource(); });
}

// Slots with a setter are emptied by passing an empty value, those of editHooks() and
// lwmSurfaceHooks() by assignment. A hook newly installed in either way needs its own line here,
// or it stays in force.
void removeProgramHooks() {
    setPositionerHook({});
    setBrowseHook({});
    setPointEditorHook({});
    setHelpHook({});
    setFrameTitleHook({});
    setMapPreviewRedraw({});
    MessagesWindow::setXmlCodeAction({});
    removeTaxiwayDialogs();
    editHooks().toggleTaxiEdge = {};
    editHooks().showMDLObjects = {};
    lwmSurfaceHooks().writeLWMSource = {};
    lwmSurfaceHooks().writeVTPSource = {};
}

} // namespace vmk

/*
 * Alternates between the modal dialog and outline tracing on the map until the dialog closes with
 * another result than kCaptureResult.
 */
#include "areas/coastliner_session.h"

#include "areas/coastliner_capture.h"
#include "areas/coastliner_dialog.h"
#include "areas/lwm_surface.h"
#include "areas/lwm_surface_hooks.h"
#include "core/globals.h"

namespace vmk {

void runCoastlinerSession(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& area) {
    frmCoastliner dialog(nScenery, nWindow, &area);
    while (dialog.exec() == frmCoastliner::kCaptureResult) {
        // A copy, since tracing works on gNewPoints itself; without it an abandoned outline could
        // not be undone. RebuildLists is then skipped, so the lists stay as they were.
        const NewPointsStruct before = gNewPoints;
        const bool traced = captureOutline(nWindow);
        if (!traced) {
            gNewPoints = before;
            continue;
        }
        dialog.RebuildLists();
    }
}

void installCoastlinerTool() {
    lwmSurfaceHooks().showCoastlineTool = [](SceneryModelClass& nScenery, WindowClass& nWindow,
                                             LWMSurfaceClass& area) {
        runCoastlinerSession(nScenery, nWindow, area);
    };
}

} // namespace vmk

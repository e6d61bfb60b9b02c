#include "editor/program_hooks.h"

#include "airport/editor_hooks.h"
#include "core/globals.h"
#include "editor/editor_globals.h"
#include "editor/help_topics.h"
#include "editor/main_window.h"
#include "editor/messages_window.h"
#include "editor/position_dialog.h"
#include "editor/progress_window.h"
#include "editor/project_tasks.h"
#include "editor/scenery_window.h"
#include "generation/compile_list.h"
#include "generation/generation_hooks.h"
#include "generation/generation_tasks.h"
#include "generation/installation.h"
#include "generation/xml_code_window.h"
#include "generation/xml_generator.h"
#include "objects/map_bitmap_dialog.h"
#include "taxiways/taxi_dialog_hooks.h"
#include "taxiways/taxiway_hooks.h"

#include <QAction>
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

// The map window's project commands on the generation's steps.
void installProjectTasks() {
    ProjectTaskHooks& tasks = ProjectTasks();
    tasks.generateXml = [](SceneryModelClass& scenery) { return GenerateSceneryXML(scenery); };
    tasks.compileListEmpty = [] { return gCompileList.isEmpty(); };
    tasks.setCompileFlag = [](int16_t flag) { gCompileFlag = flag; };
    tasks.showGeneratedSource = ShowGeneratedSourceFiles;
    tasks.compileBgl = CompileGeneratedSources;
    tasks.generateAndCompile = GenerateAndCompileSources;
    tasks.installBglFiles = [](SceneryModelClass& scenery, WindowClass& window) {
        return InstallBGLFiles(scenery, window) == InstallOutcome::Installed;
    };
    tasks.makeMdlLibrary = CompileMDLLibrary;
    tasks.viewSource = ShowSourceCode;
    tasks.viewCompileLog = ShowCompileLog;

    GenerationHooks& generation = generationHooks();
    generation.saveActiveProject = [] {
        if (frmMain* frame = MainFrame())
            frame->mnuFileSave_Click();
    };
    generation.setInstallCommandEnabled = [](bool enabled) {
        if (frmMain* frame = MainFrame())
            if (QAction* item = frame->MenuItem(QStringLiteral("mnuFileCopyBGL")))
                item->setEnabled(enabled);
    };
}

} // namespace

void InstallProgramHooks() {
    SetPositionerHook(positionerOn);
    SetHelpHook([](int32_t context) { ShowHelpTopic(context); });
    SetMapPreviewRedraw(redrawActiveMap);
    installProjectTasks();
    InstallProgressWindow();
    InstallMessagesWindowLog();
    InstallTaxiwayHooks();
    InstallTaxiwayDialogs();
    // The editors' previews open the code window; the message list's
    // "XML Code" button shows the generated sources through the project tasks.
    InstallGenerationWindows();
    MessagesWindow::setXmlCodeAction(ShowGeneratedSourceTask);
}

void RemoveProgramHooks() {
    SetPositionerHook({});
    SetHelpHook({});
    SetMapPreviewRedraw({});
    MessagesWindow::setXmlCodeAction({});
    ResetProjectTasks();
    RemoveTaxiwayDialogs();
}

} // namespace vmk

/*
 * Forwards the map window's project commands to the generator, compiler, installer, importers and
 * package lists. Callers get the object to use from projectTasks(), and since the methods are
 * virtual a derived object can replace single steps. The class holds no data: project and window
 * arrive with the call and are passed on.
 */
#include "editor/project_tasks.h"

#include "editor/bgl_import_dialog.h"
#include "editor/frame_generation_host.h"
#include "editor/generation_tasks.h"
#include "editor/messages_window.h"
#include "editor/package_dialog.h"
#include "editor/scenery_window.h"
#include "editor/xml_import_dialog.h"
#include "generation/compile_list.h"
#include "generation/installation.h"
#include "generation/xml_generator.h"

namespace vmk {

namespace {

// Not owned, and nullptr means the program's own tasks. An object put here must stay alive until
// it is replaced or reset with nullptr.
ProjectTasks* gTasksInForce = nullptr;

} // namespace

ProjectTasks& projectTasks() {
    // Built at the first call, even when other tasks are in force, and kept until the program
    // ends.
    static ProjectTasks programTasks;
    return gTasksInForce ? *gTasksInForce : programTasks;
}

void setProjectTasks(ProjectTasks* tasks) {
    gTasksInForce = tasks;
}

bool ProjectTasks::generateXml(SceneryModelClass& scenery) {
    return GenerateSceneryXML(scenery, frameGenerationHost());
}

bool ProjectTasks::compileListEmpty() {
    return gCompileList.isEmpty();
}

void ProjectTasks::setCompileFlag(int16_t flag) {
    gCompileFlag = flag;
}

bool ProjectTasks::compilerReady() {
    return compilerIsSet();
}

void ProjectTasks::showGeneratedSource() {
    showGeneratedSourceFiles();
}

bool ProjectTasks::compileBgl(SceneryModelClass& scenery, WindowClass& window) {
    return compileGeneratedSources(scenery, window);
}

bool ProjectTasks::generateAndCompile(SceneryModelClass& scenery, WindowClass& window) {
    return generateAndCompileSources(scenery, window);
}

bool ProjectTasks::installBglFiles(SceneryModelClass& scenery, WindowClass& window) {
    // InstallOutcome is narrowed to a yes or no: whatever is not Installed counts as false.
    return InstallBGLFiles(scenery, window) == InstallOutcome::Installed;
}

void ProjectTasks::makeMdlLibrary(SceneryModelClass& scenery, WindowClass& window) {
    CompileMDLLibrary(scenery, window);
}

void ProjectTasks::viewSource(SceneryModelClass& scenery, WindowClass& window) {
    showSourceCode(scenery, window);
}

void ProjectTasks::viewCompileLog(SceneryModelClass& scenery, WindowClass& window) {
    showCompileLog(scenery, window);
}

// Lends the shared import dialog the map's project, window and save question while exec() runs,
// then takes them back. The map window stays the owner of the project; the dialog gets a plain
// pointer.
bool ProjectTasks::importXml(frmScenery& map) {
    frmXMLImport& dialog = xmlImportDialog();
    dialog.mXML = map.mScenery.get();
    dialog.mWindow = &map.mWindow;
    // Captures the map by reference, which holds because exec() blocks here and the function is
    // cleared before returning.
    dialog.askSave = [&map] { return map.AskSave(); };
    const bool imported = dialog.exec() == QDialog::Accepted;
    // The dialog outlives this window: it keeps nothing of it.
    dialog.mXML = nullptr;
    dialog.mWindow = nullptr;
    dialog.askSave = nullptr;
    return imported;
}

bool ProjectTasks::importBgl(frmScenery& map) {
    return runBglImportDialog(*map.mScenery, map.mWindow, &map);
}

void ProjectTasks::distributionList(SceneryModelClass& scenery, WindowClass& window) {
    showPackageLists(PackageKind::Distribution, scenery, window);
}

void ProjectTasks::sourcePackage(SceneryModelClass& scenery, WindowClass& window) {
    showPackageLists(PackageKind::Source, scenery, window);
}

void ProjectTasks::remakeTree(frmScenery& map) {
    map.RefreshObjectTree();
}

} // namespace vmk

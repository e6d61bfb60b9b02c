#include "editor/project_tasks.h"

#include "editor/messages_window.h"
#include "editor/scenery_window.h"

namespace vmk {

namespace {

// What each task is called in its "not available" line.
const QString kGenerateXml = QStringLiteral("Generating the XML source code file");
const QString kCompile = QStringLiteral("Compiling XML to BGL");
const QString kGenerateAndCompile = QStringLiteral("Generating and compiling the scenery");
const QString kInstall = QStringLiteral("Installing the BGL files");
const QString kMdlLibrary = QStringLiteral("Generating the MDL library");
const QString kSource = QStringLiteral("The source code window");
const QString kCompileLog = QStringLiteral("The compilation log");
const QString kImportXml = QStringLiteral("Importing an XML source code file");
const QString kImportBgl = QStringLiteral("Importing a BGL file");
const QString kDistribution = QStringLiteral("The scenery distribution files list");
const QString kSourcePackage = QStringLiteral("The scenery source files list");

void sayNotAvailable(const QString& task) {
    MessagesWindow& messages = frmMessages();
    messages.EnsureVisible(messages.AddLine(taskNotAvailableText(task)));
    // A run that disabled Close has ended here.
    messages.SetCloseEnabled(true);
    messages.ShowMessages();
}

// Runs the hook, or says the task is not available.
template <typename Hook, typename... Args>
void run(const Hook& hook, const QString& task, Args&... args) {
    if (hook)
        hook(args...);
    else
        sayNotAvailable(task);
}

// Runs a hook that says whether it succeeded; a missing one has not.
template <typename Hook, typename... Args>
bool succeeded(const Hook& hook, const QString& task, Args&... args) {
    if (hook)
        return hook(args...);
    sayNotAvailable(task);
    return false;
}

} // namespace

ProjectTaskHooks& projectTasks() {
    static ProjectTaskHooks hooks;
    return hooks;
}

void resetProjectTasks() {
    projectTasks() = ProjectTaskHooks();
}

QString taskNotAvailableText(const QString& task) {
    return task + QStringLiteral(" is not available yet");
}

bool generateXmlTask(SceneryModelClass& scenery) {
    return succeeded(projectTasks().generateXml, kGenerateXml, scenery);
}

bool compileListEmptyTask() {
    const auto& hook = projectTasks().compileListEmpty;
    return hook ? hook() : true;
}

void setCompileFlagTask(int16_t flag) {
    // Without the installer nobody reads the flag.
    if (const auto& hook = projectTasks().setCompileFlag)
        hook(flag);
}

void showGeneratedSourceTask() {
    run(projectTasks().showGeneratedSource, kSource);
}

bool compileBglTask(SceneryModelClass& scenery, WindowClass& window) {
    return succeeded(projectTasks().compileBgl, kCompile, scenery, window);
}

bool generateAndCompileTask(SceneryModelClass& scenery, WindowClass& window) {
    return succeeded(projectTasks().generateAndCompile, kGenerateAndCompile, scenery, window);
}

bool installBglFilesTask(SceneryModelClass& scenery, WindowClass& window) {
    return succeeded(projectTasks().installBglFiles, kInstall, scenery, window);
}

void makeMdlLibraryTask(SceneryModelClass& scenery, WindowClass& window) {
    run(projectTasks().makeMdlLibrary, kMdlLibrary, scenery, window);
}

void viewSourceTask(SceneryModelClass& scenery, WindowClass& window) {
    run(projectTasks().viewSource, kSource, scenery, window);
}

void viewCompileLogTask(SceneryModelClass& scenery, WindowClass& window) {
    run(projectTasks().viewCompileLog, kCompileLog, scenery, window);
}

bool importXmlTask(frmScenery& map) {
    if (const auto& hook = projectTasks().importXml)
        return hook(map);
    sayNotAvailable(kImportXml);
    return false;
}

bool importBglTask(frmScenery& map) {
    if (const auto& hook = projectTasks().importBgl)
        return hook(map);
    sayNotAvailable(kImportBgl);
    return false;
}

void distributionListTask(SceneryModelClass& scenery, WindowClass& window) {
    run(projectTasks().distributionList, kDistribution, scenery, window);
}

void sourcePackageTask(SceneryModelClass& scenery, WindowClass& window) {
    run(projectTasks().sourcePackage, kSourcePackage, scenery, window);
}

void remakeTreeTask(frmScenery& map) {
    // A refresh that follows other commands: without a tree there is nothing
    // to rebuild and nothing worth a line.
    if (const auto& hook = projectTasks().remakeTree)
        hook(map);
    else
        map.RefreshObjectTree();
}

} // namespace vmk

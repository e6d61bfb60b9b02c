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
    messages.EnsureVisible(messages.AddLine(TaskNotAvailableText(task)));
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

ProjectTaskHooks& ProjectTasks() {
    static ProjectTaskHooks hooks;
    return hooks;
}

void ResetProjectTasks() {
    ProjectTasks() = ProjectTaskHooks();
}

QString TaskNotAvailableText(const QString& task) {
    return task + QStringLiteral(" is not available yet");
}

bool GenerateXmlTask(SceneryModelClass& scenery) {
    return succeeded(ProjectTasks().generateXml, kGenerateXml, scenery);
}

bool CompileListEmptyTask() {
    const auto& hook = ProjectTasks().compileListEmpty;
    return hook ? hook() : true;
}

void SetCompileFlagTask(int16_t flag) {
    // Without the installer nobody reads the flag.
    if (const auto& hook = ProjectTasks().setCompileFlag)
        hook(flag);
}

void ShowGeneratedSourceTask() {
    run(ProjectTasks().showGeneratedSource, kSource);
}

bool CompileBglTask(SceneryModelClass& scenery, WindowClass& window) {
    return succeeded(ProjectTasks().compileBgl, kCompile, scenery, window);
}

bool GenerateAndCompileTask(SceneryModelClass& scenery, WindowClass& window) {
    return succeeded(ProjectTasks().generateAndCompile, kGenerateAndCompile, scenery, window);
}

bool InstallBglFilesTask(SceneryModelClass& scenery, WindowClass& window) {
    return succeeded(ProjectTasks().installBglFiles, kInstall, scenery, window);
}

void MakeMdlLibraryTask(SceneryModelClass& scenery, WindowClass& window) {
    run(ProjectTasks().makeMdlLibrary, kMdlLibrary, scenery, window);
}

void ViewSourceTask(SceneryModelClass& scenery, WindowClass& window) {
    run(ProjectTasks().viewSource, kSource, scenery, window);
}

void ViewCompileLogTask(SceneryModelClass& scenery, WindowClass& window) {
    run(ProjectTasks().viewCompileLog, kCompileLog, scenery, window);
}

bool ImportXmlTask(frmScenery& map) {
    if (const auto& hook = ProjectTasks().importXml)
        return hook(map);
    sayNotAvailable(kImportXml);
    return false;
}

bool ImportBglTask(frmScenery& map) {
    if (const auto& hook = ProjectTasks().importBgl)
        return hook(map);
    sayNotAvailable(kImportBgl);
    return false;
}

void DistributionListTask(SceneryModelClass& scenery, WindowClass& window) {
    run(ProjectTasks().distributionList, kDistribution, scenery, window);
}

void SourcePackageTask(SceneryModelClass& scenery, WindowClass& window) {
    run(ProjectTasks().sourcePackage, kSourcePackage, scenery, window);
}

void RemakeTreeTask(frmScenery& map) {
    // A refresh that follows other commands: without a tree there is nothing
    // to rebuild and nothing worth a line.
    if (const auto& hook = ProjectTasks().remakeTree)
        hook(map);
    else
        map.RefreshObjectTree();
}

} // namespace vmk

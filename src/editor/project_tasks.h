#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace vmk {

class SceneryModelClass;
class WindowClass;
class frmScenery;

// The work behind the map window's project commands that lives elsewhere: the
// generator, the compile dialog, the installer, the importers, the package
// lists, shift and rotate, and the object tree. The map window reaches it only
// through the functions below; each calls its hook in projectTasks(), which the
// program fills at start-up and a test may replace. A task whose hook is empty
// puts "<task> is not available yet" into the message list and shows the list,
// so that a command never fails silently (the tree's refresh excepted: it has
// nothing to say when there is no tree).
struct ProjectTaskHooks {
    // Writes the project's XML source and re-creates gCompileList with it.
    std::function<bool(SceneryModelClass& scenery)> generateXml;
    // True while gCompileList is empty (nothing generated in this run).
    std::function<bool()> compileListEmpty;
    // Sets gCompileFlag: -1 for a generate or compile run, 0 for a plain install.
    std::function<void(int16_t flag)> setCompileFlag;
    // The compile dialog shown modally on its source tab with the files of
    // gCompileList; it is given no project.
    std::function<void()> showGeneratedSource;
    // The compile dialog given the project: compiles every entry of
    // gCompileList (cmdMakeBGL_Click), then shown modally on its output tab.
    std::function<bool(SceneryModelClass& scenery, WindowClass& window)> compileBgl;
    // The compile dialog given the project, not shown: generates the source
    // (cmdMakeXML_Click), then compiles it (cmdMakeBGL_Click).
    std::function<bool(SceneryModelClass& scenery, WindowClass& window)> generateAndCompile;
    // Copies the compiled files and their textures into the simulator.
    std::function<bool(SceneryModelClass& scenery, WindowClass& window)> installBglFiles;
    // Builds the MDL library (cmdMakeLibrary_Click), then the dialog is shown
    // modally on its output tab.
    std::function<void(SceneryModelClass& scenery, WindowClass& window)> makeMdlLibrary;
    // Generates the source anew (cmdMakeXML_Click), then the dialog is shown
    // modally on its source tab.
    std::function<void(SceneryModelClass& scenery, WindowClass& window)> viewSource;
    // The compile dialog given the project, shown modally on its output tab.
    std::function<void(SceneryModelClass& scenery, WindowClass& window)> viewCompileLog;
    // The XML import window over the map window's project (mXML, mWindow,
    // frmOwner), modal. True when an import took place (gOKFlag -1); the
    // importer has left the new project's path in the model's filename.
    std::function<bool(frmScenery& map)> importXml;
    // The BGL disassembly window over the project, modal. True when its
    // import button was used (an XML import is to follow).
    std::function<bool(frmScenery& map)> importBgl;
    // The distribution file list and the source package list, modal.
    std::function<void(SceneryModelClass& scenery, WindowClass& window)> distributionList;
    std::function<void(SceneryModelClass& scenery, WindowClass& window)> sourcePackage;
    // Rebuilds the map window's object tree; empty: the window's own tree.
    std::function<void(frmScenery& map)> remakeTree;
};

// The hooks in force.
ProjectTaskHooks& projectTasks();
// Every hook empty again (each task then says it is not available).
void resetProjectTasks();

// ---- The tasks, as the map window calls them ----
// The generate, compile and install tasks say whether they succeeded; a task
// that is not available has not.
bool generateXmlTask(SceneryModelClass& scenery);
// True when no hook says otherwise: nothing can have been generated.
bool compileListEmptyTask();
void setCompileFlagTask(int16_t flag);
void showGeneratedSourceTask();
bool compileBglTask(SceneryModelClass& scenery, WindowClass& window);
bool generateAndCompileTask(SceneryModelClass& scenery, WindowClass& window);
bool installBglFilesTask(SceneryModelClass& scenery, WindowClass& window);
void makeMdlLibraryTask(SceneryModelClass& scenery, WindowClass& window);
void viewSourceTask(SceneryModelClass& scenery, WindowClass& window);
void viewCompileLogTask(SceneryModelClass& scenery, WindowClass& window);
// False when nothing was imported (also when the importer is not available).
bool importXmlTask(frmScenery& map);
bool importBglTask(frmScenery& map);
void distributionListTask(SceneryModelClass& scenery, WindowClass& window);
void sourcePackageTask(SceneryModelClass& scenery, WindowClass& window);
void remakeTreeTask(frmScenery& map);

// The line a task without its hook leaves in the message list.
QString taskNotAvailableText(const QString& task);

} // namespace vmk

#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

class SceneryModelClass;
class WindowClass;
class frmScenery;

// The work behind the map window's project commands that lives outside the
// window: the generator, the compile dialog, the installer, the importers, the
// package lists and the object tree. Each method does the program's own work;
// a test derives from the class to watch or replace a step and puts its tasks
// in force with setProjectTasks. A task not built yet puts "<task> is not
// available yet" into the message list and shows the list, so that a command
// never fails silently.
class ProjectTasks {
public:
    virtual ~ProjectTasks() = default;

    // Writes the project's XML source and re-creates gCompileList with it.
    // The generate, compile and install tasks say whether they succeeded.
    virtual bool generateXml(SceneryModelClass& scenery);
    // True while gCompileList is empty (nothing generated in this run).
    virtual bool compileListEmpty();
    // Sets gCompileFlag: -1 for a generate or compile run, 0 for a plain install.
    virtual void setCompileFlag(int16_t flag);
    // True when a compiler is set; otherwise one box says so, and a command
    // that compiles stops before it writes or starts anything.
    virtual bool compilerReady();
    // The compile dialog shown modally on its source tab with the files of
    // gCompileList; it is given no project.
    virtual void showGeneratedSource();
    // The compile dialog given the project: compiles every entry of
    // gCompileList (cmdMakeBGL_Click), then shown modally on its output tab.
    virtual bool compileBgl(SceneryModelClass& scenery, WindowClass& window);
    // The compile dialog given the project, not shown: generates the source
    // (cmdMakeXML_Click), then compiles it (cmdMakeBGL_Click).
    virtual bool generateAndCompile(SceneryModelClass& scenery, WindowClass& window);
    // Copies the compiled files and their textures into the simulator.
    virtual bool installBglFiles(SceneryModelClass& scenery, WindowClass& window);
    // Builds the MDL library (cmdMakeLibrary_Click), then the dialog is shown
    // modally on its output tab.
    virtual void makeMdlLibrary(SceneryModelClass& scenery, WindowClass& window);
    // Generates the source anew (cmdMakeXML_Click), then the dialog is shown
    // modally on its source tab.
    virtual void viewSource(SceneryModelClass& scenery, WindowClass& window);
    // The compile dialog given the project, shown modally on its output tab.
    virtual void viewCompileLog(SceneryModelClass& scenery, WindowClass& window);
    // The XML import window over the map window's project (mXML, mWindow,
    // frmOwner), modal. True when an import took place (gOKFlag -1); the
    // importer has left the new project's path in the model's filename.
    virtual bool importXml(frmScenery& map);
    // The BGL disassembly window over the project, modal. True when its
    // import button was used (an XML import is to follow).
    virtual bool importBgl(frmScenery& map);
    // The distribution file list and the source package list, modal.
    virtual void distributionList(SceneryModelClass& scenery, WindowClass& window);
    virtual void sourcePackage(SceneryModelClass& scenery, WindowClass& window);
    // Rebuilds the map window's object tree.
    virtual void remakeTree(frmScenery& map);
};

// The tasks in force: the program's own unless a test has put others.
ProjectTasks& projectTasks();
// Puts tasks in force (not owned); nullptr gives the program's own again.
void setProjectTasks(ProjectTasks* tasks);

} // namespace vmk

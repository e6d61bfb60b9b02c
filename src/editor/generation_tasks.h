#pragma once

#include "generation/installation.h"

#include <functional>

namespace vmk {

class SceneryModelClass;
class WindowClass;
class dlgCompile;

// The entry points of the map window's generation commands. Each takes the
// window's document and view; the map window rebuilds its object tree and
// redraws afterwards.

// "Source Code...": the XML document and side files generated anew through
// the dialog's own command, then the dialog on its XML tab.
void showSourceCode(SceneryModelClass& scenery, WindowClass& window);
// The steps the map window's commands are made of. The compile dialog on its
// source tab with the files of gCompileList, given no project.
void showGeneratedSourceFiles();
// Compiles every entry of gCompileList, then shows the dialog on its output
// tab. True when every compile passed.
bool compileGeneratedSources(SceneryModelClass& scenery, WindowClass& window);
// Writes the sources, then compiles them with the dialog on screen for its
// Cancel button. True when both passed.
bool generateAndCompileSources(SceneryModelClass& scenery, WindowClass& window);
// The compile dialog on its output tab.
void showCompileLog(SceneryModelClass& scenery, WindowClass& window);

// True when a compiler is set; otherwise one box says so (the compile
// commands then write and start nothing).
bool compilerIsSet();

// "Generate and Compile MDL Library": nothing but one box when the project
// has no active MDL object or no compiler is set.
void CompileMDLLibrary(SceneryModelClass& scenery, WindowClass& window);
// "Install &BGL File to Flight Simullator": the install step alone.
InstallOutcome installScenery(SceneryModelClass& scenery, WindowClass& window);
// "&Launch Flight Simulator" from the menu.
void launchSimulator();

// How the commands show the compile dialog on a tab: modally, unless a test
// (or a caller with its own window handling) puts something else here.
using CompileDialogPresenter = std::function<void(dlgCompile& dialog, int tab)>;
void setCompileDialogPresenter(CompileDialogPresenter presenter);

} // namespace vmk

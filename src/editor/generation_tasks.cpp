#include "editor/generation_tasks.h"

#include "editor/compile_dialog.h"
#include "generation/compile_list.h"
#include "generation/compile_run.h"
#include "generation/mdl_library.h"
#include "generation/xml_generator.h"

#include <QTabWidget>

namespace vmk {

namespace {

CompileDialogPresenter& presenter() {
    static CompileDialogPresenter show = [](dlgCompile& dialog, int tab) {
        dialog.SSTab1->setCurrentIndex(tab);
        dialog.exec();
    };
    return show;
}

dlgCompile& dialogFor(SceneryModelClass& scenery, WindowClass& window) {
    dlgCompile& dialog = compileDialog();
    dialog.mScenery = &scenery;
    dialog.mWindow = &window;
    return dialog;
}

void showDialog(dlgCompile& dialog, int tab) {
    if (presenter())
        presenter()(dialog, tab);
}

// The compile run of the full command, with the dialog on screen for its
// output and its Cancel button while the compilers run.
bool compileShowingProgress(dlgCompile& dialog) {
    const bool wasVisible = dialog.isVisible();
    dialog.SSTab1->setCurrentIndex(dlgCompile::kOutputTab);
    if (!wasVisible)
        dialog.show();
    const bool passed = dialog.cmdMakeBGL_Click();
    if (!wasVisible)
        dialog.hide();
    return passed;
}

} // namespace

void setCompileDialogPresenter(CompileDialogPresenter show) {
    presenter() = std::move(show);
}

void showSourceCode(SceneryModelClass& scenery, WindowClass& window) {
    dlgCompile& dialog = dialogFor(scenery, window);
    dialog.cmdMakeXML_Click();
    showDialog(dialog, dlgCompile::kXMLTab);
}

void showGeneratedSourceFiles() {
    dlgCompile& dialog = compileDialog();
    dialog.mScenery = nullptr;
    dialog.mWindow = nullptr;
    dialog.ShowCompileListings();
    showDialog(dialog, dlgCompile::kXMLTab);
}

bool compileGeneratedSources(SceneryModelClass& scenery, WindowClass& window) {
    dlgCompile& dialog = dialogFor(scenery, window);
    const bool passed = dialog.cmdMakeBGL_Click();
    showDialog(dialog, dlgCompile::kOutputTab);
    return passed;
}

bool generateAndCompileSources(SceneryModelClass& scenery, WindowClass& window) {
    dlgCompile& dialog = dialogFor(scenery, window);
    // A source that could not be written is not compiled: the compiler would
    // take an older file for it.
    return dialog.cmdMakeXML_Click() && compileShowingProgress(dialog);
}

void showCompileLog(SceneryModelClass& scenery, WindowClass& window) {
    showDialog(dialogFor(scenery, window), dlgCompile::kOutputTab);
}

bool compilerIsSet() {
    return requireCompiler();
}

void CompileMDLLibrary(SceneryModelClass& scenery, WindowClass& window) {
    // A build that cannot be made says why in its one box, without the dialog.
    if (!mdlLibraryCanBeBuilt(scenery))
        return;
    dlgCompile& dialog = dialogFor(scenery, window);
    dialog.cmdMakeLibrary_Click();
    showDialog(dialog, dlgCompile::kOutputTab);
}

InstallOutcome installScenery(SceneryModelClass& scenery, WindowClass& window) {
    gCompileFlag = 0;
    return InstallBGLFiles(scenery, window);
}

void launchSimulator() {
    gCompileFlag = 0;
    LaunchFlightSim();
}

} // namespace vmk

// The map window's commands on the project as a whole: generation,
// compilation and installation, the MDL library, the source and the log, the
// imports, the package lists, the preference pages, the colour resets, shift
// and rotate, the background map and the object tree. The work itself is done
// elsewhere and reached through the project tasks.
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "editor/airport_menu.h"
#include "editor/editor_globals.h"
#include "editor/frame_globals.h"
#include "editor/main_window.h"
#include "editor/messages_window.h"
#include "editor/preferences_dialog.h"
#include "editor/project_tasks.h"
#include "editor/scenery_window.h"
#include "map/color_schemes.h"
#include "objects/map_bitmap.h"
#include "platform/user_prompts.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vmk {

namespace {

const QString kCreatingBGL = QStringLiteral("Creating BGL Scenery File ");
const QString kBGLComplete = QStringLiteral("Scenery BGL File Creation COMPLETE");
const QString kBGLFailed = QStringLiteral("Scenery BGL File Creation FAILED");
const QString kFullComplete = QStringLiteral("Scenery File Creation and Installation COMPLETE");
const QString kFullFailed = QStringLiteral("Scenery File Creation and Installation FAILED");
const QString kBackgroundInfo =
    QStringLiteral("Background bitmaps are now treated as scenery objects.\r\n"
                   "To add, position or edit the background map, use the section menu, context "
                   "create menu, or the object tree.");

enum PreferencePage : int16_t { kDisplayPage = 1, kDirectoryPage, kCompilePage, kColorPage };

void setFrameMenuOptions() {
    if (frmMain* frame = mainFrame())
        frame->SetMenuOptions();
}

// Every open map window takes the colours of its scheme, which the
// preferences may just have changed, and is drawn with them.
void applyPreferencesToOpenWindows(frmScenery* caller) {
    frmMain* frame = mainFrame();
    if (!frame) {
        SetWindowColors(caller->mWindow);
        return;
    }
    for (QMdiSubWindow* sub : frame->mdiArea->subWindowList()) {
        auto* map = qobject_cast<frmScenery*>(sub->widget());
        if (!map)
            continue;
        SetWindowColors(map->mWindow);
        // The calling window redraws itself once the dialog has closed.
        if (map != caller)
            map->GraphDraw();
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Generation, compilation, installation

void frmScenery::addClosingLines(const QString& boldLine) {
    MessagesWindow& messages = frmMessages();
    messages.AddBlankLine();
    messages.AddBoldLine(boldLine);
    // The run is over whatever it did: the list can be closed again.
    messages.SetCloseEnabled(true);
}

void frmScenery::mnuFileGenerateXML_Click() {
    projectTasks().generateXml(*mScenery);
    projectTasks().showGeneratedSource();
    projectTasks().remakeTree(*this);
    GraphDraw();
    GraphDrawSelectedObject();
}

void frmScenery::mnuFileGenerateBGL_Click() {
    // Without a compiler the command ends in its one box, before a source is
    // written or the message list is touched.
    if (!projectTasks().compilerReady())
        return;
    MessagesWindow& messages = frmMessages();
    messages.ClearLines();
    messages.ShowMessages();
    messages.AddLine(kCreatingBGL);
    messages.SetCloseEnabled(false);
    messages.Refresh();
    // Compiling as the first command of the run: there is no source yet.
    // A source that could not be written is not compiled, and a failed run
    // is never reported complete.
    bool generated = true;
    if (projectTasks().compileListEmpty())
        generated = projectTasks().generateXml(*mScenery);
    projectTasks().setCompileFlag(kTrue);
    const bool compiled = generated && projectTasks().compileBgl(*mScenery, mWindow);
    addClosingLines(compiled ? kBGLComplete : kBGLFailed);
    projectTasks().remakeTree(*this);
    GraphDraw();
    GraphDrawSelectedObject();
}

void frmScenery::mnuFileCopyBGL_Click() {
    projectTasks().setCompileFlag(0);
    projectTasks().installBglFiles(*mScenery, mWindow);
}

void frmScenery::mnuFileFullCompile_Click() {
    // Nothing is generated, compiled or installed without a compiler.
    if (!projectTasks().compilerReady())
        return;
    projectTasks().setCompileFlag(kTrue);
    const bool compiled = projectTasks().generateAndCompile(*mScenery, mWindow);
    // The installer judges the compile result itself and says what it skipped.
    const bool installed = projectTasks().installBglFiles(*mScenery, mWindow);
    projectTasks().remakeTree(*this);
    addClosingLines(compiled && installed ? kFullComplete : kFullFailed);
    frmMessages().ShowMessages();
    GraphDraw();
    GraphDrawSelectedObject();
}

void frmScenery::mnuFileMDLLibrary_Click() {
    projectTasks().makeMdlLibrary(*mScenery, mWindow);
}

void frmScenery::mnuFileGenerateSCASM_Click() {
    projectTasks().setCompileFlag(kTrue);
}

void frmScenery::mnuFileGenerateBGLC_Click() {
    projectTasks().setCompileFlag(kTrue);
}

void frmScenery::mnuFileGenerateAFD_Click() {
    projectTasks().setCompileFlag(kTrue);
}

void frmScenery::mnuViewXML_Click() {
    projectTasks().viewSource(*mScenery, mWindow);
    projectTasks().remakeTree(*this);
}

void frmScenery::mnuViewCOMPILELog_Click() {
    projectTasks().viewCompileLog(*mScenery, mWindow);
    projectTasks().remakeTree(*this);
}

// ---------------------------------------------------------------------------
// Imports and package lists

void frmScenery::ImportXML() {
    // A cancelled or failed import leaves the paths, the view and the title.
    if (!projectTasks().importXml(*this))
        return;
    LoadFilePaths(mScenery->filename);
    InitiateScenery();
    // Imported objects are not in any project file yet.
    mScenery->FileModifiedFlag = kTrue;
    for (int i = 1; i <= 10; ++i)
        mWindow.setLayer(i, kTrue);
    gSceneryOpenFlag = kTrue;
    setWindowTitle(DocumentTitle());
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        window->setWindowTitle(DocumentTitle());
        window->showMaximized();
    }
    // The imported project is shown at 10 metres per pixel with its reference
    // point in the centre of the window as it now stands.
    recomputeOrigin();
    mWindow.ZoomMPerPixel = 10;
    mWindow.xloc = mWindow.OriginX;
    mWindow.yloc = mWindow.OriginY;
    GraphMain();
    projectTasks().remakeTree(*this);
    setFrameMenuOptions();
    // The imported airports are this window's: the airport menu lists them.
    LoadAirportMenu(*mScenery);
}

void frmScenery::ImportBGL() {
    if (projectTasks().importBgl(*this))
        ImportXML();
}

void frmScenery::mnuOptionsFileList_Click() {
    projectTasks().distributionList(*mScenery, mWindow);
}

void frmScenery::mnuOptionsSourceFileList_Click() {
    projectTasks().sourcePackage(*mScenery, mWindow);
}

// ---------------------------------------------------------------------------
// Preferences and colours

void frmScenery::showPreferencesPage(int16_t page) {
    gDialogParam = page;
    showPreferences(
        page, mScenery.get(), &mWindow, [this] { applyPreferencesToOpenWindows(this); }, this);
    setFrameMenuOptions();
    if (gRedrawFlag == kTrue) {
        GraphDraw();
        GraphDrawSelectedObject();
    }
}

void frmScenery::mnuOptionPrefDisplay_Click() {
    showPreferencesPage(kDisplayPage);
}

void frmScenery::mnuOptionPrefDirectory_Click() {
    showPreferencesPage(kDirectoryPage);
}

void frmScenery::mnuOptionPrefCompile_Click() {
    showPreferencesPage(kCompilePage);
}

void frmScenery::mnuOptionPrefColor_Click() {
    showPreferencesPage(kColorPage);
}

void frmScenery::mnuOptionsPreferences_Click() {}

void frmScenery::resetObjectColors(int16_t mode) {
    mScenery->objects.ForEach(
        [this, mode](SceneryObject& object) { object.ResetColors(mode, mWindow); });
    GraphDraw();
    GraphDrawSelectedObject();
    mScenery->FileModifiedFlag = kTrue;
}

void frmScenery::mnuOptionsColorReset_Click() {
    resetObjectColors(0);
}

void frmScenery::mnuOptionsFillReset_Click() {
    resetObjectColors(1);
}

// ---------------------------------------------------------------------------
// Background map, object tree

void frmScenery::mnuFileImportBackground_Click() {
    // Only a map of this project: the map drawn last may belong to another window.
    auto* map = dynamic_cast<MapClass*>(gLastDrawnMap);
    if (map && mScenery->objects.Contains(map)) {
        map->EditObject(*mScenery, mWindow);
        mScenery->FileModifiedFlag = kTrue;
        if (gRedrawFlag == kTrue)
            GraphDraw();
        return;
    }
    msgBox(kBackgroundInfo, BoxButtons::OK, BoxIcon::Information, QStringLiteral("Vellumark"));
}

void frmScenery::ViewObjectTree() {}

} // namespace vmk

// The map window's document lifecycle: a new project, an import's empty
// project, loading, saving, Save As, the save question on closing, the title
// and what activation does.
#include "airport/airport.h"
#include "airport/scenery_completion.h"
#include "core/busy_pointer.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/outside_programs.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_writer.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "editor/airport_menu.h"
#include "editor/main_window.h"
#include "editor/object_tree_window.h"
#include "editor/scenery_window.h"
#include "map/window_settings.h"
#include "platform/user_prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QTimer>

namespace vmk {

namespace {

const QString kDefaultNewName = QStringLiteral("NewScenery.VMK");
const QString kProjectExtension = QStringLiteral(".VMK");

// The project's file names, kept aside while a Save As tries a new name, so
// that a failed save leaves the project under the name it had.
struct ProjectFileNames {
    QString RootFilename, filename, pathfilename, filepath, shortfilepath, shortfilename,
        XMLFilename, ExcludeSCASMFilename, BGLFilename, SceneryXCLFilename, ExcludeBGLFilename,
        ExcludeFilenameRoot;

    static ProjectFileNames of(const SceneryModelClass& s) {
        return {s.RootFilename,  s.filename,           s.pathfilename,       s.filepath,
                s.shortfilepath, s.shortfilename,      s.XMLFilename,        s.ExcludeSCASMFilename,
                s.BGLFilename,   s.SceneryXCLFilename, s.ExcludeBGLFilename, s.ExcludeFilenameRoot};
    }
    void restore(SceneryModelClass& s) const {
        s.RootFilename = RootFilename;
        s.filename = filename;
        s.pathfilename = pathfilename;
        s.filepath = filepath;
        s.shortfilepath = shortfilepath;
        s.shortfilename = shortfilename;
        s.XMLFilename = XMLFilename;
        s.ExcludeSCASMFilename = ExcludeSCASMFilename;
        s.BGLFilename = BGLFilename;
        s.SceneryXCLFilename = SceneryXCLFilename;
        s.ExcludeBGLFilename = ExcludeBGLFilename;
        s.ExcludeFilenameRoot = ExcludeFilenameRoot;
    }
};

QSize frameClientSize() {
    if (frmMain* frame = mainFrame())
        return frame->mdiArea->viewport()->size();
    return {};
}

void setFrameMenuOptions() {
    if (frmMain* frame = mainFrame())
        frame->SetMenuOptions();
}

void addRecentFile(const QString& path) {
    if (frmMain* frame = mainFrame())
        frame->AddRecentFile(path);
}

// The Airport Data menu belongs to the window that was active: it is emptied
// until the next map window is activated.
void emptyAirportMenu(frmMain& frame) {
    for (int i = 0;; ++i) {
        QAction* item = frame.MenuItem(QStringLiteral("mnuSectionAirport"), i);
        if (!item)
            return;
        item->setText(QString());
        if (i > 0)
            item->setVisible(false);
    }
}

void showNewProjectInformation() {
    msgBox(QStringLiteral("Airport objects such as runways, aprons, and taxiways cannot be created "
                          "until the Airport Object is defined.\r\n"
                          "Go to Sections / Airport Data / <new> to create and define the "
                          "Airport.\r\n"
                          "Placement of other scenery objects does not need an Airport object "
                          "defined."),
           BoxButtons::OK, BoxIcon::Information, boxTitle(QStringLiteral(" Information")));
}

} // namespace

// ---------------------------------------------------------------------------
// New project, import, load

void frmScenery::StartNewFile(const QString& path) {
    LoadFilePaths(path);
    hideTreeWindow();
    mScenery->FileModifiedFlag = 0;
    LoadWindowSettings(mScenery->filename, mWindow, frameClientSize());
    ResetSceneryModel(*mScenery);
    // A new project starts without a current airport: none of another
    // document's airports may be linked into it.
    resetCurrentAirport();
    InitializeScenery(*mScenery, mWindow);
    InitiateScenery();
    for (int i = 1; i <= 10; ++i)
        mWindow.setLayer(i, -1);
    showDocumentTitle();
    setFrameMenuOptions();
    mWindow.ZoomMPerPixel = 0;
    GraphMain();
    mScenery->FileModifiedFlag = -1;
    openSceneryDataDialog();
    showNewProjectInformation();
}

void frmScenery::SetupImportFile() {
    hideTreeWindow();
    ResetSceneryModel(*mScenery);
    resetCurrentAirport();
    InitializeScenery(*mScenery, mWindow);
    InitiateScenery();
    for (int i = 1; i <= 10; ++i)
        mWindow.setLayer(i, -1);
    setFrameMenuOptions();
    mWindow.ZoomMPerPixel = 0;
    GraphMain();
    mScenery->FileModifiedFlag = -1;
}

void frmScenery::LoadFile(const QString& nFilename, int /*roflag*/) {
    {
        BusyPointer busy;
        stopLiveDisplay();
        ResetSceneryModel(*mScenery);
        LoadFilePaths(nFilename);
        InitiateScenery();
        // The copy is taken before anything can overwrite the file.
        if (gDesktop.AutoBackupFlag != 0)
            AutoBackupFile(mScenery->pathfilename);
        mScenery->FileModifiedFlag = 0;
        // The stored view comes back before the file is read; the loader may
        // change it (the BGL folder of the file, for one).
        LoadWindowSettings(mScenery->filename, mWindow, frameClientSize());
        if (!LoadVellumarkFile(*mScenery, mWindow)) {
            // The loader has said why; nothing joins the recent files.
            FileClose();
            return;
        }
        addRecentFile(mScenery->pathfilename);
        InitiateScenery();
        showDocumentTitle();
        setFrameMenuOptions();
        LoadAirportMenu(*mScenery);
        TreeWindow().ReMakeTree();
        hideTreeWindow();
        GraphMain();
    }
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->showMaximized();
}

void frmScenery::LoadFilePaths(const QString& fname) {
    setProjectFilePaths(*mScenery, fname);
}

// ---------------------------------------------------------------------------
// Saving

bool frmScenery::SaveSceneryFileAutomatically() {
    // Only the user may replace a file with the part of it that was read.
    if (mScenery->PartialLoadFlag != 0)
        return false;
    return SaveSceneryFile();
}

bool frmScenery::SaveSceneryFile() {
    const QString& name = mScenery->filename;
    // An older project is never written over in its own format's place, and
    // a project still under the default new name (or none, as after an
    // import) is given a real name first.
    if (name.right(3) == QLatin1String("KRV") ||
        name.compare(kDefaultNewName, Qt::CaseInsensitive) == 0 || mScenery->pathfilename.isEmpty())
        return SaveAsSceneryFile();
    const bool saved = saveProjectFile(*mScenery, SaveMode::User);
    TreeWindow().ReMakeTree();
    return saved;
}

bool frmScenery::SaveAsSceneryFile() {
    QString name = saveFileName(QStringLiteral("Save Vellumark Scenery File"), mScenery->filepath,
                                projectFileFilter(), mScenery->filename);
    if (name.isEmpty())
        return false;
    if (name.right(4).toUpper() != kProjectExtension)
        name += kProjectExtension;
    // The new name holds only once the file is written under it.
    const ProjectFileNames before = ProjectFileNames::of(*mScenery);
    LoadFilePaths(name);
    if (!saveProjectFile(*mScenery, SaveMode::User)) {
        before.restore(*mScenery);
        return false;
    }
    // The short forms exist only now that the file does.
    LoadFilePaths(name);
    addRecentFile(name);
    showDocumentTitle();
    TreeWindow().ReMakeTree();
    return true;
}

QString frmScenery::AskSave() {
    if (mScenery->FileModifiedFlag == 0)
        return QStringLiteral("no");
    // A project read only in part would be written short: Enter keeps the file.
    const int defaultButton = mScenery->PartialLoadFlag != 0 ? 1 : 0;
    switch (msgBox(mScenery->filename + QStringLiteral(" has been modified. Save ?"),
                   BoxButtons::YesNoCancel, BoxIcon::Exclamation, boxTitle(), defaultButton)) {
    case BoxResult::Yes:
        // A save that did not happen (Save As cancelled, a failed write, a
        // partial project not confirmed) keeps the window and its changes.
        return SaveSceneryFile() ? QStringLiteral("yes") : QStringLiteral("cancel");
    case BoxResult::No:
        mScenery->FileModifiedFlag = 0;
        return QStringLiteral("no");
    default:
        return QStringLiteral("cancel");
    }
}

// ---------------------------------------------------------------------------
// Closing

void frmScenery::FileClose() {
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->close();
    else
        close();
}

void frmScenery::closeEvent(QCloseEvent* event) {
    // The loader works on this window's document between its yields.
    if (mScenery->LoadInProgress) {
        event->ignore();
        return;
    }
    SaveWindowSettings(mScenery->filename, mWindow);
    const bool cancelled = AskSave() == QLatin1String("cancel");
    stopLiveDisplay();
    if (frmMain* frame = mainFrame())
        emptyAirportMenu(*frame);
    if (cancelled)
        event->ignore();
    else
        event->accept();
}

// ---------------------------------------------------------------------------
// Title, live display, activation

QString frmScenery::DocumentTitle() const {
    return mScenery->name + QStringLiteral(" - ") + mScenery->filename;
}

void frmScenery::showDocumentTitle() {
    setWindowTitle(DocumentTitle());
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->setWindowTitle(DocumentTitle());
}

void frmScenery::stopLiveDisplay() {
    if (frmMain* frame = mainFrame()) {
        frame->timFSUIPC->stop();
        if (QAction* item = frame->MenuItem(QStringLiteral("mnuViewFSUIPC")))
            item->setChecked(false);
    }
}

void frmScenery::openSceneryDataDialog() {
    // The scenery data command comes with the object commands; until this
    // window has it there is nothing to open.
    const int index = metaObject()->indexOfMethod("mnuSectionScenery_Click()");
    if (index >= 0)
        metaObject()->method(index).invoke(this, Qt::DirectConnection);
}

void frmScenery::onActivated(bool active) {
    if (active) {
        LoadAirportMenu(*mScenery);
        if (frmMain* frame = mainFrame())
            frame->SyncMenuToButtons(mWindow);
        FirstTaxiPoint = &mNothing;
        SecondTaxiPoint = &mNothing;
    } else {
        DragMode = 0;
        MeasureMode = 0;
    }
}

} // namespace vmk

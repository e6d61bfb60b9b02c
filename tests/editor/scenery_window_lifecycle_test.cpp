// A project's life in the real frame: New, Open, the recent files, Save, Save
// As, the save question on closing, and the window titles.
#include "airport/airport.h"
#include "airport/editor_test_support.h"
#include "core/project_loader.h"
#include "core/project_test_support.h"
#include "core/project_writer.h"
#include "core/scenery_model.h"
#include "editor/frame_fixture.h"
#include "editor/frame_generation_host.h"
#include "editor/frame_globals.h"
#include "editor/scenery_reference_dialog.h"
#include "editor/scenery_window.h"
#include "map/window_settings.h"
#include "support/fake_object.h"
#include "support/file_helpers.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace vmk::test {

namespace {

// Base of the project tests. Commands are triggered on the real frame's menu, and their file
// choosers and message boxes are served by testPrompts(), so answers are queued first. An
// unanswered chooser counts as cancelled.
class LifecycleTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The current airport is program-wide, so one left by an earlier test would otherwise
        // appear in the next document.
        resetCurrentAirport();
        gLoadYieldMs = 0;
    }
    void TearDown() override {
        // The base class clears up first; whatever that does to the current airport is then wiped
        // by the reset.
        FrameTest::TearDown();
        resetCurrentAirport();
        // Written as a plain number and not saved in SetUp, so it has to follow the program's own
        // value if that is ever changed.
        gLoadYieldMs = 25;
    }

    QList<QMdiSubWindow*> windows() const { return frame->mdiArea->subWindowList(); }
    // Null when no window is open, or when the active one does not hold a map.
    frmScenery* active() const {
        QMdiSubWindow* w = frame->ActiveDocument();
        return w ? qobject_cast<frmScenery*>(w->widget()) : nullptr;
    }
    // Closed windows leave the list once their deferred deletion has run.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A copy of a fixture project in the test's folder.
    QString fixtureCopy(const QString& name) {
        const QString path = dir.filePath(name);
        // The tests overwrite and compare project files, so they work on a copy. QFile::copy does
        // not replace an existing file, so each name can be copied only once in a test.
        QFile::copy(projectFixture(name), path);
        return path;
    }
    // Opens the project through File / Open.
    frmScenery* open(const QString& path) {
        // Must come before the trigger, which runs the chooser before it returns. The result is
        // whatever window is active afterwards: if the open fails while another project is open,
        // that is the older window and not null.
        testPrompts().answerFile(path);
        item("mnuFileOpen")->trigger();
        return active();
    }
    // Starts a new project through File / New (its scenery data dialog
    // cancelled, its information box answered).
    frmScenery* startNew(const QString& path) {
        testPrompts().answerFile(path);
        // File / New shows the scenery data dialog modally, so trigger() does not return until
        // someone closes it. The timer keeps looking every 5 ms, since the dialog appears only
        // after the chooser and perhaps a question. If New is refused, no dialog comes up and the
        // timer just ends with this function.
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<dlgScenery*>(QApplication::activeModalWidget()))
                d->reject();
        });
        answer.start();
        item("mnuFileNew")->trigger();
        return active();
    }
    // The document as a project file, without the header line (name, date).
    static QStringList documentLines(SceneryModelClass& scenery) {
        QStringList lines = projectFileLines(scenery, QDateTime());
        lines.removeFirst();
        return lines;
    }
    // Adds an object to the window's project, as an edit does.
    static void modify(frmScenery* map) {
        std::unique_ptr<SceneryObject> object = std::make_unique<FakeObject>("VOR", 7);
        map->mScenery->objects.Add("FAKE7", object);
        // Set by hand along with the object, because the save question and the save tests depend
        // on this flag.
        map->mScenery->FileModifiedFlag = -1;
    }
    // The choosers shown since the last clear(), in order. A cancelled one is included, so the
    // size tells how often the user was asked for a file.
    QList<FileRequest> fileRequests() const {
        QList<FileRequest> out;
        for (const auto& r : testPrompts().records())
            if (r.kind == TestPrompts::Record::Kind::File)
                out.push_back(r.file);
        return out;
    }

    // Removed with its files when the test object is destroyed, which is after TearDown has closed
    // the frame.
    QTemporaryDir dir;
};

} // namespace

// ---- New ----

TEST_F(LifecycleTest, NewOpensAnEmptyModifiedProjectUnderTheChosenName) {
    gDesktop.DefaultVMKDirectory = dir.path();
    // Stands for an airport left over from another document; New has to clear it.
    gAirportStruct.ICAOIdent = QStringLiteral("KOLD");
    frmScenery* map = startNew(dir.filePath("fresh.vmk"));
    ASSERT_NE(map, nullptr);

    const QList<FileRequest> files = fileRequests();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].title, "New Airport Scenery File") << "New opens no file";
    EXPECT_EQ(files[0].folder, dir.path());
    EXPECT_EQ(files[0].fileName, "NewScenery.VMK");

    EXPECT_EQ(map->mScenery->pathfilename, dir.filePath("fresh.vmk"));
    EXPECT_EQ(map->mScenery->RootFilename, "fresh");
    EXPECT_EQ(map->mScenery->shortfilename, ""); // the file does not exist yet
    // A new project counts as modified although nothing was edited, so closing it brings up the
    // save question.
    EXPECT_EQ(map->mScenery->FileModifiedFlag, -1);
    EXPECT_EQ(map->mScenery->objects.Count(), 0);
    EXPECT_EQ(gAirportStruct.ICAOIdent, ""); // no airport of another document
    EXPECT_EQ(frame->ActiveDocument()->windowTitle(), map->mScenery->name + " - fresh.vmk");
    EXPECT_EQ(gSceneryOpenFlag, -1);
    EXPECT_TRUE(item("mnuFileSave")->isEnabled());

    // The information box comes last, so it is the one to look at once startNew() has returned.
    const BoxRequest info = testPrompts().lastBox();
    EXPECT_EQ(info.title, boxTitle() + " Information");
    EXPECT_TRUE(info.title.endsWith(" Information")) << "a blank parts the version and the word";
    EXPECT_EQ(info.icon, BoxIcon::Information);
    EXPECT_TRUE(info.text.startsWith("Airport objects such as runways, aprons, and taxiways "
                                     "cannot be created until the Airport Object is defined."));
    EXPECT_FALSE(QFile::exists(dir.filePath("fresh.vmk"))); // nothing written yet
}

// A new map window is a usable map: it fills the frame's free area, and the
// next one takes the size the user left the last one at.
TEST_F(LifecycleTest, NewWindowFillsTheFrameThenKeepsTheLastSize) {
    // The free area is only known once the frame has a normal state and a size, is shown and has
    // handled its layout events.
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(760, 560);
    frame->show();
    QCoreApplication::processEvents();
    const QRect freeArea = frame->mdiArea->viewport()->rect();
    // The free area must be larger than the 400 x 300 set below. Otherwise a window that filled
    // the frame could pass for one that kept its last size.
    ASSERT_GT(freeArea.width(), 400);
    ASSERT_GT(freeArea.height(), 300);

    ASSERT_NE(startNew(dir.filePath("first.vmk")), nullptr);
    QMdiSubWindow* first = frame->ActiveDocument();
    EXPECT_FALSE(first->isMaximized());
    EXPECT_EQ(first->geometry(), freeArea);

    first->setGeometry(20, 30, 400, 300);
    // A new project is already modified, so closing it asks. No lets the window go without writing
    // a file.
    testPrompts().answerBox(BoxResult::No); // the save question: not saved
    first->close();
    settle();

    ASSERT_NE(startNew(dir.filePath("second.vmk")), nullptr);
    // Position and size are both taken from the first window as it stood when it was closed, not
    // from the free area.
    EXPECT_EQ(frame->ActiveDocument()->size(), QSize(400, 300));
    EXPECT_EQ(frame->ActiveDocument()->pos(), QPoint(20, 30));
}

TEST_F(LifecycleTest, NewCancelledOpensNothing) {
    // Triggered directly, without startNew(): no file is queued, so the chooser is cancelled and
    // no dialog follows that would need closing.
    item("mnuFileNew")->trigger();
    EXPECT_EQ(frame->HasChildren(), 0);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

namespace {
// Global because Qt takes a plain function as its message handler, and such a function cannot
// carry a list of its own.
QStringList gQtWarnings;
void keepQtWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Keeps warnings and worse. Nothing is passed on to the earlier handler, so these messages are
    // not printed while this one is installed.
    if (type != QtDebugMsg && type != QtInfoMsg)
        gQtWarnings << text;
}
} // namespace

// Without a simulator folder the scenery data dialog of a new project shows
// no declination and opens no file without a name.
TEST_F(LifecycleTest, NewWithoutASimulatorFolderOpensNoFileWithoutAName) {
    gDesktop.DefaultVMKDirectory = dir.path();
    ASSERT_TRUE(gDesktop.ActiveConfig().FSDirectory.trimmed().isEmpty());
    gQtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepQtWarning);
    frmScenery* map = startNew(dir.filePath("fresh.vmk"));
    // Put back before the first ASSERT, which leaves the test at once on failure and would
    // otherwise leave the handler installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_NE(map, nullptr);
    for (const QString& warning : gQtWarnings)
        EXPECT_FALSE(warning.contains("No file name specified")) << warning.toStdString();
}

TEST_F(LifecycleTest, NewOnAnExistingFileAsksBeforeItCanBeReplaced) {
    const QString path = dir.filePath("taken.vmk");
    // Not a valid project, just bytes to recognise. New does not read the file, and the content
    // shows whether it was overwritten.
    writeFile(path, "the old project\r\n");

    testPrompts().answerBox(BoxResult::No);
    EXPECT_EQ(startNew(path), nullptr);
    EXPECT_EQ(frame->HasChildren(), 0);
    const BoxRequest question = testPrompts().lastBox();
    EXPECT_EQ(question.buttons, BoxButtons::YesNo);
    EXPECT_EQ(question.defaultButton, 1); // No is the default
    EXPECT_TRUE(question.text.startsWith(path + " already exists."));
    // The chooser must not ask about replacing the file as well, or the user would get the same
    // question twice.
    EXPECT_FALSE(fileRequests()[0].confirmOverwrite); // the question is ours alone
    EXPECT_EQ(readFile(path), "the old project\r\n");

    testPrompts().clear();
    testPrompts().answerBox(BoxResult::Yes);
    frmScenery* map = startNew(path);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mScenery->pathfilename, path);
    EXPECT_EQ(readFile(path), "the old project\r\n"); // replaced only by a save
}

// ---- Open and the recent files ----

TEST_F(LifecycleTest, OpenShowsTheProjectAndAddsItToTheRecentFiles) {
    const QString path = fixtureCopy("current.vmk");
    // Loaded without a window, to learn how many objects the file gives and compare that with the
    // project opened through the menu.
    SceneryModelClass direct;
    WindowClass view;
    ASSERT_TRUE(loadProject(direct, view, path));
    // The direct load may have set the current airport, so the window starts from an empty one
    // again.
    resetCurrentAirport();

    frmScenery* map = open(path);
    ASSERT_NE(map, nullptr);
    EXPECT_GT(map->mScenery->objects.Count(), 0);
    EXPECT_EQ(map->mScenery->objects.Count(), direct.objects.Count());
    EXPECT_EQ(map->mScenery->FileModifiedFlag, 0);
    EXPECT_EQ(frame->ActiveDocument()->windowTitle(), "Test Field - current.vmk");
    // An opened project fills the frame maximized, unlike a new one, which is only sized to the
    // free area.
    EXPECT_TRUE(frame->ActiveDocument()->isMaximized());
    EXPECT_EQ(gDesktop.RecentFile(1), path);
    EXPECT_TRUE(item("mnuFileLast(1)")->isVisible());
    EXPECT_EQ(fileRequests()[0].title, "Open Airport Scenery File");
    // The project's background map names a picture that is not on this
    // machine: one box says so, nothing else is asked.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("Error in showing Bitmap - 53"))
        << testPrompts().lastBox().text.toStdString();

    // The chooser starts where its last use left it.
    item("mnuFileOpen")->trigger();
    // The second chooser is cancelled, but its request is still recorded and shows the folder it
    // started in.
    EXPECT_EQ(fileRequests().last().folder, dir.path());
}

TEST_F(LifecycleTest, FrameCommandsReachTheOpenProjectAndItsMap) {
    const QString path = fixtureCopy("current.vmk");
    frmScenery* map = open(path);
    ASSERT_NE(map, nullptr);
    MapWindowAccess* access = frame->ActiveMapWindow();
    ASSERT_NE(access, nullptr);
    // Compares addresses: the frame must hand out the window's own document, since edits to a copy
    // would be lost.
    EXPECT_EQ(&access->Scenery(), map->mScenery.get());
    EXPECT_FALSE(access->MapImage().isNull());
}

TEST_F(LifecycleTest, OpenCancelledOrFailedLeavesNoWindowAndNoRecentFile) {
    item("mnuFileOpen")->trigger();
    EXPECT_EQ(frame->HasChildren(), 0);

    open(dir.filePath("missing.vmk"));
    // A window closed after a failed load leaves the list only once its deferred deletion has run,
    // so this comes before the count.
    settle();
    EXPECT_EQ(frame->HasChildren(), 0);
    EXPECT_EQ(gDesktop.RecentFile(1), "");
    ASSERT_EQ(testPrompts().boxCount(), 1); // the loader says why
    EXPECT_TRUE(testPrompts().lastBox().text.contains("missing.vmk"));
}

TEST_F(LifecycleTest, ARecentFileOpensInANewWindowEachTime) {
    const QString path = fixtureCopy("current.vmk");
    open(path);
    ASSERT_EQ(gDesktop.RecentFile(1), path);
    // Opens the file that is already open. It gets a second window with a document of its own
    // instead of bringing the first one forward.
    frame->mnuFileLast_Click(1);
    ASSERT_EQ(frame->HasChildren(), 2);
    EXPECT_EQ(frame->ActiveDocument()->property("Tag").toString(), "2");
    EXPECT_EQ(active()->mScenery->name, "Test Field");
    // An empty item does nothing.
    frame->mnuFileLast_Click(2);
    EXPECT_EQ(frame->HasChildren(), 2);
}

// ---- Save and Save As ----

TEST_F(LifecycleTest, SaveThenReopenGivesTheSameDocument) {
    const QString path = fixtureCopy("current.vmk");
    frmScenery* map = open(path);
    ASSERT_NE(map, nullptr);
    map->mScenery->Author = QStringLiteral("Someone Else");
    // The author is changed directly in the document, so the flag is set by hand to make this look
    // like an edit.
    map->mScenery->FileModifiedFlag = -1;
    item("mnuFileSave")->trigger();
    EXPECT_EQ(map->mScenery->FileModifiedFlag, 0);
    EXPECT_TRUE(fileRequests().size() == 1); // saved in place, no chooser

    frmScenery* again = open(path);
    // The first window is still open, so the saved document and the one read back can be compared
    // side by side.
    ASSERT_NE(again, map);
    EXPECT_EQ(again->mScenery->Author, "Someone Else");
    EXPECT_EQ(documentLines(*again->mScenery), documentLines(*map->mScenery));
}

// One project name and whether a plain Save under it has to ask for a file. Where it asks, the
// test cancels, so nothing may be written.
struct SaveTargetCase {
    const char* fileName;
    bool asksForAName;
};

class SaveTargetTest : public LifecycleTest,
                       public ::testing::WithParamInterface<SaveTargetCase> {};

TEST_P(SaveTargetTest, OlderProjectsAndTheDefaultNameGoToSaveAs) {
    const SaveTargetCase& c = GetParam();
    frmScenery* map = startNew(dir.filePath(c.fileName));
    ASSERT_NE(map, nullptr);
    // Drops the chooser and the box of New, so the count below concerns Save alone.
    testPrompts().clear();
    frame->mnuFileSave_Click(); // the chooser is cancelled
    EXPECT_EQ(fileRequests().size(), c.asksForAName ? 1 : 0) << c.fileName;
    // New writes no file, so one found here can only come from the save.
    EXPECT_EQ(QFile::exists(dir.filePath(c.fileName)), !c.asksForAName) << c.fileName;
    EXPECT_EQ(map->mScenery->FileModifiedFlag, c.asksForAName ? -1 : 0) << c.fileName;
    if (c.asksForAName) {
        EXPECT_EQ(fileRequests()[0].title, "Save Vellumark Scenery File");
    }
}

// The default name asks in either case of letters, whereas the extension KRV asks only in
// capitals: old.krv is saved in place like field.vmk.
INSTANTIATE_TEST_SUITE_P(Names, SaveTargetTest,
                         ::testing::Values(SaveTargetCase{"NewScenery.VMK", true},
                                           SaveTargetCase{"newscenery.vmk", true},
                                           SaveTargetCase{"old.KRV", true},
                                           SaveTargetCase{"old.krv", false},
                                           SaveTargetCase{"field.vmk", false}));

struct SaveAsNameCase {
    const char* typed;
    const char* stored;
};

class SaveAsNameTest : public LifecycleTest,
                       public ::testing::WithParamInterface<SaveAsNameCase> {};

// Starts from the default new name, and each row gives the name typed in the chooser and the file
// it must become. The path, the recent files and the window title all have to follow the stored
// name, not the typed one.
TEST_P(SaveAsNameTest, SaveAsRenamesTheProjectAndListsIt) {
    const SaveAsNameCase& c = GetParam();
    frmScenery* map = startNew(dir.filePath("NewScenery.VMK"));
    ASSERT_NE(map, nullptr);
    map->mScenery->name = QStringLiteral("Field");
    testPrompts().answerFile(dir.filePath(c.typed));
    item("mnuFileSaveAs")->trigger();
    const QString stored = dir.filePath(c.stored);
    EXPECT_TRUE(QFile::exists(stored)) << c.stored;
    EXPECT_EQ(map->mScenery->pathfilename, stored);
    EXPECT_EQ(map->mScenery->FileModifiedFlag, 0);
    EXPECT_EQ(gDesktop.RecentFile(1), stored);
    EXPECT_EQ(frame->ActiveDocument()->windowTitle(), QString("Field - ") + c.stored);
    EXPECT_NE(map->mScenery->shortfilename, ""); // the file exists now
}

// A name that does not end in the project extension gets .VMK added, even after another extension,
// so two.dots.txt becomes two.dots.txt.VMK. A lower-case .vmk is left as typed.
INSTANTIATE_TEST_SUITE_P(Names, SaveAsNameTest,
                         ::testing::Values(SaveAsNameCase{"other", "other.VMK"},
                                           SaveAsNameCase{"low.vmk", "low.vmk"},
                                           SaveAsNameCase{"two.dots.txt", "two.dots.txt.VMK"}));

TEST_F(LifecycleTest, SaveAsCancelledOrFailedKeepsTheOldNameAndTheChanges) {
    const QString path = fixtureCopy("current.vmk");
    frmScenery* map = open(path);
    ASSERT_NE(map, nullptr);
    modify(map);
    // Kept before either attempt, to show at the end that neither of them retitled the window.
    const QString title = frame->ActiveDocument()->windowTitle();

    item("mnuFileSaveAs")->trigger(); // cancelled
    EXPECT_EQ(map->mScenery->pathfilename, path);
    EXPECT_EQ(map->mScenery->FileModifiedFlag, -1);

    // The folder does not exist, so the write fails after the new name has been chosen. The
    // project must still be under its old name afterwards, or the next Save would go to a file
    // that was never written.
    testPrompts().answerFile(dir.filePath("no such folder/moved.vmk"));
    item("mnuFileSaveAs")->trigger();
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    EXPECT_EQ(map->mScenery->pathfilename, path);
    EXPECT_EQ(map->mScenery->RootFilename, "current");
    EXPECT_EQ(map->mScenery->FileModifiedFlag, -1);
    EXPECT_EQ(gDesktop.RecentFile(1), path);
    // The failed name must not enter the list, neither on top nor by pushing the old entry down.
    EXPECT_EQ(gDesktop.RecentFile(2), "");
    EXPECT_EQ(frame->ActiveDocument()->windowTitle(), title);
}

TEST_F(LifecycleTest, AFailedSaveKeepsTheOldFileWholeAndTheProjectModified) {
    const QString path = fixtureCopy("current.vmk");
    const QByteArray before = readFile(path);
    frmScenery* map = open(path);
    ASSERT_NE(map, nullptr);
    std::unique_ptr<SceneryObject> bad = std::make_unique<FakeObject>("VOR", 9);
    // The object throws when it is written, so the save breaks off in the middle of its work. The
    // cast is needed because Add takes a pointer to the base class.
    static_cast<FakeObject*>(bad.get())->throwOnWrite = true;
    map->mScenery->objects.Add("BAD9", bad);
    map->mScenery->FileModifiedFlag = -1;

    frame->mnuFileSave_Click();
    // Compares the whole content, so a file that was emptied or written in part before the failure
    // is noticed.
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(map->mScenery->FileModifiedFlag, -1);
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
}

// ---- The save question on closing ----

struct CloseCase {
    // Names the row in the failure messages.
    const char* what;
    // Decides whether the save question is expected at all.
    bool modified;
    std::vector<BoxResult> answers; // the save question, then any further box
    bool defaultName;               // still under the default new name: saved through Save As
    const char* saveAsAnswer;       // "" cancels the chooser
    bool failingObject;             // an object that cannot be written
    bool stillOpen;
    // True if the project reached the disk anywhere: in its old file, or in the one chosen through
    // Save As.
    bool written;
};

class CloseTest : public LifecycleTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, TheSaveQuestionDecidesWhetherTheWindowCloses) {
    const CloseCase& c = GetParam();
    const QString path = fixtureCopy("current.vmk");
    const QByteArray before = readFile(path);
    frmScenery* map = open(path);
    ASSERT_NE(map, nullptr);
    if (c.modified)
        modify(map);
    if (c.failingObject) {
        std::unique_ptr<SceneryObject> bad = std::make_unique<FakeObject>("VOR", 9);
        static_cast<FakeObject*>(bad.get())->throwOnWrite = true;
        map->mScenery->objects.Add("BAD9", bad);
    }
    if (c.defaultName)
        map->LoadFilePaths(dir.filePath("NewScenery.VMK"));
    const int objects = map->mScenery->objects.Count();
    // Read before closing, as the window and its document may be gone afterwards. Under the
    // default name it also differs from the name of the file that was opened.
    const QString fileName = map->mScenery->filename;
    // Becomes null by itself when the window is deleted. The plain pointer may be used below only
    // after this one has been checked.
    QPointer<frmScenery> alive(map);
    // Puts an entry in the airport menu, so that its being emptied can be seen.
    frame->FillAirportMenu({QStringLiteral("KTST")});
    // Opening the fixture already raised a box about its missing picture. Without this, that box
    // would be taken for the save question.
    testPrompts().clear();
    for (BoxResult answer : c.answers)
        testPrompts().answerBox(answer);
    // True for any name that is not empty. With "" nothing is queued, and the chooser is
    // cancelled.
    if (*c.saveAsAnswer)
        testPrompts().answerFile(dir.filePath(c.saveAsAnswer));

    item("mnuFileClose")->trigger();
    settle();
    EXPECT_EQ(frame->HasChildren(), c.stillOpen ? 1 : 0) << c.what;
    if (c.modified) {
        ASSERT_GE(testPrompts().boxCount(), 1) << c.what;
        // The first box is the question; a save that fails adds an error box after it, so
        // lastBox() would be the wrong one to read.
        const BoxRequest question = testPrompts().boxes()[0];
        EXPECT_EQ(question.text, fileName + " has been modified. Save ?") << c.what;
        EXPECT_EQ(question.buttons, BoxButtons::YesNoCancel);
        EXPECT_EQ(question.icon, BoxIcon::Exclamation);
        EXPECT_EQ(question.title, boxTitle());
    } else {
        EXPECT_EQ(testPrompts().boxCount(), 0) << c.what;
    }
    EXPECT_EQ(alive.isNull(), !c.stillOpen) << c.what;
    if (c.stillOpen && alive) {
        EXPECT_EQ(map->mScenery->objects.Count(), objects) << c.what;
        EXPECT_EQ(map->mScenery->FileModifiedFlag, -1) << c.what;
        // The Airport Data menu waits for the next activation.
        EXPECT_EQ(item("mnuSectionAirport(0)")->text(), "") << c.what;
    }
    // With Save As to kept.vmk the old file stays the same and the second half makes this true.
    // After a plain Yes it is the first half.
    const bool written = readFile(path) != before ||
                         (*c.saveAsAnswer && QFile::exists(dir.filePath(c.saveAsAnswer)));
    EXPECT_EQ(written, c.written) << c.what;
}

// In the rows with changes, the window stays open on Cancel, and also after Yes when the chooser
// is cancelled or the save fails: a project that could not be stored must not be lost. Without
// changes nothing is asked and nothing is written.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseTest,
    ::testing::Values(
        CloseCase{"unmodified", false, {}, false, "", false, false, false},
        CloseCase{"Yes", true, {BoxResult::Yes}, false, "", false, false, true},
        CloseCase{"No", true, {BoxResult::No}, false, "", false, false, false},
        CloseCase{"Cancel", true, {BoxResult::Cancel}, false, "", false, true, false},
        CloseCase{"Yes, Save As cancelled", true, {BoxResult::Yes}, true, "", false, true, false},
        CloseCase{
            "Yes, Save As to a name", true, {BoxResult::Yes}, true, "kept.vmk", false, false, true},
        CloseCase{"Yes, the save fails", true, {BoxResult::Yes}, false, "", true, true, false}));

TEST_F(LifecycleTest, AProjectOpenedInPartIsSavedOnClosingOnlyWhenConfirmed) {
    const QString path = fixtureCopy("current.vmk");
    const QByteArray before = readFile(path);
    frmScenery* map = open(path);
    ASSERT_NE(map, nullptr);
    // Set by hand on a file that was read in full, which is enough to get the extra question
    // before it is saved over.
    map->mScenery->PartialLoadFlag = -1;
    modify(map);

    // Two answers, used in this order. The No goes to the second question, and the window stays
    // open as if the save had been cancelled.
    testPrompts().answerBox(BoxResult::Yes); // save it
    testPrompts().answerBox(BoxResult::No);  // but not over the whole file
    item("mnuFileClose")->trigger();
    settle();
    EXPECT_EQ(frame->HasChildren(), 1);
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(testPrompts().lastBox().text.contains("was opened only in part"));
    // The automatic mode turns a project loaded in part down as well; here the result is checked,
    // not a box.
    EXPECT_EQ(saveProjectFile(*map->mScenery, SaveMode::Automatic), false);
    // Enter at the save question keeps the whole file: No is its default.
    int questions = 0;
    for (const BoxRequest& box : testPrompts().boxes())
        if (box.text == "current.vmk has been modified. Save ?") {
            ++questions;
            EXPECT_EQ(box.defaultButton, 1);
        }
    // The default button is checked inside the loop, which would pass unnoticed if no box matched.
    // The count makes sure the question was really there.
    EXPECT_EQ(questions, 1);
}

// A project cut short opens with a warning; the save before a generation
// leaves it alone, and a file that is no project opens no window at all.
TEST_F(LifecycleTest, AFileCutShortOpensInPartAndAForeignFileNotAtAll) {
    const QByteArray whole = readFile(projectFixture("current.vmk"));
    const QString cut = dir.filePath("cut.vmk");
    // Cuts at the last FIN, so everything before the end line is kept, even if the same letters
    // occur earlier in the file.
    writeFile(cut, whole.left(whole.lastIndexOf("FIN")));
    frmScenery* map = open(cut);
    ASSERT_NE(map, nullptr);
    // The warning has to come first; the box about the missing picture may follow it.
    EXPECT_TRUE(testPrompts().boxes().first().text.startsWith("cut.vmk ends before its FIN line"));
    EXPECT_EQ(map->mScenery->PartialLoadFlag, -1);
    // Gives the save before a generation something to write, so that a file left unchanged means
    // it was held back and not simply up to date.
    modify(map);
    testPrompts().clear();
    frameGenerationHost().SaveProject();
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(readFile(cut), whole.left(whole.lastIndexOf("FIN")));
    // The changes are still marked as unsaved, so closing the window will ask about them.
    EXPECT_EQ(map->mScenery->FileModifiedFlag, -1);

    const QString foreign = dir.filePath("image.vmk");
    // The signature of a PNG image followed by zero bytes: the name says project, the content does
    // not.
    writeFile(foreign, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'));
    open(foreign);
    settle();
    // The one window is that of the project cut short; the foreign file has added none.
    EXPECT_EQ(frame->HasChildren(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("The file: " + foreign +
                                                        " is not a Vellumark project"));
    // The program gives its own name in the title of the box.
    EXPECT_EQ(testPrompts().lastBox().title, boxTitle(" Error"));
    EXPECT_TRUE(testPrompts().lastBox().title.startsWith("Vellumark Version "));
}

TEST_F(LifecycleTest, ClosingStoresTheViewWhateverIsAnswered) {
    frmScenery* map = open(fixtureCopy("current.vmk"));
    ASSERT_NE(map, nullptr);
    modify(map);
    // A value set just for this test, to be found again in the stored settings.
    map->mWindow.ZoomMPerPixel = 12.5;
    // Cancel keeps the window open, and the view must have been stored all the same.
    testPrompts().answerBox(BoxResult::Cancel);
    item("mnuFileClose")->trigger();
    WindowClass stored;
    // The view is filed under the file name without its folder.
    LoadWindowSettings("current.vmk", stored);
    EXPECT_DOUBLE_EQ(stored.ZoomMPerPixel, 12.5);
}

TEST_F(LifecycleTest, ExitStopsWhenAWindowKeepsItsChanges) {
    frmScenery* map = open(fixtureCopy("current.vmk"));
    ASSERT_NE(map, nullptr);
    modify(map);
    testPrompts().answerBox(BoxResult::Cancel);
    // Counts the frame's signal that it has been unloaded. None may arrive, because the Cancel in
    // one window has to stop the whole exit.
    QSignalSpy unloaded(frame.get(), &frmMain::unloaded);
    frame->mnuFileExit_Click();
    settle();
    EXPECT_EQ(frame->HasChildren(), 1);
    EXPECT_EQ(unloaded.count(), 0);
    EXPECT_EQ(map->mScenery->FileModifiedFlag, -1);
}

TEST_F(LifecycleTest, AnImportWindowHasAnEmptyModifiedProjectWithoutAName) {
    // An airport left from another document, which the import window must not take over.
    gAirportStruct.ICAOIdent = QStringLiteral("KOLD");
    frame->OpenImportWindow();
    frmScenery* map = active();
    ASSERT_NE(map, nullptr);
    // With no path there is nothing to save in place, which is why the Save below has to open the
    // chooser.
    EXPECT_EQ(map->mScenery->pathfilename, "");
    EXPECT_EQ(map->mScenery->FileModifiedFlag, -1);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "");
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // Its first save asks for a name.
    frame->mnuFileSave_Click();
    EXPECT_EQ(fileRequests().size(), 1);
}

TEST_F(LifecycleTest, ImportXMLOpensAWindowOnlyWhenNoneIsOpen) {
    // Each time the import dialog comes up over the window and is closed.
    ModalDriver driver;
    const auto close = [](QDialog& dialog) { dialog.reject(); };
    // Registered twice, once for each trigger below. The dialog is modal, so the command returns
    // only after the driver has closed it.
    driver.on(QStringLiteral("frmXMLImport"), close);
    driver.on(QStringLiteral("frmXMLImport"), close);
    item("mnuImportXML")->trigger();
    EXPECT_EQ(frame->HasChildren(), 1);
    // A window is open now, so the command has to use it and not add another.
    item("mnuImportXML")->trigger();
    EXPECT_EQ(frame->HasChildren(), 1);
    // Both expected dialogs came up, and the next line makes sure that no other one did.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
}

} // namespace vmk::test

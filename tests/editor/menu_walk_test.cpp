// Every menu item of the frame and of the map window, used once headless with
// a project open: every box and file chooser is answered through the test
// prompts, every modal dialog is cancelled, and no command may say that it
// is not available yet.
#include "core/project_paths.h"
#include "core/scenery_model.h"
#include "editor/frame_fixture.h"
#include "editor/messages_window.h"
#include "editor/project_tasks.h"
#include "editor/scenery_window.h"
#include "platform/printing.h"
#include "platform/url_opener.h"
#include "support/fake_tool_copy.h"
#include "support/test_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

namespace vmk::test {
namespace {

// Items that open another project or end the session; they are used last, so
// that every other command works on the project of the test's folder.
const QStringList kUsedLast = {"mnuFileNew", "mnuFileOpen", "mnuFileClose", "mnuFileExit"};

class MenuWalkTest : public FrameTest {
protected:
    void prepare() override {
        mConfigurations = gConfigurations;
        // Outside programs are the fake; nothing else is found on the PATH.
        tool = std::make_unique<FakeToolCopy>(dir.filePath("tools"), "tool");
        gDesktop.TextEditor = tool->path();
        gDesktop.BMP2KDirectory = tool->path() + ".EXE";
        gDesktop.CompilerDirectory = tool->path();
        gDesktop.ZIPFileDirectory = tool->path();
        gDesktop.DisassemblerDirectory = tool->path();
        for (ConfigurationClass& c : gConfigurations) {
            c.FSDirectory = dir.filePath("sim");
            c.BGLDirectory = dir.filePath("sim/scenery");
        }
    }
    void SetUp() override {
        FrameTest::SetUp();
        setProjectTasks(nullptr);
        // A project without a folder would write beside the test program.
        mFolderBefore = QDir::currentPath();
        QDir::setCurrent(dir.path());
        testPrompts().clear();
        setUrlOpener([](const QUrl&) { return true; });
        setPrinterChooser([](QPrinter&, QWidget*) { return false; });
        frmMessages().ClearLines();
        frame->OpenImportWindow();
        // Whatever a command writes stays in the test's folder.
        auto* map = qobject_cast<frmScenery*>(frame->ActiveDocument()->widget());
        ASSERT_NE(map, nullptr);
        QDir().mkpath(dir.filePath("project"));
        setProjectFilePaths(*map->mScenery, dir.filePath("project/Walk.VMK"));
        // Any modal dialog a command opens is cancelled at once.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer.start(50);
    }
    void TearDown() override {
        closer.stop();
        QDir::setCurrent(mFolderBefore);
        setUrlOpener({});
        setPrinterChooser({});
        frmMessages().ClearLines();
        frmMessages().hide();
        testPrompts().clear();
        FrameTest::TearDown();
        gConfigurations = mConfigurations;
    }

    // The items a user can reach: in every menu of the frame, the map
    // window's pop-up menu among them, enabled and no sub-menu.
    QList<QPointer<QAction>> reachableItems() const {
        QList<QPointer<QAction>> items;
        for (QMenu* menu : frame->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->menu() && !action->objectName().isEmpty())
                    items << action;
        return items;
    }

    // What the command said: the message list's lines and the boxes' texts.
    QStringList said() const {
        QStringList lines;
        for (int i = 0; i < frmMessages().LineCount(); ++i)
            lines << frmMessages().LineText(i);
        for (const BoxRequest& box : testPrompts().boxes())
            lines << box.text;
        return lines;
    }

    void use(QAction* action) {
        const QString name = action->objectName();
        SCOPED_TRACE(name.toStdString());
        frmMessages().ClearLines();
        testPrompts().clear();
        // The project is never kept: a save question is answered No.
        for (QMdiSubWindow* sub : frame->mdiArea->subWindowList())
            if (auto* map = qobject_cast<frmScenery*>(sub->widget()))
                map->mScenery->FileModifiedFlag = 0;
        action->trigger();
        QApplication::processEvents();
        used << name;
        const QStringList text = said();
        EXPECT_TRUE(text.filter("not available yet").isEmpty()) << text.join(" | ").toStdString();
    }

    QTemporaryDir dir;
    std::unique_ptr<FakeToolCopy> tool;
    ScopedEnv path{"PATH", dir.filePath("bin")};
    QTimer closer;
    QStringList used;

private:
    std::array<ConfigurationClass, 3> mConfigurations;
    QString mFolderBefore;
};

TEST_F(MenuWalkTest, NoMenuItemSaysItIsNotAvailableYet) {
    for (const QPointer<QAction>& action : reachableItems()) {
        // A command before may have closed a menu's owner or turned this one off.
        if (action && action->isEnabled() && !kUsedLast.contains(action->objectName()))
            use(action);
    }
    for (const QString& name : kUsedLast)
        if (QAction* action = frame->MenuItem(name); action && action->isEnabled())
            use(action);
    // The walk reached the commands of both windows, the pop-up menu's too.
    for (const char* name : {"mnuFileMDLLibrary", "mnuFilePackageSource", "mnuFilePackageScenery",
                             "mnuOptionsFileList", "mnuOptionsSourceFileList", "mnuFileExit"})
        EXPECT_TRUE(used.contains(name)) << name;
    EXPECT_FALSE(used.filter("mnuCreate").isEmpty());
}

} // namespace
} // namespace vmk::test

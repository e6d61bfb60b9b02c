// The start-up: held keys and their resets, the automatic reload, the order
// of the steps and a start-up that goes on past a failing step.
#include "app/startup.h"
#include "core/desktop.h"
#include "core/desktop_settings.h"
#include "core/globals.h"
#include "core/project_loader.h"
#include "core/project_test_support.h"
#include "core/scenery_model.h"
#include "core/utm.h"
#include "editor/main_window.h"
#include "editor/scenery_window.h"
#include "map/color_schemes.h"
#include "platform/settings_store.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QWidget>
#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vmk {

using test::testPrompts;

namespace {

// Runs the program's start-up routine Main on a prepared settings store and checks the globals,
// settings, windows and prompts it leaves behind. Each test stores settings, takes a plan from the
// fixture, swaps the steps it wants to watch for lambdas, and only then calls Main. The lambdas
// report through the fixture's counters or a local list of step names, while message boxes are
// read back from testPrompts(). Because the start-up works on process-wide globals, the fixture
// saves those it disturbs and puts them back, so the tests don't depend on each other's order.
const QString kResetQuestion =
    QStringLiteral("CTL and SHIFT keys down - reset ALL directories and Vellumark options?");
const QString kRecentProject = QStringLiteral("/HOME/USER/SCENERY/EGLL.VMK");

// Both the name and the visibility must match, so false means either that the window doesn't exist
// or that it exists but is hidden.
bool visibleWindowNamed(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return true;
    return false;
}

// Each test starts the program on a settings store of its own making and
// takes the frame down again afterwards.
class StartupTest : public ::testing::Test {
protected:
    // The globals must be copied before gDesktop is reset below, or TearDown would restore the
    // blank state instead of the one found here.
    void SetUp() override {
        mDesktop = gDesktop;
        mConfigurations = gConfigurations;
        mSchemes = gColorSchemes;
        mCheckDisplay = gCheckDisplayFlag;
        mFolder = QDir::currentPath();
        clearAllSettings();
        gDesktop = DesktopClass{};
        gShiftAtStart = 0;
        gCtrlAtStart = 0;
    }
    // Runs after a failed ASSERT too, when there may be no frame yet; deleting a null pointer does
    // nothing.
    void TearDown() override {
        delete mainFrame();
        // Objects released with deleteLater() normally wait for an event loop, and none runs
        // between tests. Delivering the pending deletions here keeps leftover windows out of the
        // next test's top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Main makes the program's folder current, so the folder found in SetUp has to be
        // restored.
        QDir::setCurrent(mFolder);
        gDesktop = mDesktop;
        gConfigurations = mConfigurations;
        gColorSchemes = mSchemes;
        gCheckDisplayFlag = mCheckDisplay;
        gShiftAtStart = 0;
        gCtrlAtStart = 0;
        clearAllSettings();
    }

    // A user who has worked with the program: automatic reload on, a recent
    // project, a saved dialog placement and the view of one project file.
    static void storeUsedSettings() {
        WriteSetting("Desktop", "FirstUseFlag", "False");
        WriteSetting("Desktop", "AutoReloadFlag", "True");
        WriteSetting("Desktop", "RecentFile1", kRecentProject);
        WriteSetting("Desktop", "DefaultVMKDirectory", "/home/user/scenery");
        WriteSetting("Forms\\RunwayForm", "Top", "1200");
        WriteSetting("Files\\EGLL.VMK", "ZoomFactor", "2.5");
    }

    // Begins with the real default plan and replaces only the key reader and the two steps that
    // need a user or a project. The lambdas for those steps hold this, so the plan must not
    // outlive the test that asked for it.
    StartupPlan plan(Qt::KeyboardModifiers keys) {
        StartupPlan p = defaultStartupPlan();
        // The keys are captured by value because Main calls this after plan() has returned.
        p.readKeys = [keys] { return keys; };
        // The real hooks open modal dialogs; the start-up only has to install them.
        p.installHooks = [this] { ++hookInstalls; };
        // Counts the request but still goes through the frame's first recent-file item, so the
        // code behind that item runs as well.
        p.reloadLastProject = [this](frmMain& frame) {
            ++reloads;
            frame.mnuFileLast_Click(1);
        };
        return p;
    }

    // Looks through all recorded boxes rather than the last one, since another box may have
    // followed the question.
    bool resetQuestionAsked() const {
        for (const BoxRequest& box : testPrompts().boxes())
            if (box.text == kResetQuestion)
                return true;
        return false;
    }

    // GoogleTest builds a new fixture for each test, so the count starts at 0; a test that starts
    // the program more than once must reset it itself.
    int reloads = 0;
    int hookInstalls = 0;

private:
    DesktopClass mDesktop;
    std::array<ConfigurationClass, 3> mConfigurations;
    std::array<ColorSchemeStruct, 3> mSchemes;
    int16_t mCheckDisplay = 0;
    QString mFolder;
};

} // namespace

TEST_F(StartupTest, ShiftClearsWindowSettingsWithoutAskingAndReopensNothing) {
    storeUsedSettings();
    ASSERT_TRUE(Main(plan(Qt::ShiftModifier)));

    // Flags here follow the convention of -1 for true and 0 for false, so a test against 1 would
    // fail.
    EXPECT_EQ(gShiftAtStart, -1);
    EXPECT_EQ(gCtrlAtStart, 0);
    EXPECT_FALSE(resetQuestionAsked());
    EXPECT_FALSE(settingsSectionExists("Forms"));
    EXPECT_EQ(gDesktop.RecentFile(1), "");
    // The project views and the other settings stay.
    EXPECT_EQ(ReadSetting("Files\\EGLL.VMK", "ZoomFactor", ""), "2.5");
    // Automatic reload is still on, which shows that the missing reload below comes from the held
    // SHIFT key and not from the setting.
    EXPECT_EQ(gDesktop.AutoReloadFlag, -1);
    EXPECT_EQ(gDesktop.DefaultVMKDirectory, "/home/user/scenery");
    EXPECT_EQ(reloads, 0);
    ASSERT_NE(mainFrame(), nullptr);
    EXPECT_FALSE(mainFrame()->MenuItem("mnuFileLast", 1)->isVisible());
}

TEST_F(StartupTest, ShiftAndCtrlAnsweredNoKeepsEverything) {
    storeUsedSettings();
    // The answer has to be queued before Main, because the question is asked and answered inside
    // it.
    testPrompts().answerBox(BoxResult::No);
    ASSERT_TRUE(Main(plan(Qt::ShiftModifier | Qt::ControlModifier)));

    // Only the first box is pinned down: the reset question must come before any other, but later
    // boxes are allowed.
    ASSERT_GE(testPrompts().boxCount(), 1);
    const BoxRequest question = testPrompts().boxes().constFirst();
    EXPECT_EQ(question.title, "Vellumark");
    EXPECT_EQ(question.text, kResetQuestion);
    EXPECT_EQ(question.buttons, BoxButtons::YesNo);
    EXPECT_EQ(question.icon, BoxIcon::Critical);

    EXPECT_EQ(gCtrlAtStart, -1);
    // SHIFT alone would have cleared this section and the recent files; answering No to the full
    // reset also spares them.
    EXPECT_EQ(ReadSetting("Forms\\RunwayForm", "Top", ""), "1200");
    EXPECT_EQ(gDesktop.RecentFile(1), kRecentProject);
    EXPECT_EQ(gDesktop.DefaultVMKDirectory, "/home/user/scenery");
    EXPECT_EQ(gCheckDisplayFlag, 0);
    // SHIFT was held: nothing is reopened.
    EXPECT_EQ(reloads, 0);
}

TEST_F(StartupTest, ShiftAndCtrlAnsweredYesStartsFromTheDefaults) {
    storeUsedSettings();
    WriteSetting("Color0", "Background", " 255");
    testPrompts().answerBox(BoxResult::Yes);
    ASSERT_TRUE(Main(plan(Qt::ShiftModifier | Qt::ControlModifier)));

    EXPECT_TRUE(resetQuestionAsked());
    EXPECT_EQ(gCheckDisplayFlag, -1); // a first use again
    EXPECT_EQ(gDesktop.AutoReloadFlag, 0);
    EXPECT_EQ(gDesktop.RecentFile(1), "");
    EXPECT_EQ(gDesktop.DefaultVMKDirectory, defaultProjectFolder());
    EXPECT_EQ(gDesktop.LastKRVDirectory, programFolder());
    EXPECT_FALSE(settingsSectionExists("Forms"));
    EXPECT_FALSE(settingsSectionExists("Files"));
    // The expected colour is taken from InitColorScheme, so the test stays right if the defaults
    // change.
    ColorSchemeStruct black;
    InitColorScheme(black, 0);
    EXPECT_EQ(gColorSchemes[0].Background, black.Background);
    EXPECT_EQ(reloads, 0);
}

// A save past a file-size limit must fail and say so, not end the program.
TEST_F(StartupTest, TheFileSizeSignalIsIgnored) {
    // The handler is first put back to the default, so that an ignore left by an earlier start in
    // the same process can't make the test pass.
    std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_TRUE(Main(plan(Qt::NoModifier)));
    // With a null new action, sigaction only reports the current handler and changes nothing.
    struct sigaction now {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

TEST_F(StartupTest, CtrlAloneIsANormalStart) {
    storeUsedSettings();
    ASSERT_TRUE(Main(plan(Qt::ControlModifier)));

    EXPECT_EQ(gShiftAtStart, 0);
    EXPECT_EQ(gCtrlAtStart, -1);
    EXPECT_FALSE(resetQuestionAsked());
    EXPECT_EQ(ReadSetting("Forms\\RunwayForm", "Top", ""), "1200");
    EXPECT_EQ(gDesktop.RecentFile(1), kRecentProject);
    // The last project is asked for through the first recent-file item.
    EXPECT_EQ(reloads, 1);
    ASSERT_NE(mainFrame(), nullptr);
    EXPECT_EQ(mainFrame()->MenuItem("mnuFileLast", 1)->text(), kRecentProject);
}

TEST_F(StartupTest, AutomaticReloadFollowsItsSetting) {
    // The first case shows that the setting alone decides whether a reload is requested: the
    // recent entry is empty, yet one request is expected.
    struct Case {
        const char* reload;
        const char* recent;
        int reloads;
    } cases[] = {{"True", "", 1}, {"False", "/HOME/A.VMK", 0}, {"True", "/HOME/A.VMK", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reload) + " " + c.recent);
        // SetUp runs once for the whole test, so each pass clears the store and the counter
        // itself.
        clearAllSettings();
        WriteSetting("Desktop", "AutoReloadFlag", c.reload);
        WriteSetting("Desktop", "RecentFile1", c.recent);
        reloads = 0;
        ASSERT_TRUE(Main(plan(Qt::NoModifier)));
        EXPECT_EQ(reloads, c.reloads);
        // An empty first entry opens nothing: the frame stands without a document.
        if (QString(c.recent).isEmpty()) {
            EXPECT_EQ(mainFrame()->HasChildren(), 0);
        }
        // The next pass makes its own frame. After the last pass TearDown deletes mainFrame()
        // again, which relies on it being null once the frame is gone.
        delete mainFrame();
    }
}

TEST_F(StartupTest, ProjectFilesOnTheCommandLineOpenInTheirOwnWindows) {
    QTemporaryDir dir;
    QStringList files;
    for (const QString& name : {QStringLiteral("current.vmk"), QStringLiteral("older.krv")}) {
        files << dir.filePath(name);
        // The projects are opened from copies in a temporary folder, which keeps the stored
        // fixtures untouched.
        ASSERT_TRUE(QFile::copy(test::projectFixture(name), files.last()));
    }
    StartupPlan p = plan(Qt::NoModifier);
    p.projectFiles = files;
    ASSERT_TRUE(Main(p));
    ASSERT_EQ(mainFrame()->mdiArea->subWindowList().size(), 2);
    for (QMdiSubWindow* window : mainFrame()->mdiArea->subWindowList()) {
        // The cast gives null for a window that holds something other than a scenery; the ASSERT
        // stops before it is dereferenced.
        auto* map = qobject_cast<frmScenery*>(window->widget());
        ASSERT_NE(map, nullptr);
        EXPECT_GT(map->mScenery->objects.Count(), 0);
    }
}

TEST_F(StartupTest, StepsRunInTheirOrder) {
    QStringList seen;
    StartupPlan p = plan(Qt::NoModifier);
    WriteSetting("Desktop", "FirstUseFlag", "False");
    WriteSetting("Desktop", "Language", "1");
    // 7 is neither of the flag's two values, so the 0 seen in the palette step must have been
    // written by the start-up itself.
    gCheckDisplayFlag = 7;
    p.builtInTables = {
        {"palette",
         [&seen] {
             // Settings are loaded and the program's folder is current; the
             // splash is up and the frame not yet made.
             EXPECT_EQ(gCheckDisplayFlag, 0);
             EXPECT_EQ(gDesktop.language, 1);
             // QDir::currentPath() may report a path with symbolic links resolved, so the program
             // folder is made canonical before the comparison.
             EXPECT_EQ(QDir::currentPath(), QDir(programFolder()).canonicalPath());
             EXPECT_TRUE(visibleWindowNamed("frmSplash"));
             EXPECT_EQ(mainFrame(), nullptr);
             seen << "palette";
         }},
        {"macros", [&seen] { seen << "macros"; }},
    };
    p.compileList = {{"compile list", [&seen] { seen << "compile list"; }}};
    // The datum and grid names must already be loaded when this step runs; their counts are
    // checked from inside it.
    p.mdlObjectList = {{"MDL objects", [&seen] {
                            EXPECT_EQ(gDatumNames.size(), 28);
                            EXPECT_EQ(gGridNames.size(), 51);
                            seen << "MDL objects";
                        }}};
    p.installHooks = [&seen] {
        // The hooks are in place before the frame can use them.
        EXPECT_EQ(mainFrame(), nullptr);
        seen << "hooks";
    };
    ASSERT_TRUE(Main(p));

    // The whole list is compared, so a step that is skipped, repeated or out of place fails the
    // test.
    EXPECT_EQ(seen, QStringList({"palette", "macros", "compile list", "MDL objects", "hooks"}));
    // This test's plan carries a replacement hook, so the default plan is asked separately whether
    // it has one.
    EXPECT_NE(defaultStartupPlan().installHooks, nullptr);
    EXPECT_EQ(gAppVersion.VersionText, "Version 4.0 Build 0");
    EXPECT_TRUE(gLastAPIDirectory.isEmpty());
    // The start-up ends on the frame: the splash is gone, the message list not shown.
    ASSERT_NE(mainFrame(), nullptr);
    EXPECT_TRUE(mainFrame()->isVisible());
    EXPECT_FALSE(visibleWindowNamed("frmSplash"));
    EXPECT_FALSE(visibleWindowNamed("frmMessages"));
}

TEST_F(StartupTest, ColorSchemesAreDefaultsOverwrittenByTheStore) {
    // One value of one scheme is stored: scheme 1 must take its Background from the store, while
    // RunwayFill keeps its default in all three.
    WriteSetting("Color1", "Background", "255");
    ASSERT_TRUE(Main(plan(Qt::NoModifier)));
    for (int n = 0; n < 3; ++n) {
        ColorSchemeStruct expected;
        InitColorScheme(expected, n);
        EXPECT_EQ(gColorSchemes[n].RunwayFill, expected.RunwayFill) << n;
    }
    EXPECT_EQ(gColorSchemes[1].Background, 255);
}

TEST_F(StartupTest, AFailingStepDoesNotStopTheStartUp) {
    storeUsedSettings();
    QStringList seen;
    StartupPlan p = plan(Qt::NoModifier);
    // The two tables share one list, so the second can only be seen if the exception is caught
    // around each step and not around the list.
    p.builtInTables = {{"broken table", [] { throw std::runtime_error("table file unreadable"); }},
                       {"next table", [&seen] { seen << "next table"; }}};
    p.mdlObjectList = {{"MDL objects", [] {
                            // An unreadable list reports itself, then the load gives up.
                            msgBox("Error reading MDLObjectList.csv", BoxButtons::OK,
                                   BoxIcon::Exclamation, errorTitle());
                            throw std::runtime_error("unreadable");
                        }}};
    // Replaces the counting reload of plan(), so this test looks for "reload" in seen and not at
    // the counter.
    p.reloadLastProject = [&seen](frmMain&) {
        seen << "reload";
        throw std::runtime_error("the project could not be opened");
    };
    ASSERT_TRUE(Main(p));

    EXPECT_EQ(seen, QStringList({"next table", "reload"}));
    // Only the failing routine's own box; the start-up adds none.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "Error reading MDLObjectList.csv");
    ASSERT_NE(mainFrame(), nullptr);
    EXPECT_TRUE(mainFrame()->isVisible());
    EXPECT_FALSE(visibleWindowNamed("frmSplash"));
}

TEST_F(StartupTest, KeysThatCannotBeReadCountAsUp) {
    storeUsedSettings();
    StartupPlan p = plan(Qt::NoModifier);
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and would not fit the plan's key reader.
    p.readKeys = []() -> Qt::KeyboardModifiers { throw std::runtime_error("no keyboard"); };
    ASSERT_TRUE(Main(p));
    EXPECT_EQ(gShiftAtStart, 0);
    EXPECT_EQ(ReadSetting("Forms\\RunwayForm", "Top", ""), "1200");
    // The reload proves that the start went on as a normal one, with SHIFT taken as up.
    EXPECT_EQ(reloads, 1);
}

} // namespace vmk

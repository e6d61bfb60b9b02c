// Defaults of the preferences that name outside programs and folders: the
// desktop's editor, the simulator and the compiler inside the Wine prefix,
// and the box of a command whose folder is not set.
#include "core/desktop_defaults.h"
#include "core/desktop_settings.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "core/simulator_environment.h"
#include "editor/outside_tools.h"
#include "generation/compile_list.h"
#include "generation/installation.h"
#include "map/window_class.h"
#include "platform/settings_store.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// Relative to the Wine prefix, so tests can create it below their own temporary folder.
const QString kSimulator =
    QStringLiteral("drive_c/Program Files/Microsoft Games/Flight Simulator 9");

// Gives each test an empty settings store, a temporary folder and an environment that names no
// editor, so the defaults found depend on what the test creates and not on the user's setup.
class DesktopDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllSettings();
        mDesktop = gDesktop;
        // Loading the desktop settings also fills the global configurations, so both are saved
        // here.
        mConfigurations = gConfigurations;
    }
    void TearDown() override {
        clearAllSettings();
        gDesktop = mDesktop;
        gConfigurations = mConfigurations;
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString makeFolder(const QString& relative) const {
        QDir().mkpath(path(relative));
        return path(relative);
    }
    // Creates a small script with its folders and marks it executable; without that permission a
    // search for programs would pass it over.
    QString makeProgram(const QString& relative) const {
        makeFolder(QFileInfo(relative).path());
        QFile file(path(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path(relative);
    }
    static QString opener() {
        const QString found = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        // Falls back to the bare name, so the expectation also holds on a machine without
        // xdg-open.
        return found.isEmpty() ? QStringLiteral("xdg-open") : found;
    }

    // Must stay above the WINEPREFIX member: members are initialised in the order of declaration,
    // and that one uses this folder's path.
    QTemporaryDir dir;
    // The prefix exists only once a test makes a folder in it.
    ScopedEnv wine{"WINEPREFIX", dir.filePath("wine")};
    ScopedEnv visual{"VISUAL", QString()};
    ScopedEnv editor{"EDITOR", QString()};

private:
    DesktopClass mDesktop;
    std::array<ConfigurationClass, 3> mConfigurations;
};

} // namespace

TEST_F(DesktopDefaultsTest, TextEditorIsTheDesktops) {
    const QString mine = makeProgram("bin/my-visual");
    const QString other = makeProgram("bin/my-editor");
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
    // VISUAL is tried first, then EDITOR, then the desktop's opener. A value that leads to no
    // program is skipped, so a missing VISUAL still lets EDITOR decide.
    const struct {
        QString visual;
        QString editor;
        QString expected;
    } cases[] = {
        {"", "", opener()},
        {mine, "", mine},
        {"", other, other},
        {mine, other, mine},
        {"no-such-editor-here", other, other},
        {path("bin/missing"), "", opener()},
        {"sh", "", shell}, // a name on the PATH gives its full path
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visual.toStdString() + " / " + c.editor.toStdString());
        // Both variables return to their earlier values at the end of each round.
        ScopedEnv setVisual("VISUAL", c.visual);
        ScopedEnv setEditor("EDITOR", c.editor);
        EXPECT_EQ(defaultTextEditor(), c.expected);
        DesktopClass loaded;
        // The store is empty, so the loaded field must equal the default.
        LoadDesktopSettings(loaded);
        EXPECT_EQ(loaded.TextEditor, c.expected);
    }
}

TEST_F(DesktopDefaultsTest, ZipProgramIsTheSystemsZipWhenOnThePath) {
    {
        // This folder is never created, so no zip can be found and the program beside the
        // application is named instead.
        ScopedEnv nothing("PATH", path("empty"));
        EXPECT_EQ(defaultZipProgram(),
                  QCoreApplication::applicationDirPath() + "/PKZIPC/pkzipc.exe");
    }
    const QString zip = makeProgram("bin/zip");
    // The search path holds only this folder, which keeps the machine's own zip out of the result.
    ScopedEnv bin("PATH", path("bin"));
    EXPECT_EQ(defaultZipProgram(), zip);
    DesktopClass loaded;
    LoadDesktopSettings(loaded);
    EXPECT_EQ(loaded.ZIPFileDirectory, zip);
}

TEST_F(DesktopDefaultsTest, SimulatorFolderIsTheWinePrefixsWhenThere) {
    EXPECT_EQ(defaultSimulatorFolder(), ""); // no prefix
    makeFolder("wine/drive_c");
    EXPECT_EQ(defaultSimulatorFolder(), ""); // a prefix without the simulator

    // The folder is made in lower case while the usual name has capitals. The search must match it
    // on a file system that tells case apart and return the spelling found on disk.
    const QString simulator = makeFolder("wine/" + kSimulator.toLower());
    EXPECT_EQ(defaultSimulatorFolder(), simulator); // found in any case
    ConfigurationClass config;
    LoadConfiguration(config, "Configuration0");
    EXPECT_EQ(config.FSDirectory, simulator);
    // The folders below the simulator are derived from it with its own separator: a slash here, a
    // backslash for the stored D:\FS9 further down.
    EXPECT_EQ(config.BGLDirectory, simulator + "/ADDON SCENERY/SCENERY");
    EXPECT_EQ(config.TEXTUREDirectory, simulator + "/ADDON SCENERY/Texture");

    // A stored folder is kept as it stands.
    WriteSetting("Configuration0", "FSDirectory", "D:\\FS9");
    LoadConfiguration(config, "Configuration0");
    EXPECT_EQ(config.FSDirectory, "D:\\FS9");
    EXPECT_EQ(config.BGLDirectory, "D:\\FS9\\ADDON SCENERY\\SCENERY");
}

TEST_F(DesktopDefaultsTest, CompilerIsTheWinePrefixsWhenThere) {
    EXPECT_EQ(defaultCompilerProgram(), "");
    // An upper-case name, which must come back exactly as it stands on disk.
    const QString compiler = makeProgram("wine/drive_c/BGLCOMP/BGLCOMP.EXE");
    EXPECT_EQ(defaultCompilerProgram(), compiler);
    DesktopClass loaded;
    LoadDesktopSettings(loaded);
    EXPECT_EQ(loaded.CompilerDirectory, compiler);

    // A stored path wins over the compiler found in the prefix, even though that one still exists.
    WriteSetting("Desktop", "COMPILERDirectory", "C:\\Tools\\BGLCOMP.EXE");
    LoadDesktopSettings(loaded);
    EXPECT_EQ(loaded.CompilerDirectory, "C:\\Tools\\BGLCOMP.EXE");
}

// A command whose folder is unset says where to set it, and starts nothing.
TEST_F(DesktopDefaultsTest, CommandsNeedingAnUnsetFolderSaySo) {
    gDesktop.ConfigIndex = 0;
    // A reference to the global configuration chosen by ConfigIndex, so the folders emptied here
    // are the ones the commands see. TearDown restores them.
    ConfigurationClass& config = gDesktop.ActiveConfig();
    config.fsVersion = 7;
    config.CheckFSRunning = 0;
    config.FSDirectory.clear();
    config.BGLDirectory.clear();
    SceneryModelClass scenery;
    WindowClass window;
    const struct {
        const char* command;
        std::function<void()> run;
        QString what;
    } cases[] = {
        {"open Scenery.CFG", [] { openSimulatorFile(QStringLiteral("Scenery.CFG")); },
         "The simulator folder"},
        {"start the simulator", [] { LaunchFlightSim(); }, "The simulator folder"},
        {"start the simulator after a compile", [] { StartSimulator(); }, "The simulator folder"},
        {"install",
         [&] {
             gCompileOKFlag = -1;
             EXPECT_EQ(InstallBGLFiles(scenery, window), InstallOutcome::NotInstalled);
         },
         "The add-on scenery folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Cleared in each round, so that the count of one box belongs to this command alone.
        testPrompts().clear();
        c.run();
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text,
                  c.what + " is not set: set it in Edit > Preferences.");
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Exclamation);
        EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    }
    // The fixture does not save this flag, so the test resets it after the install case has set it
    // to -1.
    gCompileOKFlag = 0;
}

} // namespace vmk::test

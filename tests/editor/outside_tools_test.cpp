// The outside programs of the Tools and View menus, started with the fake tool.
#include "core/desktop_settings.h"
#include "editor/frame_fixture.h"
#include "editor/outside_tools.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace vmk::test {

namespace {

const QString kTextureToolMissing =
    QStringLiteral("ERROR - Cannot find Graphics Viewer Program in: ");

// Runs with a PATH that holds only the test's own programs (and no wine), and
// with the simulator configurations put back afterwards.
class OutsideToolsTest : public FrameTest {
protected:
    // Saved here because a test writes a simulator folder into the first configuration; index 0
    // makes that the one the menu commands read.
    void prepare() override {
        mConfigurations = gConfigurations;
        gDesktop.ConfigIndex = 0;
    }
    void TearDown() override {
        gConfigurations = mConfigurations;
        FrameTest::TearDown();
    }

    // Links are resolved because the result is compared as text with the working directory the
    // started tool recorded.
    QString canonicalProgramFolder() const { return QDir(programFolder()).canonicalPath(); }
    // What a run recorded, without the end marker.
    static QStringList run(const FakeToolCopy& tool) {
        // The tool runs beside the test, so its record must be complete before it is read. The
        // expectation is not fatal: if it fails, the lines found so far are still returned and
        // shown by the comparison.
        EXPECT_TRUE(tool.waitForLog());
        QStringList lines = tool.log();
        lines.removeAll("end");
        return lines;
    }

    // Declared before path, whose initializer needs the folder's name; members are built in this
    // order and destroyed in reverse, so path goes before the folder does.
    QTemporaryDir dir;
    ScopedEnv path{"PATH", dir.filePath("bin")};

private:
    std::array<ConfigurationClass, 3> mConfigurations;
};

} // namespace

// A setting that ends in .exe, in whatever case, is the program itself. Other settings are
// folders: BMP2000.exe is appended, with a slash put in unless the folder already ends in a
// separator, and the folder need not exist.
TEST_F(OutsideToolsTest, TextureToolIsTheSettingOrItsFoldersProgram) {
    EXPECT_EQ(textureToolPath("/opt/tools/Viewer.EXE"), "/opt/tools/Viewer.EXE");
    EXPECT_EQ(textureToolPath("/opt/tools/viewer.exe"), "/opt/tools/viewer.exe");
    EXPECT_EQ(textureToolPath("C:\\Tools\\BMP2K\\"), "C:\\Tools\\BMP2K\\BMP2000.exe");
    EXPECT_EQ(textureToolPath("/opt/no such folder"), "/opt/no such folder/BMP2000.exe");
}

TEST_F(OutsideToolsTest, TextureToolStartsFromItsFolderOrItsPath) {
    struct Case {
        const char* folder;   // where the tool lies, below the test folder
        const char* fileName; // its file name there
        bool settingIsFile;   // the setting names the program instead of its folder
    } cases[] = {
        {"tools", "BMP2000.exe", false},
        {"texture tools with blanks", "BMP2000.exe", false},
        {"case", "bmp2000.EXE", false},
        {"named", "MyViewer.Exe", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = dir.filePath(c.folder);
        FakeToolCopy tool(folder, c.fileName);
        gDesktop.BMP2KDirectory = c.settingIsFile ? tool.path() : folder;
        item("mnuToolsBMPViewer")->trigger();
        // One line is expected: the tool starts in the program folder, not in its own, and without
        // arguments, which would appear as lines beginning with arg=.
        EXPECT_EQ(run(tool), QStringList({"cwd=" + canonicalProgramFolder()}));
    }
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(OutsideToolsTest, MissingTextureToolIsPassedOverButABrokenOneIsReported) {
    gDesktop.BMP2KDirectory = dir.filePath("empty");
    QDir().mkpath(gDesktop.BMP2KDirectory);
    item("mnuToolsBMPViewer")->trigger();
    EXPECT_EQ(testPrompts().boxCount(), 0);

    // A file that is there but is no program.
    QFile broken(dir.filePath("empty/BMP2000.exe"));
    // Opening for writing creates the file; left empty, it exists but cannot be started.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.close();
    item("mnuToolsBMPViewer")->trigger();
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const BoxRequest box = testPrompts().lastBox();
    EXPECT_EQ(box.text, kTextureToolMissing + gDesktop.BMP2KDirectory +
                            " Check you Options/Preferences/Directories. ");
    EXPECT_EQ(box.title, errorTitle());
    EXPECT_EQ(box.icon, BoxIcon::Exclamation);
}

TEST_F(OutsideToolsTest, BGLTestUtilityLiesInTheProgramFolder) {
    const QString program = QDir(programFolder()).filePath("BGLTST.EXE");
    auto removeTool = [&program] {
        for (const char* suffix : {"", ".script", ".log"})
            QFile::remove(program + QString::fromLatin1(suffix));
    };
    // The program folder is not a temporary one, so copies an earlier run left there are removed
    // first. The same cleanup later makes the tool missing for the second half, where a box is
    // expected.
    removeTool();
    {
        FakeToolCopy tool(programFolder(), "BGLTST.EXE");
        item("mnuToolBGLTest")->trigger();
        EXPECT_EQ(run(tool), QStringList({"cwd=" + canonicalProgramFolder()}));
        EXPECT_EQ(testPrompts().boxCount(), 0);
    }
    removeTool();

    item("mnuToolBGLTest")->trigger();
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "ERROR - Cannot find BGLTST.EXE in the Vellumark directory");
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Exclamation);
}

TEST_F(OutsideToolsTest, TextEditorOpensTheSimulatorsFiles) {
    FakeToolCopy editor(dir.filePath("editor"), "edit");
    gDesktop.TextEditor = editor.path();
    // Nothing in a folder name is read by a shell.
    const QString simulator = dir.filePath("FS 9; touch hacked");
    QDir().mkpath(simulator);
    QFile cfg(simulator + "/SCENERY.CFG");
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.close();
    gConfigurations[0].FSDirectory = simulator;

    // The folder holds no Readme.txt, so its path is passed on as written, while SCENERY.CFG
    // exists and is given with the name it has on disk.
    struct Case {
        const char* item;
        QStringList arguments;
    } cases[] = {
        {"mnuToolsTextEdit", {}},
        // The file is found whatever the case of its name.
        {"mnuViewSceneryCFG", {"arg=" + simulator + "/SCENERY.CFG"}},
        {"mnuViewFSReadme", {"arg=" + simulator + "/Readme.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Without this the log of the previous round could satisfy the wait at once and be
        // compared with the wrong arguments.
        QFile::remove(editor.path() + ".log");
        item(c.item)->trigger();
        EXPECT_EQ(run(editor), QStringList({"cwd=" + canonicalProgramFolder()}) + c.arguments);
    }
    // A shell would split the folder name at the semicolon and create a file called hacked, so the
    // working directory and the simulator folder are both checked.
    EXPECT_FALSE(QFileInfo::exists(programFolder() + "/hacked"));
    EXPECT_FALSE(QFileInfo::exists(simulator + "/hacked"));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(OutsideToolsTest, AnEditorThatCannotStartIsReported) {
    // Unlike a missing texture tool, an editor that is not there is reported, with the setting in
    // the text.
    gDesktop.TextEditor = dir.filePath("no editor here");
    item("mnuToolsTextEdit")->trigger();
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "ERROR - Cannot start the Text Editor: " + gDesktop.TextEditor +
                  " Check your Options/Preferences/Directories. ");
}

TEST_F(OutsideToolsTest, CalculatorIsCalcOnThePath) {
    // The copy goes into the one folder on PATH, so calc is found by name alone; once the file is
    // removed, the same command has nothing to start.
    FakeToolCopy calc(dir.filePath("bin"), "calc");
    item("mnuToolsCalc")->trigger();
    EXPECT_EQ(run(calc), QStringList({"cwd=" + canonicalProgramFolder()}));

    QFile::remove(calc.path());
    item("mnuToolsCalc")->trigger();
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "ERROR - Cannot start the Calculator program");
}

} // namespace vmk::test

/*
 * Runs the commands that generate a project's XML, compile it and copy the BGL and its textures
 * into a simulator folder, then checks the files, message lines and boxes they leave. Some tests
 * run a whole menu command on a map window of its own; others call the steps one by one on the
 * fixture's scenery and window. The steps build on each other through files and globals such as
 * gDesktop, gCompileOKFlag and gCompileList, so generation comes first, then the compile, then the
 * install. A scripted fake takes the place of the compiler.
 */
#include "core/desktop.h"
#include "core/globals.h"
#include "core/project_test_support.h"
#include "editor/compile_dialog.h"
#include "editor/generation_tasks.h"
#include "editor/messages_window.h"
#include "editor/program_hooks.h"
#include "editor/scenery_window.h"
#include "generation/compile_list.h"
#include "generation/generation_test_support.h"
#include "generation/xml_generator.h"
#include "support/fake_tool_copy.h"
#include "support/mdl_fixtures.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace vmk {

using test::FakeToolCopy;
using test::GenerationTest;
using test::testPrompts;

namespace {

// Gives each test a project, a simulator folder and a fake compiler. The fake does nothing useful
// until a test gives it a script, so a test that needs a compiled BGL calls compilerMakesTheBGL
// first.
class FullCompileTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        // PATH names a folder that this fixture does not create, so no program installed on the
        // machine is found through it.
        noWine = std::make_unique<test::ScopedEnv>("PATH", dir.filePath("no-wine"));
        compilerFolder = dir.filePath("compilers");
        QDir().mkpath(compilerFolder);
        bglcomp = std::make_unique<FakeToolCopy>(compilerFolder, "bglcomp.exe");
        gDesktop.CompilerDirectory = bglcomp->path();
        window.showTexture = 0;
        // The compile dialog is handed to this empty function instead of being shown, so no window
        // waits for a user.
        setCompileDialogPresenter([](dlgCompile&, int) {});
        loadFixture("generate.vmk");
        // The load's notice about the project's older taxi path is not what
        // these tests look at.
        testPrompts().clear();
        // This is only the path where an install puts the BGL; the file is there once an install
        // has worked.
        installed = simFolder + "/Addon Scenery/scenery/generate.BGL";
    }
    void TearDown() override {
        // The process is killed and waited for before the base cleans up, because a program still
        // running can keep its files from being deleted.
        if (simulator.state() != QProcess::NotRunning) {
            simulator.kill();
            simulator.waitForFinished();
        }
        GenerationTest::TearDown();
    }
    // The fake compiler writes the BGL it is asked for: a copy of its source.
    void compilerMakesTheBGL(const QString& root = "generate") {
        bglcomp->setScript({"out Parsing " + root + ".XML",
                            "copyarg 1 " + projectFolder + "/" + root + ".BGL", "out Done"});
    }

    // The map window's "Generate, Compile and Copy Scenery" on a fixture
    // project, opened in a map window of its own; true when it ended COMPLETE.
    bool runFullCommand(const QString& project = "generate.vmk") {
        // A loaded project is not enough: a command that fails writes FAILED in place of COMPLETE,
        // and only the bold line tells them apart.
        return runCommand(project, &frmScenery::mnuFileFullCompile_Click) &&
               boldLines().contains("Scenery File Creation and Installation COMPLETE");
    }
    // A map window's command on a project of the project folder, opened in a
    // map window of its own; false when the project did not load.
    bool runCommand(const QString& project, void (frmScenery::*command)()) {
        installProgramHooks();
        frmScenery map;
        const bool loaded =
            test::loadProject(*map.mScenery, map.mWindow, projectFolder + "/" + project);
        map.mWindow.showTexture = 0;
        // Boxes from the load are dropped, so those found after the call belong to the command.
        testPrompts().clear();
        if (loaded)
            (map.*command)();
        removeProgramHooks();
        return loaded;
    }
    // The names are sorted, so two lists are equal only when no file was added, removed or renamed
    // in between. A changed content does not show.
    QStringList projectFiles() const {
        return QDir(projectFolder).entryList(QDir::Files, QDir::Name);
    }

    // Held as a member so that the changed PATH lasts through the test body and not just through
    // SetUp.
    std::unique_ptr<test::ScopedEnv> noWine;
    QString compilerFolder;
    std::unique_ptr<FakeToolCopy> bglcomp;
    QString installed;
    QProcess simulator;
};

} // namespace

TEST_F(FullCompileTest, GenerateCompileAndCopyInstallsTheCompiledScenery) {
    compilerMakesTheBGL();
    EXPECT_TRUE(runFullCommand());
    const QString xml = projectFolder + "/generate.XML";
    // One run is expected, started in the compiler's own folder with the XML's full path as its
    // only argument. The canonical path is used so that a symbolic link on the way to the folder
    // makes no difference.
    EXPECT_EQ(bglcomp->log(), QStringList({"cwd=" + QFileInfo(compilerFolder).canonicalFilePath(),
                                           "arg=" + xml, "end"}));
    // The fake copies its source, so a BGL with the bytes of the XML shows that the compiled file
    // was installed and not the placeholder.
    EXPECT_EQ(bytesOf(installed), bytesOf(xml));
    const QStringList lines = messageLines();
    // The comparison starts at the end of the generation, so the lines written while generating do
    // not matter.
    const QStringList tail = lines.mid(lines.indexOf("*** DONE GENERATION XML CODE ***"));
    EXPECT_EQ(tail,
              QStringList(
                  {"*** DONE GENERATION XML CODE ***", " ", "Running BGLCOMP to Compile XML " + xml,
                   "BGLCOMP run complete.  Created: " + projectFolder + "/generate.BGL", " ",
                   "Installed file: generate.BGL in " + gConfigurations[0].BGLDirectory, " ",
                   "Scenery File Creation and Installation COMPLETE"}));
    EXPECT_EQ(boldLines(), QStringList({"*** DONE GENERATION XML CODE ***",
                                        "Scenery File Creation and Installation COMPLETE"}));
    // The full command ends without the install command's box.
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // The compiler's output reaches the dialog's text even though the dialog is never shown.
    EXPECT_TRUE(compileDialog().txtOutput->toPlainText().contains("Parsing generate.XML"));
}

TEST_F(FullCompileTest, AFailedCompileInstallsNothing) {
    // The script still writes the BGL after the error line, so a refusal to install must come from
    // the output and not from a missing file.
    bglcomp->setScript({"out generate.XML(12): Error: unknown element",
                        "copyarg 1 " + projectFolder + "/generate.BGL"});
    EXPECT_FALSE(runFullCommand());
    EXPECT_FALSE(QFileInfo::exists(installed));
    EXPECT_EQ(messageLines().mid(messageLines().size() - 4),
              QStringList({"*** BGLComp COMPILATION FAILED ***",
                           "BGL Files and Textures NOT INSTALLED due to Errors", " ",
                           "Scenery File Creation and Installation FAILED"}));
    EXPECT_EQ(testPrompts().lastBox().text,
              "BGLComp compilation error : Errors in Generated XML Code");
}

TEST_F(FullCompileTest, APlaceholderIsNeverCopiedIntoTheSimulator) {
    // Generated but never compiled: the BGL is the empty placeholder.
    GenerateSceneryXML(scenery);
    // -1 stands for a good result. The flag therefore does not hold the install back, and the
    // empty BGL has to be noticed by itself.
    ASSERT_EQ(gCompileOKFlag, -1);
    EXPECT_EQ(installScenery(scenery, window), InstallOutcome::Partly);
    EXPECT_FALSE(QFileInfo::exists(installed));
    EXPECT_TRUE(messageLines().contains("Problem Installing BGL Files from: generate.XML in " +
                                        gConfigurations[0].BGLDirectory));
    EXPECT_EQ(testPrompts().lastBox().text, "Problem installing the BGL File: generate.BGL to FS");
}

TEST_F(FullCompileTest, TheInstallCommandAloneEndsWithItsBox) {
    compilerMakesTheBGL();
    GenerateSceneryXML(scenery);
    ASSERT_TRUE(compileGeneratedSources(scenery, window));
    // Boxes from the generation and the compile are dropped, so the count below is the install's
    // own.
    testPrompts().clear();
    EXPECT_EQ(installScenery(scenery, window), InstallOutcome::Installed);
    EXPECT_EQ(gCompileFlag, 0);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    // The box gives the file name in capitals, while the message line of the install keeps the
    // name's case.
    EXPECT_EQ(testPrompts().lastBox().text,
              "GENERATE.BGL installed in " + gConfigurations[0].BGLDirectory);
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Information);
}

TEST_F(FullCompileTest, TheViewsOwnBGLFolderIsUsedOnlyWhenSetAndNotBlank) {
    compilerMakesTheBGL();
    GenerateSceneryXML(scenery);
    ASSERT_TRUE(compileGeneratedSources(scenery, window));
    const QString own = dir.filePath("own bgl");
    QDir().mkpath(own);
    // use is -1 for yes and 0 for no. A folder of blanks counts as none, so the last two cases
    // fall back on the folder of the configuration.
    const struct {
        int16_t use;
        QString folder;
        QString expected;
    } cases[] = {{-1, own, own},
                 {-1, "   ", gConfigurations[0].BGLDirectory},
                 {0, own, gConfigurations[0].BGLDirectory}};
    // One compile serves all three installs. The install writes the folder it chose back into the
    // scenery, so both inputs are set anew for each case.
    for (const auto& c : cases) {
        window.UseFileBGLDirectory = c.use;
        scenery.BGLDirectory = c.folder;
        installScenery(scenery, window);
        EXPECT_EQ(scenery.BGLDirectory, c.expected);
        EXPECT_TRUE(QFileInfo::exists(c.expected + "/generate.BGL"));
    }
}

TEST_F(FullCompileTest, TheInstallRefusesWhileTheSimulatorRunsWhenAskedToCheck) {
    compilerMakesTheBGL();
    // The fake simulator needs the program name FS9.exe and a long sleep, so that it is still
    // running when the installs are tried; TearDown ends it.
    FakeToolCopy fs(simFolder, "FS9.exe", {"sleep 20000"});
    simulator.start(fs.path(), {});
    ASSERT_TRUE(simulator.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    // A started process may not have reached its script yet. The loop waits for the fake's log and
    // gives up after about five seconds, so a failed start cannot hang the tests.
    while (!fs.waitForLog(100) && clock.elapsed() < 5000) {
    }

    // -1 turns the check on. The compiler has a working script, so the running simulator is the
    // only thing in the way of the install.
    gConfigurations[0].CheckFSRunning = -1;
    EXPECT_FALSE(runFullCommand());
    EXPECT_FALSE(QFileInfo::exists(installed));
    const BoxRequest box = testPrompts().lastBox();
    EXPECT_EQ(box.title, "Vellumark Scenery Installation Error");
    EXPECT_EQ(box.icon, BoxIcon::Critical);
    EXPECT_EQ(box.text, "ERROR - Microsoft Flight Simulator is running. \r\n"
                        "Flight Simulator must not be running when installing this new scenery.\r\n"
                        "Scenery files not installed in the Flight Simulator directory.  Close "
                        "Flight Simulator and compile again.");
    EXPECT_TRUE(messageLines().filter("Installed file").isEmpty());

    // Without the check the install goes ahead while it runs.
    gConfigurations[0].CheckFSRunning = 0;
    // Nothing is generated or compiled again: this installs the BGL that the refused command left
    // behind.
    EXPECT_EQ(installScenery(scenery, window), InstallOutcome::Installed);
    EXPECT_TRUE(QFileInfo::exists(installed));
}

TEST_F(FullCompileTest, MDLTexturesAreCopiedOrReportedMissing) {
    compilerMakesTheBGL();
    GenerateSceneryXML(scenery);
    ASSERT_TRUE(compileGeneratedSources(scenery, window));
    const QString textures = dir.filePath("mdl textures");
    QDir().mkpath(textures);
    writeBytes(textures + "/roof.bmp", "roof");
    // This texture exists only in the simulator's folder, so it counts as present although the
    // source folder lacks it.
    writeBytes(simFolder + "/Addon Scenery/Texture/old.bmp", "old");
    gDesktop.MDLTextureDirectory = textures;
    // In order: a texture to copy, one already installed, one found nowhere, and one with a path
    // in its name. The message for the last names escape.bmp alone, so the folders in front of it
    // are dropped, with backslashes understood on every platform.
    gMDLTextureList = QStringList{"roof.bmp", "old.bmp", "lost.bmp", "..\\..\\escape.bmp"};
    frmMessages().ClearLines();
    installScenery(scenery, window);
    EXPECT_EQ(bytesOf(simFolder + "/Addon Scenery/Texture/roof.bmp"), "roof");
    // The first line comes before the texture messages and is left out.
    EXPECT_EQ(messageLines().mid(1), QStringList({"Missing Required MDL Texture: lost.bmp",
                                                  "Missing Required MDL Texture: escape.bmp",
                                                  "Done Installing MDL Textures"}));
}

TEST_F(FullCompileTest, TheFullCommandInstallsTheTexturesOfTheModelsItWrote) {
    // The library project: hangar.mdl (compiled into the BGL), fence.mdl (left
    // to a library), a second "hangar" from another file (the first model of a
    // name counts), an inactive object's shed.mdl, and tower.mdl, which is
    // missing. The model files are ours, laid out as the reader reads them.
    const QString mdlFolder = dir.filePath("mdl");
    const QString textures = dir.filePath("mdl textures");
    QDir().mkpath(mdlFolder);
    QDir().mkpath(textures);
    gDesktop.MDLDirectory = mdlFolder;
    gDesktop.MDLTextureDirectory = textures;
    const std::array<float, 6> box{-5, 0, -10, 5, 12, 10};
    writeBytes(mdlFolder + "/hangar.mdl", test::MDLBytes(20)
                                              .isft("Modeller")
                                              .exte(0)
                                              .text(2, {"Hangar_Wall.bmp", "roof.bmp"})
                                              .bbox(box)
                                              .bytes());
    // A texture list after the box still counts; a name met before is not
    // listed twice, whatever its case.
    writeBytes(mdlFolder + "/fence.mdl",
               test::MDLBytes().bbox(box).text(2, {"fence.bmp", "ROOF.BMP"}).bytes());
    writeBytes(mdlFolder + "/hangar_copy.mdl", test::MDLBytes().text(1, {"copy.bmp"}).bytes());
    writeBytes(mdlFolder + "/shed.mdl", test::MDLBytes().text(1, {"shed.bmp"}).bytes());
    // Each file holds its own name, so its bytes tell later which texture was copied. copy.bmp and
    // shed.bmp are there as well: if they are not installed, it is because no counted model asks
    // for them and not because they could not be found.
    for (const char* name : {"Hangar_Wall.bmp", "roof.bmp", "fence.bmp", "copy.bmp", "shed.bmp"})
        writeBytes(textures + "/" + name, name);
    const QString library = projectFolder + "/library.vmk";
    ASSERT_TRUE(QFile::copy(test::projectFixture("library.vmk"), library));
    compilerMakesTheBGL("library");

    EXPECT_TRUE(runFullCommand("library.vmk"));
    const QString installedTextures = simFolder + "/Addon Scenery/Texture";
    // The sort goes by character code, which puts the capital H before the small f. fence.bmp is
    // installed although its model is not compiled into the BGL.
    EXPECT_EQ(QDir(installedTextures).entryList(QDir::Files, QDir::Name),
              QStringList({"Hangar_Wall.bmp", "fence.bmp", "roof.bmp"}));
    EXPECT_EQ(bytesOf(installedTextures + "/roof.bmp"), "roof.bmp");
    EXPECT_TRUE(QFileInfo::exists(simFolder + "/Addon Scenery/scenery/library.BGL"));
    EXPECT_TRUE(messageLines().contains("Done Installing MDL Textures"));
    // The pattern catches missing textures as well as failed copies, so an empty result rules out
    // both.
    const QRegularExpression problem("^(Missing Required|Problem Installing) MDL");
    EXPECT_EQ(messageLines().filter(problem), QStringList());

    // A texture of the models found nowhere is named once it is gone.
    QFile::remove(textures + "/fence.bmp");
    // The installed copy has to go too, because a texture that is only in the simulator's folder
    // still counts as present.
    QFile::remove(installedTextures + "/fence.bmp");
    EXPECT_TRUE(runFullCommand("library.vmk"));
    EXPECT_EQ(messageLines().filter(problem),
              QStringList({"Missing Required MDL Texture: fence.bmp"}));
}

TEST_F(FullCompileTest, WithoutACompilerEachCompileCommandGivesOneBoxAndWritesNothing) {
    ASSERT_TRUE(QFile::copy(test::projectFixture("library.vmk"), projectFolder + "/library.vmk"));
    // An empty path is what the commands take as a compiler that is not set. The fake stays on
    // disk, so its empty log at the end shows that no command found it another way.
    gDesktop.CompilerDirectory.clear();
    const struct {
        const char* name;
        void (frmScenery::*command)();
    } commands[] = {
        {"Compile XML to BGL", &frmScenery::mnuFileGenerateBGL_Click},
        {"Generate, Compile and Copy Scenery", &frmScenery::mnuFileFullCompile_Click},
        {"Generate and Compile MDL Library", &frmScenery::mnuFileMDLLibrary_Click},
    };
    int shown = 0;
    // Counts how often the dialog would have been shown; a refused command must not get that far.
    setCompileDialogPresenter([&shown](dlgCompile&, int) { ++shown; });
    // The list is taken once, after library.vmk was copied in, so a file left behind by one
    // command also fails the checks of those after it.
    const QStringList before = projectFiles();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        // The compile list and the message lines outlive a command, so both are emptied before
        // each one.
        gCompileList.Clear();
        frmMessages().ClearLines();
        ASSERT_TRUE(runCommand("library.vmk", c.command));
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text,
                  "The BGLComp compiler is not set: set it in Edit > Preferences.");
        EXPECT_EQ(projectFiles(), before);
        EXPECT_TRUE(gCompileList.isEmpty());
        EXPECT_EQ(messageLines(), QStringList());
    }
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(bglcomp->log().isEmpty());
}

TEST_F(FullCompileTest, TheMDLLibraryCommandWithoutMDLObjectsSaysSoAndWritesNothing) {
    int shown = 0;
    setCompileDialogPresenter([&shown](dlgCompile&, int) { ++shown; });
    const QStringList before = projectFiles();
    // The compiler is set here, unlike in the test before, so the refusal comes from the project
    // alone. The assertion only makes sure that the project loaded.
    ASSERT_TRUE(runCommand("generate.vmk", &frmScenery::mnuFileMDLLibrary_Click));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "This project has no active MDL object: there is no MDL library to build.");
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Information);
    EXPECT_EQ(projectFiles(), before);
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/generate_LIBRARY.XML"));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(bglcomp->log().isEmpty());
}

} // namespace vmk

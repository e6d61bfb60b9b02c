/*
 * Checks how a compiler is chosen for a source, how its run is judged, and how whole runs over
 * gCompileList behave. The fixture puts fake compilers into one folder, and a test adds its
 * entries and scripts the fakes before the run starts. CompileRun then takes a ProcessRunner and
 * the recording host, and the test reads the result back from the fakes' logs, the collected
 * output, the message lines, the prompts and gCompileOKFlag. The last test drives the same run
 * through the dialog, where a timer has to act while the run is still waiting.
 */
#include "core/desktop.h"
#include "core/globals.h"
#include "editor/compile_dialog.h"
#include "editor/messages_window.h"
#include "generation/compile_list.h"
#include "generation/compile_run.h"
#include "generation/generation_hooks.h"
#include "generation/generation_test_support.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace vmk {

using test::FakeToolCopy;
using test::GenerationTest;
using test::testPrompts;
using Outcome = ProcessResult::Outcome;

// The end of the path decides, in upper or lower case: .SCA gives SCASM and .ASM gives BGLC. The
// other paths here fall to BGLComp, so .SCAX does too, as it goes on after the letters SCA.
TEST(CompilerChoiceTest, TheSuffixChoosesTheCompiler) {
    const struct {
        const char* path;
        CompilerTool tool;
    } cases[] = {
        {"/p/field.XML", CompilerTool::BGLComp},
        {"/p/field_API.SCA", CompilerTool::SCASM},
        {"/p/field_api.sca", CompilerTool::SCASM},
        {"/p/x_LWMSource.ASM", CompilerTool::BGLC},
        {"/p/x_vtpsource.asm", CompilerTool::BGLC},
        // A folder or a name part that merely holds the words does not count.
        {"/p/old.SCA files/field.XML", CompilerTool::BGLComp},
        {"/p/my.ASM.project/field.XML", CompilerTool::BGLComp},
        {"/p/field.SCAX", CompilerTool::BGLComp},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseCompiler(c.path), c.tool) << c.path;
}

// The outcome comes first: a crash counts as Errors even with no output, and a cancelled or timed
// out run is Stopped. For a finished run the word "error" in the tool's text decides, in any case
// and inside a longer word, so "1 Errors found" fails while silence passes.
TEST(CompilerJudgeTest, OnlyTheToolsOwnOutputAndTheRunsEndCount) {
    const struct {
        Outcome outcome;
        const char* output;
        RunVerdict verdict;
    } cases[] = {
        {Outcome::Finished, "Compiled 12 objects\r\n", RunVerdict::Passed},
        {Outcome::Finished, "", RunVerdict::Passed},
        {Outcome::Finished, "ERROR: line 3\r\n", RunVerdict::Errors},
        {Outcome::Finished, "parse error near <Airport>", RunVerdict::Errors},
        {Outcome::Finished, "1 Errors found", RunVerdict::Errors},
        {Outcome::Crashed, "", RunVerdict::Errors},
        {Outcome::FailedToStart, "", RunVerdict::CannotStart},
        {Outcome::Cancelled, "", RunVerdict::Stopped},
        {Outcome::TimedOut, "", RunVerdict::Stopped},
    };
    for (const auto& c : cases) {
        ProcessResult result;
        // The outcome alone is set; the other fields of the result keep their defaults, and the
        // text is handed over as a separate argument.
        result.outcome = c.outcome;
        EXPECT_EQ(judgeCompilerRun(result, QString::fromLatin1(c.output)), c.verdict) << c.output;
    }
}

namespace {

// Fake compilers in a compiler folder: bglcomp.exe, SCASM.EXE, bglc.
class CompileRunTest : public GenerationTest {
protected:
    // The base SetUp has to run first: it replaces gDesktop with a fresh object, which would wipe
    // a CompilerDirectory set earlier.
    void SetUp() override {
        GenerationTest::SetUp();
        compilerFolder = dir.filePath("compilers");
        QDir().mkpath(compilerFolder);
        bglcomp = std::make_unique<FakeToolCopy>(compilerFolder, "bglcomp.exe");
        scasm = std::make_unique<FakeToolCopy>(compilerFolder, "SCASM.EXE");
        bglc = std::make_unique<FakeToolCopy>(compilerFolder, "bglc");
        // The setting holds the path of the bglcomp program itself, not of its folder. The other
        // two fakes are found because they lie beside it.
        gDesktop.CompilerDirectory = bglcomp->path();
        // PATH names a folder that the fixture does not create, so a lookup by bare name cannot
        // reach a program installed on the machine.
        setPath = std::make_unique<test::ScopedEnv>("PATH", dir.filePath("no-wine"));
    }
    // Writes a real source file and queues it. With root "field" and suffix ".XML" the entry names
    // field.XML and field.BGL in projectFolder, but the BGL is a name only. projectFolder is read
    // at the time of the call, so a test that changes it must do so first.
    void addEntry(const QString& key, const QString& root, const QString& suffix) {
        ClassStrings entry;
        entry.Pathname = projectFolder;
        entry.RootFilename = root;
        entry.XMLFilename = projectFolder + "/" + root + suffix;
        entry.BGLFilename = projectFolder + "/" + root + ".BGL";
        writeBytes(entry.XMLFilename, "source");
        gCompileList.Add(key, entry);
    }

    QString compilerFolder;
    // Held by pointer because the copies need compilerFolder, which is known only in SetUp. As
    // members of the derived class they are destroyed before the base's temporary folder.
    std::unique_ptr<FakeToolCopy> bglcomp, scasm, bglc;
    std::unique_ptr<test::ScopedEnv> setPath;
};

} // namespace

TEST_F(CompileRunTest, EachEntryRunsItsCompilerInTheCompilerFolderInListOrder) {
    addEntry("1", "field", ".XML");
    addEntry("2", "field_API", ".SCA");
    addEntry("3", "a_LWMSource", ".ASM");
    addEntry("4", "b_VTPSource", ".ASM");
    bglcomp->setScript({"out Compiled field"});
    ProcessRunner runner;
    QString output;
    EXPECT_TRUE(CompileRun(runner, host).Run(output));
    EXPECT_EQ(gCompileOKFlag, -1);
    // The temporary folder may be reached through a link, so the expected working directory is
    // resolved before it is compared.
    const QString cwd = "cwd=" + QFileInfo(compilerFolder).canonicalFilePath();
    EXPECT_EQ(bglcomp->log(), QStringList({cwd, "arg=" + projectFolder + "/field.XML", "end"}));
    EXPECT_EQ(scasm->log(), QStringList({cwd, "arg=" + projectFolder + "/field_API.SCA", "end"}));
    // Both .ASM sources go to the same fake, whose log grows over the runs: three lines for each,
    // in list order.
    EXPECT_EQ(bglc->log(), QStringList({cwd, "arg=" + projectFolder + "/a_LWMSource.ASM", "end",
                                        cwd, "arg=" + projectFolder + "/b_VTPSource.ASM", "end"}));
    EXPECT_TRUE(
        output.startsWith("===== BGLCOMP Compiling: field.XML ==========\r\nCompiled field"));
    EXPECT_EQ(
        messageLines().mid(0, 4),
        QStringList({" ", "Running BGLCOMP to Compile XML " + projectFolder + "/field.XML",
                     "BGLCOMP run complete.  Created: " + projectFolder + "/field.BGL", " "}));
    // A passing entry takes four message lines: blank, start, end, blank. The second entry
    // therefore fills 4 to 7 with its start at 5, and the third starts at 9.
    EXPECT_EQ(messageLines().at(5), "Running SCASM to Compile " + projectFolder + "/field_API.SCA");
    EXPECT_EQ(messageLines().at(9),
              "Running BGLC to Compile " + projectFolder + "/a_LWMSource.ASM");
}

TEST_F(CompileRunTest, AFailureStopsTheRunAndNothingIsFitToInstall) {
    addEntry("1", "field", ".XML");
    addEntry("2", "field_API", ".SCA");
    addEntry("3", "a_LWMSource", ".ASM");
    scasm->setScript({"out Line 4: syntax error"});
    // SetUp leaves the flag at 0, so it is set to -1 here to show that the failing run itself puts
    // it back.
    gCompileOKFlag = -1;
    ProcessRunner runner;
    QString output;
    EXPECT_FALSE(CompileRun(runner, host).Run(output));
    EXPECT_EQ(gCompileOKFlag, 0);
    // The host starts with this true, so false proves that the run switched the command off.
    EXPECT_FALSE(host.installEnabled);
    // The .ASM entry comes after the failing one, so its compiler must not have been started.
    EXPECT_TRUE(bglc->log().isEmpty());
    EXPECT_EQ(output.count(" Compiling: "), 2); // the passing block and the failing one
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "SCASM general compilation error : Errors in SCASM Source Code. ");
    EXPECT_EQ(boldLines(), QStringList({"*** SCASM COMPILATION FAILED ***"}));
    EXPECT_TRUE(messageLines().filter("SCASM run complete").isEmpty());
}

TEST_F(CompileRunTest, ErrorInAFileOrFolderNameIsNoCompileError) {
    const QString errorsFolder = dir.filePath("Errors and fixes");
    QDir().mkpath(errorsFolder);
    // Set before addEntry, which builds its paths from it; the folder has to exist by then or the
    // source cannot be written.
    projectFolder = errorsFolder;
    addEntry("1", "error_field", ".XML");
    ProcessRunner runner;
    QString output;
    EXPECT_TRUE(CompileRun(runner, host).Run(output));
    // The file name, with "error" in it, does stand in the collected output. The run passes
    // because the verdict is taken from the tool's own text, without the heading that names the
    // file.
    EXPECT_TRUE(output.contains("error_field.XML"));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(CompileRunTest, AMissingCompilerFailsWithItsBoxes) {
    addEntry("1", "field_API", ".SCA");
    QFile::remove(scasm->path());
    ProcessRunner runner;
    QString output;
    EXPECT_FALSE(CompileRun(runner, host).Run(output));
    const QList<BoxRequest> boxes = testPrompts().boxes();
    // An assertion that ends the test, since the lines below index into the list. The process
    // failure is reported first, then the compiler's own message.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes.at(0).text.startsWith("Shelled process general error : "));
    EXPECT_EQ(boxes.at(1).text, "SCASM general compilation error : check SCASM.EXE is in same "
                                "Directory as BGLComp path. ");
    EXPECT_EQ(gCompileOKFlag, 0);
}

TEST_F(CompileRunTest, ASourceTheGenerationCouldNotWriteIsNotCompiled) {
    addEntry("1", "field", ".XML");
    // addEntry has put the file on disk, so this flag alone keeps the compiler from being started.
    gCompileList.Item(1).SourceWritten = false;
    ProcessRunner runner;
    QString output;
    EXPECT_FALSE(CompileRun(runner, host).Run(output));
    EXPECT_TRUE(bglcomp->log().isEmpty());
    EXPECT_EQ(boldLines(), QStringList({"*** BGLComp COMPILATION FAILED ***"}));
}

TEST_F(CompileRunTest, ModelSourcesAreCopiedBesideEachSource) {
    addEntry("1", "field", ".XML");
    const QString mdl = dir.filePath("mdl");
    QDir().mkpath(mdl);
    writeBytes(mdl + "/hangar.mdl", "model");
    gDesktop.MDLDirectory = mdl;
    gModelDataList.Add({"hangar", {}, "hangar.mdl", 0, 1, {}});
    // No such file exists in the model folder. The run must still pass and report no copying
    // problem for it.
    gModelDataList.Add({"gone", {}, "gone.mdl", 0, 1, {}});
    ProcessRunner runner;
    QString output;
    EXPECT_TRUE(CompileRun(runner, host).Run(output));
    EXPECT_EQ(bytesOf(projectFolder + "/hangar.mdl"), "model");
    EXPECT_TRUE(messageLines().filter("Problem Copying").isEmpty());
}

TEST_F(CompileRunTest, ListingsNumberTheLinesAndKeepTheSideFileApart) {
    addEntry("1", "field", ".XML");
    addEntry("2", "field_API", ".SCA");
    addEntry("3", "gone", ".ASM");
    writeBytes(projectFolder + "/field.XML", "<a>\r\n</a>\r\n");
    QFile::remove(projectFolder + "/gone.ASM");
    const CompileListing listing = buildCompileListing(gCompileList);
    // The .ASM entry is listed here along with the XML; the .SCA entry alone goes to the other
    // text. A source that cannot be found gets a note in place of its lines, and the listing goes
    // on.
    EXPECT_EQ(listing.xml, "=============== field.XML ===============\r\n00001 - <a>\r\n"
                           "00002 - </a>\r\n\r\n=============== gone.ASM ===============\r\n"
                           "*** Source file not found: " +
                               projectFolder + "/gone.ASM ***\r\n\r\n");
    EXPECT_EQ(listing.scasm,
              "=============== field_API.SCA ===============\r\n00001 - source\r\n\r\n");
}

TEST_F(CompileRunTest, TheDialogDisablesItsButtonsAndItsCancelStopsAHungCompiler) {
    addEntry("1", "field", ".XML");
    bglcomp->setScript({"out started", "sleep 20000"});
    dlgCompile dialog;
    bool checked = false;
    // The click below does not return until the run ends, so the check and the cancel must come
    // from a timer that fires while the run processes events.
    QTimer::singleShot(300, &dialog, [&] {
        EXPECT_FALSE(dialog.cmdMakeXML->isEnabled());
        EXPECT_FALSE(dialog.cmdMakeBGL->isEnabled());
        EXPECT_FALSE(dialog.cmdMakeLibrary->isEnabled());
        EXPECT_TRUE(dialog.cmdCancel->isEnabled());
        checked = true;
        dialog.cmdCancel->click();
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(dialog.cmdMakeBGL_Click());
    // Without this the test could pass with the timer's checks never made.
    EXPECT_TRUE(checked);
    // The fake sleeps for longer than this limit, so staying below it shows that the cancel ended
    // the run.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(dialog.cmdMakeXML->isEnabled());
    EXPECT_EQ(gCompileOKFlag, 0);
    EXPECT_EQ(boldLines(), QStringList({"*** BGLComp COMPILATION FAILED ***"}));
    // What the compiler printed before it was stopped is kept.
    EXPECT_TRUE(dialog.txtOutput->toPlainText().contains("started"));
}

} // namespace vmk

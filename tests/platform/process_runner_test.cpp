/*
 * Starts real child processes and checks what the runner reports of them: output, exit code,
 * failed starts, cancelling and time limits. FakeToolCopy provides a program that carries out a
 * short list of steps and logs its working folder and arguments, so a test can compare what was
 * asked for with what arrived. The later tests cover the choice between Wine and a direct start,
 * the detached start that does not wait, and the search for a running program in the process
 * table.
 */
#include "platform/process_runner.h"
#include "support/fake_tool_copy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace vmk {

using test::FakeToolCopy;
using test::ScopedEnv;
using Outcome = ProcessResult::Outcome;

namespace {

// Runs each test with a PATH that holds no wine, unless the test puts one there.
class ProcessRunnerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Must stand below dir, whose path it uses: members are built in the order they are declared.
    // The bin folder does not exist until a test makes it.
    ScopedEnv path{"PATH", dir.filePath("bin")};
};

} // namespace

TEST_F(ProcessRunnerTest, MergedOutputAndExitCodeComeBack) {
    FakeToolCopy tool(dir.path(), "tool", {"out first", "err second", "raw third", "exit 3"});
    ProcessRunner runner;
    QByteArray streamed;
    QObject::connect(&runner, &ProcessRunner::outputReceived,
                     [&streamed](const QByteArray& chunk) { streamed += chunk; });
    const ProcessResult result =
        runner.run(ProcessCommand(tool.path()), ProcessRunner::Output::Merged);
    EXPECT_EQ(result.outcome, Outcome::Finished);
    // ran() does not mean success: a program that ended with exit code 3 has run.
    EXPECT_TRUE(result.ran());
    EXPECT_EQ(result.exitCode, 3);
    // The out and err steps end their text with CR LF and raw adds nothing. Merged output keeps
    // the order of writing across both channels.
    EXPECT_EQ(result.output, "first\r\nsecond\r\nthird");
    // However the output was cut into chunks, joined they must equal the whole.
    EXPECT_EQ(streamed, result.output);
}

TEST_F(ProcessRunnerTest, ArgumentsGoAsTheyStandInTheWorkingFolder) {
    FakeToolCopy tool(dir.path(), "tool");
    const QString work = dir.filePath("work folder");
    QDir().mkpath(work);
    // Nothing here may be read by a shell: blanks, quotes, ";" and "$(...)" stay text.
    ProcessCommand command(tool.path());
    command.arg("a b").arg("\"quoted\"").arg("x; touch hacked").arg("$(id)").arg("").inFolder(work);
    const ProcessResult result = ProcessRunner().run(command);
    ASSERT_EQ(result.outcome, Outcome::Finished);
    // The empty argument must still arrive, as a bare "arg=" line. The folder is compared in
    // canonical form because the temporary path may hold links.
    EXPECT_EQ(tool.log(),
              QStringList({"cwd=" + QFileInfo(work).canonicalFilePath(), "arg=a b",
                           "arg=\"quoted\"", "arg=x; touch hacked", "arg=$(id)", "arg=", "end"}));
    EXPECT_FALSE(QFileInfo::exists(work + "/hacked"));
    // Only arguments that are empty or hold a blank get quotes; quotes already in the text are
    // left alone, so this line cannot be split back into the same arguments.
    EXPECT_EQ(command.commandLine(),
              tool.path() + " \"a b\" \"quoted\" \"x; touch hacked\" $(id) \"\"");
}

TEST_F(ProcessRunnerTest, ProgramsThatCannotStartFail) {
    const QString notExecutable = dir.filePath("plain.txt");
    QFile file(notExecutable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FakeToolCopy tool(dir.path(), "tool");
    struct Case {
        ProcessCommand command;
        // The errno expected from the start. A folder is there but cannot be executed, hence
        // EACCES; in the last row the program is good and the working folder is what gives ENOENT.
        int code;
    } cases[] = {{ProcessCommand(dir.filePath("missing")), ENOENT},
                 {ProcessCommand("no-such-program-anywhere"), ENOENT},
                 {ProcessCommand(notExecutable), EACCES},
                 {ProcessCommand(dir.path()), EACCES},
                 {ProcessCommand(tool.path()).inFolder(dir.filePath("no folder")), ENOENT}};
    for (const Case& c : cases) {
        const ProcessResult result = ProcessRunner().run(c.command);
        EXPECT_EQ(result.outcome, Outcome::FailedToStart) << c.command.commandLine().toStdString();
        EXPECT_EQ(result.errorCode, c.code) << c.command.commandLine().toStdString();
        EXPECT_FALSE(result.ran());
        EXPECT_EQ(ProcessRunner::startDetached(c.command).outcome, Outcome::FailedToStart);
    }
    // The tool of the last row must not have been started in some other folder instead.
    EXPECT_TRUE(tool.log().isEmpty());
}

TEST_F(ProcessRunnerTest, WindowKeepsRunningAndCancelStopsASleepingRun) {
    FakeToolCopy tool(dir.path(), "tool", {"out started", "sleep 20000", "out never"});
    ProcessRunner runner;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    // Fires while run() is waiting, so it works only if run() keeps the event loop turning.
    QTimer::singleShot(400, &runner, &ProcessRunner::cancel);
    QElapsedTimer clock;
    clock.start();
    const ProcessResult result =
        runner.run(ProcessCommand(tool.path()), ProcessRunner::Output::Merged);
    // Far below the 20 s of the sleep, so the program was stopped and not waited for.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    EXPECT_FALSE(result.ran());
    // What came before the cancel is kept.
    EXPECT_EQ(result.output, "started\r\n");
    EXPECT_GT(ticks, 5); // timers (and painting) went on while the program ran
    EXPECT_FALSE(runner.isRunning());
}

TEST_F(ProcessRunnerTest, HungProgramIsStoppedAtItsLimit) {
    FakeToolCopy tool(dir.path(), "tool", {"sleep 20000"});
    ProcessCommand command(tool.path());
    command.timeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ProcessRunner().run(command).outcome, Outcome::TimedOut);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(ProcessRunnerTest, InputIsHeldBackExceptForAllowedWidgets) {
    FakeToolCopy tool(dir.path(), "tool", {"sleep 20000"});
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* cancel = new QPushButton("Cancel", &window);
    layout->addWidget(box);
    layout->addWidget(cancel);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ProcessRunner runner;
    // Without this the click would be held back like the typing, and the run would last the full
    // 20 s.
    runner.allowInput(cancel);
    QObject::connect(cancel, &QPushButton::clicked, &runner, &ProcessRunner::cancel);
    // Sent from a timer because run() returns only after the program has ended. The typing comes
    // before the click, so it falls within the run.
    QTimer::singleShot(200, [box, cancel] {
        QTest::keyClicks(box, "typed");
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    const ProcessResult result = runner.run(ProcessCommand(tool.path()));
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    EXPECT_TRUE(box->text().isEmpty());
    // After the run the box takes input again.
    QTest::keyClicks(box, "after");
    EXPECT_EQ(box->text(), "after");
}

TEST_F(ProcessRunnerTest, ExeRunsThroughWineWithWindowsPaths) {
    QDir().mkpath(dir.filePath("bin"));
    // Stands in the one folder that PATH names, so the plan must pick it.
    FakeToolCopy wine(dir.filePath("bin"), "wine", {"out from wine"});
    FakeToolCopy tool(dir.path(), "TOOL.EXE");
    ProcessCommand command(tool.path());
    command.pathArg("/tmp/scenery/a b.xml").arg("/nologo").pathArg("C:/x/y.bgl");
    const LaunchPlan plan = planLaunch(command);
    EXPECT_TRUE(plan.throughWine);
    EXPECT_EQ(plan.executable, wine.path());
    // Only arguments added with pathArg are rewritten. "/nologo" looks like an absolute path but
    // came through arg, so it stays, as does the path of the program itself.
    EXPECT_EQ(plan.arguments,
              QStringList({tool.path(), "Z:\\tmp\\scenery\\a b.xml", "/nologo", "C:\\x\\y.bgl"}));
    EXPECT_EQ(plan.environment.value("WINEDEBUG"), "-all");

    const ProcessResult result = ProcessRunner().run(command, ProcessRunner::Output::Merged);
    EXPECT_EQ(result.output, "from wine\r\n");
    // mid(1) skips the "cwd=" line.
    EXPECT_EQ(wine.log().mid(1), QStringList({"arg=" + tool.path(), "arg=Z:\\tmp\\scenery\\a b.xml",
                                              "arg=/nologo", "arg=C:\\x\\y.bgl", "end"}));
    // The fake wine only logs its arguments and starts nothing, so the tool has no log.
    EXPECT_TRUE(tool.log().isEmpty());

    // A missing .exe is a start failure even though wine itself would start.
    EXPECT_EQ(ProcessRunner().run(ProcessCommand(dir.filePath("NONE.exe"))).outcome,
              Outcome::FailedToStart);
    // One "end" is from the run above; a second would mean wine was started for the missing file.
    EXPECT_EQ(wine.log().count("end"), 1);
}

TEST_F(ProcessRunnerTest, ExeRunsDirectlyWithoutWine) {
    FakeToolCopy tool(dir.path(), "Tool.Exe", {"out native"});
    EXPECT_FALSE(planLaunch(ProcessCommand(tool.path())).throughWine);
    EXPECT_EQ(
        ProcessRunner().run(ProcessCommand(tool.path()), ProcessRunner::Output::Merged).output,
        "native\r\n");
}

TEST_F(ProcessRunnerTest, DetachedStartReturnsAtOnce) {
    FakeToolCopy tool(dir.path(), "tool", {"sleep 1500"});
    QElapsedTimer clock;
    clock.start();
    // For a detached start, Finished says only that the program was started: it still sleeps for
    // 1.5 s, which a waiting call could not hide under the 1 s limit below.
    EXPECT_EQ(
        ProcessRunner::startDetached(ProcessCommand(tool.path()).inFolder(dir.path())).outcome,
        Outcome::Finished);
    EXPECT_LT(clock.elapsed(), 1000);
    ASSERT_TRUE(tool.waitForLog());
    EXPECT_EQ(tool.log().first(), "cwd=" + QFileInfo(dir.path()).canonicalFilePath());
}

TEST_F(ProcessRunnerTest, RunningProgramIsFoundByItsFile) {
    FakeToolCopy sim(dir.filePath("FS Folder"), "FS9.exe", {"sleep 20000"});
    QProcess process;
    process.start(sim.path(), {});
    ASSERT_TRUE(process.waitForStarted());
    EXPECT_TRUE(isProgramRunning(sim.path()));
    // Folder and file name both differ in case from the real ones and must still match.
    EXPECT_TRUE(isProgramRunning(dir.filePath("fs folder/fs9.EXE")));
    EXPECT_FALSE(isProgramRunning(dir.filePath("FS Folder/FS2002.exe")));
    process.kill();
    process.waitForFinished();
    // The process must be waited for first, or its entry could still be in the table.
    EXPECT_FALSE(isProgramRunning(sim.path()));
}

TEST_F(ProcessRunnerTest, ProgramUnderWineIsFoundByItsWindowsPath) {
    // A process table of our own: one Wine process, one ordinary one.
    const QString proc = dir.filePath("proc");
    auto addProcess = [&proc](const QString& pid, const QByteArray& cmdline) {
        QDir().mkpath(proc + "/" + pid);
        QFile file(proc + "/" + pid + "/cmdline");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cmdline);
    };
    // Each argument ends in a zero byte, as in /proc. The length is given because the text would
    // otherwise be cut at the first zero: 13 + 1 + 2 + 1 = 17.
    addProcess("1", QByteArray("/usr/bin/bash\0-l\0", 17));
    addProcess("4242", QByteArray("C:\\Program Files\\Microsoft Games\\FS9\\FS9.exe\0", 45));
    // An entry that is no process number and has no cmdline must not disturb the search.
    QDir().mkpath(proc + "/self");
    EXPECT_TRUE(isProgramRunning("c:\\program files\\microsoft games\\FS9\\fs9.exe", proc));
    EXPECT_TRUE(isProgramRunning("C:/Program Files/Microsoft Games/FS9/FS9.exe", proc));
    // The file name alone is not enough: FS8 in place of FS9 in the folder is no match.
    EXPECT_FALSE(isProgramRunning("C:\\Program Files\\Microsoft Games\\FS8\\FS9.exe", proc));
    EXPECT_FALSE(isProgramRunning("", proc));
}

} // namespace vmk

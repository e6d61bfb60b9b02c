/*
 * Starts scripted fake tools through ExecCMD and ExecCMDWithPipe and checks the return value, the
 * collected output and the message boxes shown. The boxes are read back from testPrompts(), which
 * is how a failure reported to the user is told from a silent one. The remaining tests cover the
 * search for a running simulator, backups into the trash or beside the file, and the form of new
 * identifiers. Tools and files live in a temporary folder per test, apart from copies that go to
 * the trash.
 */
#include "core/desktop.h"
#include "core/globals.h"
#include "core/outside_programs.h"
#include "support/fake_tool_copy.h"
#include "support/file_helpers.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace vmk {

using test::readFile;
using test::writeFile;

using test::FakeToolCopy;
using test::ScopedEnv;
using test::testPrompts;

namespace {

class OutsideProgramsTest : public ::testing::Test {
protected:
    // Must stay declared before path, whose initializer calls dir.filePath(): members are
    // constructed in the order of declaration.
    QTemporaryDir dir;
    ScopedEnv path{"PATH", dir.filePath("bin")}; // no wine here
};

// The original path of a trashed file, from the trash's info file.
QString trashedFrom(const QString& pathInTrash) {
    // The trash keeps files and their descriptions in sibling folders: files/x belongs to
    // info/x.trashinfo.
    const QFileInfo info(pathInTrash);
    QFile file(info.dir().filePath("../info/" + info.fileName() + ".trashinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The path is stored percent-encoded, a space as %20, so it is decoded after the five
    // characters of "Path=" are cut off.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Path="))
            return QUrl::fromPercentEncoding(line.mid(5));
    return {};
}

} // namespace

TEST_F(OutsideProgramsTest, ExecCMDOfAMissingProgramShowsTheGeneralErrorBox) {
    ProcessCommand command(dir.filePath("no tool.exe"));
    command.arg("-x");
    EXPECT_FALSE(ExecCMD(command, kShowNormal, 0));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const BoxRequest box = testPrompts().lastBox();
    EXPECT_EQ(box.text,
              "Shelled process general error : 2\r\n\"" + dir.filePath("no tool.exe") + "\" -x");
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_EQ(box.title, errorTitle());

    // Empties the record so that the single box counted next belongs to the piped call alone.
    testPrompts().clear();
    // Filled beforehand to show that a failed start clears the output instead of leaving old text
    // in it.
    QString output = "stale";
    EXPECT_FALSE(ExecCMDWithPipe(command, output));
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(output.isEmpty());
}

TEST_F(OutsideProgramsTest, ExecCMDWaitsForTheEndAndThenThePause) {
    // The script ends with exit code 4, yet ExecCMD is expected to return true: the result says
    // that the program ran, not that it succeeded. The relative name made.zip lands in dir only
    // because the command sets its folder.
    FakeToolCopy tool(dir.path(), "zip", {"touch made.zip", "exit 4"});
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(ExecCMD(ProcessCommand(tool.path()).inFolder(dir.path()), kShowNormal, 0));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("made.zip"))); // the run was over on return
    clock.restart();
    // The last number is a pause in milliseconds that follows the end of the program, so the same
    // short run now takes at least 400.
    EXPECT_TRUE(ExecCMD(ProcessCommand(tool.path()).inFolder(dir.path()), kShowNormal, 400));
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(OutsideProgramsTest, ExecCMDWithPipeDeliversTheMergedOutput) {
    FakeToolCopy tool(dir.path(), "bglcomp", {"out Parsing a.xml", "err ERROR C2: bad", "exit 1"});
    QString output;
    ProcessResult result;
    ProcessCommand command(tool.path());
    command.pathArg(dir.filePath("a.xml")).inFolder(dir.path());
    EXPECT_TRUE(ExecCMDWithPipe(command, output, nullptr, &result));
    EXPECT_EQ(output, "Parsing a.xml\r\nERROR C2: bad\r\n");
    // The exit code arrives only through the result object; the call itself returned true although
    // the tool ended with 1.
    EXPECT_EQ(result.exitCode, 1);
    // The working directory is compared in canonical form, because the temporary folder may be
    // reached through a symbolic link.
    EXPECT_EQ(tool.log(), QStringList({"cwd=" + QFileInfo(dir.path()).canonicalFilePath(),
                                       "arg=" + dir.filePath("a.xml"), "end"}));

    // With an empty script the tool prints nothing, and the text of the previous run must not
    // remain in output.
    tool.setScript({});
    EXPECT_TRUE(ExecCMDWithPipe(ProcessCommand(tool.path()), output));
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(OutsideProgramsTest, CancelledRunFailsWithoutABox) {
    FakeToolCopy tool(dir.path(), "bglxml", {"out working", "sleep 20000"});
    ProcessRunner runner;
    // The timer fires on this thread, so the cancel can arrive only if the waiting call keeps
    // processing events.
    QTimer::singleShot(300, &runner, &ProcessRunner::cancel);
    QString output;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ExecCMDWithPipe(ProcessCommand(tool.path()), output, &runner));
    EXPECT_LT(clock.elapsed(), 10000);
    // Text received before the cancel is still delivered, although the call fails.
    EXPECT_EQ(output, "working\r\n");
    EXPECT_EQ(testPrompts().boxCount(), 0);

    QTimer::singleShot(300, &runner, &ProcessRunner::cancel);
    EXPECT_FALSE(ExecCMD(ProcessCommand(tool.path()), kShowNormal, 0, &runner));
}

TEST_F(OutsideProgramsTest, IsFSRunningLooksForTheConfiguredSimulator) {
    // A copy, not a reference: the configuration belongs to the global gDesktop and is written
    // back at the end for the tests that follow.
    const ConfigurationClass saved = gDesktop.ActiveConfig();
    ConfigurationClass& config = gDesktop.ActiveConfig();
    config.FSDirectory = dir.filePath("Flight Simulator 9");
    config.fsVersion = 7;
    FakeToolCopy sim(config.FSDirectory, "FS9.exe", {"sleep 20000"});
    // The program file exists but has not been started, which must not count as running.
    EXPECT_FALSE(IsFSRunning());
    QProcess process;
    process.start(sim.path(), {});
    ASSERT_TRUE(process.waitForStarted());
    EXPECT_TRUE(IsFSRunning());
    config.fsVersion = 6; // another simulator's program
    EXPECT_FALSE(IsFSRunning());
    config.fsVersion = 0; // no program known
    EXPECT_FALSE(IsFSRunning());
    process.kill();
    process.waitForFinished();
    config = saved;
}

TEST_F(OutsideProgramsTest, AutoBackupPutsTheCopyIntoTheTrash) {
    // A source that does not exist gives an empty result without a box, unlike a copy that fails.
    EXPECT_TRUE(AutoBackupFile(dir.filePath("missing.vmk")).isEmpty());
    EXPECT_EQ(testPrompts().boxCount(), 0);

    const QString path = dir.filePath("map.vmk");
    writeFile(path, "first");
    const QString trashed1 = AutoBackupFile(path);
    writeFile(path, "second");
    const QString trashed2 = AutoBackupFile(path);
    ASSERT_FALSE(trashed1.isEmpty());
    ASSERT_FALSE(trashed2.isEmpty());
    EXPECT_EQ(readFile(trashed1), "first");
    EXPECT_EQ(readFile(trashed2), "second");
    // The folder keeps no copy, so both copies were made as number 000.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"map.vmk"}));
    // Both copies carried the same name when they were trashed; the trash itself keeps them apart,
    // as their different contents show.
    EXPECT_EQ(trashedFrom(trashed1), dir.filePath("AutoSafe000 map.vmk"));
    EXPECT_EQ(trashedFrom(trashed2), dir.filePath("AutoSafe000 map.vmk"));
    EXPECT_EQ(testPrompts().boxCount(), 0);

    // A copy of the user's own under that name stays; the next number is taken.
    writeFile(dir.filePath("AutoSafe000 map.vmk"), "user's");
    const QString trashed3 = AutoBackupFile(path);
    EXPECT_EQ(trashedFrom(trashed3), dir.filePath("AutoSafe001 map.vmk"));
    EXPECT_EQ(readFile(dir.filePath("AutoSafe000 map.vmk")), "user's");
    // The trash is outside the temporary folder, so these copies would outlast the test.
    for (const QString& t : {trashed1, trashed2, trashed3})
        QFile::remove(t);
}

TEST(AutoBackupFailureTest, AFailedBackupSaysSo) {
    // A file whose folder takes no new files, even for the superuser.
    const QString path = "/proc/self/status";
    // Makes sure the source exists, so that the box below comes from the failed copy and not from
    // a missing file.
    ASSERT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(AutoBackupFile(path).isEmpty());
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "WARNING - Auto Backup of this file failed...");
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Information);
    EXPECT_TRUE(testPrompts().lastBox().title.isEmpty());
}

TEST_F(OutsideProgramsTest, BackupFileCopiesBesideTheFile) {
    const QString path = dir.filePath("macro.api");
    QString backup;
    EXPECT_FALSE(BackupFile(path, backup));
    // The target name is filled in even when there is nothing to copy.
    EXPECT_EQ(backup, dir.filePath("BACKUP_macro.api"));
    EXPECT_FALSE(QFileInfo::exists(backup));

    writeFile(path, "v1");
    backup.clear();
    EXPECT_TRUE(BackupFile(path, backup));
    EXPECT_EQ(readFile(backup), "v1");
    writeFile(path, "v2");
    EXPECT_TRUE(BackupFile(path, backup));
    EXPECT_EQ(readFile(backup), "v1"); // an earlier backup is never overwritten
    // The second backup goes to a new name, while the variable still names the first one, as the
    // "v1" read through it shows.
    EXPECT_EQ(readFile(dir.filePath("BACKUP_macro - Copy.api")), "v2");

    QString windows;
    // Only the name matters here, so the result is ignored. The prefix must go after the last
    // backslash on this platform too.
    BackupFile("C:\\Macros\\x.api", windows);
    EXPECT_EQ(windows, "C:\\Macros\\BACKUP_x.api");
}

TEST(NewGUIDTest, UpperCaseEightFourFourSixteen) {
    static const QRegularExpression form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{16}$");
    const QString a = NewGUID();
    const QString b = NewGUID();
    EXPECT_TRUE(form.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
    // Random identifiers (version 4, the standard variant), none seen twice.
    QSet<QString> seen;
    for (int i = 0; i < 10000; ++i) {
        const QString id = NewGUID();
        // Position 14 = 8 + 1 + 4 + 1 opens the third group and holds the version digit. Position
        // 19 opens the last group, where the variant bits 10 allow only 8, 9, A or B.
        ASSERT_EQ(id.at(14), '4') << id.toStdString();
        ASSERT_TRUE(QStringLiteral("89AB").contains(id.at(19))) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 10000);
    // Small fields keep their leading zeros, 0x0A as 0A, and the last eight bytes run together as
    // 16 digits without the usual dash.
    EXPECT_EQ(
        guidText(QUuid(0x0000ABCD, 0x00EF, 0x0001, 0x01, 0x02, 0x0A, 0x00, 0xFF, 0x10, 0x0F, 0x80)),
        "0000ABCD-00EF-0001-01020A00FF100F80");
}

} // namespace vmk

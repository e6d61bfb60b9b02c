#include "core/outside_programs.h"

#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/shared_routines.h"
#include "core/simulator_environment.h"
#include "platform/file_services.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <cerrno>

namespace vmk {

namespace {

// Joins a folder and a name with the separator the folder already uses.
QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    const bool windows = folder.contains(QLatin1Char('\\')) && !folder.contains(QLatin1Char('/'));
    return folder + (windows ? QLatin1Char('\\') : QLatin1Char('/')) + name;
}

void reportStartFailure(const ProcessCommand& command, const ProcessResult& result) {
    MsgBox(QStringLiteral("Shelled process general error : ") + QString::number(result.errorCode) +
               QStringLiteral("\r\n") + command.commandLine(),
           BoxButtons::OK, BoxIcon::Information, ErrorTitle());
}

void reportTimeout(const ProcessCommand& command) {
    MsgBox(QStringLiteral("ERROR in ExecCMD Vellumark Routine: ") + QString::number(ETIMEDOUT) +
               QStringLiteral(" The program did not end within %1 s and was stopped: ")
                   .arg(command.timeoutMs / 1000.0) +
               command.commandLine(),
           BoxButtons::OK, BoxIcon::Exclamation, ErrorTitle());
}

// Shows the box a failed start or a hung program gets and tells whether the program ran.
bool judgeRun(const ProcessCommand& command, const ProcessResult& result) {
    switch (result.outcome) {
    case ProcessResult::Outcome::Finished:
    case ProcessResult::Outcome::Crashed:
        return true;
    case ProcessResult::Outcome::FailedToStart:
        reportStartFailure(command, result);
        return false;
    case ProcessResult::Outcome::TimedOut:
        reportTimeout(command);
        return false;
    case ProcessResult::Outcome::Cancelled:
        return false;
    }
    return false;
}

} // namespace

bool ExecCMD(const ProcessCommand& command, int showMode, int waitMs, ProcessRunner* runner) {
    Q_UNUSED(showMode);
    ProcessRunner local;
    ProcessRunner& use = runner ? *runner : local;
    const ProcessResult result = use.run(command, ProcessRunner::Output::Discard);
    if (!judgeRun(command, result))
        return false;
    use.pause(waitMs);
    return true;
}

bool ExecCMDWithPipe(const ProcessCommand& command, QString& output, ProcessRunner* runner,
                     ProcessResult* result) {
    ProcessRunner local;
    ProcessRunner& use = runner ? *runner : local;
    const ProcessResult run = use.run(command, ProcessRunner::Output::Merged);
    output = decodeWindows1252(run.output);
    if (result)
        *result = run;
    return judgeRun(command, run);
}

bool IsFSRunning() {
    const QString program = SimulatorProgram(gDesktop.ActiveConfig());
    return !program.isEmpty() && isProgramRunning(program);
}

QString AutoBackupFile(const QString& path) {
    if (!FileExists(path))
        return {};
    const QString folder = GetDirectory(path);
    const QString name = GetFileName(path);
    QString candidate;
    for (int n = 0;; ++n) {
        candidate =
            joinPath(folder, QStringLiteral("AutoSafe") + FormatNumber(n, QStringLiteral("#000")) +
                                 QLatin1Char(' ') + name);
        if (!FileExists(candidate))
            break;
    }
    const QString copied = shellCopyFile(path, candidate);
    QString inTrash;
    if (copied.isEmpty() || !deleteToTrash(copied, &inTrash)) {
        MsgBox(QStringLiteral("WARNING - Auto Backup of this file failed..."), BoxButtons::OK,
               BoxIcon::Information);
        return {};
    }
    return inTrash;
}

bool BackupFile(const QString& path, QString& backupPath) {
    if (backupPath.isEmpty())
        backupPath = joinPath(GetDirectory(path), QStringLiteral("BACKUP_") + GetFileName(path));
    if (!FileExists(path))
        return false;
    return !shellCopyFile(path, backupPath).isEmpty();
}

QString NewGUID() {
    const QUuid id = QUuid::createUuid();
    return id.isNull() ? QString() : GUIDText(id);
}

QString GUIDText(const QUuid& id) {
    QString text = QString::asprintf("%08X-%04X-%04X-", id.data1, id.data2, id.data3);
    for (unsigned char byte : id.data4)
        text += QString::asprintf("%02X", byte);
    return text;
}

} // namespace vmk

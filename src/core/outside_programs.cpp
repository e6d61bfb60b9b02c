/*
 * Runs outside programs, makes safety copies of files and produces identifiers. Both ExecCMD
 * functions take the same path: run on the caller's runner or a local one, hand the raw result
 * back, then let judgeRun turn the outcome into a bool and, where needed, a message box. The
 * backup functions leave the copying to shellCopyFile and take an empty result as failure.
 */
#include "core/outside_programs.h"

#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/simulator_environment.h"
#include "platform/file_services.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QRandomGenerator>
#include <QUuid>

#include <array>
#include <cerrno>
#include <cstdint>

namespace vmk {

namespace {

void reportStartFailure(const ProcessCommand& command, const ProcessResult& result) {
    msgBox(QStringLiteral("Shelled process general error : ") + QString::number(result.errorCode) +
               QStringLiteral("\r\n") + command.commandLine(),
           BoxButtons::OK, BoxIcon::Information, errorTitle());
}

void reportTimeout(const ProcessCommand& command) {
    // arg applies to the middle text alone, before the command line is joined on, so a %1 in the
    // command is not replaced. A timeoutMs of 1500 shows as 1.5.
    msgBox(QStringLiteral("ERROR in ExecCMD Vellumark Routine: ") + QString::number(ETIMEDOUT) +
               QStringLiteral(" The program did not end within %1 s and was stopped: ")
                   .arg(command.timeoutMs / 1000.0) +
               command.commandLine(),
           BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
}

// Shows the box a failed start or a hung program gets and tells whether the program ran.
bool judgeRun(const ProcessCommand& command, const ProcessResult& result) {
    switch (result.outcome) {
    case ProcessResult::Outcome::Finished:
    // A crash still counts as having run and shows no box; a caller that cares must look at
    // result.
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

bool ExecCMD(const ProcessCommand& command, int showMode, int waitMs, ProcessRunner* runner,
             ProcessResult* result) {
    Q_UNUSED(showMode);
    ProcessRunner local;
    ProcessRunner& use = runner ? *runner : local;
    const ProcessResult run = use.run(command, ProcessRunner::Output::Discard);
    // Handed over before the outcome is judged, so a caller gets the details of a failed run too.
    if (result)
        *result = run;
    if (!judgeRun(command, run))
        return false;
    use.pause(waitMs);
    return true;
}

bool ExecCMDWithPipe(const ProcessCommand& command, QString& output, ProcessRunner* runner,
                     ProcessResult* result) {
    ProcessRunner local;
    ProcessRunner& use = runner ? *runner : local;
    const ProcessResult run = use.run(command, ProcessRunner::Output::Merged);
    // Set before the outcome is judged, so output is overwritten even when the function returns
    // false.
    output = decodeWindows1252(run.output);
    if (result)
        *result = run;
    return judgeRun(command, run);
}

bool IsFSRunning() {
    const QString program = simulatorProgram(gDesktop.ActiveConfig());
    // Without a program name the answer is false and no process check is made.
    return !program.isEmpty() && isProgramRunning(program);
}

QString AutoBackupFile(const QString& path) {
    if (!FileExists(path))
        return {};
    const QString folder = GetDirectory(path);
    const QString name = GetFileName(path);
    QString candidate;
    // Numbers are tried from 0 with no upper limit: with 000 and 001 present the copy becomes 002.
    for (int n = 0;; ++n) {
        candidate =
            joinPath(folder, QStringLiteral("AutoSafe") + formatNumber(n, QStringLiteral("#000")) +
                                 QLatin1Char(' ') + name);
        if (!FileExists(candidate))
            break;
    }
    const QString copied = shellCopyFile(path, candidate);
    QString inTrash;
    // The path that shellCopyFile reports goes to the trash, not the one it was asked for.
    if (copied.isEmpty() || !deleteToTrash(copied, &inTrash)) {
        msgBox(QStringLiteral("WARNING - Auto Backup of this file failed..."), BoxButtons::OK,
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
    // A random identifier (version 4) from the global generator, which the
    // system's source seeds once: asking the system's source for every one
    // costs a slow instruction each, and a large network makes thousands.
    std::array<quint32, 4> bits{};
    QRandomGenerator::global()->fillRange(bits.data(), bits.size());
    // bits[1] fills two fields: 0xABCD1234 gives 1234 and, with the top digit replaced by the
    // version, 4BCD. The byte after them keeps six random bits below the fixed variant bits 10, so
    // its first digit is 8, 9, A or B.
    const QUuid id(bits[0], static_cast<ushort>(bits[1]),
                   static_cast<ushort>(((bits[1] >> 16) & 0x0FFF) | 0x4000),
                   static_cast<uchar>(((bits[2] >> 24) & 0x3F) | 0x80),
                   static_cast<uchar>(bits[2] >> 16), static_cast<uchar>(bits[2] >> 8),
                   static_cast<uchar>(bits[2]), static_cast<uchar>(bits[3] >> 24),
                   static_cast<uchar>(bits[3] >> 16), static_cast<uchar>(bits[3] >> 8),
                   static_cast<uchar>(bits[3]));
    return guidText(id);
}

QString guidText(const QUuid& id) {
    // "XXXXXXXX-XXXX-XXXX-XXXXXXXXXXXXXXXX", upper-case hexadecimal digits,
    // written straight into place: every new object takes one.
    static constexpr char kHex[] = "0123456789ABCDEF";
    // 32 digits and three dashes; no terminating zero, since the length is passed to fromLatin1.
    char out[35];
    int at = 0;
    // Writes the highest digit first and keeps leading zeros: 0x0A with 2 digits uses shifts 4 and
    // 0 and gives 0A.
    const auto put = [&](uint64_t value, int digits) {
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
            out[at++] = kHex[(value >> shift) & 0xF];
    };
    put(id.data1, 8);
    out[at++] = '-';
    put(id.data2, 4);
    out[at++] = '-';
    put(id.data3, 4);
    out[at++] = '-';
    for (unsigned char byte : id.data4)
        put(byte, 2);
    return QString::fromLatin1(out, at);
}

} // namespace vmk

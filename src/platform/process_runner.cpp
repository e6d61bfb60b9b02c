/*
 * Starts outside programs, directly or through Wine, and tells whether a given program is running.
 * planLaunch turns a command into a plan or a start error without starting anything; startDetached
 * and run both build on it. run waits in a local event loop with input blocked, so the windows
 * keep working and cancel can be called meanwhile. The fields mProcess, mRunning, mCancelled and
 * mPauseLoop connect cancel with the run or pause in progress.
 */
#include "platform/process_runner.h"

#include "platform/input_blocker.h"
#include "platform/path_resolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstring>

namespace vmk {

namespace {

QString errnoText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// A later failure replaces an earlier one, so a plan reports only the last problem found.
void failStart(LaunchPlan& plan, int code, const QString& what) {
    plan.startError = code;
    plan.startErrorText = errnoText(code) + QStringLiteral(": ") + what;
}

bool endsWithExe(const QString& program) {
    return program.trimmed().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

// The program file a command names: a Windows path through the Wine prefix,
// a path as it stands, a bare name on the PATH.
QString programFileOf(const QString& program) {
    if (isWindowsFormPath(program))
        return resolveStoredPath(program);
    if (program.contains(QLatin1Char('/')))
        return matchPathCase(QFileInfo(program).absoluteFilePath());
    // Gives an empty text when the name is not on the PATH, which planLaunch reports as ENOENT.
    return QStandardPaths::findExecutable(program);
}

// Brings both path styles to one form, so "/opt/Tool.exe" and "\opt\tool.exe" compare as equal.
QString comparableText(QString path) {
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return path.trimmed().toUpper();
}

QStringList processPrograms(const QString& processFolder) {
    QStringList candidates;
    // For a program under Wine this link leads to Wine's own loader, so the command line is read
    // as well. A link that cannot be read gives an empty text and is left out.
    const QString exe = QFile::symLinkTarget(processFolder + QStringLiteral("/exe"));
    if (!exe.isEmpty())
        candidates << exe;
    QFile cmdline(processFolder + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        // argv[0], and argv[1] for a program started as "wine <program>".
        const QList<QByteArray> argv = cmdline.readAll().split('\0');
        for (int i = 0; i < argv.size() && i < 2; ++i)
            if (!argv[i].isEmpty())
                candidates << QString::fromLocal8Bit(argv[i]);
    }
    return candidates;
}

} // namespace

ProcessCommand::ProcessCommand(const QString& programPath) : program(programPath) {}

ProcessCommand& ProcessCommand::arg(const QString& text) {
    arguments.append({text, false});
    return *this;
}

ProcessCommand& ProcessCommand::pathArg(const QString& path) {
    arguments.append({path, true});
    return *this;
}

ProcessCommand& ProcessCommand::inFolder(const QString& folder) {
    workingFolder = folder;
    return *this;
}

// Joins the command into one readable line and quotes texts that are empty or contain a space.
// Quotes inside a text are not escaped; planLaunch passes the arguments on as a list and does not
// use this line.
QString ProcessCommand::commandLine() const {
    auto quoted = [](const QString& text) {
        return text.contains(QLatin1Char(' ')) || text.isEmpty()
                   ? QLatin1Char('"') + text + QLatin1Char('"')
                   : text;
    };
    QStringList parts{quoted(program)};
    for (const ProcessArgument& a : arguments)
        parts << quoted(a.text);
    return parts.join(QLatin1Char(' '));
}

// Collects everything needed for a start. The remaining fields are filled even when a check fails,
// so callers must look at startError before they use the plan.
LaunchPlan planLaunch(const ProcessCommand& command) {
    LaunchPlan plan;
    plan.environment = QProcessEnvironment::systemEnvironment();
    const QString program = command.program.trimmed();
    const QString programFile = program.isEmpty() ? QString() : programFileOf(program);
    const QString wine =
        endsWithExe(program) ? QStandardPaths::findExecutable(QStringLiteral("wine")) : QString();
    // Without Wine on the PATH an .exe is treated like a native program and must carry the
    // executable permission itself.
    plan.throughWine = !wine.isEmpty();

    if (!command.workingFolder.isEmpty()) {
        plan.workingFolder = isWindowsFormPath(command.workingFolder)
                                 ? resolveStoredPath(command.workingFolder)
                                 : command.workingFolder;
        if (!QFileInfo(plan.workingFolder).isDir())
            failStart(plan, ENOENT, QStringLiteral("working folder ") + command.workingFolder);
    }
    // This check comes after the one for the working folder, so when both fail the program is the
    // one reported.
    if (programFile.isEmpty() || !QFileInfo::exists(programFile))
        failStart(plan, ENOENT, program);
    else if (!QFileInfo(programFile).isFile() ||
             (!plan.throughWine && !QFileInfo(programFile).isExecutable()))
        failStart(plan, EACCES, program);

    if (plan.throughWine) {
        plan.executable = wine;
        plan.arguments << programFile;
        // Wine's own diagnostics would otherwise end up in the captured output.
        plan.environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    } else {
        plan.executable = programFile;
    }
    for (const ProcessArgument& a : command.arguments) {
        if (!a.isPath)
            plan.arguments << a.text;
        else if (plan.throughWine)
            plan.arguments << windowsFormOfPath(a.text);
        else
            plan.arguments << (isWindowsFormPath(a.text) ? resolveStoredPath(a.text) : a.text);
    }
    return plan;
}

// The program, arguments, folder and environment of a plan on a process that
// reads nothing from its input.
void applyPlan(QProcess& process, const LaunchPlan& plan) {
    process.setProgram(plan.executable);
    process.setArguments(plan.arguments);
    // An empty folder leaves the new process in this program's own working folder.
    process.setWorkingDirectory(plan.workingFolder);
    process.setProcessEnvironment(plan.environment);
    process.setStandardInputFile(QProcess::nullDevice());
}

ProcessRunner::ProcessRunner(QObject* parent) : QObject(parent) {}

ProcessRunner::~ProcessRunner() = default;

// Starts the program and does not wait for it. Finished with exit code 0 therefore means only that
// the start succeeded, not that the program has ended.
ProcessResult ProcessRunner::startDetached(const ProcessCommand& command) {
    ProcessResult result;
    const LaunchPlan plan = planLaunch(command);
    if (plan.startError != 0) {
        result.errorCode = plan.startError;
        result.errorText = plan.startErrorText;
        return result;
    }
    QProcess process;
    applyPlan(process, plan);
    if (!process.startDetached()) {
        result.errorCode = ENOEXEC;
        result.errorText = process.errorString();
        return result;
    }
    result.outcome = ProcessResult::Outcome::Finished;
    result.exitCode = 0;
    return result;
}

ProcessResult ProcessRunner::run(const ProcessCommand& command, Output output) {
    ProcessResult result;
    // The event loop below keeps delivering events, so a slot can call run again before the first
    // call has returned. Such a call is refused, since the members can follow only one process.
    if (mRunning) {
        result.errorCode = EBUSY;
        result.errorText = QStringLiteral("Another program is still running");
        return result;
    }
    const LaunchPlan plan = planLaunch(command);
    if (plan.startError != 0) {
        result.errorCode = plan.startError;
        result.errorText = plan.startErrorText;
        return result;
    }

    QProcess process;
    applyPlan(process, plan);
    if (output == Output::Merged) {
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The output is collected as it arrives and also passed on piece by piece, so a listener
        // can show it while the program runs.
        connect(&process, &QProcess::readyReadStandardOutput, this, [this, &process, &result] {
            const QByteArray chunk = process.readAllStandardOutput();
            result.output += chunk;
            if (!chunk.isEmpty())
                emit outputReceived(chunk);
        });
    } else {
        // Output nobody asked for goes to the null device, so it does not pile up in memory.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }

    QEventLoop loop;
    // The process may end before the loop is entered. A quit() on a loop that is not running has
    // no effect, and exec() would then wait for a signal already sent; this flag prevents that.
    bool ended = false;
    connect(&process, &QProcess::finished, &loop, [&ended, &loop] {
        ended = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, this, [this, &process] {
        // Set before the kill, so that the result below can tell a timeout from a crash.
        mTimedOut = true;
        process.kill();
    });

    mProcess = &process;
    mRunning = true;
    mCancelled = false;
    mTimedOut = false;
    // Lives until run returns, and works on its own copy of the list: a widget allowed during the
    // run counts from the next run or pause.
    InputBlocker blocker(mAllowed);
    process.start();
    if (!process.waitForStarted(-1)) {
        result.errorCode = ENOEXEC;
        result.errorText = process.errorString();
    } else {
        // The limit counts from the successful start; zero or less means no limit.
        if (command.timeoutMs > 0)
            limit.start(command.timeoutMs);
        if (!ended)
            loop.exec();
        if (output == Output::Merged) {
            // Picks up what was still unread when the process ended, so the end of the output is
            // not lost.
            const QByteArray rest = process.readAllStandardOutput();
            result.output += rest;
            if (!rest.isEmpty())
                emit outputReceived(rest);
        }
        result.exitCode = process.exitCode();
        // A killed process also reports a crash exit, so the two flags are looked at first. When
        // both are set, the cancel wins.
        if (mCancelled)
            result.outcome = ProcessResult::Outcome::Cancelled;
        else if (mTimedOut)
            result.outcome = ProcessResult::Outcome::TimedOut;
        else if (process.exitStatus() == QProcess::CrashExit)
            result.outcome = ProcessResult::Outcome::Crashed;
        else
            result.outcome = ProcessResult::Outcome::Finished;
    }
    // The process is a local variable of this call, so the pointer must not outlive it; cancel
    // would otherwise reach a destroyed object.
    mProcess = nullptr;
    mRunning = false;
    return result;
}

// Waits while events are still handled and input is blocked as in run. Zero or a negative time
// returns at once.
void ProcessRunner::pause(int milliseconds) {
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    InputBlocker blocker(mAllowed);
    // The loop is the timer's context: if cancel ends the pause early, the timer goes away with
    // the loop and does not fire later.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    mPauseLoop = &loop;
    loop.exec();
    mPauseLoop = nullptr;
}

void ProcessRunner::allowInput(QWidget* widget) {
    if (widget)
        mAllowed.append(widget);
}

// Ends a pause and kills a running program; with neither in progress it does nothing. It does not
// wait: run returns once the end of the process has been reported.
void ProcessRunner::cancel() {
    if (mPauseLoop)
        mPauseLoop->quit();
    if (!mRunning || !mProcess)
        return;
    mCancelled = true;
    mProcess->kill();
}

// Compares the program with each process found under procRoot, first by spelling and then by the
// real file behind the path.
bool isProgramRunning(const QString& programFile, const QString& procRoot) {
    if (programFile.trimmed().isEmpty())
        return false;
    const QString localFile = isWindowsFormPath(programFile)
                                  ? resolveStoredPath(programFile)
                                  : matchPathCase(QDir::cleanPath(programFile));
    // Empty when the file does not exist; then only the spellings are compared.
    const QString canonical = QFileInfo(localFile).canonicalFilePath();
    // A process may have been started under the name as given, the local path or its "Z:" form, so
    // all three count as a match.
    const QSet<QString> texts{comparableText(programFile), comparableText(localFile),
                              comparableText(windowsFormOfPath(localFile))};

    const QDir root(procRoot);
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        // Processes appear as folders named by their number; other folders are skipped.
        entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        for (const QString& candidate : processPrograms(root.filePath(entry))) {
            if (texts.contains(comparableText(candidate)))
                return true;
            if (canonical.isEmpty())
                continue;
            const QString local =
                isWindowsFormPath(candidate) ? resolveStoredPath(candidate) : candidate;
            // The canonical path follows symbolic links, so a program started through a link is
            // found too.
            if (QFileInfo(local).canonicalFilePath() == canonical)
                return true;
        }
    }
    return false;
}

} // namespace vmk

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QEventLoop;
class QProcess;
class QWidget;

namespace vmk {

// Outside programs are started with a program and an argument list, never
// through a shell, and with their working folder set on the process. A program
// whose name ends in ".exe" (any case) runs through `wine` when that is on the
// PATH; its path arguments then go in Windows form.

struct ProcessArgument {
    QString text;
    bool isPath = false; // a file or folder path: written in Windows form under Wine
};

class ProcessCommand {
public:
    ProcessCommand() = default;
    explicit ProcessCommand(const QString& programPath);

    ProcessCommand& arg(const QString& text);
    ProcessCommand& pathArg(const QString& path);
    ProcessCommand& inFolder(const QString& folder);

    // Program and arguments as one line, for messages only (arguments holding a
    // blank are shown between double quotes); never executed as such.
    QString commandLine() const;

    QString program;
    QList<ProcessArgument> arguments;
    QString workingFolder;
    int timeoutMs = 0; // 0: no limit; a run past the limit is stopped and fails
};

// What is really executed for a command.
struct LaunchPlan {
    QString executable; // the program, or wine
    QStringList arguments;
    QString workingFolder;
    QProcessEnvironment environment;
    bool throughWine = false;
    // When the program cannot be started: an errno-like code and its text.
    int startError = 0;
    QString startErrorText;
};
LaunchPlan planLaunch(const ProcessCommand& command);

struct ProcessResult {
    enum class Outcome { Finished, Crashed, FailedToStart, Cancelled, TimedOut };
    Outcome outcome = Outcome::FailedToStart;
    int exitCode = -1;
    int errorCode = 0; // when it failed to start
    QString errorText;
    QByteArray output; // standard output and standard error, merged, when captured

    // The program ran to its end (with whatever exit code).
    bool ran() const { return outcome == Outcome::Finished || outcome == Outcome::Crashed; }
};

// Runs one outside program at a time and waits for it without freezing the
// window: a local event loop keeps timers and painting going while user input
// to every window is held back, except to the widgets allowed (a Cancel
// button). cancel() stops the program; a cancelled run fails.
class ProcessRunner : public QObject {
    Q_OBJECT
public:
    enum class Output { Discard, Merged };

    explicit ProcessRunner(QObject* parent = nullptr);
    ~ProcessRunner() override;

    // Starts the program and returns at once; it runs on independently. The
    // outcome is Finished once it was started.
    static ProcessResult startDetached(const ProcessCommand& command);

    // Starts the program and waits for its end. With Output::Merged its standard
    // output and standard error arrive on one channel, both in the result and,
    // as they come, through outputReceived.
    ProcessResult run(const ProcessCommand& command, Output output = Output::Discard);

    // Waits the given time the same way (input held back, window painting).
    void pause(int milliseconds);

    // A widget (and its children) that keeps its input while a run waits.
    void allowInput(QWidget* widget);
    bool isRunning() const { return mRunning; }

public slots:
    void cancel();

signals:
    void outputReceived(const QByteArray& chunk);

private:
    QList<QPointer<QWidget>> mAllowed;
    QProcess* mProcess = nullptr;
    QEventLoop* mPauseLoop = nullptr;
    bool mRunning = false;
    bool mCancelled = false;
    bool mTimedOut = false;
};

// True when a running process's program file is the given one: compared by the
// file itself when both can be found, otherwise by the path text without regard
// to case or separator form. Programs under Wine count too (their Windows path
// shows in the process's command line). procRoot is the process table (/proc).
bool isProgramRunning(const QString& programFile,
                      const QString& procRoot = QStringLiteral("/proc"));

} // namespace vmk

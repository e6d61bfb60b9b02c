/*
 * Starts the running executable again as a child process, with one variable added to the inherited
 * environment, and waits for its output.
 */
#include "support/fresh_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace vmk::bench {

QList<QByteArray> runThisProgramWith(const char* variable, const QString& value, int timeoutMs) {
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(variable), value);
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {});
    if (!run.waitForFinished(timeoutMs) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0)
        return {};
    // A run that prints nothing gives one empty field, not an empty list.
    return run.readAllStandardOutput().trimmed().split(' ');
}

} // namespace vmk::bench

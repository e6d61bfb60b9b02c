/*
 * Puts a runnable copy of the fake program in a folder and deals with it only through the files
 * beside it: setScript writes what the next run will do, log and waitForLog read what finished
 * runs left behind. ScopedEnv is separate and swaps one environment variable for its own lifetime.
 */
#include "support/fake_tool_copy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

namespace vmk::test {

FakeToolCopy::FakeToolCopy(const QString& folder, const QString& name, const QStringList& script)
    : mPath(QDir(folder).filePath(name)) {
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so an earlier copy of the same name has to go first.
    QFile::remove(mPath);
    QFile::copy(QStringLiteral(VMK_FAKE_TOOL), mPath);
    QFile::setPermissions(mPath, QFile::permissions(QStringLiteral(VMK_FAKE_TOOL)) |
                                     QFile::ExeOwner | QFile::ReadOwner);
    setScript(script);
}

void FakeToolCopy::setScript(const QStringList& lines) const {
    QFile file(mPath + QStringLiteral(".script"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

QStringList FakeToolCopy::log() const {
    QFile file(mPath + QStringLiteral(".log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Runs append to the log and setScript leaves it alone, so a run that ended earlier satisfies this
// at once. An argument "end" is logged as "arg=end" and does not count.
bool FakeToolCopy::waitForLog(int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    while (!log().contains(QStringLiteral("end"))) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The old value is read before the body overwrites it; mHad tells a variable that was set but
// empty from one that was not set.
ScopedEnv::ScopedEnv(const char* name, const QString& value)
    : mName(name), mHad(qEnvironmentVariableIsSet(name)), mOld(qgetenv(name)) {
    qputenv(name, value.toLocal8Bit());
}

ScopedEnv::~ScopedEnv() {
    if (mHad)
        qputenv(mName, mOld);
    else
        qunsetenv(mName);
}

} // namespace vmk::test

#pragma once

#include <QString>
#include <QStringList>

namespace vmk::test {

// A copy of the fake outside program under a name of the test's choosing,
// with its script beside it (<path>.script) and its log (<path>.log).
class FakeToolCopy {
public:
    FakeToolCopy(const QString& folder, const QString& name, const QStringList& script = {});
    const QString& path() const { return mPath; }
    void setScript(const QStringList& lines) const;
    // The lines the runs wrote: "cwd=<folder>", "arg=<argument>"..., "end".
    QStringList log() const;
    // Waits (with events) until the log holds at least one finished run.
    bool waitForLog(int timeoutMs = 5000) const;

private:
    QString mPath;
};

// Sets an environment variable for the life of the object, then puts back the old value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* mName;
    bool mHad;
    QByteArray mOld;
};

} // namespace vmk::test

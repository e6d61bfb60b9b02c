#pragma once

#include <QFile>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vmk {

// Writes a source to its file on a thread of its own while the source is
// still being built, so that the writing takes no time of its own at the end.
// The builder publishes how far its bytes are final; the writer puts them down
// in large runs. The builder's memory may move (it grows): it moves only
// through Relocate, which waits until the writer is between two runs.
class SourceFileWriter {
public:
    // Starts the writer, which opens the file (emptied); a file that cannot
    // be opened is reported by Finish.
    explicit SourceFileWriter(const QString& path);
    ~SourceFileWriter();
    SourceFileWriter(const SourceFileWriter&) = delete;
    SourceFileWriter& operator=(const SourceFileWriter&) = delete;

    // The bytes from base up to `end` are final.
    void Publish(const char* base, qsizetype end);
    // Runs `move` while no run is being written; it returns the bytes' new place.
    void Relocate(const std::function<const char*()>& move);
    // Writes what is left up to `end`, closes the file and tells whether every
    // byte reached it; error then says why.
    bool Finish(const char* base, qsizetype end, QString* error);

private:
    void run();

    QFile mFile;
    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mIdle;
    const char* mBase = nullptr;
    qsizetype mEnd = 0;
    qsizetype mWritten = 0;
    bool mBusy = false;
    bool mFinishing = false;
    bool mFailed = false;
    QString mError;
    std::thread mThread;
};

} // namespace vmk

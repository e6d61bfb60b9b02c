#pragma once

#include "generation/generated_source.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vmk {

// Writes a source to its file on a thread of its own while the source is
// still being built, so that the writing takes no time of its own at the end.
// The builder publishes how far its bytes are final and where parts written
// apart go; the writer puts them down in order, in large runs. The builder's
// memory may move (it grows): it moves only through Relocate, which waits
// until the writer is not reading it.
class SourceFileWriter {
public:
    // Starts the writer, which opens the file (emptied); a file that cannot
    // be opened is reported by Finish.
    explicit SourceFileWriter(const QString& path);
    ~SourceFileWriter();
    SourceFileWriter(const SourceFileWriter&) = delete;
    SourceFileWriter& operator=(const SourceFileWriter&) = delete;

    // The bytes from base up to `end` are final, and the parts go where they
    // say (in order, none before an earlier one).
    void Publish(const char* base, qsizetype end, std::vector<PlacedPart>& parts);
    // Runs `move` while the writer does not read the bytes; it returns their
    // new place.
    void Relocate(const std::function<const char*()>& move);
    // Writes what is left up to `end`, closes the file and tells whether every
    // byte reached it; error then says why.
    bool Finish(const char* base, qsizetype end, std::vector<PlacedPart>& parts, QString* error);

private:
    void run();
    // Adds bytes to the file through the staging buffer (many parts are small).
    void put(const char* bytes, qsizetype count);
    void flushStaging();
    void fail();

    QFile mFile;
    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mIdle;
    const char* mBase = nullptr;
    qsizetype mEnd = 0;
    qsizetype mWritten = 0;
    std::deque<PlacedPart> mParts;
    bool mBusy = false;
    bool mFinishing = false;
    // Only the writer's thread uses these while it runs.
    QByteArray mStaging;
    qsizetype mStaged = 0;
    bool mFailed = false;
    QString mError;
    std::thread mThread;
};

} // namespace vmk

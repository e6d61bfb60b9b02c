#include "generation/source_file_writer.h"

namespace vmk {

SourceFileWriter::SourceFileWriter(const QString& path) : mFile(path) {
    // Emptying a large file of its last generation takes a while: the writer
    // does it, and the builder goes on meanwhile.
    mThread = std::thread([this] {
        if (mFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            run();
            return;
        }
        std::lock_guard lock(mMutex);
        mFailed = true;
        mError = mFile.fileName() + QStringLiteral(": ") + mFile.errorString();
    });
}

SourceFileWriter::~SourceFileWriter() {
    if (mThread.joinable()) {
        {
            std::lock_guard lock(mMutex);
            mFinishing = true;
        }
        mWork.notify_one();
        mThread.join();
    }
}

void SourceFileWriter::run() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mWork.wait(lock, [this] { return mEnd > mWritten || mFinishing; });
        if (mEnd <= mWritten)
            return; // finishing, all written
        const char* from = mBase + mWritten;
        const qsizetype count = mEnd - mWritten;
        bool written = true;
        if (!mFailed) {
            mBusy = true;
            lock.unlock();
            written = mFile.write(from, count) == count;
            lock.lock();
            mBusy = false;
        }
        mWritten += count;
        if (!written && !mFailed) {
            mFailed = true;
            mError = mFile.fileName() + QStringLiteral(": ") + mFile.errorString();
        }
        mIdle.notify_all();
    }
}

void SourceFileWriter::Publish(const char* base, qsizetype end) {
    {
        std::lock_guard lock(mMutex);
        mBase = base;
        mEnd = end;
    }
    mWork.notify_one();
}

void SourceFileWriter::Relocate(const std::function<const char*()>& move) {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return !mBusy; });
    mBase = move();
}

bool SourceFileWriter::Finish(const char* base, qsizetype end, QString* error) {
    if (mThread.joinable()) {
        {
            std::lock_guard lock(mMutex);
            mBase = base;
            mEnd = end;
            mFinishing = true;
        }
        mWork.notify_one();
        mThread.join();
    }
    if (mFile.isOpen() && !mFailed && !mFile.flush()) {
        mFailed = true;
        mError = mFile.fileName() + QStringLiteral(": ") + mFile.errorString();
    }
    mFile.close();
    if (mFailed && error)
        *error = mError;
    return !mFailed;
}

} // namespace vmk

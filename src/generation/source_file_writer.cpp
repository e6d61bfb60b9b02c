/*
 * Writes a source to its file on a separate thread while the builder is still extending it. The
 * builder publishes its buffer's base, the length that is ready and the parts placed at offsets in
 * it; the thread writes the buffer up to the next part, then waits for that part and writes its
 * bytes there. mMutex guards this shared state. A buffer that has to move must do so through
 * Relocate, and Finish hands over the rest, joins the thread and reports the first failure.
 */
#include "generation/source_file_writer.h"

#include "generation/source_piece.h"

#include <cstring>

namespace vmk {

namespace {

// Runs at least this long go to the file directly; shorter ones are gathered.
constexpr qsizetype kDirectRun = qsizetype{32} << 10;
constexpr qsizetype kStagingSize = qsizetype{1} << 20;

} // namespace

SourceFileWriter::SourceFileWriter(const QString& path) : mFile(path) {
    // Emptying a large file of its last generation takes a while: the writer
    // does it, and the builder goes on meanwhile.
    mThread = std::thread([this] {
        if (mFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            run();
            return;
        }
        fail();
        // Nothing is written; the parts are still waited for, so that none is
        // left to a thread that outlives its piece.
        std::unique_lock lock(mMutex);
        for (;;) {
            mWork.wait(lock, [this] { return !mParts.empty() || mFinishing; });
            if (mParts.empty())
                return;
            SourcePiece* piece = mParts.front().piece;
            mParts.pop_front();
            lock.unlock();
            piece->Complete();
            lock.lock();
        }
    });
}

SourceFileWriter::~SourceFileWriter() {
    // Finish leaves the thread joined. Without it the thread must be told to end here, since
    // destroying a joinable std::thread terminates the program.
    if (mThread.joinable()) {
        {
            std::lock_guard lock(mMutex);
            mFinishing = true;
        }
        mWork.notify_one();
        mThread.join();
    }
}

void SourceFileWriter::fail() {
    if (mFailed)
        return;
    mFailed = true;
    mError = mFile.fileName() + QStringLiteral(": ") + mFile.errorString();
}

void SourceFileWriter::flushStaging() {
    if (mStaged > 0 && !mFailed && mFile.write(mStaging.constData(), mStaged) != mStaged)
        fail();
    mStaged = 0;
}

void SourceFileWriter::put(const char* bytes, qsizetype count) {
    if (mFailed || count <= 0)
        return;
    if (count >= kDirectRun) {
        // The staged bytes come earlier in the file, so they go out before the direct run.
        flushStaging();
        if (!mFailed && mFile.write(bytes, count) != count)
            fail();
        return;
    }
    if (mStaging.size() < kStagingSize)
        mStaging.resize(kStagingSize);
    // A gathered run is shorter than 32 KiB, so it fits the 1 MiB buffer once that is flushed.
    if (mStaged + count > kStagingSize)
        flushStaging();
    std::memcpy(mStaging.data() + mStaged, bytes, static_cast<size_t>(count));
    mStaged += count;
}

void SourceFileWriter::run() {
    std::unique_lock lock(mMutex);
    for (;;) {
        // Offsets count the builder's bytes only. With mWritten 100, mEnd 500 and a part at 300,
        // bytes 100 to 299 go out, then the part, then 300 to 499; the part does not advance
        // mWritten.
        const qsizetype limit = mParts.empty() ? mEnd : std::min(mParts.front().offset, mEnd);
        if (mWritten < limit) {
            // The builder's bytes up to the next part.
            const char* from = mBase + mWritten;
            const qsizetype count = limit - mWritten;
            // Marks the time the builder's buffer is read without the lock; Relocate waits for it
            // to end.
            mBusy = true;
            lock.unlock();
            put(from, count);
            lock.lock();
            mBusy = false;
            mWritten = limit;
            mIdle.notify_all();
            continue;
        }
        if (!mParts.empty() && mParts.front().offset <= mWritten) {
            // A run of one piece's parts in a row, all at this place.
            const PlacedPart first = mParts.front();
            mParts.pop_front();
            int last = first.index;
            while (!mParts.empty() && mParts.front().offset == first.offset &&
                   mParts.front().piece == first.piece && mParts.front().index == last + 1) {
                last = mParts.front().index;
                mParts.pop_front();
            }
            lock.unlock();
            first.piece->Complete();
            const QByteArrayView bytes = first.piece->Parts(first.index, last);
            put(bytes.data(), bytes.size());
            lock.lock();
            continue;
        }
        if (mFinishing)
            break;
        // A wake for no reason does no harm, as the loop tests the state afresh.
        mWork.wait(lock);
    }
    lock.unlock();
    flushStaging();
}

void SourceFileWriter::Publish(const char* base, qsizetype end, std::vector<PlacedPart>& parts) {
    {
        std::lock_guard lock(mMutex);
        mBase = base;
        mEnd = end;
        mParts.insert(mParts.end(), parts.begin(), parts.end());
    }
    parts.clear();
    mWork.notify_one();
}

// The move runs under the lock, so the writer cannot start on the old buffer meanwhile and next
// reads from the new base.
void SourceFileWriter::Relocate(const std::function<const char*()>& move) {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return !mBusy; });
    mBase = move();
}

bool SourceFileWriter::Finish(const char* base, qsizetype end, std::vector<PlacedPart>& parts,
                              QString* error) {
    if (mThread.joinable()) {
        {
            std::lock_guard lock(mMutex);
            mBase = base;
            mEnd = end;
            mParts.insert(mParts.end(), parts.begin(), parts.end());
            mFinishing = true;
        }
        parts.clear();
        mWork.notify_one();
        mThread.join();
    }
    if (mFile.isOpen() && !mFailed && !mFile.flush())
        fail();
    mFile.close();
    if (mFailed && error)
        *error = mError;
    return !mFailed;
}

} // namespace vmk

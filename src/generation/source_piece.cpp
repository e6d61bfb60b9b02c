#include "generation/source_piece.h"

#include <QThreadPool>
#include <memory>
#include <mutex>

namespace vmk {

namespace {

// The memory of finished pieces, for the next ones: a document generated
// again needs about as many pieces of about the same sizes, and memory in
// use is faster to write than new memory grown piece by piece.
class KeptBuffers {
public:
    QByteArray take() {
        std::lock_guard lock(mMutex);
        if (mBuffers.empty())
            return {};
        QByteArray buffer = std::move(mBuffers.back());
        mBuffers.pop_back();
        return buffer;
    }
    void give(QByteArray&& buffer) {
        std::lock_guard lock(mMutex);
        if (mBuffers.size() < kMostKept)
            mBuffers.push_back(std::move(buffer));
    }

private:
    static constexpr size_t kMostKept = 1024;
    std::mutex mMutex;
    std::vector<QByteArray> mBuffers;
};

KeptBuffers& keptBuffers() {
    static KeptBuffers buffers;
    return buffers;
}

} // namespace

SourcePiece::SourcePiece() = default;

SourcePiece::~SourcePiece() {
    QByteArray buffer;
    mOut.GiveBuffer(buffer);
    if (!buffer.isEmpty())
        keptBuffers().give(std::move(buffer));
}

void SourcePiece::Seal() {
    int open = Open;
    if (mState.compare_exchange_strong(open, Sealed))
        mState.notify_all();
}

void SourcePiece::Start(const std::shared_ptr<SourcePiece>& piece) {
    // The pool's task may come after another thread wrote the piece; it then
    // finds nothing to do.
    QThreadPool::globalInstance()->start([piece] { piece->Complete(); });
}

void SourcePiece::Complete() {
    mState.wait(Open);
    int sealed = Sealed;
    if (mState.compare_exchange_strong(sealed, Writing)) {
        QByteArray buffer = keptBuffers().take();
        mOut.TakeBuffer(buffer);
        mEnds.reserve(static_cast<size_t>(mCount));
        for (int i = 0; i < mCount; ++i) {
            writePart(i, mOut);
            mEnds.push_back(mOut.size());
        }
        mState.store(Complete_);
        mState.notify_all();
        return;
    }
    for (int state = mState.load(); state != Complete_; state = mState.load())
        mState.wait(state);
}

QByteArrayView SourcePiece::Parts(int first, int last) const {
    const qsizetype begin = first > 0 ? mEnds[static_cast<size_t>(first - 1)] : 0;
    const qsizetype end = mEnds[static_cast<size_t>(last)];
    return QByteArrayView(mOut.data() + begin, end - begin);
}

} // namespace vmk

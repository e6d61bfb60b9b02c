#include "generation/source_piece.h"

#include <QThreadPool>
#include <memory>

namespace vmk {

SourcePiece::SourcePiece() = default;

SourcePiece::~SourcePiece() = default;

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

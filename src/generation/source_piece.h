#pragma once

#include "generation/generated_source.h"

#include <QByteArrayView>
#include <atomic>
#include <memory>
#include <vector>

namespace vmk {

// Parts of a generated source written apart from it, on a thread of the pool
// or on whichever thread needs them first: each part goes where the source
// placed it (GeneratedSource::Place). Parts are added while the piece is open;
// once sealed, the first thread to ask writes them all, the others wait.
class SourcePiece {
public:
    SourcePiece();
    virtual ~SourcePiece();
    SourcePiece(const SourcePiece&) = delete;
    SourcePiece& operator=(const SourcePiece&) = delete;

    int count() const { return mCount; }
    // No part is added after this; Complete may then run.
    void Seal();
    // Hands the sealed piece to the pool, which keeps it while it runs.
    static void Start(const std::shared_ptr<SourcePiece>& piece);
    // Writes the parts unless another thread is at it; returns once they are
    // written. Waits for the seal first.
    void Complete();
    // The bytes of parts first..last (valid once complete).
    QByteArrayView Parts(int first, int last) const;

protected:
    // A new part; returns its number.
    int addPart() { return mCount++; }
    // Writes part `index` to the end of out.
    virtual void writePart(int index, GeneratedSource& out) = 0;

private:
    enum State : int { Open, Sealed, Writing, Complete_ };
    std::atomic<int> mState{Open};
    int mCount = 0;
    GeneratedSource mOut;
    std::vector<qsizetype> mEnds;
};

} // namespace vmk

#include "generation/concurrent_parts.h"

#include "core/scenery_object.h"
#include "generation/generated_source.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace vmk {

namespace {

// Below this many objects a piece is not worth a thread.
constexpr qsizetype kLeastPerPiece = 512;

// One object's part and line end; a failure takes its bytes out again.
void appendPart(GeneratedSource& out, SceneryObject& object, SceneryModelClass& scenery,
                int16_t pass, bool skipBlank, qsizetype position,
                std::vector<PartFailure>& failures) {
    const qsizetype mark = out.size();
    try {
        object.AppendXML(out, scenery, pass);
        if (skipBlank && out.BlankFrom(mark))
            out.Truncate(mark);
        else
            out.EndText();
    } catch (...) {
        out.Truncate(mark);
        failures.push_back({position, std::current_exception()});
    }
}

struct Piece {
    qsizetype first = 0;
    qsizetype last = 0; // one past
    GeneratedSource out;
    std::vector<PartFailure> failures;
};

// The pieces' memory is kept from one generation to the next: a document is
// usually generated again at about the size it had.
std::vector<QByteArray>& keptBuffers() {
    static std::vector<QByteArray> buffers;
    return buffers;
}

} // namespace

std::vector<PartFailure> AppendPartsConcurrently(GeneratedSource& doc,
                                                 const QList<SceneryObject*>& objects,
                                                 SceneryModelClass& scenery, int16_t pass,
                                                 bool skipBlank) {
    std::vector<PartFailure> failures;
    const qsizetype count = objects.size();
    if (count == 0)
        return failures;
    // The first on this thread: whatever the kind settles on first use is
    // settled before the others start.
    appendPart(doc, *objects.at(0), scenery, pass, skipBlank, 0, failures);
    const qsizetype rest = count - 1;
    const int threads = std::max(1, QThread::idealThreadCount());
    const qsizetype pieceCount =
        std::clamp<qsizetype>(rest / kLeastPerPiece, 1, static_cast<qsizetype>(threads) * 4);
    if (pieceCount == 1) {
        for (qsizetype i = 1; i < count; ++i)
            appendPart(doc, *objects.at(i), scenery, pass, skipBlank, i, failures);
        return failures;
    }

    std::vector<Piece> pieces(static_cast<size_t>(pieceCount));
    std::vector<QByteArray>& buffers = keptBuffers();
    if (buffers.size() < pieces.size())
        buffers.resize(pieces.size());
    for (qsizetype p = 0; p < pieceCount; ++p) {
        Piece& piece = pieces[static_cast<size_t>(p)];
        piece.first = 1 + rest * p / pieceCount;
        piece.last = 1 + rest * (p + 1) / pieceCount;
        piece.out.TakeBuffer(buffers[static_cast<size_t>(p)]);
    }
    // Each thread, this one among them, takes the next piece until none is left.
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype p = next++; p < pieceCount; p = next++) {
            Piece& piece = pieces[static_cast<size_t>(p)];
            for (qsizetype i = piece.first; i < piece.last; ++i)
                appendPart(piece.out, *objects.at(i), scenery, pass, skipBlank, i, piece.failures);
        }
    };
    QSemaphore finished;
    int helpers = 0;
    QThreadPool& pool = *QThreadPool::globalInstance();
    for (int t = 1; t < threads; ++t) {
        if (!pool.tryStart([&] {
                work();
                finished.release();
            }))
            break;
        ++helpers;
    }
    work();
    finished.acquire(helpers);

    for (qsizetype p = 0; p < pieceCount; ++p) {
        Piece& piece = pieces[static_cast<size_t>(p)];
        doc.AppendSource(piece.out);
        failures.insert(failures.end(), piece.failures.begin(), piece.failures.end());
        piece.out.GiveBuffer(buffers[static_cast<size_t>(p)]);
    }
    return failures;
}

} // namespace vmk

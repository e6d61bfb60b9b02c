#include "generation/generation_plan.h"

#include "core/scenery_object.h"
#include "generation/parallel_runs.h"

namespace vmk {

namespace {

// Parts go to a thread in runs of this many.
constexpr size_t kPartsPerPiece = 256;

} // namespace

GeneratedSource& GenerationPlan::text() {
    if (mPieces.empty() || !mPieces.back().parts.empty())
        mPieces.emplace_back();
    return mPieces.back().bytes;
}

const ElementDatum& GenerationPlan::keepDatum(const ElementDatum& datum) {
    return mDatums.emplace_back(datum);
}

void GenerationPlan::addPart(const SceneryObject& object, int16_t pass, bool skipBlank,
                             const ElementDatum& keptDatum) {
    if (mPieces.empty() || mPieces.back().parts.empty() ||
        mPieces.back().parts.size() >= kPartsPerPiece) {
        mPieces.emplace_back();
        mPieces.back().written = false;
    }
    mPieces.back().parts.push_back({&object, pass, skipBlank, &keptDatum});
}

void GenerationPlan::writePiece(Piece& piece, SceneryModelClass& scenery) {
    GeneratedSource& out = piece.bytes;
    for (size_t i = 0; i < piece.parts.size(); ++i) {
        const Part& part = piece.parts[i];
        const qsizetype mark = out.size();
        try {
            part.object->AppendXML(out, scenery, *part.datum, part.pass);
            if (part.skipBlank && out.BlankFrom(mark))
                out.Truncate(mark);
            else
                out.EndText();
        } catch (...) {
            out.Truncate(mark);
            piece.failures.push_back({i, std::current_exception()});
        }
    }
    piece.written = true;
}

void GenerationPlan::writeParts(SceneryModelClass& scenery, PartWriting writing) {
    std::vector<Piece*> pending;
    for (size_t i = mFirstUnwritten; i < mPieces.size(); ++i)
        if (!mPieces[i].written)
            pending.push_back(&mPieces[i]);
    mFirstUnwritten = mPieces.size();
    const auto write = [&](int i) { writePiece(*pending[static_cast<size_t>(i)], scenery); };
    if (writing == PartWriting::Parallel)
        runInParallel(static_cast<int>(pending.size()), write);
    else
        for (size_t i = 0; i < pending.size(); ++i)
            write(static_cast<int>(i));
    for (Piece* piece : pending)
        for (const Failure& failure : piece->failures)
            mFailures.push_back(failure.error);
}

std::vector<QByteArrayView> GenerationPlan::runs() const {
    std::vector<QByteArrayView> runs;
    runs.reserve(mPieces.size());
    for (const Piece& piece : mPieces)
        if (piece.bytes.size() > 0)
            runs.push_back(piece.bytes.bytes());
    return runs;
}

} // namespace vmk

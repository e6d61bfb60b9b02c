#include "generation/generation_plan.h"

#include "core/scenery_object.h"
#include "generation/parallel_runs.h"
#include "generation/prefetched_walk.h"

namespace vmk {

namespace {

// Parts go to a thread in blocks of this many.
constexpr size_t kPartsPerBlock = 256;
// The parts written before a block's size is judged from them.
constexpr size_t kPartsSampled = 8;
// A part's object is asked of the memory this many parts before its turn.
constexpr size_t kPartsAhead = 4;

} // namespace

GeneratedSource& GenerationPlan::text() {
    if (mBlocks.empty() || !mBlocks.back().parts.empty())
        mBlocks.emplace_back();
    return mBlocks.back().bytes;
}

const ElementDatum& GenerationPlan::keepDatum(const ElementDatum& datum) {
    return mDatums.emplace_back(datum);
}

void GenerationPlan::addPart(const SceneryObject& object, int16_t pass, bool skipBlank,
                             const ElementDatum& keptDatum) {
    if (mBlocks.empty() || mBlocks.back().parts.empty() ||
        mBlocks.back().parts.size() >= kPartsPerBlock) {
        mBlocks.emplace_back();
        mBlocks.back().written = false;
    }
    mBlocks.back().parts.push_back({&object, pass, skipBlank, &keptDatum});
}

void GenerationPlan::writeBlock(Block& block, SceneryModelClass& scenery) {
    GeneratedSource& out = block.bytes;
    const size_t n = block.parts.size();
    for (size_t i = 0; i < n; ++i) {
        const Part& part = block.parts[i];
        if (i + kPartsAhead < n)
            prefetchObject(block.parts[i + kPartsAhead].object);
        const qsizetype mark = out.size();
        try {
            part.object->AppendXML(out, scenery, *part.datum, part.pass);
            if (part.skipBlank && out.BlankFrom(mark))
                out.Truncate(mark);
            else
                out.EndText();
        } catch (...) {
            out.Truncate(mark);
            block.failures.push_back({i, std::current_exception()});
        }
        // The parts of a block mostly come of one kind and are of about one
        // size: once a few are down, the block takes room for all of them, a
        // quarter more, rather than growing (and being copied) step by step.
        if (i + 1 == kPartsSampled && n > kPartsSampled) {
            const qsizetype perPart = out.size() / static_cast<qsizetype>(kPartsSampled);
            out.reserve(perPart * static_cast<qsizetype>(n) * 5 / 4);
        }
    }
    block.written = true;
}

void GenerationPlan::writeParts(SceneryModelClass& scenery, PartWriting writing) {
    std::vector<Block*> pending;
    for (size_t i = mFirstUnwritten; i < mBlocks.size(); ++i)
        if (!mBlocks[i].written)
            pending.push_back(&mBlocks[i]);
    mFirstUnwritten = mBlocks.size();
    const auto write = [&](int i) { writeBlock(*pending[static_cast<size_t>(i)], scenery); };
    if (writing == PartWriting::Parallel)
        runInParallel(static_cast<int>(pending.size()), write);
    else
        for (size_t i = 0; i < pending.size(); ++i)
            write(static_cast<int>(i));
    for (Block* block : pending)
        for (const Failure& failure : block->failures)
            mFailures.push_back(failure.error);
}

std::vector<QByteArrayView> GenerationPlan::blocks() const {
    std::vector<QByteArrayView> bytes;
    bytes.reserve(mBlocks.size());
    for (const Block& block : mBlocks)
        if (block.bytes.size() > 0)
            bytes.push_back(block.bytes.bytes());
    return bytes;
}

} // namespace vmk

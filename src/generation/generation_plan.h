#pragma once

#include "core/element_datum.h"
#include "core/generated_source.h"

#include <QByteArrayView>
#include <cstdint>
#include <deque>
#include <exception>
#include <vector>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// How the planned object parts are written: one after another on the
// generating thread, or spread over the thread pool.
enum class PartWriting { Serial, Parallel };

// The plan of a generated document: its blocks in document order. A block is
// either text the generator wrote while making the plan (on its own thread,
// where boxes may be shown and the current airport changes), or a batch of
// object parts written afterwards by the objects' const writers
// (SceneryObject::AppendXML), each with the datum of the airport that was
// current at its turn. The writers read only the object, the scenery and the
// datum, so the batches may be written on several threads; each writes into its
// own block. Once written, the document is the blocks' bytes in order.
class GenerationPlan {
public:
    // The text at the end of the plan, for the generator to write into; it
    // stays in place while parts are added after it.
    GeneratedSource& text();
    // Keeps a datum for the parts that follow (their writers see this copy).
    const ElementDatum& keepDatum(const ElementDatum& datum);
    // An object's part at the end of the plan, followed by the line end;
    // with skipBlank, a part of nothing but white space is left out.
    void addPart(const SceneryObject& object, int16_t pass, bool skipBlank,
                 const ElementDatum& keptDatum);
    // Writes the parts not written yet. A part that fails leaves nothing
    // behind; what it threw is kept, in document order.
    void writeParts(SceneryModelClass& scenery, PartWriting writing);
    const std::vector<std::exception_ptr>& failures() const { return mFailures; }
    // The document's bytes, block by block (once every part is written).
    std::vector<QByteArrayView> blocks() const;

private:
    struct Part {
        const SceneryObject* object = nullptr;
        int16_t pass = 0;
        bool skipBlank = false;
        const ElementDatum* datum = nullptr;
    };
    struct Failure {
        size_t part = 0;
        std::exception_ptr error;
    };
    struct Block {
        GeneratedSource bytes;
        std::vector<Part> parts;
        bool written = true;
        std::vector<Failure> failures;
    };
    static void writeBlock(Block& block, SceneryModelClass& scenery);

    // A deque: text handed out and datums kept stay where they are.
    std::deque<Block> mBlocks;
    std::deque<ElementDatum> mDatums;
    // The blocks before this one are written.
    size_t mFirstUnwritten = 0;
    std::vector<std::exception_ptr> mFailures;
};

} // namespace vmk

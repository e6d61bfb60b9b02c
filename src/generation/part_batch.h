#pragma once

#include "generation/source_piece.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace vmk {

class SceneryModelClass;
class SceneryObject;
struct AirportDatum;

// Parts of objects whose kinds let them be written apart
// (SceneryObject::XMLPart::Concurrent), gathered as the generation reaches
// them and written on another thread while it goes on. Each part is written
// with the current airport's datum as it was when the part was added, and is
// followed by the line end; with skipBlank a part of nothing but white space
// is left out altogether. A part that fails leaves nothing behind.
class PartBatch final : public SourcePiece {
public:
    explicit PartBatch(SceneryModelClass& scenery);
    // Adds the object's part for the pass; returns its number in the batch.
    int Add(SceneryObject& object, int16_t pass, bool skipBlank,
            const std::shared_ptr<const AirportDatum>& airport);

    // The failed parts in order, with what they threw (once complete).
    struct Failure {
        int index = 0;
        std::exception_ptr error;
    };
    const std::vector<Failure>& failures() const { return mFailures; }

protected:
    void writePart(int index, GeneratedSource& out) override;

private:
    struct Part {
        SceneryObject* object = nullptr;
        int16_t pass = 0;
        bool skipBlank = false;
        const AirportDatum* airport = nullptr;
    };
    SceneryModelClass& mScenery;
    std::vector<Part> mParts;
    // The airport datums the parts see, each kept once.
    std::vector<std::shared_ptr<const AirportDatum>> mAirports;
    std::vector<Failure> mFailures;
};

} // namespace vmk

/*
 * Collects object parts together with the airport each was added under, then writes one part by
 * its index into the source handed in. A part that throws is kept as a failure with that index.
 */
#include "generation/concurrent_parts.h"

#include "airport/airport_measures.h"
#include "airport/airport_struct.h"
#include "core/scenery_object.h"

namespace vmk {

PartBatch::PartBatch(SceneryModelClass& scenery) : mScenery(scenery) {}

int PartBatch::Add(SceneryObject& object, int16_t pass, bool skipBlank,
                   std::shared_ptr<const AirportStruct> airport) {
    mParts.push_back({&object, pass, skipBlank, std::move(airport)});
    return addPart();
}

void PartBatch::writePart(int index, GeneratedSource& out) {
    const Part& part = mParts[static_cast<size_t>(index)];
    const ElementAirportScope airport(part.airport.get());
    const qsizetype mark = out.size();
    try {
        part.object->AppendXML(out, mScenery, part.pass);
        if (part.skipBlank && out.BlankFrom(mark))
            out.Truncate(mark);
        else
            out.EndText();
    } catch (...) {
        // Rolls back to the mark taken before this part, so its half-written bytes go.
        out.Truncate(mark);
        mFailures.push_back({index, std::current_exception()});
    }
}

} // namespace vmk

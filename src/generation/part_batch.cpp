/*
 * Queues object parts together with their airport datum and later writes each by its number,
 * cutting the output back to where it began if the part throws.
 */
#include "generation/part_batch.h"

#include "airport/airport_measures.h"
#include "core/scenery_object.h"

namespace vmk {

PartBatch::PartBatch(SceneryModelClass& scenery) : mScenery(scenery) {}

int PartBatch::Add(SceneryObject& object, int16_t pass, bool skipBlank,
                   const std::shared_ptr<const AirportDatum>& airport) {
    // Part holds the datum as a raw pointer, so mAirports must own it; consecutive parts of one
    // airport share an entry.
    if (mAirports.empty() || mAirports.back() != airport)
        mAirports.push_back(airport);
    mParts.push_back({&object, pass, skipBlank, airport.get()});
    return addPart();
}

void PartBatch::writePart(int index, GeneratedSource& out) {
    const Part& part = mParts[static_cast<size_t>(index)];
    const ElementDatumScope airport(part.airport);
    const qsizetype mark = out.size();
    try {
        part.object->AppendXML(out, mScenery, part.pass);
        if (part.skipBlank && out.BlankFrom(mark))
            out.Truncate(mark);
        else
            out.EndText();
    } catch (...) {
        out.Truncate(mark);
        mFailures.push_back({index, std::current_exception()});
    }
}

} // namespace vmk

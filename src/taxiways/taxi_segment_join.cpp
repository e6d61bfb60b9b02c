/*
 * Links a taxi segment to two taxi points by copying each point's Index and GUID into its record;
 * the cached end coordinates keep their old values.
 */
#include "taxiways/taxi_segment_join.h"

#include "core/scenery_model.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

namespace vmk {

void joinTaxiSegment(SceneryObject& segment, SceneryObject& start, SceneryObject& end) {
    auto* path = dynamic_cast<TaxiSegmentClass*>(&segment);
    auto* from = dynamic_cast<TaxiPointClass*>(&start);
    auto* to = dynamic_cast<TaxiPointClass*>(&end);
    if (!path || !from || !to)
        return;
    // Nothing is written before all three casts succeed, so no record ends up half joined.
    TaxiSegmentStruct& record = path->record();
    record.StartIndex = from->record().Index;
    record.StartGUID = from->record().GUID;
    record.EndIndex = to->record().Index;
    record.EndGUID = to->record().GUID;
}

} // namespace vmk

/*
 * Fills the hook slots of the editor and of the generation step with the taxiway network's
 * functions, so both reach it without including its headers.
 */
#include "taxiways/taxiway_hooks.h"

#include "core/scenery_model.h"
#include "editor/map_edit_hooks.h"
#include "generation/generation_hooks.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_path_conversion.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

namespace vmk {

void JoinTaxiSegment(SceneryObject& segment, SceneryObject& start, SceneryObject& end) {
    auto* path = dynamic_cast<TaxiSegmentClass*>(&segment);
    auto* from = dynamic_cast<TaxiPointClass*>(&start);
    auto* to = dynamic_cast<TaxiPointClass*>(&end);
    // If any of the three casts fails, the function returns before touching the record, so a
    // segment is never left linked at one end only.
    if (!path || !from || !to)
        return;
    TaxiSegmentStruct& record = path->record();
    // Index and GUID are copied as they stand now. The cached end positions (StartX to EndY) are
    // not set here.
    record.StartIndex = from->record().Index;
    record.StartGUID = from->record().GUID;
    record.EndIndex = to->record().Index;
    record.EndGUID = to->record().GUID;
}

void InstallTaxiwayHooks() {
    EditHooks().updateTaxiSegments = UpdateTaxiSegments;
    EditHooks().joinTaxiSegment = JoinTaxiSegment;
    GenerationHooks& generation = generationHooks();
    generation.prepareTaxiwayNetwork = ConvertTaxiwaysToNetwork;
    generation.assignTaxiwayNameIndexes = [](const QList<SceneryObject*>& segments) {
        AssignTaxiNameIndexes(segments);
    };
    generation.countUnresolvedTaxiwayLinks = [](const SceneryModelClass& scenery,
                                                const QList<SceneryObject*>& segments) {
        return CountUnresolvedTaxiLinks(scenery, segments);
    };
}

} // namespace vmk

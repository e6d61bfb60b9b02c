#include "taxiways/taxiway_hooks.h"

#include "core/scenery_model.h"
#include "core/shift_rotate.h"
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
    if (!path || !from || !to)
        return;
    TaxiSegmentStruct& record = path->record();
    record.StartIndex = from->record().Index;
    record.StartGUID = from->record().GUID;
    record.EndIndex = to->record().Index;
    record.EndGUID = to->record().GUID;
}

int CountUnresolvedTaxiLinks(const SceneryModelClass& scenery, const QString& ident) {
    int unresolved = 0;
    double x = 0;
    double y = 0;
    QString key;
    for (const SceneryObject& object : scenery.objects) {
        const auto* segment = dynamic_cast<const TaxiSegmentClass*>(&object);
        if (!segment || segment->record().ICAOIdent != ident)
            continue;
        const TaxiSegmentStruct& record = segment->record();
        if (FindTaxiPointByGUID(record.StartGUID, scenery, x, y, key) < 0)
            ++unresolved;
        const bool toParking = record.Type == QLatin1String("PARKING");
        const int32_t end = toParking ? FindTaxiParkingByGUID(record.EndGUID, scenery, x, y, key)
                                      : FindTaxiPointByGUID(record.EndGUID, scenery, x, y, key);
        if (end < 0)
            ++unresolved;
    }
    return unresolved;
}

void InstallTaxiwayHooks() {
    SetTaxiSegmentRelinker(UpdateTaxiSegments);
    EditHooks().updateTaxiSegments = UpdateTaxiSegments;
    EditHooks().joinTaxiSegment = JoinTaxiSegment;
    GenerationHooks& generation = generationHooks();
    generation.prepareTaxiwayNetwork = [](SceneryModelClass& scenery) {
        ConvertTaxiwaysToNetwork(scenery);
        AssignTaxiNameIndexes(scenery);
    };
    generation.countUnresolvedTaxiwayLinks = CountUnresolvedTaxiLinks;
}

} // namespace vmk

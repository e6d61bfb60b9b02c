/*
 * Ties an import to its document: the run lends the scenery its tally while it lasts, and objects
 * are constructed, then filed from their edit records.
 */
#include "generation/import_run.h"

#include "airport/airport_struct.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "generation/import_values.h"

namespace vmk {

ImportRun::ImportRun(SceneryModelClass& scenery, WindowClass& window, ImportTokenizer& tokens)
    : scenery(scenery), window(window), tokens(tokens) {
    // Objects already present are counted before the tally is put in use.
    for (const SceneryObject& object : scenery.objects)
        filed.NoteFiled(object);
    scenery.Loading = &filed;
}

ImportRun::~ImportRun() {
    // The tally dies with the run, so the scenery must not keep pointing at it.
    scenery.Loading = nullptr;
}

void ImportRun::construct(SceneryObject& object) {
    object.ConstructObject(scenery, window, QString());
    object.TransferToStruct();
}

void ImportRun::add(std::unique_ptr<SceneryObject>& object, bool airportObject) {
    // Empties the caller's slot even when the key is refused.
    std::unique_ptr<SceneryObject> taken = std::move(object);
    taken->TransferFromStruct();
    SceneryObject* added = scenery.objects.Add(taken->keystring(), taken);
    if (!added)
        throw ImportValueError(
            457,
            QStringLiteral("This key is already associated with an element of this collection"));
    filed.NoteFiled(*added);
    if (airportObject)
        gAirportStruct.AirportObjects.Add(added);
}

} // namespace vmk

/*
 * Undoes an import by position and saved values: objects past the old count are removed, then the
 * airport record and counters return.
 */
#include "generation/import_snapshot.h"

#include "core/scenery_kinds.h"
#include "core/scenery_model.h"

namespace vmk {

ImportSnapshot::ImportSnapshot(SceneryModelClass& scenery)
    : mScenery(scenery), mObjects(scenery.objects.Count()), mAirport(gAirportStruct) {
    // A kind without a counter stores 0 to keep the indexes aligned.
    for (const SceneryKind& kind : sceneryKinds())
        mCounters << (kind.counter ? scenery.*kind.counter : 0);
}

void ImportSnapshot::restore() {
    // Collected first, so that nothing is removed during the walk.
    QList<const SceneryObject*> added;
    int position = 0;
    for (const SceneryObject& object : mScenery.objects)
        if (position++ >= mObjects)
            added << &object;
    for (const SceneryObject* object : added)
        mScenery.objects.Remove(object);
    gAirportStruct = mAirport;
    qsizetype i = 0;
    for (const SceneryKind& kind : sceneryKinds()) {
        if (kind.counter && i < mCounters.size())
            mScenery.*kind.counter = mCounters[i];
        ++i;
    }
}

} // namespace vmk

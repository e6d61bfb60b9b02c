#pragma once

#include "airport/airport_struct.h"

#include <QList>
#include <cstdint>

namespace vmk {

class SceneryModelClass;

// What an import may change in a document, taken before it starts so that an
// import that must not stand (its document turned out broken) can be undone
// whole: the objects it added, the kinds' counters and the current airport
// record.
class ImportSnapshot {
public:
    explicit ImportSnapshot(SceneryModelClass& scenery);
    // Removes every object added since, and puts the counters and the current
    // airport record back.
    void restore();

private:
    SceneryModelClass& mScenery;
    int mObjects;
    QList<int32_t> mCounters; // in the order of the registered kinds
    AirportStruct mAirport;
};

} // namespace vmk

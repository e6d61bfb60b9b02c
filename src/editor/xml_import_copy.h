#pragma once

#include <QList>

namespace vmk {

class AirportClass;
class SceneryModelClass;
class SceneryObject;
class WindowClass;

// What the import dialog takes over from the document its scan filled.
struct ImportChoice {
    // Airports whose objects (every object of the scan with the airport's
    // exact ident) travel with them, in list order.
    QList<SceneryObject*> airports;
    // Other objects picked one by one, in list order.
    QList<SceneryObject*> objects;
    // True when the target was cleared for a new scenery: its centre then
    // follows each airport copied.
    bool newScenery = false;
};

struct ImportCopyResult {
    // Every copy filed in the target, in the order made.
    QList<SceneryObject*> copies;
    // The airport copied last; null when none.
    AirportClass* lastAirport = nullptr;
    // Copies that could not be filed under any free key.
    int notFiled = 0;
};

// Copies the chosen objects of the scan into the target, each at most once
// (an object reached through two airports of the same ident, or through an
// airport and its own row, is copied the first time only). A copy keeps its
// whole record and takes a new Index in the target, except taxi points and
// parking spots, whose numbers are part of the network: where the target
// already holds points (spots) of the airport, the copies are numbered past
// the highest of them and their segments' ends follow. A copied airport lists
// the copies of its objects, never the scanned ones.
//
// The shared edit records are used to carry each record across; the caller
// chooses which airport is current afterwards.
ImportCopyResult copyImportedObjects(SceneryModelClass& target, WindowClass& window,
                                     const SceneryModelClass& scan, const ImportChoice& choice);

// Links the copied segments to the copied points and spots by their numbers
// (after the copies' map positions are known).
void linkImportedSegments(SceneryModelClass& target, const QList<SceneryObject*>& copies);

} // namespace vmk

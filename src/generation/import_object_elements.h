#pragma once

namespace vmk {

struct ImportRun;

// The readers of the top-level scenery objects: a scenery object and its
// children (library object, windsock and its colours, effect, trigger,
// attached object and beacon), a generic building and its shape, an
// exclusion rectangle and model data.
void readSceneryObject(ImportRun& run);
void readLibraryObject(ImportRun& run);
void readWindsock(ImportRun& run);
void readPoleColor(ImportRun& run);
void readSockColor(ImportRun& run);
void readEffect(ImportRun& run);
void readTrigger(ImportRun& run);
void readAttachedObject(ImportRun& run);
void readBeacon(ImportRun& run);
void readGenericBuilding(ImportRun& run);
void readRectangularBuilding(ImportRun& run);
void readPyramidalBuilding(ImportRun& run);
void readMultiSidedBuilding(ImportRun& run);
void readExclusionRectangle(ImportRun& run);
void readModelData(ImportRun& run);

void endTrigger(ImportRun& run);
void endSceneryObject(ImportRun& run);

} // namespace vmk

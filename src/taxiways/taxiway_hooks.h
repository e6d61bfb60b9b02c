#pragma once

#include <QString>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// Connects the taxiway network to the parts of the program below or beside it
// that act on it without knowing it: segments follow their ends after shift
// and rotate, and the generation prepares each airport's network and counts
// its broken links. The program calls it once at start-up.
void InstallTaxiwayHooks();

// The new segment starts at start and ends at end (their Index and GUID),
// both taxi points; anything else leaves the segment as it is.
void JoinTaxiSegment(SceneryObject& segment, SceneryObject& start, SceneryObject& end);

} // namespace vmk

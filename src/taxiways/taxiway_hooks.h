#pragma once

#include <QString>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// Connects the taxiway network to the parts of the program that act on it
// without knowing it: segments follow their ends after a drag and after shift
// and rotate, and a new segment joins the two taxi points clicked before it.
// The program calls it once at start-up.
void InstallTaxiwayHooks();

// The new segment starts at start and ends at end (their Index and GUID),
// both taxi points; anything else leaves the segment as it is.
void JoinTaxiSegment(SceneryObject& segment, SceneryObject& start, SceneryObject& end);

} // namespace vmk

#pragma once

#include <QString>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// The new segment starts at start and ends at end (their Index and GUID),
// both taxi points; anything else leaves the segment as it is.
void joinTaxiSegment(SceneryObject& segment, SceneryObject& start, SceneryObject& end);

} // namespace vmk

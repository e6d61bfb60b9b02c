#pragma once

namespace vmk {

// The generic building's kind row (BUILDING and the older BATIMENT sections),
// its selection list and its shift-and-rotate rule.
void registerBuildingKind();

} // namespace vmk

#pragma once

namespace vmk {

// Makes the terrain areas known: exclusion, flatten and surface areas (their
// section words, create commands, selection lists and shift-and-rotate rules).
// Called once at start-up, before any document is read.
void registerAreaKinds();

} // namespace vmk

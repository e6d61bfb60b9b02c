#pragma once

namespace vmk {

// Registers the ground objects placed at one point of the map: start
// positions, fuel areas and helipads (their rows, selection lists and
// shift-and-rotate rules). Called by registerTaxiwayKinds.
void registerGroundKinds();

} // namespace vmk

#pragma once

namespace vmk {

// Registers the taxiway kinds (taxi points, segments, parkings, older taxi
// paths) with the document core: the classes their project-file sections make,
// how they move with the whole scenery (segments follow their end points), and
// how a load or a save brings older taxi paths into the network. Called once
// at start-up.
void registerTaxiwayKinds();

} // namespace vmk

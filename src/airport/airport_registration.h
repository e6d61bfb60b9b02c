#pragma once

namespace vmk {

// Registers the airport kinds (airport, runway, ILS, VOR, NDB, ATIS) with the
// document core: the classes their project-file sections make, how they move
// with the whole scenery, how a project file's lines are grouped under their
// airport and how a loaded document is completed. Called once at start-up.
void registerAirportKinds();

} // namespace vmk

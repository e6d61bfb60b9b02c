#pragma once

namespace vmk {

// Registers the object kinds (background maps, macro objects and the scenery
// objects to come) with the document core: the classes their project-file
// sections make, how they move with the whole scenery, and what a load starts
// afresh. Called once at start-up.
void registerObjectKinds();

} // namespace vmk

#pragma once

namespace vmk {

// The rows of the kinds whose objects are not built yet: their sections are
// read and written back as they stand (kept sections) and their counters and
// default layers are known; their selection lists show their captions and
// columns. A kind, once built, registers its own rows with its maker from its
// folder's registration, and its rows here go.
void registerKindsToCome();

} // namespace vmk

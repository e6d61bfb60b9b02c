#pragma once

namespace vmk::bench {

// Every kind registers itself, as the program does at start-up, so that a
// project read by a benchmark makes real objects rather than kept sections.
void registerKinds();

} // namespace vmk::bench

/*
 * Holds the one table of hooks, built on first call.
 */
#include "generation/generation_hooks.h"

namespace vmk {

GenerationHooks& generationHooks() {
    static GenerationHooks hooks;
    return hooks;
}

} // namespace vmk

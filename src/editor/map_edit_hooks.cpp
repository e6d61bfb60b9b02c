/*
 * Holds the single shared hook table, built on first call.
 */
#include "editor/map_edit_hooks.h"

namespace vmk {

MapEditHooks& editHooks() {
    static MapEditHooks hooks;
    return hooks;
}

} // namespace vmk

#include "editor/map_edit_hooks.h"

namespace vmk {

MapEditHooks& EditHooks() {
    static MapEditHooks hooks;
    return hooks;
}

} // namespace vmk

/*
 * Keeps one table of hooks, built on the first call and shared by all callers.
 */
#include "areas/lwm_surface_hooks.h"

namespace vmk {

LWMSurfaceHooks& lwmSurfaceHooks() {
    static LWMSurfaceHooks hooks;
    return hooks;
}

} // namespace vmk

/*
 * Owns the blank object that gLastDrawnMap points to initially and after resetLastDrawnMap.
 */
#include "map/last_drawn_map.h"

#include "core/blank_object.h"

namespace vmk {

namespace {
BlankClass gNoMap;
} // namespace

SceneryObject* gLastDrawnMap = &gNoMap;

void resetLastDrawnMap() {
    gLastDrawnMap = &gNoMap;
}

} // namespace vmk

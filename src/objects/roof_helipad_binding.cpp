/*
 * Moves helipads out of the scenery's object collection into the buildings they stand on. A first
 * pass over a snapshot of the collection pairs each building with the object right after it; a
 * second lets the buildings left over search all pads still free.
 */
#include "objects/roof_helipad_binding.h"

#include "core/scenery_model.h"
#include "objects/building.h"
#include "taxiways/helipad.h"

#include <cmath>
#include <vector>

namespace vmk {

namespace {

constexpr double kSameSpot = 0.01; // metres

bool standsOn(const HelipadClass* pad, const BuildingClass& building) {
    return pad &&
           std::hypot(pad->posX() - building.posX(), pad->posY() - building.posY()) <= kSameSpot;
}

void bind(SceneryModelClass& scenery, BuildingClass& building, HelipadClass* pad) {
    std::unique_ptr<SceneryObject> owned = scenery.objects.Take(pad);
    if (!owned)
        return;
    building.takeRoofHelipad(
        std::unique_ptr<HelipadClass>(static_cast<HelipadClass*>(owned.release())));
}

} // namespace

void bindRoofHelipads(SceneryModelClass& scenery) {
    // Binding removes pads from the collection, so the loops run over this copied order and not
    // over live iterators.
    std::vector<SceneryObject*> order;
    order.reserve(scenery.objects.Count());
    for (auto it = scenery.objects.begin(); it != scenery.objects.end(); ++it)
        order.push_back(&*it);
    // Leftover buildings wait until every adjacent pair is bound, or one could take a pad that
    // belongs to a later building.
    std::vector<BuildingClass*> waiting;
    std::vector<bool> taken(order.size(), false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto* building = dynamic_cast<BuildingClass*>(order[i]);
        if (!building)
            continue;
        auto* next = i + 1 < order.size() ? dynamic_cast<HelipadClass*>(order[i + 1]) : nullptr;
        if (standsOn(next, *building)) {
            taken[i + 1] = true;
            bind(scenery, *building, next);
        } else {
            waiting.push_back(building);
        }
    }
    for (BuildingClass* building : waiting) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            // A taken pad already belongs to a building and must not be bound twice.
            auto* pad = taken[i] ? nullptr : dynamic_cast<HelipadClass*>(order[i]);
            if (standsOn(pad, *building)) {
                taken[i] = true;
                bind(scenery, *building, pad);
                break;
            }
        }
    }
}

} // namespace vmk

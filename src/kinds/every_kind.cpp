/*
 * Runs the four registration functions in a fixed order, airport, taxiways, objects, areas, and
 * keeps no state itself.
 */
#include "kinds/every_kind.h"

#include "airport/airport_registration.h"
#include "areas/area_registration.h"
#include "objects/object_registration.h"
#include "taxiways/taxiway_registration.h"

namespace vmk {

void registerEveryKind() {
    registerAirportKinds();
    registerTaxiwayKinds();
    registerObjectKinds();
    registerAreaKinds();
}

} // namespace vmk

/*
 * Hands the registration to the airport, taxiway, object and area modules in turn, one call for
 * each.
 */
#include "support/registered_kinds.h"

#include "airport/airport_registration.h"
#include "areas/area_registration.h"
#include "objects/object_registration.h"
#include "taxiways/taxiway_registration.h"

namespace vmk::bench {

void registerKinds() {
    registerAirportKinds();
    registerTaxiwayKinds();
    registerObjectKinds();
    registerAreaKinds();
}

} // namespace vmk::bench

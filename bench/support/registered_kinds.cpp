#include "support/registered_kinds.h"

#include "airport/airport_registration.h"
#include "objects/object_registration.h"
#include "taxiways/taxiway_registration.h"

namespace vmk::bench {

void registerKinds() {
    registerAirportKinds();
    registerTaxiwayKinds();
    registerObjectKinds();
}

} // namespace vmk::bench

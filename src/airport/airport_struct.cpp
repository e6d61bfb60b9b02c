#include "airport/airport_struct.h"

namespace vmk {

AirportStruct gAirportStruct;

} // namespace vmk

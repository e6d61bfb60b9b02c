#include "taxiways/fuel_area_struct.h"

namespace vmk {

FuelAreaStruct gFuelAreaStruct;

} // namespace vmk

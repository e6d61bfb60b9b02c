#include "taxiways/taxi_point_struct.h"

namespace vmk {

TaxiPointStruct gTaxiPointStruct;

} // namespace vmk

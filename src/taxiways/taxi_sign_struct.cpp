#include "taxiways/taxi_sign_struct.h"

namespace vmk {

TaxiSignStruct gTaxiSignStruct;

} // namespace vmk

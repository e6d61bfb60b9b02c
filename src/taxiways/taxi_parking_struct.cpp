/*
 * Holds the single edit record shared by the parking editor and preview.
 */
#include "taxiways/taxi_parking_struct.h"

namespace vmk {

TaxiParkingStruct gTaxiParkingStruct;

} // namespace vmk

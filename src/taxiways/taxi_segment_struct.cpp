/*
 * Holds the one edit record through which segment values are edited.
 */
#include "taxiways/taxi_segment_struct.h"

namespace vmk {

TaxiSegmentStruct gTaxiSegmentStruct;

} // namespace vmk

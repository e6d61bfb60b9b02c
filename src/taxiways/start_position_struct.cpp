/*
 * Defines the single start position record that the editor works on.
 */
#include "taxiways/start_position_struct.h"

namespace vmk {

PositionStruct gPositionStruct;

} // namespace vmk

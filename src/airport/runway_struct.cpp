#include "airport/runway_struct.h"

namespace vmk {

RunwayStruct gRunwayStruct;

} // namespace vmk

#include "airport/vor_struct.h"

namespace vmk {

VORStruct gVORStruct;

} // namespace vmk

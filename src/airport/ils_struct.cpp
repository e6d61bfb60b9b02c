#include "airport/ils_struct.h"

namespace vmk {

ILSStruct gILSStruct;

} // namespace vmk

#include "airport/ndb_struct.h"

namespace vmk {

NDBStruct gNDBStruct;

} // namespace vmk

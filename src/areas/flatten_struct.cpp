#include "areas/flatten_struct.h"

namespace vmk {

FlattenStruct gFlattenStruct;

} // namespace vmk

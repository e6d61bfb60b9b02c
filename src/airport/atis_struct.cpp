#include "airport/atis_struct.h"

namespace vmk {

ATISStruct gATISStruct;

} // namespace vmk

#include "objects/building_struct.h"

namespace vmk {

BuildingStruct gBuildingStruct;

} // namespace vmk

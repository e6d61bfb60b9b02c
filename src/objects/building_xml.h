#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

struct BuildingStruct;

// The SceneryObject element of one generic building, holding its
// GenericBuilding element and the shape element its type (and, for a
// rectangular building, its roof) chooses; a type or roof the simulator does
// not know gets no shape element. index numbers the leading comment. Every
// line ends with CR LF and the text begins with an empty line.
QString buildingElement(const BuildingStruct& s, int32_t index);

} // namespace vmk

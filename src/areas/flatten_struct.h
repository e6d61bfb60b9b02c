#pragma once

#include "areas/vertex_area_struct.h"
#include "core/coordinate_types.h"

namespace vmk {

// The record of a flatten area: a closed polygon (the last vertex joins the
// first) inside which the ground is levelled to one elevation.
struct FlattenStruct : VertexAreaStruct {
    AltitudeClass altitude;
};

// The flatten edit record.
extern FlattenStruct gFlattenStruct;

} // namespace vmk

#pragma once

#include "core/scenery_object.h"

#include <cstdint>

namespace vmk {

class SceneryModelClass;
struct LatLonClass;
struct UTMCoordClass;

// The latitude and longitude (decimal degrees) of a map position, as a ground
// element writes them. The ground kinds come by the ten thousand and only the
// decimal degrees go into their elements: on the flat map they are computed
// without building full latitude/longitude values, and only read the scenery
// (several threads may convert at once); grid positions take the full
// conversion from the record's own values, which a conversion that fails
// leaves in place.
struct DecimalPosition {
    double lat = 0;
    double lon = 0;
};
DecimalPosition decimalPositionOf(SceneryModelClass& nScenery, double x, double y,
                                  const LatLonClass& latitude, const LatLonClass& longitude,
                                  const UTMCoordClass& utm);

// What a ground kind writes for a pass: the editor's preview on the
// generating thread, nothing at the top level, and its element inside the
// airport apart from the generating thread while the map is flat (a grid
// conversion may show its error box).
SceneryObject::XMLPart groundXMLPart(int16_t mode);

} // namespace vmk

/*
 * Gives the ground kinds their coordinates in decimal degrees and tells in which pass their
 * elements are written; both answers turn on whether the map uses the UTM grid.
 */
#include "taxiways/ground_position.h"

#include "core/coordinate_types.h"
#include "core/coordinates.h"

namespace vmk {

DecimalPosition decimalPositionOf(SceneryModelClass& nScenery, double x, double y,
                                  const LatLonClass& latitude, const LatLonClass& longitude,
                                  const UTMCoordClass& utm) {
    DecimalPosition where;
    if (!usesUTMGrid()) {
        flatXYToDecimalDegrees(nScenery, x, y, where.lat, where.lon);
        return where;
    }
    // XYToLatLon writes its results into its arguments, so it works on copies and the caller's
    // record stays as it was.
    LatLonClass lat = latitude;
    LatLonClass lon = longitude;
    UTMCoordClass grid = utm;
    XYToLatLon(nScenery, x, y, lat, lon, grid);
    return {lat.DecimalDegrees, lon.DecimalDegrees};
}

SceneryObject::XMLPart groundXMLPart(int16_t mode) {
    if (mode == 1)
        return SceneryObject::XMLPart::Any;
    if (mode == 2)
        return SceneryObject::XMLPart::None;
    return usesUTMGrid() ? SceneryObject::XMLPart::Any : SceneryObject::XMLPart::Concurrent;
}

} // namespace vmk

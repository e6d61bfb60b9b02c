#pragma once

#include "core/coordinate_types.h"

namespace vmk {

class SceneryModelClass;

// Map X/Y are metres east and north of the scenery reference point. The
// setting gDesktop.CoordinateSystem chooses how they relate to latitude and
// longitude: 1 = UTM easting/northing differences from the reference point's
// UTM position, anything else = a flat local model.

// Degrees to radians, with pi taken as 3.14159265358979.
constexpr double kDegreesToRadians = 0.017453292519943278;
// Metres per arc-second of latitude, and of longitude at the equator.
constexpr double kMetersPerSecondLat = 30.8696;
constexpr double kMetersPerSecondLonEquator = 30.922067;

// Normalises the reference point and sets MetersPerSecLong for its latitude.
void UpdateMetersPerSecond(SceneryModelClass& scenery);
// Metres per arc-second of longitude at a latitude.
double MetersPerSecondLon(const LatLonClass& latitude);

// The flat model: 30.8696 m per arc-second of latitude and
// 30.922067 x cos(reference latitude) m per arc-second of longitude, times the
// scenery scale. The dispatch below is the way in; these are its two halves.
void FlatLatLonToXY(const SceneryModelClass& scenery, const LatLonClass& centreLat,
                    const LatLonClass& centreLon, const LatLonClass& lat, const LatLonClass& lon,
                    double& x, double& y);
// Repairs a scale of 0.001 or less to 1 in the document before dividing by it.
void FlatXYToLatLon(SceneryModelClass& scenery, double x, double y, LatLonClass& lat,
                    LatLonClass& lon);
// The decimal degrees alone of the same conversion, the same numbers, without
// building full values (a network of many points needs only these). It only
// reads the scenery (a broken scale counts as 1 without being repaired), so
// several threads may convert at once.
void flatXYToDecimalDegrees(const SceneryModelClass& scenery, double x, double y, double& lat,
                            double& lon);
// The decimal degrees of a map position by the scenery's model: on the flat
// model flatXYToDecimalDegrees (which only reads); UTM grid offsets take the
// full conversion, which may show its error box.
void xyToDecimalDegrees(SceneryModelClass& scenery, double x, double y, double& lat, double& lon);
// The flat model's scale as its conversions repair it: one that is not
// positive becomes 1.
void repairFlatScale(SceneryModelClass& scenery);
// True when map positions are UTM grid offsets rather than the flat model.
bool usesUTMGrid();

// The origin of the flat model: the reference point of the current airport,
// whose record the airport kind names here when it registers (the values are
// read at each use). Until then the origin is 0, 0.
void setFlatOrigin(const LatLonClass& latitude, const LatLonClass& longitude);

// Metres north / east of the flat model's origin, times the scenery scale;
// LonToX takes the metres per arc-second to use.
double LatToY(const SceneryModelClass& scenery, const LatLonClass& latitude);
double LonToX(const SceneryModelClass& scenery, const LatLonClass& longitude,
              double metersPerSecond);

// Latitude/longitude to map metres by the coordinate system in use. lat and
// lon are completed in place; utm receives the point's grid position in UTM
// mode and is left alone in the flat model.
void LatLonToXY(SceneryModelClass& scenery, LatLonClass& lat, LatLonClass& lon, double& x,
                double& y, UTMCoordClass& utm);
// Map metres to latitude/longitude (and the grid position in UTM mode).
void XYToLatLon(SceneryModelClass& scenery, double x, double y, LatLonClass& lat, LatLonClass& lon,
                UTMCoordClass& utm);

// The simulator's terrain cell (LOD8), area (LOD13) and point indexes of a map point.
void GetCellIndex(SceneryModelClass& scenery, double x, double y, CellPointStruct& cell);

} // namespace vmk

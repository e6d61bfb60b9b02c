/*
 * Derives a helipad's place, size, heading and height from the building that carries it. The work
 * is done on RoofHelipadValues; the overload for a HelipadStruct passes the pad's size in, runs
 * the same steps and copies the results back. Height is built up from the ground level and the
 * building's levels, and ends in metres above sea level.
 */
#include "taxiways/roof_helipad.h"

#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "taxiways/helipad_struct.h"

#include <algorithm>

namespace vmk {

namespace {

constexpr int16_t kLargestPad = 25; // metres a side

// Takes over the decimal degrees alone and lets NormalizeLatLon work out the rest. Clearing first
// keeps parts of the old position from surviving.
void copyDegrees(const LatLonClass& from, LatLonClass& to, const char* kind) {
    ClearLatLon(to);
    to.DecimalDegrees = from.DecimalDegrees;
    NormalizeLatLon(to, QLatin1String(kind));
}

// Works on one side at a time, so a 40 x 12 m roof gives a 25 x 12 m pad. A size other than 0 is
// left alone, even if it exceeds the roof.
void fitToRoof(AirportDistanceClass& size, int16_t roofSize) {
    if (size.Number != 0)
        return;
    size.Number = std::min(roofSize, kLargestPad);
    size.unit = QStringLiteral("M");
}

// The ground the building stands on, in metres above sea level: the scenery's
// altitude for a building without altitude, the scenery's plus the building's
// for a height above ground, the building's own above sea level.
double baseHeight(const AltitudeClass& building, const SceneryModelClass& scenery) {
    const double sceneryMetres = ConvertToMeters(scenery.altitude.Number, scenery.altitude.unit);
    // Negative altitudes are treated like 0, whatever their unit or reference.
    if (building.Number <= 0)
        return sceneryMetres;
    const double buildingMetres = ConvertToMeters(building.Number, building.unit);
    if (building.ref != QLatin1String("MSL"))
        return sceneryMetres + buildingMetres;
    return buildingMetres;
}

} // namespace

void MakeRoofHelipad(const RoofBuildingValues& building, RoofHelipadValues& pad,
                     const SceneryModelClass& scenery) {
    pad.posX = building.posX;
    pad.posY = building.posY;
    copyDegrees(building.latitude, pad.latitude, "LAT");
    copyDegrees(building.longitude, pad.longitude, "LON");
    fitToRoof(pad.Length, building.length);
    fitToRoof(pad.Width, building.width);
    // A building at 30 degrees gives -60, not 300; code reading the heading must accept negative
    // values.
    pad.Heading = building.heading - 90;
    pad.Ident = QStringLiteral("01");
    pad.Surface = QStringLiteral("0");
    // For scenery at 100 m, a building 20 m above ground and levels of 4, 8, 4 and 2 m, this gives
    // 120 + 18 = 138 m.
    double height = baseHeight(building.altitude, scenery);
    for (float level : building.levelHeights)
        height += level;
    pad.Altitude.Number = static_cast<float>(height);
    pad.Altitude.unit = QStringLiteral("M");
    pad.Altitude.ref = QStringLiteral("MSL");
    pad.Texture = QStringLiteral("Heliprt.bmp");
    pad.Comment = QStringLiteral("Top of Building ") + building.comment;
}

void MakeRoofHelipad(const RoofBuildingValues& building, HelipadStruct& pad,
                     const SceneryModelClass& scenery) {
    RoofHelipadValues values;
    // The size is the one input taken from the pad. Left out, it would be 0 and fitToRoof would
    // replace a size already chosen.
    values.Length = pad.Length;
    values.Width = pad.Width;
    MakeRoofHelipad(building, values, scenery);
    pad.posX = values.posX;
    pad.posY = values.posY;
    pad.latitude = values.latitude;
    pad.longitude = values.longitude;
    pad.Length = values.Length;
    pad.Width = values.Width;
    pad.Heading = values.Heading;
    pad.Surface = values.Surface;
    pad.Altitude = values.Altitude;
    pad.Texture = values.Texture;
    pad.Comment = values.Comment;
}

} // namespace vmk

#include "core/coordinates.h"

#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "core/utm.h"

#include <cmath>
#include <limits>

namespace vmk {

namespace {

constexpr int16_t kUTMCoordinateSystem = 1;

bool useUTM() {
    return gDesktop.CoordinateSystem == kUTMCoordinateSystem;
}

// Degrees, minutes and seconds of a signed number of arc-seconds, letter by sign.
void setFromArcSeconds(LatLonClass& value, double arcSeconds, char16_t positive,
                       char16_t negative) {
    value.Char = arcSeconds < 0 ? negative : positive;
    const double magnitude = std::fabs(arcSeconds);
    value.Degrees = std::trunc(magnitude / 3600);
    value.Minutes = std::trunc((magnitude - value.Degrees * 3600) / 60);
    value.Seconds = magnitude - value.Degrees * 3600 - value.Minutes * 60;
}

// Signed arc-seconds of the degree/minute/second fields, negative for negativeLetter.
double signedArcSeconds(const LatLonClass& value, const QChar negativeLetter) {
    const double seconds = value.Degrees * 3600 + value.Minutes * 60 + value.Seconds;
    return value.Char.toUpper() == negativeLetter ? -seconds : seconds;
}

// Keeps a 16-bit field as it was when the value does not fit (the field's step failed).
void setShort(int16_t& field, double value) {
    const double whole = std::trunc(value);
    if (std::isfinite(whole) && whole >= std::numeric_limits<int16_t>::min() &&
        whole <= std::numeric_limits<int16_t>::max())
        field = static_cast<int16_t>(whole);
}

} // namespace

void UpdateMetersPerSecond(SceneryModelClass& scenery) {
    NormalizeLatLon(scenery.centerLat, QStringLiteral("LAT"));
    scenery.MetersPerSecLong =
        kMetersPerSecondLonEquator * std::cos(scenery.centerLat.DecimalDegrees * kDegreesToRadians);
    NormalizeLatLon(scenery.centerLon, QStringLiteral("LON"));
}

double MetersPerSecondLon(const LatLonClass& latitude) {
    const double degrees = latitude.Degrees + latitude.Minutes / 60 + latitude.Seconds / 3600;
    return kMetersPerSecondLonEquator * std::cos(degrees * kDegreesToRadians);
}

void FlatLatLonToXY(const SceneryModelClass& scenery, const LatLonClass& centreLat,
                    const LatLonClass& centreLon, const LatLonClass& lat, const LatLonClass& lon,
                    double& x, double& y) {
    y = (lat.DecimalDegrees - centreLat.DecimalDegrees) * 3600 * scenery.MetersPerSecLat *
        scenery.ScaleCMper100m;
    x = (lon.DecimalDegrees - centreLon.DecimalDegrees) * 3600 * scenery.MetersPerSecLong *
        scenery.ScaleCMper100m;
}

namespace {

struct ArcSeconds {
    double lat = 0;
    double lon = 0;
};

// The flat model's scale; one that is not positive counts as 1 (the flat
// conversion repairs it to that).
double flatScale(const SceneryModelClass& scenery) {
    return scenery.ScaleCMper100m <= 0.001 ? 1 : scenery.ScaleCMper100m;
}

// Signed arc-seconds of latitude and longitude of a map position on the flat
// model.
ArcSeconds flatArcSeconds(const SceneryModelClass& scenery, double x, double y) {
    const double scale = flatScale(scenery);
    return {y / scale / scenery.MetersPerSecLat + scenery.centerLat.decimalSeconds(),
            x / scale / MetersPerSecondLon(scenery.centerLat) + scenery.centerLon.decimalSeconds()};
}

// Signed decimal degrees of signed arc-seconds, taken through whole degrees,
// whole minutes and seconds the way a latitude/longitude value is normalised,
// so that the last digit comes out the same.
double decimalDegreesOf(double arcSeconds) {
    const double magnitude = std::fabs(arcSeconds);
    const double degrees = std::trunc(magnitude / 3600);
    const double minutes = std::trunc((magnitude - degrees * 3600) / 60);
    const double seconds = magnitude - degrees * 3600 - minutes * 60;
    const double decimal = std::fabs(degrees + minutes / 60 + seconds / 3600);
    return arcSeconds < 0 ? -decimal : decimal;
}

} // namespace

void FlatXYToLatLon(SceneryModelClass& scenery, double x, double y, LatLonClass& lat,
                    LatLonClass& lon) {
    ClearLatLon(lat);
    ClearLatLon(lon);
    repairFlatScale(scenery);
    const ArcSeconds seconds = flatArcSeconds(scenery, x, y);
    setFromArcSeconds(lat, seconds.lat, u'N', u'S');
    NormalizeLatLon(lat, QStringLiteral("LAT"));
    setFromArcSeconds(lon, seconds.lon, u'E', u'W');
    NormalizeLatLon(lon, QStringLiteral("LON"));
}

void flatXYToDecimalDegrees(const SceneryModelClass& scenery, double x, double y, double& lat,
                            double& lon) {
    const ArcSeconds seconds = flatArcSeconds(scenery, x, y);
    lat = decimalDegreesOf(seconds.lat);
    lon = decimalDegreesOf(seconds.lon);
}

void repairFlatScale(SceneryModelClass& scenery) {
    if (scenery.ScaleCMper100m <= 0.001)
        scenery.ScaleCMper100m = 1;
}

void xyToDecimalDegrees(SceneryModelClass& scenery, double x, double y, double& lat, double& lon) {
    if (!useUTM()) {
        flatXYToDecimalDegrees(scenery, x, y, lat, lon);
        return;
    }
    LatLonClass latitude;
    LatLonClass longitude;
    UTMCoordClass utm;
    XYToLatLon(scenery, x, y, latitude, longitude, utm);
    lat = latitude.DecimalDegrees;
    lon = longitude.DecimalDegrees;
}

bool usesUTMGrid() {
    return useUTM();
}

namespace {

struct FlatOrigin {
    const LatLonClass* latitude;
    const LatLonClass* longitude;
};

FlatOrigin& flatOrigin() {
    static const LatLonClass none;
    static FlatOrigin origin{&none, &none};
    return origin;
}

} // namespace

void setFlatOrigin(const LatLonClass& latitude, const LatLonClass& longitude) {
    flatOrigin() = {&latitude, &longitude};
}

double LatToY(const SceneryModelClass& scenery, const LatLonClass& latitude) {
    return (signedArcSeconds(latitude, QLatin1Char('S')) -
            flatOrigin().latitude->decimalSeconds()) *
           scenery.ScaleCMper100m * scenery.MetersPerSecLat;
}

double LonToX(const SceneryModelClass& scenery, const LatLonClass& longitude,
              double metersPerSecond) {
    return (signedArcSeconds(longitude, QLatin1Char('W')) -
            flatOrigin().longitude->decimalSeconds()) *
           scenery.ScaleCMper100m * metersPerSecond;
}

void LatLonToXY(SceneryModelClass& scenery, LatLonClass& lat, LatLonClass& lon, double& x,
                double& y, UTMCoordClass& utm) {
    if (useUTM()) {
        // A failed conversion has shown its own box; the differences are taken
        // from what it wrote, as the callers expect a position in any case.
        LatLonToUTM(lat, lon, utm, scenery);
        UTMDifference(utm, scenery.utm, x, y);
        return;
    }
    UpdateMetersPerSecond(scenery);
    FlatLatLonToXY(scenery, scenery.centerLat, scenery.centerLon, lat, lon, x, y);
}

void XYToLatLon(SceneryModelClass& scenery, double x, double y, LatLonClass& lat, LatLonClass& lon,
                UTMCoordClass& utm) {
    if (useUTM()) {
        OffsetToUTM(utm, scenery.utm, x, y);
        UTMToLatLon(utm, lat, lon, scenery);
        return;
    }
    FlatXYToLatLon(scenery, x, y, lat, lon);
}

void GetCellIndex(SceneryModelClass& scenery, double x, double y, CellPointStruct& cell) {
    // LOD8 cells of 0.46875° x 0.3515625°, numbered from 180° W eastwards and
    // from 90° N southwards, each split into 32 x 32 LOD13 areas.
    constexpr double kCellWidth = 0.46875;
    constexpr double kCellHeight = 0.3515625;
    constexpr double kAreaWidth = 0.0146484375;
    constexpr double kAreaHeight = 0.010986328125;
    constexpr double kSubHeightMetres = 4.769206237792968; // 1/256 of an area's height
    constexpr double kPointOffset = 4080;                  // 16 x 255

    LatLonClass lat;
    LatLonClass lon;
    UTMCoordClass utm;
    XYToLatLon(scenery, x, y, lat, lon, utm);
    cell.X = x;
    cell.Y = y;
    const double la = lat.DecimalDegrees;
    const double lo = lon.DecimalDegrees;

    setShort(cell.CellX, (lo + 180) / kCellWidth);
    setShort(cell.CellY, (90 - la) / kCellHeight);
    setShort(cell.AreaX, std::trunc((lo + 180) / kAreaWidth) - cell.CellX * 32.0);
    setShort(cell.AreaY, std::trunc((90 - la) / kAreaHeight) - cell.CellY * 32.0);
    setShort(cell.SubX,
             256 * (lo - (cell.CellX * kCellWidth - 180 + cell.AreaX * kAreaWidth)) / kAreaWidth);
    const double metresSouth = (90 - cell.CellY * kCellHeight - cell.AreaY * kAreaHeight - la) *
                               3600 * kMetersPerSecondLat;
    setShort(cell.SubY, metresSouth / kSubHeightMetres);
    setShort(cell.PointX, cell.AreaX * 255.0 + cell.SubX + kPointOffset);
    setShort(cell.PointY, cell.AreaY * 255.0 + cell.SubY + kPointOffset);
}

} // namespace vmk

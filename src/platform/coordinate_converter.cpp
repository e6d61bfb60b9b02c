#include "platform/coordinate_converter.h"

#include <proj.h>
#include <proj_experimental.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

namespace vmk {

namespace {

// Our own failures carry the number the original platform used for a bad argument.
constexpr int kInvalidArgument = 5;

// Geographic CRS of each datum of the datum list, by index. 0 ("No Datum")
// takes the grid's own datum.
constexpr std::array<int, CoordinateConverter::kDatumCount> kDatumEPSG{{
    0,    // No Datum
    4326, // WGS 84
    4258, // ETRS 89
    4277, // OSGB 36
    4150, // CH 1903+
    4124, // RT 90
    4299, // IRELAND 65 (TM65)
    4123, // FINLAND HAYFORD (KKJ)
    4181, // LUREF
    4322, // WGS 72
    4203, // AGD 84
    4283, // GDA 94
    4312, // MGI
    4272, // NZGD 49
    4167, // NZGD 2000
    4275, // NTF
    4313, // BD 72
    4230, // ED 50
    4314, // POTSDAM (DHDN)
    4269, // NAD 83
    4267, // NAD 27 Alaska
    4267, // NAD 27 East
    4267, // NAD 27 Conus
    4267, // NAD 27 West
    4289, // AMERSFOORT
    4265, // ROME 40 (Monte Mario)
    4273, // NGO 48
    4230, // ED 50 DENMARK
}};

enum class GridKind {
    Unavailable,  // no definition in the EPSG registry that PROJ ships
    Fixed,        // one projected CRS
    UTM,          // UTM zones on a geographic CRS (0: the chosen datum's)
    GaussKrueger, // 3° Gauss-Krüger zones on a geographic CRS
};

struct GridDefinition {
    GridKind kind;
    int epsg;   // projected CRS (Fixed) or base geographic CRS (zoned; 0: the datum's)
    bool south; // UTM hemisphere of grid input, and of geographic input when fixed
    bool hemisphereByLatitude; // geographic input picks the hemisphere by the latitude's sign
};

constexpr GridDefinition fixedGrid(int epsg) {
    return {GridKind::Fixed, epsg, false, false};
}
constexpr GridDefinition utmOn(int epsg, bool south) {
    return {GridKind::UTM, epsg, south, true};
}
constexpr GridDefinition kUnavailable{GridKind::Unavailable, 0, false, false};

// The grids of the grid list, by index.
constexpr std::array<GridDefinition, CoordinateConverter::kGridCount> kGrids{{
    kUnavailable,                                 // NO_GRID
    {GridKind::UTM, 0, false, false},             // UTM_NORTH on the chosen datum
    {GridKind::UTM, 0, true, false},              // UTM_SOUTH on the chosen datum
    fixedGrid(27700),                             // BRITISH_GRID
    fixedGrid(29902),                             // IRISH_GRID
    fixedGrid(2157),                              // IRISH_GRID_ITM
    fixedGrid(3021),                              // SWEDISH_GRID (RT90 2.5 gon V)
    fixedGrid(21781),                             // SWISS_GRID (LV03)
    fixedGrid(2056),                              // SWISS_GRID_LV95
    fixedGrid(2391),                              // FINNISH_GRID_ZONE_1
    fixedGrid(2392),                              // FINNISH_GRID_ZONE_2
    fixedGrid(2393),                              // FINNISH_GRID_ZONE_3
    fixedGrid(2394),                              // FINNISH_GRID_ZONE_4
    utmOn(4258, false),                           // UTM_ETRS_89
    fixedGrid(2169),                              // LUXEMBOURG_GRID
    utmOn(4203, true),                            // UTM_AMG_84
    utmOn(4283, true),                            // UTM_MGA_94
    fixedGrid(31257),                             // AUSTRIAN_GRID_M28
    fixedGrid(31258),                             // AUSTRIAN_GRID_M31
    fixedGrid(31259),                             // AUSTRIAN_GRID_M34
    fixedGrid(2193),                              // NZTM
    fixedGrid(27200),                             // NZMG
    fixedGrid(31370),                             // BELGIUM_GRID (Lambert 72)
    fixedGrid(27561),                             // FRENCH_GRID_ZONE_1 (Lambert Nord)
    fixedGrid(27562),                             // FRENCH_GRID_ZONE_2 (Lambert Centre)
    fixedGrid(27563),                             // FRENCH_GRID_ZONE_3 (Lambert Sud)
    fixedGrid(27564),                             // FRENCH_GRID_ZONE_4 (Lambert Corse)
    fixedGrid(2154),                              // FRENCH_GRID_RGF_93 (Lambert-93)
    utmOn(4230, false),                           // UTM_ED_50
    {GridKind::GaussKrueger, 4314, false, false}, // DHDN
    kUnavailable,                                 // SPCS_27
    kUnavailable,                                 // SPCS_83
    utmOn(4267, false),                           // UTM_NAD_27
    utmOn(4269, false),                           // UTM_NAD_83
    fixedGrid(28992),                             // DUTCH_GRID (RD New)
    fixedGrid(3003),                              // ITALIAN_GRID_ZONE_1
    fixedGrid(3004),                              // ITALIAN_GRID_ZONE_2
    fixedGrid(27391),                             // NORWEGIAN_GRID_ZONE_1
    fixedGrid(27392),                             // NORWEGIAN_GRID_ZONE_2
    fixedGrid(27393),                             // NORWEGIAN_GRID_ZONE_3
    fixedGrid(27394),                             // NORWEGIAN_GRID_ZONE_4
    fixedGrid(27395),                             // NORWEGIAN_GRID_ZONE_5
    fixedGrid(27396),                             // NORWEGIAN_GRID_ZONE_6
    fixedGrid(27397),                             // NORWEGIAN_GRID_ZONE_7
    fixedGrid(27398),                             // NORWEGIAN_GRID_ZONE_8
    fixedGrid(27572),                             // FRENCH_GRID_ZONE_2_ETENDU
    kUnavailable,                                 // FRENCH_GRID_GRAND_CHAMP
    utmOn(4230, false),                           // UTM_ED_50_DENMARK
    kUnavailable,                                 // SYSTEM_34
    kUnavailable,                                 // SYSTEM_45
    kUnavailable,                                 // SWEDEN_LINKOPING
}};

// The PROJ context and the operations built so far. Building an operation
// reads the EPSG database, so each one is made once per thread and kept; a
// converter object itself keeps nothing between conversions.
class ProjSession {
public:
    ProjSession() : mContext(proj_context_create()) { proj_log_level(mContext, PJ_LOG_NONE); }
    ~ProjSession() {
        for (auto& entry : mOperations)
            proj_destroy(entry.second);
        proj_context_destroy(mContext);
    }
    ProjSession(const ProjSession&) = delete;
    ProjSession& operator=(const ProjSession&) = delete;

    PJ_CONTEXT* context() const { return mContext; }

    // Geographic (lon/lat degrees) to grid (easting/northing) for a datum,
    // grid, zone and hemisphere.
    PJ* operation(int datum, int grid, int zone, bool south);

    [[noreturn]] void fail(int error) const {
        const char* text = proj_context_errno_string(mContext, error);
        throw CoordinateConverterError(error, QString::fromUtf8(text ? text : "PROJ error"));
    }

private:
    PJ* create(const char* definition) const;
    PJ* checked(PJ* object) const;
    PJ* target(int datum, const GridDefinition& grid, int zone, bool south) const;

    PJ_CONTEXT* mContext;
    std::unordered_map<std::string, PJ*> mOperations;
};

ProjSession& session() {
    thread_local ProjSession s;
    return s;
}

// Frees a PROJ object at the end of a scope.
struct ProjObject {
    PJ* object;
    explicit ProjObject(PJ* o) : object(o) {}
    ~ProjObject() { proj_destroy(object); }
    ProjObject(const ProjObject&) = delete;
    ProjObject& operator=(const ProjObject&) = delete;
    PJ* release() {
        PJ* o = object;
        object = nullptr;
        return o;
    }
};

PJ* ProjSession::checked(PJ* object) const {
    if (!object) {
        const int error = proj_context_errno(mContext);
        fail(error != 0 ? error : PROJ_ERR_OTHER);
    }
    return object;
}

PJ* ProjSession::create(const char* definition) const {
    return checked(proj_create(mContext, definition));
}

std::string epsg(int code) {
    return "EPSG:" + std::to_string(code);
}

PJ* ProjSession::target(int datum, const GridDefinition& grid, int zone, bool south) const {
    if (grid.kind == GridKind::Fixed)
        return create(epsg(grid.epsg).c_str());
    int base = grid.epsg;
    if (base == 0)
        base = kDatumEPSG[static_cast<size_t>(datum)] != 0 ? kDatumEPSG[static_cast<size_t>(datum)]
                                                           : 4326;
    ProjObject geographic(create(epsg(base).c_str()));
    ProjObject conversion(checked(grid.kind == GridKind::UTM
                                      ? proj_create_conversion_utm(mContext, zone, south ? 0 : 1)
                                      : proj_create_conversion_transverse_mercator(
                                            mContext, 0, 3.0 * zone, 1, zone * 1000000.0 + 500000,
                                            0, "degree", 0.0174532925199433, "metre", 1)));
    ProjObject axes(
        checked(proj_create_cartesian_2D_cs(mContext, PJ_CART2D_EASTING_NORTHING, nullptr, 0)));
    return checked(proj_create_projected_crs(mContext, "grid", geographic.object, conversion.object,
                                             axes.object));
}

PJ* ProjSession::operation(int datum, int grid, int zone, bool south) {
    const std::string key = std::to_string(datum) + '|' + std::to_string(grid) + '|' +
                            std::to_string(zone) + '|' + (south ? 'S' : 'N');
    if (auto found = mOperations.find(key); found != mOperations.end())
        return found->second;

    const GridDefinition& definition = kGrids[static_cast<size_t>(grid)];
    ProjObject projected(target(datum, definition, zone, south));
    const int datumCode = kDatumEPSG[static_cast<size_t>(datum)];
    ProjObject geographic(datumCode != 0
                              ? create(epsg(datumCode).c_str())
                              : checked(proj_crs_get_geodetic_crs(mContext, projected.object)));
    ProjObject raw(checked(proj_create_crs_to_crs_from_pj(mContext, geographic.object,
                                                          projected.object, nullptr, nullptr)));
    // Longitude before latitude and easting before northing, whatever the CRS's axis order.
    PJ* normalized = checked(proj_normalize_for_visualization(mContext, raw.object));
    mOperations.emplace(key, normalized);
    return normalized;
}

// UTM zone of a position, with the Norwegian and Svalbard exceptions.
int utmZone(double latitude, double longitude) {
    double lon = std::fmod(longitude + 180, 360);
    if (lon < 0)
        lon += 360;
    lon -= 180;
    int zone = static_cast<int>(std::floor((lon + 180) / 6)) + 1;
    if (zone > 60)
        zone = 1;
    if (latitude >= 56 && latitude < 64 && lon >= 3 && lon < 12)
        zone = 32;
    if (latitude >= 72 && latitude < 84 && lon >= 0 && lon < 42) {
        if (lon < 9)
            zone = 31;
        else if (lon < 21)
            zone = 33;
        else if (lon < 33)
            zone = 35;
        else
            zone = 37;
    }
    return zone;
}

// Latitude band letter C..X (I and O left out); X runs from 72° to 84°.
QChar latitudeBand(double latitude) {
    static const char bands[] = "CDEFGHJKLMNPQRSTUVWXX";
    int index = static_cast<int>(std::floor((latitude + 80) / 8));
    index = std::clamp(index, 0, 20);
    return QLatin1Char(bands[index]);
}

void checkDatum(int index) {
    if (index < 0 || index >= CoordinateConverter::kDatumCount)
        throw CoordinateConverterError(
            kInvalidArgument, QStringLiteral("Datum %1 is not in the datum list").arg(index));
}

void checkGridIndex(int index) {
    if (index < 0 || index >= CoordinateConverter::kGridCount)
        throw CoordinateConverterError(
            kInvalidArgument, QStringLiteral("Grid %1 is not in the grid list").arg(index));
}

// A grid can be chosen before it is known whether it converts; converting refuses it.
const GridDefinition& availableGrid(int index) {
    checkGridIndex(index);
    if (kGrids[static_cast<size_t>(index)].kind == GridKind::Unavailable)
        throw CoordinateConverterError(kInvalidArgument,
                                       QStringLiteral("The chosen grid is not available"));
    return kGrids[static_cast<size_t>(index)];
}

double fromDMS(double degrees, double minutes, double seconds, QChar hemisphere,
               char16_t negative) {
    const double value = std::fabs(degrees) + std::fabs(minutes) / 60 + std::fabs(seconds) / 3600;
    return hemisphere.toUpper() == negative ? -value : value;
}

void toDMS(double value, double& degrees, double& minutes, double& seconds) {
    const double magnitude = std::fabs(value);
    degrees = std::floor(magnitude);
    minutes = std::floor((magnitude - degrees) * 60);
    seconds = std::max(0.0, (magnitude - degrees - minutes / 60) * 3600);
}

// Runs one coordinate through an operation; a failed point throws with PROJ's reason.
PJ_COORD transform(PJ* operation, PJ_DIRECTION direction, double x, double y, double z) {
    proj_errno_reset(operation);
    const PJ_COORD out = proj_trans(operation, direction, proj_coord(x, y, z, 0));
    if (!std::isfinite(out.xy.x) || !std::isfinite(out.xy.y) || out.xy.x == HUGE_VAL ||
        out.xy.y == HUGE_VAL) {
        const int error = proj_errno(operation);
        proj_errno_reset(operation);
        session().fail(error != 0 ? error : PROJ_ERR_COORD_TRANSFM);
    }
    return out;
}

} // namespace

CoordinateConverterError::CoordinateConverterError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), mNumber(number) {}

void CoordinateConverter::setGeographicInput() {
    mInput = Input::Geographic;
    mConverted = false;
}

void CoordinateConverter::setGridInput() {
    mInput = Input::Grid;
    mConverted = false;
}

void CoordinateConverter::SetLatitude(double degrees, double minutes, double seconds,
                                      QChar hemisphere) {
    mLatitude = fromDMS(degrees, minutes, seconds, hemisphere, u'S');
    setGeographicInput();
}

void CoordinateConverter::SetLongitude(double degrees, double minutes, double seconds,
                                       QChar hemisphere) {
    mLongitude = fromDMS(degrees, minutes, seconds, hemisphere, u'W');
    setGeographicInput();
}

void CoordinateConverter::SetAltitude(double height, int16_t) {
    mAltitude = height;
}

double CoordinateConverter::GetAltitude(int16_t) const {
    return mAltitude;
}

void CoordinateConverter::SetDatum(int16_t index) {
    checkDatum(index);
    mDatum = index;
    mConverted = false;
}

void CoordinateConverter::SetDatum(const QString& index) {
    bool ok = false;
    const double value = index.trimmed().toDouble(&ok);
    if (!ok || value != std::trunc(value) || value < 0 || value >= kDatumCount)
        throw CoordinateConverterError(
            kInvalidArgument, QStringLiteral("Datum \"%1\" is not in the datum list").arg(index));
    SetDatum(static_cast<int16_t>(value));
}

void CoordinateConverter::setGrid(int16_t index) {
    checkGridIndex(index);
    mGrid = index;
    mConverted = false;
}

double CoordinateConverter::Easting() {
    toGrid();
    return mEasting;
}

void CoordinateConverter::setEasting(double value) {
    mEasting = value;
    setGridInput();
}

double CoordinateConverter::Northing() {
    toGrid();
    return mNorthing;
}

void CoordinateConverter::setNorthing(double value) {
    mNorthing = value;
    setGridInput();
}

QString CoordinateConverter::Zone() {
    toGrid();
    return mZoneText;
}

void CoordinateConverter::setZone(double zoneNumber) {
    mZone = static_cast<int>(std::lround(zoneNumber));
    mZoneText = QString::number(mZone);
    setGridInput();
}

void CoordinateConverter::GetLatitude(double& degrees, double& minutes, double& seconds,
                                      QChar& hemisphere) {
    toGeographic();
    toDMS(mLatitude, degrees, minutes, seconds);
    hemisphere = mLatitude < 0 ? u'S' : u'N';
}

void CoordinateConverter::GetLongitude(double& degrees, double& minutes, double& seconds,
                                       QChar& hemisphere) {
    toGeographic();
    toDMS(mLongitude, degrees, minutes, seconds);
    hemisphere = mLongitude < 0 ? u'W' : u'E';
}

void CoordinateConverter::toGrid() {
    if (mInput != Input::Geographic || mConverted)
        return;
    const GridDefinition& grid = availableGrid(mGrid);
    int zone = 0;
    bool south = grid.south;
    QString zoneText;
    if (grid.kind == GridKind::UTM) {
        zone = utmZone(mLatitude, mLongitude);
        if (grid.hemisphereByLatitude)
            south = mLatitude < 0;
        zoneText = QString::number(zone) + latitudeBand(mLatitude);
    } else if (grid.kind == GridKind::GaussKrueger) {
        zone = static_cast<int>(std::lround(mLongitude / 3));
        zoneText = QString::number(zone);
    }
    PJ* op = session().operation(mDatum, mGrid, zone, south);
    const PJ_COORD out = transform(op, PJ_FWD, mLongitude, mLatitude, mAltitude);
    mEasting = out.xy.x;
    mNorthing = out.xy.y;
    mZone = zone;
    mZoneText = zoneText;
    mConverted = true;
}

void CoordinateConverter::toGeographic() {
    if (mInput != Input::Grid || mConverted)
        return;
    const GridDefinition& grid = availableGrid(mGrid);
    int zone = 0;
    if (grid.kind == GridKind::UTM) {
        if (mZone < 1 || mZone > 60)
            throw CoordinateConverterError(
                kInvalidArgument, QStringLiteral("UTM zone %1 is not between 1 and 60").arg(mZone));
        zone = mZone;
    } else if (grid.kind == GridKind::GaussKrueger) {
        if (mZone < 1 || mZone > 60)
            throw CoordinateConverterError(
                kInvalidArgument,
                QStringLiteral("Gauss-Krueger zone %1 is not between 1 and 60").arg(mZone));
        zone = mZone;
    }
    PJ* op = session().operation(mDatum, mGrid, zone, grid.south);
    const PJ_COORD out = transform(op, PJ_INV, mEasting, mNorthing, mAltitude);
    mLongitude = out.lp.lam;
    mLatitude = out.lp.phi;
    mConverted = true;
}

} // namespace vmk

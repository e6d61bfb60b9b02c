/*
 * Converts positions between latitude/longitude and UTM for a scenery, and handles zone texts and
 * metre offsets within a zone. Each conversion builds its own converter, feeds it the scenery's
 * datum and altitude, and records the grid used in the scenery's UTMGrid. Converter errors are
 * caught here, shown in a box and returned as false. InitUTMTables has to run before the name
 * lists are used, as they are empty until then.
 */
#include "core/utm.h"

#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "platform/coordinate_converter.h"
#include "platform/user_prompts.h"

namespace vmk {

QStringList gDatumNames;
QStringList gGridNames;

namespace {

void showConversionError(const QString& what, const CoordinateConverterError& error) {
    msgBox(what + QLatin1Char('\n') + QString::number(error.number()) + QLatin1Char(' ') +
               error.description(),
           BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
}

// An altitude with an unknown or empty unit word counts as 0 metres.
double altitudeInMetres(const SceneryModelClass& scenery) {
    return ConvertToMeters(scenery.altitude.Number, scenery.altitude.unit);
}

// The grid a zone's latitude band asks for: bands C to M are south of the
// equator. 0 when the zone has no band letter, or a sign before its number.
int16_t gridOfZoneBand(const UTMZone& zone) {
    if (zone.band == 0 || zone.number < 0)
        return 0;
    // Lower-case bands count too. "M" sorts before "N" and gives south; "N" itself gives north.
    return QChar::toUpper(zone.band) < 'N' ? CoordinateConverter::kUTMSouth
                                           : CoordinateConverter::kUTMNorth;
}

} // namespace

void InitUTMTables() {
    // Both lists are assigned afresh before anything is appended, so a second call does not double
    // the entries.
    gDatumNames = QStringList{"No Datum",      "WGS 84",      "ETRS 89",      "OSGB 36",
                              "CH 1903+",      "RT 90",       "IRELAND 65",   "FINLAND HAYFORD",
                              "LUREF",         "WGS 72",      "AGD 84",       "GDA 94",
                              "MGI",           "NZGD 49",     "NZGD 2000",    "NTF",
                              "BD 72",         "ED 50",       "POTSDAM",      "NAD 83",
                              "NAD 27 Alaska", "NAD 27 East", "NAD 27 Conus", "NAD 27 West",
                              "AMERSFOORT",    "ROME 40",     "NGO 48",       "ED 50 DENMARK"};
    gGridNames = QStringList{"NO_GRID",
                             "UTM_NORTH",
                             "UTM_SOUTH",
                             "BRITISH_GRID",
                             "IRISH_GRID",
                             "IRISH_GRID_ITM",
                             "SWEDISH_GRID",
                             "SWISS_GRID",
                             "SWISS_GRID_LV95",
                             "FINNISH_GRID_ZONE_1",
                             "FINNISH_GRID_ZONE_2",
                             "FINNISH_GRID_ZONE_3",
                             "FINNISH_GRID_ZONE_4",
                             "UTM_ETRS_89",
                             "LUXEMBOURG_GRID",
                             "UTM_AMG_84",
                             "UTM_MGA_94",
                             "AUSTRIAN_GRID_M28",
                             "AUSTRIAN_GRID_M31",
                             "AUSTRIAN_GRID_M34",
                             "NZTM",
                             "NZMG",
                             "BELGIUM_GRID",
                             "FRENCH_GRID_ZONE_1",
                             "FRENCH_GRID_ZONE_2",
                             "FRENCH_GRID_ZONE_3",
                             "FRENCH_GRID_ZONE_4",
                             "FRENCH_GRID_RGF_93",
                             "UTM_ED_50",
                             "DHDN",
                             "SPCS_27",
                             "SPCS_83",
                             "UTM_NAD_27",
                             "UTM_NAD_83",
                             "DUTCH_GRID",
                             "ITALIAN_GRID_ZONE_1",
                             "ITALIAN_GRID_ZONE_2"};
    // These take positions 37 to 44 of the grid list, after the 37 names above. Inserting a name
    // earlier would shift the position of every later one.
    for (int zone = 1; zone <= 8; ++zone)
        gGridNames << QStringLiteral("NORWEGIAN_GRID_ZONE_%1").arg(zone);
    gGridNames << "FRENCH_GRID_ZONE_2_ETENDU"
               << "FRENCH_GRID_GRAND_CHAMP"
               << "UTM_ED_50_DENMARK"
               << "SYSTEM_34"
               << "SYSTEM_45"
               << "SWEDEN_LINKOPING";
}

// Writes the number and then the band, leaving out whichever is not set; utmZoneFromText reads the
// result back.
QString utmZoneText(const UTMZone& zone) {
    QString text;
    if (zone.number != UTMZone::kNoNumber)
        text = QString::number(zone.number);
    if (zone.band != 0)
        text += QLatin1Char(zone.band);
    return text;
}

UTMZone utmZoneFromText(const QString& text) {
    UTMZone zone;
    QStringView digits(text);
    // The band is stored in a char, so just an ASCII letter at the end is taken as one. "31U"
    // splits into band U and the digits "31".
    if (!digits.isEmpty() && digits.back().unicode() < 128 && digits.back().isLetter()) {
        zone.band = static_cast<char>(digits.back().unicode());
        digits.chop(1);
    }
    bool ok = false;
    // toInt fails on an empty text, which is why a lone band letter is let through below. "031" is
    // refused because 31 writes back as "31"; the whole zone then comes back empty, band included.
    const int number = digits.toInt(&ok);
    // Only a text this value writes back unchanged ("31U", "-40", "") is a zone.
    if (ok && number > UTMZone::kNoNumber && number <= INT16_MAX &&
        QString::number(number) == digits)
        zone.number = static_cast<int16_t>(number);
    else if (!digits.isEmpty())
        return {};
    return zone;
}

double utmZoneNumber(const QString& zone) {
    return val(zone);
}

// A zone without a number counts as 0, so the sentinel value does not reach the arithmetic or the
// converter.
double utmZoneNumber(const UTMZone& zone) {
    return zone.number == UTMZone::kNoNumber ? 0 : zone.number;
}

// Zones are 6 degrees wide and zone 1 is centred on -177: zone 31 gives 31 x 6 - 183 = 3. A zone
// number of 0 gives -183, which is no real meridian.
int16_t utmZoneCentralMeridian(const QString& zone) {
    return cInt(utmZoneNumber(zone) * 6 - 183);
}

int16_t utmZoneCentralMeridian(const UTMZone& zone) {
    return cInt(utmZoneNumber(zone) * 6 - 183);
}

// Also changes its inputs: latitude and longitude are normalised in place before the converter
// gets them. The results are read once datum, position, altitude and grid are all set.
bool LatLonToUTM(LatLonClass& latitude, LatLonClass& longitude, UTMCoordClass& utm,
                 SceneryModelClass& scenery) {
    try {
        CoordinateConverter converter;
        converter.SetDatum(scenery.Datum);
        NormalizeLatLon(latitude, QStringLiteral("LAT"));
        NormalizeLatLon(longitude, QStringLiteral("LON"));
        converter.SetLatitude(latitude.Degrees, latitude.Minutes, latitude.Seconds, latitude.Char);
        converter.SetLongitude(longitude.Degrees, longitude.Minutes, longitude.Seconds,
                               longitude.Char);
        converter.SetAltitude(altitudeInMetres(scenery), 0);
        // The hemisphere letter is read after normalising and picks the grid; anything but "S"
        // counts as north.
        converter.setGrid(latitude.Char == u'S' ? CoordinateConverter::kUTMSouth
                                                : CoordinateConverter::kUTMNorth);
        scenery.UTMGrid = QString::number(converter.Grid());
        utm.Easting = converter.Easting();
        utm.Northing = converter.Northing();
        // The converter gives the zone as text. Its number and band are split here, and the
        // central meridian is then worked out from the number.
        utm.Zone = utmZoneFromText(converter.Zone());
        utm.ZoneCM = utmZoneCentralMeridian(utm.Zone);
        return true;
    } catch (const CoordinateConverterError& error) {
        showConversionError(QStringLiteral("Error in Converting Lat/Lon to UTM Coordinate"), error);
        return false;
    }
}

// Feeds the converter grid, altitude, zone, coordinates and datum before asking for degrees. The
// output angles are cleared after all inputs are set, so an error while setting them leaves the
// caller's angles as they were.
bool UTMToLatLon(const UTMCoordClass& utm, LatLonClass& latitude, LatLonClass& longitude,
                 SceneryModelClass& scenery) {
    try {
        CoordinateConverter converter;
        // A zone without a band letter leaves the converter's grid as it is.
        if (const int16_t grid = gridOfZoneBand(utm.Zone); grid != 0)
            converter.setGrid(grid);
        // Records the grid the converter really holds, which is its own default when the zone had
        // no usable band.
        scenery.UTMGrid = QString::number(converter.Grid());
        converter.SetAltitude(altitudeInMetres(scenery), 0);
        converter.setZone(utmZoneNumber(utm.Zone));
        converter.setEasting(utm.Easting);
        converter.setNorthing(utm.Northing);
        converter.SetDatum(scenery.Datum);

        ClearLatLon(latitude);
        converter.GetLatitude(latitude.Degrees, latitude.Minutes, latitude.Seconds, latitude.Char);
        // Normalising follows the read so that the caller gets the angle in the same form
        // LatLonToUTM works with.
        NormalizeLatLon(latitude, QStringLiteral("LAT"));
        ClearLatLon(longitude);
        converter.GetLongitude(longitude.Degrees, longitude.Minutes, longitude.Seconds,
                               longitude.Char);
        NormalizeLatLon(longitude, QStringLiteral("LON"));
        return true;
    } catch (const CoordinateConverterError& error) {
        showConversionError(QStringLiteral("Error in Converting UTM Coordinate to Lat/Long"),
                            error);
        return false;
    }
}

// Adds metres east (x) and north (y) to the reference and keeps its zone, even when the new point
// lies beyond the zone's edge. ZoneCM of out is not written. out and reference may be the same
// object.
void OffsetToUTM(UTMCoordClass& out, const UTMCoordClass& reference, double x, double y) {
    out.Easting = reference.Easting + x;
    out.Northing = reference.Northing + y;
    out.Zone = reference.Zone;
}

// The inverse of OffsetToUTM. Zones are not compared, so the difference is a true distance just
// for two points of the same zone and hemisphere.
void UTMDifference(const UTMCoordClass& point, const UTMCoordClass& reference, double& x,
                   double& y) {
    x = point.Easting - reference.Easting;
    y = point.Northing - reference.Northing;
}

} // namespace vmk

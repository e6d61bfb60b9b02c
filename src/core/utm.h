#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vmk {

class SceneryModelClass;

// The datum and grid lists shown to the user. A position in a list is the
// index the coordinate converter takes and a document keeps in its Datum and
// UTMGrid fields (as text; default 1: "WGS 84" and "UTM_NORTH").
extern QStringList gDatumNames; // 28 datums
extern QStringList gGridNames;  // 51 grids
// Fills both lists (once, at start-up).
void InitUTMTables();

// A zone's text: number and band letter ("31U"); empty for no zone.
QString utmZoneText(const UTMZone& zone);
// The zone a converter's zone text names; a text of another shape gives no zone.
UTMZone utmZoneFromText(const QString& text);

// Numeric value of a zone text: its leading number ("31U" is 31).
double utmZoneNumber(const QString& zone);
double utmZoneNumber(const UTMZone& zone);
// Central meridian of a zone in whole degrees: zone number x 6 - 183 ("31U" is 3).
int16_t utmZoneCentralMeridian(const QString& zone);
int16_t utmZoneCentralMeridian(const UTMZone& zone);

// Grid position of a point in the document's datum (northern UTM unless the
// latitude is south). The latitude and longitude are normalised in place; the
// grid used is stored in the document's UTMGrid. A failure shows an error box
// and leaves what was written so far; returns false then.
bool LatLonToUTM(LatLonClass& latitude, LatLonClass& longitude, UTMCoordClass& utm,
                 SceneryModelClass& scenery);
// Geographic position of a grid point in the document's datum; the zone's
// latitude band, when it has one, chooses the northern or southern grid.
// A failure shows an error box; returns false then.
bool UTMToLatLon(const UTMCoordClass& utm, LatLonClass& latitude, LatLonClass& longitude,
                 SceneryModelClass& scenery);

// out = reference + (x, y) metres, in the reference's zone (ZoneCM untouched).
void OffsetToUTM(UTMCoordClass& out, const UTMCoordClass& reference, double x, double y);
// x, y = point - reference in metres; no zone adjustment.
void UTMDifference(const UTMCoordClass& point, const UTMCoordClass& reference, double& x,
                   double& y);

} // namespace vmk

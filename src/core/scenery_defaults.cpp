/*
 * Puts a document back to its starting values in place, unless a load is filling it. Position and
 * scale come first, then counters, project values and the object list, and last the UTM position,
 * worked out from the cleared reference point. FileModifiedFlag is not touched.
 */
#include "core/scenery_defaults.h"

#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/utm.h"

namespace vmk {

void ResetSceneryModel(SceneryModelClass& scenery) {
    // The loader is still filling this document: a reset now would pull the
    // objects from under it.
    if (scenery.LoadInProgress)
        return;
    ClearLatLon(scenery.centerLat);
    ClearLatLon(scenery.centerLon);
    UpdateMetersPerSecond(scenery);
    // Set after UpdateMetersPerSecond, so that these fixed values are the ones that stay, whatever
    // it worked out.
    scenery.MetersPerSecLat = kMetersPerSecondLat;
    scenery.MetersPerSecLong = kMetersPerSecondLonEquator;

    scenery.Author.clear();
    scenery.altitude = AltitudeClass{0, QStringLiteral("FT"), QStringLiteral("MSL")};
    scenery.description.clear();
    scenery.LatRange = 0.25;
    scenery.name.clear();
    scenery.MagVar = 0;

    // Macro objects are made again from the objects that name them; their
    // count carries on.
    const int32_t macroObjects = scenery.nUserAPI;
    // Going through the registered kinds resets a new kind's counter without a change here. Each
    // row must name its counter, which is used unchecked.
    for (const SceneryKind& kind : sceneryKinds())
        scenery.*(kind.counter) = 0;
    scenery.nPolygons = 0;
    scenery.nRoadTaxi = 0;
    scenery.nDynObs = 0;
    scenery.nUserAPI = macroObjects;
    scenery.IncludeMacroCount = 0;

    scenery.range = AirportDistanceClass{30, QStringLiteral("KM")};
    scenery.ScaleCMper100m = 1;
    scenery.InverseScale = 1;

    scenery.ExcludeFlag = 0;
    scenery.ExAll = 0;
    scenery.ExNDBS = 0;
    scenery.ExObjects = 0;
    scenery.ExVors = 0;
    for (int k = 1; k <= 2; ++k) {
        ClearLatLon(scenery.ExclLat[k]);
        ClearLatLon(scenery.ExclLon[k]);
    }
    scenery.flatElev = 0;
    scenery.flatElevUnit = 0;
    scenery.FlattenFlag = 0;
    scenery.Group.clear();
    for (int k = 1; k <= 4; ++k) {
        ClearLatLon(scenery.FlatLat[k]);
        ClearLatLon(scenery.FlatLon[k]);
    }

    scenery.objects.Clear();
    scenery.PartialLoadFlag = 0;
    scenery.UTMGrid = QStringLiteral("1");
    scenery.Datum = QStringLiteral("1");
    // Comes last because it is handed the whole document, whose grid and datum must already be
    // reset.
    LatLonToUTM(scenery.centerLat, scenery.centerLon, scenery.utm, scenery);
}

} // namespace vmk

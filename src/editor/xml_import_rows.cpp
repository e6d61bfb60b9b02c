/*
 * Turns scanned scenery objects into rows of display text, counts what belongs to an airport, and
 * tests whether a position lies near a centre. The two row builders find an object's class by
 * dynamic_cast and return an empty list for a class they do not handle, so a caller must check for
 * that before reading cells. The radius test works in two steps: selectHalfSide turns metres into
 * degrees once, and withinSelectSquare applies that figure to each position. Nothing here keeps
 * state or changes the objects passed in.
 */
#include "editor/xml_import_rows.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/ils.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "areas/exclude.h"
#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "objects/building.h"
#include "objects/scenery_object_class.h"
#include "taxiways/apron.h"
#include "taxiways/helipad.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"
#include "taxiways/taxi_sign.h"

namespace vmk {

namespace {

// 30.8696 metres to the second of arc.
constexpr double kMetresPerArcSecond = 30.8696;

QString dm(const LatLonClass& value) {
    return latLonDMText(value);
}

// The unit follows the number directly, with no space added between them.
QString altitudeText(const AltitudeClass& altitude) {
    return displayNumber(altitude.Number) + altitude.unit;
}

QString distanceText(const AirportDistanceClass& distance) {
    return displayNumber(distance.Number) + distance.unit;
}

// A station's ident and name in their fixed widths.
QString stationText(const QString& ident, const QString& name) {
    // The true argument also cuts text that is too long, so the result is 5 + 1 + 24 = 30
    // characters whatever the input, and the name starts at position 6 even after a short or empty
    // ident.
    return ident.leftJustified(5, QLatin1Char(' '), true) + QLatin1Char(' ') +
           name.leftJustified(24, QLatin1Char(' '), true);
}

// A VOR's or an NDB's row: its type and kind word, its range in the scale
// column, its ident and name in the GUID column.
template <class Record>
QStringList stationRow(const QString& index, const Record& r, const QString& word) {
    // The word must bring its own leading space, as " VOR" does, because it is joined straight
    // onto the type.
    return {index,
            r.type + word,
            dm(r.latitude),
            dm(r.longitude),
            altitudeText(r.altitude),
            distanceText(r.range),
            stationText(r.ident, r.name)};
}

QString buildingShape(int16_t type) {
    switch (type) {
    case kPyramidalBuilding:
        return QStringLiteral("Pyramidal Building");
    case kMultiSidedBuilding:
        return QStringLiteral("Multi-Sided Building");
    // Any other value, not just the rectangular type, is shown as a rectangle.
    default:
        return QStringLiteral("Rect Building");
    }
}

QString roofName(int16_t type) {
    switch (type) {
    case kPeakedRoof:
        return QStringLiteral("Peak Roof");
    case kRidgeRoof:
        return QStringLiteral("Ridge Roof");
    case kSlantRoof:
        return QStringLiteral("Slant Roof");
    // An unknown roof type also reads as flat, so the cell is never blank.
    default:
        return QStringLiteral("Flat Roof");
    }
}

} // namespace

// Each class handled gives seven cells in one order: index, description, latitude, longitude,
// altitude, scale, GUID. Classes without such a value put something else in its place, and a new
// branch must keep the count at seven.
QStringList importObjectRow(const SceneryObject& object) {
    const QString index = QString::number(object.Index());
    if (auto* o = dynamic_cast<const SceneryObjectClass*>(&object)) {
        const auto& r = o->record();
        return {index,
                r.objectName,
                dm(r.latitude),
                dm(r.longitude),
                altitudeText(r.altitude),
                displayNumber(r.scale),
                r.objectGUID};
    }
    if (auto* b = dynamic_cast<const BuildingClass*>(&object)) {
        const auto& r = b->record();
        return {index,
                buildingShape(r.buildingType),
                dm(r.latitude),
                dm(r.longitude),
                altitudeText(r.altitude),
                displayNumber(r.scale),
                roofName(r.roofType)};
    }
    if (auto* v = dynamic_cast<const VORClass*>(&object))
        return stationRow(index, v->record(), QStringLiteral(" VOR"));
    if (auto* n = dynamic_cast<const NDBClass*>(&object))
        return stationRow(index, n->record(), QStringLiteral(" NDB"));
    // An exclude rectangle has two corners and no altitude or scale, so its limits fill the four
    // middle cells as minimum, " to " maximum, for latitude and then longitude. The last cell
    // stays empty to keep the row at seven.
    if (auto* e = dynamic_cast<const ExcludeClass*>(&object)) {
        const auto& r = e->record();
        const QString to = QStringLiteral(" to ");
        return {index,
                QStringLiteral("Exclude Rectangle"),
                dm(r.latitudeMinimum),
                to + dm(r.latitudeMaximum),
                dm(r.longitudeMinimum),
                to + dm(r.longitudeMaximum),
                QString()};
    }
    return {};
}

// Gives eight cells and, unlike an object row, no index among them.
QStringList importAirportRow(const SceneryObject& object) {
    auto* airport = dynamic_cast<const AirportClass*>(&object);
    if (!airport)
        return {};
    const AirportStruct& r = airport->record();
    return {r.ICAOIdent, r.Name,   r.City,         r.State,
            r.Country,   r.Region, dm(r.latitude), dm(r.longitude)};
}

// Slots: 0 runways, 1 helipads, 2 ILS, 3 aprons, 4 taxi points, 5 taxi segments, 6 taxi signs, 7
// taxiway names, 8 parking. The order is fixed by position, so a caller's labels must follow it.
std::array<int, 9> countAirportDetails(const AirportClass& airport, const SceneryModelClass& scan) {
    std::array<int, 9> counts{};
    const QString& ident = airport.record().ICAOIdent;
    for (const SceneryObject& object : scan.objects) {
        // Objects are tied to the airport only by an exact, case-sensitive match of ident. Airport
        // objects carry idents too and are passed over first.
        if (isAirportObject(&object) || object.ICAOIdent() != ident)
            continue;
        if (auto* runway = dynamic_cast<const RunwayClass*>(&object)) {
            ++counts[0];
            // A runway holds its two ILS records inside itself, and they count only when active. A
            // runway with one active ILS plus a separate ILS object of the same ident gives
            // counts[0] = 1 and counts[2] = 2.
            for (const ILSClass* ils :
                 {&runway->record().PrimaryILS, &runway->record().SecondaryILS})
                if (ils->record().active != 0)
                    ++counts[2];
        } else if (dynamic_cast<const HelipadClass*>(&object)) {
            ++counts[1];
        } else if (dynamic_cast<const ILSClass*>(&object)) {
            ++counts[2];
        } else if (dynamic_cast<const ApronClass*>(&object)) {
            ++counts[3];
        } else if (dynamic_cast<const TaxiPointClass*>(&object)) {
            ++counts[4];
        } else if (dynamic_cast<const TaxiSegmentClass*>(&object)) {
            ++counts[5];
        } else if (dynamic_cast<const TaxiSignClass*>(&object)) {
            ++counts[6];
        } else if (dynamic_cast<const TaxiParkingClass*>(&object)) {
            ++counts[8];
        }
    }
    // The names are held in the airport's own record rather than as scanned objects, so the loop
    // leaves this slot at zero.
    counts[7] = static_cast<int>(airport.record().TaxiwayNames.size());
    return counts;
}

double selectHalfSide(double radiusMetres) {
    return radiusMetres / kMetresPerArcSecond / 3600.0;
}

// All five values must be in the same unit, degrees when halfSide comes from selectHalfSide. The
// lower latitude edge is outside and the other three edges are inside: with centre 50, 10 and half
// side 1, latitude 49 fails and 51 passes, while longitudes 9 and 11 both pass. A half side of 0
// therefore matches nothing, not even the centre itself.
bool withinSelectSquare(double latitude, double longitude, double centreLatitude,
                        double centreLongitude, double halfSide) {
    return latitude > centreLatitude - halfSide && latitude <= centreLatitude + halfSide &&
           longitude >= centreLongitude - halfSide && longitude <= centreLongitude + halfSide;
}

} // namespace vmk

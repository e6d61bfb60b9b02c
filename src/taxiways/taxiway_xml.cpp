// Elements are built from many short parts: "+" gathers each chain into one
// text of the right size instead of a new text per part.
#define QT_USE_QSTRINGBUILDER

#include "taxiways/taxiway_xml.h"

#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "generation/xml_values.h"

#include <cmath>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

constexpr int16_t kUTMCoordinateSystem = 1;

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

// The latitude and longitude (decimal degrees) of the record's map position.
// A network holds tens of thousands of points and only the decimal degrees go
// into the element: on the flat map they are computed without the text forms
// of a full latitude/longitude value; grid positions take the full conversion.
struct Position {
    double lat = 0;
    double lon = 0;
};

template <class Record> Position positionOf(const Record& record, SceneryModelClass& nScenery) {
    if (gDesktop.CoordinateSystem == kUTMCoordinateSystem) {
        LatLonClass lat = record.latitude;
        LatLonClass lon = record.longitude;
        UTMCoordClass utm = record.utm;
        XYToLatLon(nScenery, record.posX, record.posY, lat, lon, utm);
        return {lat.DecimalDegrees, lon.DecimalDegrees};
    }
    if (nScenery.ScaleCMper100m <= 0.001)
        nScenery.ScaleCMper100m = 1;
    const double scale = nScenery.ScaleCMper100m;
    return {decimalDegreesOf(record.posY / scale / nScenery.MetersPerSecLat +
                             nScenery.centerLat.decimalSeconds),
            decimalDegreesOf(record.posX / scale / MetersPerSecondLon(nScenery.centerLat) +
                             nScenery.centerLon.decimalSeconds)};
}

// The surface, centre-line and edge attributes every closed path type carries;
// the right-edge line is left open.
void addSurfaceAndEdges(QString& xml, const TaxiSegmentStruct& s) {
    xml += QStringLiteral("  surface = ") + QuoteText(s.Surface) + kCRLF +
           QStringLiteral("      centerLine = ") + QuoteBoolean(s.CenterLine) +
           QStringLiteral("  centerLineLighted = ") + QuoteBoolean(s.CenterLineLighted) + kCRLF +
           QStringLiteral("      leftEdge = ") + QuoteText(s.LeftEdge) +
           QStringLiteral("  leftEdgeLighted = ") + QuoteBoolean(s.LeftEdgeLighted) + kCRLF +
           QStringLiteral("      rightEdge = ") + QuoteText(s.RightEdge) +
           QStringLiteral("  rightEdgeLighted = ") + QuoteBoolean(s.RightEdgeLighted);
}

} // namespace

QString TaxiwayPointElement(const TaxiPointStruct& record, SceneryModelClass& nScenery) {
    const Position where = positionOf(record, nScenery);
    QString xml;
    xml.reserve(256);
    xml += QStringLiteral("   <TaxiwayPoint") + QStringLiteral("  index = ") +
           QuoteInteger(record.Index) + QStringLiteral("  type = ") + QuoteText(record.Type) +
           QStringLiteral("  orientation = ") + QuoteText(record.Orientation) + kCRLF +
           QStringLiteral("      lat = ");
    AppendQuotedDecimal(xml, where.lat);
    xml += QLatin1String("  lon = ");
    AppendQuotedDecimal(xml, where.lon);
    xml += QLatin1String("/>") + kCRLF;
    return xml;
}

QString TaxiwayPathElement(const TaxiSegmentStruct& s) {
    // Room for the longest form, so the element is built in one allocation.
    QString xml;
    xml.reserve(640);
    xml += QStringLiteral("   <TaxiwayPath") + QStringLiteral("  type = ") + QuoteText(s.Type) +
           QStringLiteral("  start = ") + QuoteInteger(s.StartIndex) + QStringLiteral("  end = ") +
           QuoteInteger(s.EndIndex) + QStringLiteral("  width = ") +
           QuoteDecimal(ConvertToMeters(s.Width, s.WidthUnit)) + kCRLF +
           QStringLiteral("      weightLimit = ") + QuoteInteger(s.WeightLimit);
    if (s.Type == QLatin1String("TAXI") || s.Type == QLatin1String("PATH") ||
        s.Type == QLatin1String("PARKING") || s.Type == QLatin1String("CLOSED")) {
        addSurfaceAndEdges(xml, s);
        xml +=
            QStringLiteral("  name = ") + QuoteInteger(s.NameIndex) + QStringLiteral("/>") + kCRLF;
    } else if (s.Type == QLatin1String("RUNWAY")) {
        const QString designator =
            s.RunwayDesignator.trimmed().isEmpty() ? QStringLiteral("NONE") : s.RunwayDesignator;
        addSurfaceAndEdges(xml, s);
        xml += kCRLF + QStringLiteral("      number = ") + QuoteText(s.RunwayNumber) +
               QStringLiteral("  designator = ") + QuoteText(designator) + QStringLiteral("/>") +
               kCRLF;
    } else {
        // A type the compiler does not know still gets a well-formed element,
        // so the rest of the document stays readable.
        xml += QStringLiteral("/>") + kCRLF;
    }
    return xml;
}

QString TaxiwayParkingElement(const TaxiParkingStruct& record, SceneryModelClass& nScenery) {
    const Position where = positionOf(record, nScenery);
    QString xml;
    xml.reserve(512);
    xml += QStringLiteral("   <TaxiwayParking") + QStringLiteral("  index = ") +
           QuoteInteger(record.Index) + QStringLiteral("  lat = ") + QuoteDecimal(where.lat) +
           QStringLiteral("  lon = ") + QuoteDecimal(where.lon) + kCRLF +
           QStringLiteral("      heading = ") + QuoteDecimal(record.Heading) +
           QStringLiteral("  radius = ") + QuoteDecimal(record.Radius) +
           QStringLiteral("  type = ") + QuoteText(record.Type) + kCRLF +
           QStringLiteral("      name = ") + QuoteText(record.Name) +
           QStringLiteral("  number = ") + QuoteInteger(record.Number);
    if (!record.AirlineCodes.trimmed().isEmpty())
        xml += QStringLiteral("  airlineCodes = ") + QuoteText(record.AirlineCodes);
    xml +=
        QStringLiteral("  pushBack = ") + QuoteText(record.Pushback) + QStringLiteral("/>") + kCRLF;
    return xml;
}

} // namespace vmk

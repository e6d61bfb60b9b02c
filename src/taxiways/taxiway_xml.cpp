#include "taxiways/taxiway_xml.h"

#include "core/coordinates.h"
#include "core/generated_source.h"
#include "core/units.h"
#include "core/xml_values.h"

namespace vmk {

namespace {

struct Position {
    double lat = 0;
    double lon = 0;
};

// The latitude and longitude (decimal degrees) of the record's map position.
// A network holds tens of thousands of points and only the decimal degrees go
// into the element: on the flat map they are computed without building full
// latitude/longitude values; grid positions take the full conversion.
template <class Record> Position positionOf(const Record& record, SceneryModelClass& nScenery) {
    if (UsesUTMGrid()) {
        LatLonClass lat = record.latitude;
        LatLonClass lon = record.longitude;
        UTMCoordClass utm = record.utm;
        XYToLatLon(nScenery, record.posX, record.posY, lat, lon, utm);
        return {lat.DecimalDegrees, lon.DecimalDegrees};
    }
    Position where;
    FlatXYToDecimalDegrees(nScenery, record.posX, record.posY, where.lat, where.lon);
    return where;
}

// The surface, centre-line and edge attributes every closed path type carries;
// the right-edge line is left open.
void appendSurfaceAndEdges(GeneratedSource& out, const TaxiSegmentStruct& s) {
    out.AppendBytes("  surface = ");
    AppendQuotedText(out, s.Surface);
    out.AppendBytes("\r\n      centerLine = ");
    AppendQuotedBoolean(out, s.CenterLine);
    out.AppendBytes("  centerLineLighted = ");
    AppendQuotedBoolean(out, s.CenterLineLighted);
    out.AppendBytes("\r\n      leftEdge = ");
    AppendQuotedText(out, s.LeftEdge);
    out.AppendBytes("  leftEdgeLighted = ");
    AppendQuotedBoolean(out, s.LeftEdgeLighted);
    out.AppendBytes("\r\n      rightEdge = ");
    AppendQuotedText(out, s.RightEdge);
    out.AppendBytes("  rightEdgeLighted = ");
    AppendQuotedBoolean(out, s.RightEdgeLighted);
}

} // namespace

void AppendTaxiwayPointElement(GeneratedSource& out, const TaxiPointStruct& record,
                               SceneryModelClass& nScenery) {
    const Position where = positionOf(record, nScenery);
    out.AppendBytes("   <TaxiwayPoint  index = ");
    AppendQuotedInteger(out, record.Index);
    out.AppendBytes("  type = ");
    AppendQuotedText(out, record.Type);
    out.AppendBytes("  orientation = ");
    AppendQuotedText(out, record.Orientation);
    out.AppendBytes("\r\n      lat = ");
    AppendQuotedDecimal(out, where.lat);
    out.AppendBytes("  lon = ");
    AppendQuotedDecimal(out, where.lon);
    out.AppendBytes("/>\r\n");
}

QString TaxiwayPointElement(const TaxiPointStruct& record, SceneryModelClass& nScenery) {
    return GeneratedText(
        [&](GeneratedSource& out) { AppendTaxiwayPointElement(out, record, nScenery); });
}

void AppendTaxiwayPathElement(GeneratedSource& out, const TaxiSegmentStruct& s) {
    out.AppendBytes("   <TaxiwayPath  type = ");
    AppendQuotedText(out, s.Type);
    out.AppendBytes("  start = ");
    AppendQuotedInteger(out, s.StartIndex);
    out.AppendBytes("  end = ");
    AppendQuotedInteger(out, s.EndIndex);
    out.AppendBytes("  width = ");
    AppendQuotedDecimal(out, ConvertToMeters(s.Width, s.WidthUnit));
    out.AppendBytes("\r\n      weightLimit = ");
    AppendQuotedInteger(out, s.WeightLimit);
    if (s.Type == QLatin1String("TAXI") || s.Type == QLatin1String("PATH") ||
        s.Type == QLatin1String("PARKING") || s.Type == QLatin1String("CLOSED")) {
        appendSurfaceAndEdges(out, s);
        out.AppendBytes("  name = ");
        AppendQuotedInteger(out, s.NameIndex);
        out.AppendBytes("/>\r\n");
    } else if (s.Type == QLatin1String("RUNWAY")) {
        appendSurfaceAndEdges(out, s);
        out.AppendBytes("\r\n      number = ");
        AppendQuotedText(out, s.RunwayNumber);
        out.AppendBytes("  designator = ");
        AppendQuotedText(out, s.RunwayDesignator.trimmed().isEmpty() ? QStringLiteral("NONE")
                                                                     : s.RunwayDesignator);
        out.AppendBytes("/>\r\n");
    } else {
        // A type the compiler does not know still gets a well-formed element,
        // so the rest of the document stays readable.
        out.AppendBytes("/>\r\n");
    }
}

QString TaxiwayPathElement(const TaxiSegmentStruct& record) {
    return GeneratedText([&](GeneratedSource& out) { AppendTaxiwayPathElement(out, record); });
}

void AppendTaxiwayParkingElement(GeneratedSource& out, const TaxiParkingStruct& record,
                                 SceneryModelClass& nScenery) {
    const Position where = positionOf(record, nScenery);
    out.AppendBytes("   <TaxiwayParking  index = ");
    AppendQuotedInteger(out, record.Index);
    out.AppendBytes("  lat = ");
    AppendQuotedDecimal(out, where.lat);
    out.AppendBytes("  lon = ");
    AppendQuotedDecimal(out, where.lon);
    out.AppendBytes("\r\n      heading = ");
    AppendQuotedDecimal(out, record.Heading);
    out.AppendBytes("  radius = ");
    AppendQuotedDecimal(out, record.Radius);
    out.AppendBytes("  type = ");
    AppendQuotedText(out, record.Type);
    out.AppendBytes("\r\n      name = ");
    AppendQuotedText(out, record.Name);
    out.AppendBytes("  number = ");
    AppendQuotedInteger(out, record.Number);
    if (!record.AirlineCodes.trimmed().isEmpty()) {
        out.AppendBytes("  airlineCodes = ");
        AppendQuotedText(out, record.AirlineCodes);
    }
    out.AppendBytes("  pushBack = ");
    AppendQuotedText(out, record.Pushback);
    out.AppendBytes("/>\r\n");
}

QString TaxiwayParkingElement(const TaxiParkingStruct& record, SceneryModelClass& nScenery) {
    return GeneratedText(
        [&](GeneratedSource& out) { AppendTaxiwayParkingElement(out, record, nScenery); });
}

} // namespace vmk

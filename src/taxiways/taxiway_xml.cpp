/*
 * Writes taxi points, segments and parking spots as XML elements of the generated scenery source.
 * The append functions add to a GeneratedSource piece by piece, so the order of the calls is the
 * order of the attributes. Each literal carries its own spacing, line breaks and attribute name,
 * and the quoting helper called next supplies the value. The functions that return a QString run
 * the same append function through generatedText, so both forms give the same element.
 */
#include "taxiways/taxiway_xml.h"

#include "core/coordinates.h"
#include "core/generated_source.h"
#include "core/units.h"
#include "core/xml_values.h"
#include "taxiways/ground_position.h"

namespace vmk {

namespace {

// The record's map position in decimal degrees.
template <class Record>
DecimalPosition positionOf(const Record& record, SceneryModelClass& nScenery) {
    // Serves any record with these five fields, here taxi points and parking spots.
    return decimalPositionOf(nScenery, record.posX, record.posY, record.latitude, record.longitude,
                             record.utm);
}

// The surface, centre-line and edge attributes every closed path type carries;
// the right-edge line is left open.
void appendSurfaceAndEdges(GeneratedSource& out, const TaxiSegmentStruct& s) {
    // Continues the line that the caller left open after weightLimit, hence the leading spaces.
    // The element is not closed here, because the attributes that follow depend on the type.
    out.AppendBytes("  surface = ");
    appendQuotedText(out, s.Surface);
    out.AppendBytes("\r\n      centerLine = ");
    appendQuotedBoolean(out, s.CenterLine);
    out.AppendBytes("  centerLineLighted = ");
    appendQuotedBoolean(out, s.CenterLineLighted);
    out.AppendBytes("\r\n      leftEdge = ");
    appendQuotedText(out, s.LeftEdge);
    out.AppendBytes("  leftEdgeLighted = ");
    appendQuotedBoolean(out, s.LeftEdgeLighted);
    out.AppendBytes("\r\n      rightEdge = ");
    appendQuotedText(out, s.RightEdge);
    out.AppendBytes("  rightEdgeLighted = ");
    appendQuotedBoolean(out, s.RightEdgeLighted);
}

} // namespace

void appendTaxiwayPointElement(GeneratedSource& out, const TaxiPointStruct& record,
                               SceneryModelClass& nScenery) {
    // Worked out once before anything is written, so lat and lon come from the same conversion.
    const DecimalPosition where = positionOf(record, nScenery);
    out.AppendBytes("   <TaxiwayPoint  index = ");
    appendQuotedInteger(out, record.Index);
    out.AppendBytes("  type = ");
    appendQuotedText(out, record.Type);
    out.AppendBytes("  orientation = ");
    appendQuotedText(out, record.Orientation);
    out.AppendBytes("\r\n      lat = ");
    appendQuotedDecimal(out, where.lat);
    out.AppendBytes("  lon = ");
    appendQuotedDecimal(out, where.lon);
    out.AppendBytes("/>\r\n");
}

QString taxiwayPointElement(const TaxiPointStruct& record, SceneryModelClass& nScenery) {
    return generatedText(
        [&](GeneratedSource& out) { appendTaxiwayPointElement(out, record, nScenery); });
}

// Writes a head common to all types, then a tail chosen by Type. The ends are given as point
// indexes, not positions, so StartIndex and EndIndex must match the points' current numbering when
// this runs.
void appendTaxiwayPathElement(GeneratedSource& out, const TaxiSegmentStruct& s) {
    out.AppendBytes("   <TaxiwayPath  type = ");
    appendQuotedText(out, s.Type);
    out.AppendBytes("  start = ");
    appendQuotedInteger(out, s.StartIndex);
    out.AppendBytes("  end = ");
    appendQuotedInteger(out, s.EndIndex);
    out.AppendBytes("  width = ");
    // The record keeps its width with a unit of its own, but the attribute names none, so the
    // value is converted to metres first.
    appendQuotedDecimal(out, ConvertToMeters(s.Width, s.WidthUnit));
    out.AppendBytes("\r\n      weightLimit = ");
    appendQuotedInteger(out, s.WeightLimit);
    // These four types end with a name index. RUNWAY has the same surface and edges but ends with
    // a number and designator, and any other type stops after weightLimit.
    if (s.Type == QLatin1String("TAXI") || s.Type == QLatin1String("PATH") ||
        s.Type == QLatin1String("PARKING") || s.Type == QLatin1String("CLOSED")) {
        appendSurfaceAndEdges(out, s);
        out.AppendBytes("  name = ");
        // Written as it stands: this is the number of a taxiway name, not its text, so the name
        // indexes must be assigned beforehand.
        appendQuotedInteger(out, s.NameIndex);
        out.AppendBytes("/>\r\n");
    } else if (s.Type == QLatin1String("RUNWAY")) {
        appendSurfaceAndEdges(out, s);
        // Starts a new line, since appendSurfaceAndEdges left its last one open.
        out.AppendBytes("\r\n      number = ");
        appendQuotedText(out, s.RunwayNumber);
        out.AppendBytes("  designator = ");
        // An empty designator, or one of spaces only, is written as NONE, so the attribute always
        // has a value.
        appendQuotedText(out, s.RunwayDesignator.trimmed().isEmpty() ? QStringLiteral("NONE")
                                                                     : s.RunwayDesignator.text());
        out.AppendBytes("/>\r\n");
    } else {
        // A type the compiler does not know still gets a well-formed element,
        // so the rest of the document stays readable.
        out.AppendBytes("/>\r\n");
    }
}

// Needs no scenery, unlike the point and parking versions, because a path holds no position to
// convert.
QString taxiwayPathElement(const TaxiSegmentStruct& record) {
    return generatedText([&](GeneratedSource& out) { appendTaxiwayPathElement(out, record); });
}

void appendTaxiwayParkingElement(GeneratedSource& out, const TaxiParkingStruct& record,
                                 SceneryModelClass& nScenery) {
    const DecimalPosition where = positionOf(record, nScenery);
    out.AppendBytes("   <TaxiwayParking  index = ");
    appendQuotedInteger(out, record.Index);
    out.AppendBytes("  lat = ");
    appendQuotedDecimal(out, where.lat);
    out.AppendBytes("  lon = ");
    appendQuotedDecimal(out, where.lon);
    out.AppendBytes("\r\n      heading = ");
    // Heading and radius go out unconverted, so the record must already hold them in the units the
    // element expects.
    appendQuotedDecimal(out, record.Heading);
    out.AppendBytes("  radius = ");
    appendQuotedDecimal(out, record.Radius);
    out.AppendBytes("  type = ");
    appendQuotedText(out, record.Type);
    out.AppendBytes("\r\n      name = ");
    appendQuotedText(out, record.Name);
    out.AppendBytes("  number = ");
    appendQuotedInteger(out, record.Number);
    // Blank airline codes leave the whole attribute out instead of writing an empty one; pushBack
    // follows either way.
    if (!record.AirlineCodes.trimmed().isEmpty()) {
        out.AppendBytes("  airlineCodes = ");
        appendQuotedText(out, record.AirlineCodes);
    }
    out.AppendBytes("  pushBack = ");
    appendQuotedText(out, record.Pushback);
    out.AppendBytes("/>\r\n");
}

QString taxiwayParkingElement(const TaxiParkingStruct& record, SceneryModelClass& nScenery) {
    return generatedText(
        [&](GeneratedSource& out) { appendTaxiwayParkingElement(out, record, nScenery); });
}

} // namespace vmk

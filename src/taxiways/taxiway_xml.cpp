#include "taxiways/taxiway_xml.h"

#include "core/coordinates.h"
#include "core/units.h"
#include "generation/xml_values.h"

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The latitude and longitude of the record's map position.
template <class Record> void deriveLatLon(Record& record, SceneryModelClass& nScenery) {
    XYToLatLon(nScenery, record.posX, record.posY, record.latitude, record.longitude, record.utm);
}

// The surface, centre-line and edge attributes every closed path type carries;
// the right-edge line is left open.
QString surfaceAndEdges(const TaxiSegmentStruct& s) {
    return QStringLiteral("  surface = ") + QuoteText(s.Surface) + kCRLF +
           QStringLiteral("      centerLine = ") + QuoteBoolean(s.CenterLine) +
           QStringLiteral("  centerLineLighted = ") + QuoteBoolean(s.CenterLineLighted) + kCRLF +
           QStringLiteral("      leftEdge = ") + QuoteText(s.LeftEdge) +
           QStringLiteral("  leftEdgeLighted = ") + QuoteBoolean(s.LeftEdgeLighted) + kCRLF +
           QStringLiteral("      rightEdge = ") + QuoteText(s.RightEdge) +
           QStringLiteral("  rightEdgeLighted = ") + QuoteBoolean(s.RightEdgeLighted);
}

} // namespace

QString TaxiwayPointElement(TaxiPointStruct record, SceneryModelClass& nScenery) {
    deriveLatLon(record, nScenery);
    return QStringLiteral("   <TaxiwayPoint") + QStringLiteral("  index = ") +
           QuoteInteger(record.Index) + QStringLiteral("  type = ") + QuoteText(record.Type) +
           QStringLiteral("  orientation = ") + QuoteText(record.Orientation) + kCRLF +
           QStringLiteral("      lat = ") + QuoteDecimal(record.latitude.DecimalDegrees) +
           QStringLiteral("  lon = ") + QuoteDecimal(record.longitude.DecimalDegrees) +
           QStringLiteral("/>") + kCRLF;
}

QString TaxiwayPathElement(const TaxiSegmentStruct& s) {
    QString xml = QStringLiteral("   <TaxiwayPath") + QStringLiteral("  type = ") +
                  QuoteText(s.Type) + QStringLiteral("  start = ") + QuoteInteger(s.StartIndex) +
                  QStringLiteral("  end = ") + QuoteInteger(s.EndIndex) +
                  QStringLiteral("  width = ") +
                  QuoteDecimal(ConvertToMeters(s.Width, s.WidthUnit)) + kCRLF +
                  QStringLiteral("      weightLimit = ") + QuoteInteger(s.WeightLimit);
    if (s.Type == QLatin1String("TAXI") || s.Type == QLatin1String("PATH") ||
        s.Type == QLatin1String("PARKING") || s.Type == QLatin1String("CLOSED")) {
        xml += surfaceAndEdges(s) + QStringLiteral("  name = ") + QuoteInteger(s.NameIndex) +
               QStringLiteral("/>") + kCRLF;
    } else if (s.Type == QLatin1String("RUNWAY")) {
        const QString designator =
            s.RunwayDesignator.trimmed().isEmpty() ? QStringLiteral("NONE") : s.RunwayDesignator;
        xml += surfaceAndEdges(s) + kCRLF + QStringLiteral("      number = ") +
               QuoteText(s.RunwayNumber) + QStringLiteral("  designator = ") +
               QuoteText(designator) + QStringLiteral("/>") + kCRLF;
    } else {
        // A type the compiler does not know still gets a well-formed element,
        // so the rest of the document stays readable.
        xml += QStringLiteral("/>") + kCRLF;
    }
    return xml;
}

QString TaxiwayParkingElement(TaxiParkingStruct record, SceneryModelClass& nScenery) {
    deriveLatLon(record, nScenery);
    QString xml = QStringLiteral("   <TaxiwayParking") + QStringLiteral("  index = ") +
                  QuoteInteger(record.Index) + QStringLiteral("  lat = ") +
                  QuoteDecimal(record.latitude.DecimalDegrees) + QStringLiteral("  lon = ") +
                  QuoteDecimal(record.longitude.DecimalDegrees) + kCRLF +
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

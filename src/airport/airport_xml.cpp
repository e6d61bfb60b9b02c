// Elements are built from many short parts: "+" gathers each chain into one
// text of the right size instead of a new text per part.
#define QT_USE_QSTRINGBUILDER

#include "airport/airport_xml.h"

#include "airport/airport_measures.h"
#include "airport/airport_struct.h"
#include "core/xml_values.h"

#include <span>

namespace vmk {

namespace {

// Written out in full so that the line ending is the same on every platform.
const QString kCrLf = QStringLiteral("\r\n");

// The deletion attributes written only when set: all but deleteAllTaxiways.
constexpr auto kOptionalDeletions = std::span(kDeletionAttributes).first<6>();

// The ident line also closes the start tag, so it has to stay last: an attribute added after it
// would fall outside the tag.
QString attributeLines(const AirportStruct& a) {
    QString text;
    text += QStringLiteral("   region = ") + QuoteText(a.Region) + kCrLf;
    text += QStringLiteral("   country = ") + QuoteText(a.Country) + kCrLf;
    text += QStringLiteral("   state = ") + QuoteText(a.State) + kCrLf;
    text += QStringLiteral("   city = ") + QuoteText(a.City) + kCrLf;
    text += QStringLiteral("   name = ") + QuoteText(a.Name) + kCrLf;
    text += QStringLiteral("   lat = ") + QuoteDecimal(a.latitude.DecimalDegrees) + kCrLf;
    text += QStringLiteral("   lon = ") + QuoteDecimal(a.longitude.DecimalDegrees) + kCrLf;
    // Goes through altitudeMeters, which first takes the single-precision number to seven digits,
    // so that 123.4 is converted as 123.4 and not as 123.400001525879.
    text += QStringLiteral("   alt = ") + QuoteDecimal(altitudeMeters(a.altitude)) + kCrLf;
    text += QStringLiteral("   magvar = ") + QuoteDecimal(a.MagVar) + kCrLf;
    text += QStringLiteral("   ident = ") + QuoteText(a.ICAOIdent) + QStringLiteral(">") + kCrLf;
    return text;
}

// Writes the set flags in table order, then deleteAllTaxiways. With only DeleteRunways at -1 the
// element has two attributes, deleteAllRunways and deleteAllTaxiways. With only DeleteApronLights
// set, the master flag is set as well, but the element holds deleteAllTaxiways alone.
QString deleteAirportElement(const AirportStruct& a) {
    QString text = QStringLiteral("   <DeleteAirport") + kCrLf;
    for (const DeletionAttribute& attribute : kOptionalDeletions) {
        // The table stores pointers to members, so one loop reads each flag from whichever record
        // is passed in.
        const int16_t flag = a.*attribute.flag;
        if (flag != 0)
            text += QStringLiteral("      ") + QLatin1String(attribute.name) +
                    QStringLiteral(" = ") + QuoteBoolean(flag) + kCrLf;
    }
    // Always written, whatever its value, because this line also carries the end of the element.
    text += QStringLiteral("      deleteAllTaxiways = ") + QuoteBoolean(a.DeleteTaxiways) +
            QStringLiteral("/>") + kCrLf;
    return text;
}

// The tower's altitude stands on its own; it is not added to the airport's.
QString towerElement(const AirportStruct& a) {
    return QStringLiteral("   <Tower  lat = ") + QuoteDecimal(a.TowerLatitude.DecimalDegrees) +
           QStringLiteral("  lon = ") + QuoteDecimal(a.TowerLongitude.DecimalDegrees) +
           QStringLiteral("  alt = ") + QuoteDecimal(altitudeMeters(a.TowerAltitude)) +
           QStringLiteral("/>") + kCrLf;
}

// One element per entry in list order, without merging: two entries of the same type give two
// elements. ATIS frequencies arrive here too, through addATISFrequency.
QString comElements(const AirportStruct& a) {
    QString text;
    for (const CommClass& comm : a.Frequencies)
        text += QStringLiteral("   <Com  frequency = ") + QuoteDecimal(comm.freq) +
                QStringLiteral("  type = ") + QuoteText(comm.ctype) + QStringLiteral("  name = ") +
                QuoteText(comm.name) + QStringLiteral("/>") + kCrLf;
    return text;
}

QString servicesElement(const AirportStruct& a) {
    QString text = QStringLiteral("   <Services>") + kCrLf;
    for (const FuelClass& fuel : a.Services)
        text += QStringLiteral("     <Fuel  type = ") + QuoteText(fuel.fType) +
                QStringLiteral("  availability = ") + QuoteText(fuel.availability) +
                QStringLiteral("/>") + kCrLf;
    text += QStringLiteral("   </Services>") + kCrLf;
    return text;
}

} // namespace

// The start tag must come first, and the children follow inside the element, which stays open.
// Each optional child has its own test: the master flag, a tower altitude other than 0, or a
// service list that is not empty.
QString airportElementXML(const AirportStruct& airport) {
    QString text = QStringLiteral("<Airport") + kCrLf;
    text += attributeLines(airport);
    if (airport.DeleteAirport != 0)
        text += deleteAirportElement(airport);
    if (airport.TowerAltitude.Number != 0)
        text += towerElement(airport);
    text += comElements(airport);
    if (!airport.Services.isEmpty())
        text += servicesElement(airport);
    // The text already ends with a line break, so this second one makes the empty line.
    return text + kCrLf;
}

// Kept apart from airportElementXML, so the caller decides where the lights go inside the open
// element. The early return avoids an EdgeLights element with no vertices.
QString airportEdgeLightsXML(const AirportStruct& airport) {
    if (airport.EdgeLights.isEmpty())
        return {};
    QString text = QStringLiteral("   <EdgeLights>") + kCrLf;
    for (const EdgeLightClass& light : airport.EdgeLights)
        text += QStringLiteral("      <Vertex lat = ") +
                QuoteDecimal(light.latitude.DecimalDegrees) + QStringLiteral(" lon = ") +
                QuoteDecimal(light.longitude.DecimalDegrees) + QStringLiteral("/>") + kCrLf;
    return text + QStringLiteral("   </EdgeLights>") + kCrLf;
}

} // namespace vmk

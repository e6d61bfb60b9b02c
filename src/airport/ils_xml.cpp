/*
 * Writes an ILS record as an Ils element, appended piece by piece to a generated source. The
 * attributes come first, then the optional GlideSlope and Dme children, then the closing tag.
 * Altitude and range are worked out once at the start and repeated in the children, so the values
 * agree throughout the element. The string form runs the same writer with the current airport's
 * datum.
 */
#include "airport/ils_xml.h"

#include "airport/airport_measures.h"
#include "airport/ils_struct.h"
#include "core/generated_source.h"
#include "core/xml_values.h"

namespace vmk {

namespace {

// One line of the element: its head, a quoted number, CR LF.
void decimalLine(GeneratedSource& out, const char* head, double value) {
    // The head brings its own indentation, attribute name and equals sign, so a caller sets the
    // layout.
    out.AppendBytes(head);
    appendQuotedDecimal(out, value);
    out.AppendBytes("\r\n");
}

void textLine(GeneratedSource& out, const char* head, const QString& value) {
    out.AppendBytes(head);
    appendQuotedText(out, value);
    out.AppendBytes("\r\n");
}

} // namespace

void appendILSElement(GeneratedSource& out, const ILSStruct& ils, ILSEnd end,
                      const ElementDatum& datum) {
    const double heading = trueHeading(ils.Heading, ils.MagVar);
    // The glide-slope elevation plays no part: every altitude of the element
    // comes from the localizer's.
    const double alt = elementAltitude(datum, ils.LocElevation);
    // One range in metres serves the element and both children; GSRange is not read. The default
    // of 20 KM gives 20000.
    const double range = distanceMeters(ils.Range);
    const double gsLat = ils.GSLatitude.DecimalDegrees;
    const double gsLon = ils.GSLongitude.DecimalDegrees;

    out.AppendBytes("      <Ils\r\n");
    decimalLine(out, "         lat = ", ils.LocLatitude.DecimalDegrees);
    decimalLine(out, "         lon = ", ils.LocLongitude.DecimalDegrees);
    decimalLine(out, "         alt = ", alt);
    decimalLine(out, "         heading = ", heading);
    decimalLine(out, "         frequency = ", ils.Frequency);
    // Any end other than Secondary is written as PRIMARY.
    out.AppendBytes(end == ILSEnd::Secondary ? "         end = \"SECONDARY\"\r\n"
                                             : "         end = \"PRIMARY\"\r\n");
    decimalLine(out, "         range = ", range);
    decimalLine(out, "         magvar = ", ils.MagVar);
    textLine(out, "         ident = ", ils.Ident);
    decimalLine(out, "         width = ", ils.Width);
    textLine(out, "         name = ", ils.Name);
    // The stored back-course flag is not written: the element never has one.
    out.AppendBytes("         backCourse = \"FALSE\">\r\n");
    // The backCourse line has already closed the opening tag with its ">", so new attributes must
    // go above it and only child elements may follow.
    if (ils.NoGlide == 0) {
        out.AppendBytes("         <GlideSlope\r\n");
        decimalLine(out, "            lat = ", gsLat);
        decimalLine(out, "            lon = ", gsLon);
        decimalLine(out, "            alt = ", alt);
        decimalLine(out, "            pitch = ", ils.GlideAngle);
        // The last attribute is written out by hand because decimalLine would end the line before
        // the "/>" that has to follow the number.
        out.AppendBytes("            range = ");
        appendQuotedDecimal(out, range);
        out.AppendBytes("/>\r\n");
    }
    // The DME stands at the glide-slope point whatever DMEAtLoc says.
    if (ils.NoDME == 0) {
        out.AppendBytes("         <Dme\r\n");
        decimalLine(out, "            lat = ", gsLat);
        decimalLine(out, "            lon = ", gsLon);
        decimalLine(out, "            alt = ", alt);
        out.AppendBytes("            range = ");
        appendQuotedDecimal(out, range);
        out.AppendBytes("/>\r\n");
    }
    // The start tag is never self-closing, so this end tag is needed even when both children are
    // left out.
    out.AppendBytes("      </Ils>\r\n");
}

QString ilsElementXML(const ILSStruct& ils, ILSEnd end) {
    // The datum is fetched when the text is generated, so the altitudes follow whichever airport
    // is current at the call.
    return generatedText(
        [&](GeneratedSource& out) { appendILSElement(out, ils, end, currentAirportDatum()); });
}

} // namespace vmk

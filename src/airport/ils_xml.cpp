#include "airport/ils_xml.h"

#include "airport/airport_measures.h"
#include "airport/ils_struct.h"
#include "generation/xml_values.h"

namespace vmk {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString line(const char* head, const QString& value) {
    return QLatin1String(head) + value + kCrLf;
}

} // namespace

QString ILSElementXML(const ILSStruct& ils, ILSEnd end) {
    const QString heading = QuoteDecimal(TrueHeading(ils.Heading, ils.MagVar));
    // The glide-slope elevation plays no part: every altitude of the element
    // comes from the localizer's.
    const QString alt = QuoteDecimal(ElementAltitude(ils.LocElevation));
    const QString range = QuoteDecimal(DistanceMeters(ils.Range));
    const QString gsLat = QuoteDecimal(ils.GSLatitude.DecimalDegrees);
    const QString gsLon = QuoteDecimal(ils.GSLongitude.DecimalDegrees);

    QString text = line("      <Ils", QString());
    text += line("         lat = ", QuoteDecimal(ils.LocLatitude.DecimalDegrees));
    text += line("         lon = ", QuoteDecimal(ils.LocLongitude.DecimalDegrees));
    text += line("         alt = ", alt);
    text += line("         heading = ", heading);
    text += line("         frequency = ", QuoteDecimal(ils.Frequency));
    text +=
        line("         end = ", QuoteText(end == ILSEnd::Secondary ? QStringLiteral("SECONDARY")
                                                                   : QStringLiteral("PRIMARY")));
    text += line("         range = ", range);
    text += line("         magvar = ", QuoteDecimal(ils.MagVar));
    text += line("         ident = ", QuoteText(ils.Ident));
    text += line("         width = ", QuoteDecimal(ils.Width));
    text += line("         name = ", QuoteText(ils.Name));
    // The stored back-course flag is not written: the element never has one.
    text += line("         backCourse = ", QuoteText(QStringLiteral("FALSE")) + QLatin1Char('>'));
    if (ils.NoGlide == 0) {
        text += line("         <GlideSlope", QString());
        text += line("            lat = ", gsLat);
        text += line("            lon = ", gsLon);
        text += line("            alt = ", alt);
        text += line("            pitch = ", QuoteDecimal(ils.GlideAngle));
        text += line("            range = ", range + QStringLiteral("/>"));
    }
    // The DME stands at the glide-slope point whatever DMEAtLoc says.
    if (ils.NoDME == 0) {
        text += line("         <Dme", QString());
        text += line("            lat = ", gsLat);
        text += line("            lon = ", gsLon);
        text += line("            alt = ", alt);
        text += line("            range = ", range + QStringLiteral("/>"));
    }
    text += line("      </Ils>", QString());
    return text;
}

} // namespace vmk

// Elements are built from many short parts: "+" gathers each chain into one
// text of the right size instead of a new text per part.
#define QT_USE_QSTRINGBUILDER

#include "airport/ils_xml.h"

#include "airport/airport_measures.h"
#include "airport/ils_struct.h"
#include "generation/xml_values.h"

namespace vmk {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Adds one line to the element in place.
void addLine(QString& text, const char* head, const QString& value) {
    text += QLatin1String(head);
    text += value;
    text += kCrLf;
}

void addLine(QString& text, const char* head, double value) {
    text += QLatin1String(head);
    AppendQuotedDecimal(text, value);
    text += kCrLf;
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

    QString text;
    text.reserve(1024);
    addLine(text, "      <Ils", QString());
    addLine(text, "         lat = ", ils.LocLatitude.DecimalDegrees);
    addLine(text, "         lon = ", ils.LocLongitude.DecimalDegrees);
    addLine(text, "         alt = ", alt);
    addLine(text, "         heading = ", heading);
    addLine(text, "         frequency = ", ils.Frequency);
    addLine(text, "         end = ",
            QuoteText(end == ILSEnd::Secondary ? QStringLiteral("SECONDARY")
                                               : QStringLiteral("PRIMARY")));
    addLine(text, "         range = ", range);
    addLine(text, "         magvar = ", ils.MagVar);
    addLine(text, "         ident = ", QuoteText(ils.Ident));
    addLine(text, "         width = ", ils.Width);
    addLine(text, "         name = ", QuoteText(ils.Name));
    // The stored back-course flag is not written: the element never has one.
    addLine(text, "         backCourse = ", QuoteText(QStringLiteral("FALSE")) + QLatin1Char('>'));
    if (ils.NoGlide == 0) {
        addLine(text, "         <GlideSlope", QString());
        addLine(text, "            lat = ", gsLat);
        addLine(text, "            lon = ", gsLon);
        addLine(text, "            alt = ", alt);
        addLine(text, "            pitch = ", ils.GlideAngle);
        addLine(text, "            range = ", range + QStringLiteral("/>"));
    }
    // The DME stands at the glide-slope point whatever DMEAtLoc says.
    if (ils.NoDME == 0) {
        addLine(text, "         <Dme", QString());
        addLine(text, "            lat = ", gsLat);
        addLine(text, "            lon = ", gsLon);
        addLine(text, "            alt = ", alt);
        addLine(text, "            range = ", range + QStringLiteral("/>"));
    }
    addLine(text, "      </Ils>", QString());
    return text;
}

} // namespace vmk

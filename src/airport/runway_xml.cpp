// Elements are built from many short parts: "+" gathers each chain into one
// text of the right size instead of a new text per part.
#define QT_USE_QSTRINGBUILDER

#include "airport/runway_xml.h"

#include "airport/airport_measures.h"
#include "airport/airport_struct.h"
#include "airport/runway_drawing.h"
#include "airport/runway_struct.h"
#include "core/coordinates.h"
#include "core/scenery_model.h"
#include "generation/xml_values.h"

#include <cmath>

namespace vmk {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kEndWords[2] = {QStringLiteral("PRIMARY"), QStringLiteral("SECONDARY")};

QString line(const QString& text) {
    return text + kCrLf;
}

QString head(const char* text) {
    return QLatin1String(text);
}

// The values computed once per element.
struct RunwayValues {
    double heading = 0;          // true heading of the primary end
    double secondaryHeading = 0; // of the secondary end
    double alt = 0;              // metres
    double length = 0;           // metres
    double width = 0;            // metres
};

RunwayValues valuesOf(const RunwayStruct& r) {
    RunwayValues v;
    v.heading = TrueHeading(r.Heading, gAirportStruct.MagVar);
    v.secondaryHeading = v.heading + 180;
    if (v.secondaryHeading > 360)
        v.secondaryHeading -= 360;
    v.alt = ElementAltitude(r.Elevation);
    v.length = DistanceMeters(r.Length);
    v.width = DistanceMeters(r.Width);
    return v;
}

QString openingElement(const RunwayStruct& r, const RunwayValues& v) {
    QString text = line(head("   <Runway"));
    text += line(head("      lat = ") + QuoteDecimal(r.latitude.DecimalDegrees) + head("  lon = ") +
                 QuoteDecimal(r.longitude.DecimalDegrees) + head("  alt = ") + QuoteDecimal(v.alt));
    text +=
        line(head("      surface = ") + QuoteText(r.Surface) + head("  heading = ") +
             QuoteDecimal(v.heading) + head("  length = ") + QuoteDecimal(v.length) +
             head("  width = ") + QuoteDecimal(v.width) + head("  number = ") +
             QuoteText(r.PrimaryNumber) + head("  designator = ") + QuoteText(r.PrimaryDesignator));
    text += line(
        head("      patternAltitude = ") + QuoteDecimal(AltitudeMeters(r.PatternAltitude)) +
        head("  primaryTakeoff = ") + QuoteBoolean(r.PrimaryTakeoff) + head("  primaryLanding = ") +
        QuoteBoolean(r.PrimaryLanding) + head("  primaryPattern = ") + QuoteText(r.PrimaryPattern));
    text += line(head("      secondaryTakeoff = ") + QuoteBoolean(r.SecondaryTakeoff) +
                 head("  secondaryLanding = ") + QuoteBoolean(r.SecondaryLanding) +
                 head("  secondaryPattern = ") + QuoteText(r.SecondaryPattern) + head(">"));
    return text;
}

QString markingsElement(const RunwayStruct& r) {
    const std::pair<const char*, int16_t> marks[] = {
        {"edges", r.MarkEdges},
        {"threshold", r.MarkThreshold},
        {"fixedDistance", r.MarkFixedDistance},
        {"touchdown", r.MarkTouchdown},
        {"dashes", r.MarkDashes},
        {"ident", r.MarkIdent},
        {"precision", r.MarkPrecision},
        {"edgePavement", r.EdgePavement},
        {"singleEnd", r.SingleEnd},
        {"primaryClosed", r.Closed[0]},
        {"secondaryClosed", r.Closed[1]},
        {"primaryStol", r.Stol[0]},
        {"secondaryStol", r.Stol[1]},
    };
    QString text = line(head("      <Markings"));
    const int last = static_cast<int>(std::size(marks)) - 1;
    for (int k = 0; k <= last; ++k)
        text += line(head("         ") + QLatin1String(marks[k].first) + head(" = ") +
                     QuoteBoolean(marks[k].second) + (k == last ? head("/>") : QString()));
    return text;
}

QString lightsElement(const RunwayStruct& r) {
    return line(head("      <Lights  center = ") + QuoteText(r.LightsCenter) + head("  edge = ") +
                QuoteText(r.LightsEdge) + head("  centerRed = ") + QuoteBoolean(r.CenterRed) +
                head("/>"));
}

// One OffsetThreshold, BlastPad or Overrun element, only for a length above 0.
QString offsetElement(const char* name, int end, const AirportDistanceClass& length,
                      const QString& surface, const RunwayValues& v) {
    if (!(length.Number > 0))
        return {};
    return line(head("      <") + QLatin1String(name)) +
           line(head("         end = ") + QuoteText(kEndWords[end])) +
           line(head("         length = ") + QuoteDecimal(DistanceMeters(length))) +
           line(head("         width = ") + QuoteDecimal(v.width)) +
           line(head("         surface = ") + QuoteText(surface) + head("/>"));
}

QString offsetElements(const RunwayStruct& r, const RunwayValues& v) {
    QString text;
    for (int e = 0; e < 2; ++e)
        text += offsetElement("OffsetThreshold", e, r.ThresholdLength[e], r.ThresholdSurface[e], v);
    for (int e = 0; e < 2; ++e)
        text += offsetElement("BlastPad", e, r.BlastPadLength[e], r.BlastPadSurface[e], v);
    for (int e = 0; e < 2; ++e)
        text += offsetElement("Overrun", e, r.OverrunLength[e], r.OverrunSurface[e], v);
    return text;
}

QString approachLightsElement(const RunwayStruct& r, int e) {
    return line(head("      <ApproachLights")) +
           line(head("         end = ") + QuoteText(kEndWords[e])) +
           line(head("         system = ") + QuoteText(r.ApproachSystem[e])) +
           line(head("         strobes = ") + QuoteInteger(r.Strobes[e])) +
           line(head("         reil = ") + QuoteBoolean(r.Reil[e])) +
           line(head("         touchdown = ") + QuoteBoolean(r.TouchdownLights[e])) +
           line(head("         endLights = ") + QuoteBoolean(r.EndLights[e]) + head("/>"));
}

// The VASI's distance from the centre along the axis (negative towards the
// primary end) and its lateral bias (negative on the left).
QString vasiElement(const RunwayStruct& r, int e, const RunwayValues& v) {
    if (!(r.VasiPresent[e] > 0))
        return {};
    const double z =
        v.length / 2 - DistanceMeters(r.ThresholdLength[e]) - DistanceMeters(r.VasiDistance[e]);
    double bias = DistanceMeters(r.VasiBiasX[e]);
    if (r.VasiSide[e] == QLatin1String("LEFT"))
        bias = -bias;
    return line(head("      <Vasi")) + line(head("         end = ") + QuoteText(kEndWords[e])) +
           line(head("         biasZ = ") + QuoteDecimal(e == 0 ? -z : z)) +
           line(head("         type = ") + QuoteText(r.VasiType[e])) +
           line(head("         side = ") + QuoteText(r.VasiSide[e])) +
           line(head("         biasX = ") + QuoteDecimal(bias)) +
           line(head("         spacing = ") + QuoteDecimal(DistanceMeters(r.VasiSpacing[e]))) +
           line(head("         pitch = ") + QuoteDecimal(r.VasiPitch[e]) + head("/>"));
}

// The start points are worked out from the runway as it is now, by the rule
// the map drawing follows, so that a runway that was moved or edited since it
// was last drawn (or never drawn) still starts at its own ends.
QString runwayStartElements(const RunwayStruct& r, const RunwayValues& v,
                            SceneryModelClass& scenery) {
    const PerEnd<QPointF> starts = RunwayStartPoints(r, scenery.ScaleCMper100m);
    const double headings[2] = {v.heading, v.secondaryHeading};
    QString text;
    for (int e = 0; e < 2; ++e) {
        LatLonClass lat;
        LatLonClass lon;
        UTMCoordClass utm;
        XYToLatLon(scenery, starts[e].x(), starts[e].y(), lat, lon, utm);
        text += line(head("      <RunwayStart")) +
                line(head("         type = ") + QuoteText(QStringLiteral("RUNWAY"))) +
                line(head("         lat = ") + QuoteDecimal(lat.DecimalDegrees)) +
                line(head("         lon = ") + QuoteDecimal(lon.DecimalDegrees)) +
                line(head("         alt = ") + QuoteDecimal(v.alt)) +
                line(head("         heading = ") + QuoteDecimal(headings[e])) +
                line(head("         end = ") + QuoteText(kEndWords[e]) + head("/>"));
    }
    return text;
}

} // namespace

QString RunwayElementXML(RunwayStruct& runway, SceneryModelClass& scenery) {
    XYToLatLon(scenery, runway.posX, runway.posY, runway.latitude, runway.longitude, runway.utm);
    const RunwayValues v = valuesOf(runway);
    QString text;
    text.reserve(4096); // the whole element in one allocation
    text += openingElement(runway, v);
    text += markingsElement(runway);
    text += lightsElement(runway);
    text += offsetElements(runway, v);
    for (int e = 0; e < 2; ++e)
        text += approachLightsElement(runway, e);
    for (int e = 0; e < 2; ++e)
        text += vasiElement(runway, e, v);
    if (runway.PrimaryILS.record().active != 0)
        text += runway.PrimaryILS.CreateXML(scenery, 5);
    if (runway.SecondaryILS.record().active != 0)
        text += runway.SecondaryILS.CreateXML(scenery, 6);
    if (runway.RunwayStarts == 1)
        text += runwayStartElements(runway, v, scenery);
    text += line(head("   </Runway>"));
    return text;
}

QString RunwayMarkersXML(const RunwayStruct& runway, SceneryModelClass& scenery) {
    static const QString kTypes[3] = {QStringLiteral("INNER"), QStringLiteral("MIDDLE"),
                                      QStringLiteral("OUTER")};
    const QString alt = QuoteDecimal(ElementAltitude(runway.Elevation));
    // One heading for the markers of both ends.
    const QString heading = QuoteDecimal(TrueHeading(runway.Heading, gAirportStruct.MagVar));
    QString text;
    for (const ILSClass* ils : {&runway.PrimaryILS, &runway.SecondaryILS}) {
        const ILSStruct& s = ils->record();
        const double a = (s.Heading - s.MagVar) * kDegreesToRadians;
        for (int i = 0; i < 3; ++i) {
            const double d = DistanceMeters(s.Beacons[i]);
            if (!(d > 0))
                continue;
            LatLonClass lat;
            LatLonClass lon;
            UTMCoordClass utm;
            XYToLatLon(scenery, s.GSX - d * std::sin(a), s.GSY - d * std::cos(a), lat, lon, utm);
            text +=
                line(head("   <Marker  lat = ") + QuoteDecimal(lat.DecimalDegrees) +
                     head("  lon = ") + QuoteDecimal(lon.DecimalDegrees) + head("  alt = ") + alt);
            text += line(head("      type = ") + QuoteText(kTypes[i]) + head("  heading = ") +
                         heading + head("  ident = ") + QuoteText(QStringLiteral("NDB")) +
                         head("  region = ") + QuoteText(QStringLiteral("AA")) + head("/>"));
        }
    }
    return text;
}

} // namespace vmk

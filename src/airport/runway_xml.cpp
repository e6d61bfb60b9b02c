/*
 * Turns a runway record into Runway and Marker XML text, appended piece by piece to a
 * GeneratedSource. valuesOf first works out the headings and metre values that several elements
 * share, then one function per element writes its text in a fixed order between the opening and
 * closing Runway tags. The Runway element prints the latitude and longitude stored in the record,
 * so refreshRunwayLatLon has to run before appendRunwayElement; runwayElementXML does both. The
 * markers don't depend on that step, because their positions come from the map coordinates of each
 * ILS.
 */
#include "airport/runway_xml.h"

#include "airport/airport_measures.h"
#include "airport/airport_struct.h"
#include "airport/ils_xml.h"
#include "airport/runway_drawing.h"
#include "airport/runway_struct.h"
#include "core/coordinates.h"
#include "core/generated_source.h"
#include "core/scenery_model.h"
#include "core/xml_values.h"

#include <cmath>

namespace vmk {

namespace {

// The quotes are part of the words, so these go out through put and not putText. Index 0 is the
// primary end and 1 the secondary, the same order as the record's per-end arrays.
const char* const kEndWords[2] = {"\"PRIMARY\"", "\"SECONDARY\""};

// The values computed once per element.
struct RunwayValues {
    double heading = 0;          // true heading of the primary end
    double secondaryHeading = 0; // of the secondary end
    double alt = 0;              // metres
    double length = 0;           // metres
    double width = 0;            // metres
};

RunwayValues valuesOf(const RunwayStruct& r, const ElementDatum& datum) {
    RunwayValues v;
    v.heading = trueHeading(r.Heading, datum.MagVar);
    v.secondaryHeading = v.heading + 180;
    // Only a sum above 360 is wrapped: a primary heading of 200 gives 380 and then 20, while 180
    // gives 360 and stays so.
    if (v.secondaryHeading > 360)
        v.secondaryHeading -= 360;
    v.alt = elementAltitude(datum, r.Elevation);
    v.length = distanceMeters(r.Length);
    v.width = distanceMeters(r.Width);
    return v;
}

// Pieces of a line: a fixed text, a quoted value.
void put(GeneratedSource& out, const char* text) {
    // Adds the text as it stands; blanks, quotes and line ends must already be in it.
    out.AppendBytes(text);
}

void putDecimal(GeneratedSource& out, const char* head, double value) {
    out.AppendBytes(head);
    appendQuotedDecimal(out, value);
}

void putText(GeneratedSource& out, const char* head, const QString& value) {
    out.AppendBytes(head);
    appendQuotedText(out, value);
}

void putBoolean(GeneratedSource& out, const char* head, int flag) {
    out.AppendBytes(head);
    appendQuotedBoolean(out, flag);
}

constexpr const char* kCrLf = "\r\n";

// Leaves the start tag open for child elements; appendRunwayElement writes the matching end tag.
// Number and designator are those of the primary end alone.
void openingElement(GeneratedSource& out, const RunwayStruct& r, const RunwayValues& v) {
    put(out, "   <Runway\r\n");
    putDecimal(out, "      lat = ", r.latitude.DecimalDegrees);
    putDecimal(out, "  lon = ", r.longitude.DecimalDegrees);
    putDecimal(out, "  alt = ", v.alt);
    put(out, kCrLf);
    putText(out, "      surface = ", r.Surface);
    putDecimal(out, "  heading = ", v.heading);
    putDecimal(out, "  length = ", v.length);
    putDecimal(out, "  width = ", v.width);
    putText(out, "  number = ", r.PrimaryNumber);
    putText(out, "  designator = ", r.PrimaryDesignator);
    put(out, kCrLf);
    // Converted without the datum, unlike alt: the airport's altitude is not added to the pattern
    // altitude here.
    putDecimal(out, "      patternAltitude = ", altitudeMeters(r.PatternAltitude));
    putBoolean(out, "  primaryTakeoff = ", r.PrimaryTakeoff);
    putBoolean(out, "  primaryLanding = ", r.PrimaryLanding);
    putText(out, "  primaryPattern = ", r.PrimaryPattern);
    put(out, kCrLf);
    putBoolean(out, "      secondaryTakeoff = ", r.SecondaryTakeoff);
    putBoolean(out, "  secondaryLanding = ", r.SecondaryLanding);
    putText(out, "  secondaryPattern = ", r.SecondaryPattern);
    put(out, ">\r\n");
}

void markingsElement(GeneratedSource& out, const RunwayStruct& r) {
    // The order of this table is the order of the attributes in the text. A new marking needs only
    // a new row, since the loop takes its bounds from the table.
    const std::pair<const char*, int16_t> marks[] = {
        {"         edges = ", r.MarkEdges},
        {"         threshold = ", r.MarkThreshold},
        {"         fixedDistance = ", r.MarkFixedDistance},
        {"         touchdown = ", r.MarkTouchdown},
        {"         dashes = ", r.MarkDashes},
        {"         ident = ", r.MarkIdent},
        {"         precision = ", r.MarkPrecision},
        {"         edgePavement = ", r.EdgePavement},
        {"         singleEnd = ", r.SingleEnd},
        {"         primaryClosed = ", r.Closed[0]},
        {"         secondaryClosed = ", r.Closed[1]},
        {"         primaryStol = ", r.Stol[0]},
        {"         secondaryStol = ", r.Stol[1]},
    };
    put(out, "      <Markings\r\n");
    // The last row closes the element in place of a plain line end. With 13 rows last is 12, so
    // rows 0 to 11 end in CR LF and row 12 in "/>".
    const int last = static_cast<int>(std::size(marks)) - 1;
    for (int k = 0; k <= last; ++k) {
        putBoolean(out, marks[k].first, marks[k].second);
        put(out, k == last ? "/>\r\n" : kCrLf);
    }
}

void lightsElement(GeneratedSource& out, const RunwayStruct& r) {
    putText(out, "      <Lights  center = ", r.LightsCenter);
    putText(out, "  edge = ", r.LightsEdge);
    putBoolean(out, "  centerRed = ", r.CenterRed);
    put(out, "/>\r\n");
}

// One OffsetThreshold, BlastPad or Overrun element, only for a length above 0.
void offsetElement(GeneratedSource& out, const char* name, int end,
                   const AirportDistanceClass& length, const QString& surface,
                   const RunwayValues& v) {
    // A length of zero or below writes nothing, so an end without such a surface leaves no empty
    // element behind.
    if (!(length.Number > 0))
        return;
    put(out, "      <");
    put(out, name);
    put(out, "\r\n         end = ");
    put(out, kEndWords[end]);
    put(out, kCrLf);
    putDecimal(out, "         length = ", distanceMeters(length));
    put(out, kCrLf);
    // The width is that of the runway itself; these areas bring only a length and a surface of
    // their own.
    putDecimal(out, "         width = ", v.width);
    put(out, kCrLf);
    putText(out, "         surface = ", surface);
    put(out, "/>\r\n");
}

// Both ends of one kind are written before the next kind starts, hence three loops and not one
// loop over the ends.
void offsetElements(GeneratedSource& out, const RunwayStruct& r, const RunwayValues& v) {
    for (int e = 0; e < 2; ++e)
        offsetElement(out, "OffsetThreshold", e, r.ThresholdLength[e], r.ThresholdSurface[e], v);
    for (int e = 0; e < 2; ++e)
        offsetElement(out, "BlastPad", e, r.BlastPadLength[e], r.BlastPadSurface[e], v);
    for (int e = 0; e < 2; ++e)
        offsetElement(out, "Overrun", e, r.OverrunLength[e], r.OverrunSurface[e], v);
}

// Written for both ends without a presence test, unlike the VASI. The strobes are a number, while
// the other lights are flags.
void approachLightsElement(GeneratedSource& out, const RunwayStruct& r, int e) {
    put(out, "      <ApproachLights\r\n         end = ");
    put(out, kEndWords[e]);
    put(out, kCrLf);
    putText(out, "         system = ", r.ApproachSystem[e]);
    put(out, "\r\n         strobes = ");
    appendQuotedInteger(out, r.Strobes[e]);
    put(out, kCrLf);
    putBoolean(out, "         reil = ", r.Reil[e]);
    put(out, kCrLf);
    putBoolean(out, "         touchdown = ", r.TouchdownLights[e]);
    put(out, kCrLf);
    putBoolean(out, "         endLights = ", r.EndLights[e]);
    put(out, "/>\r\n");
}

// The VASI's distance from the centre along the axis (negative towards the
// primary end) and its lateral bias (negative on the left).
void vasiElement(GeneratedSource& out, const RunwayStruct& r, int e, const RunwayValues& v) {
    if (!(r.VasiPresent[e] > 0))
        return;
    // Half the runway length reaches from the centre to the end; the offset threshold and the
    // VASI's distance lead back from there. For 3000 m, a threshold of 300 m and a distance of 400
    // m, z is 1500 - 300 - 400 = 800.
    const double z =
        v.length / 2 - distanceMeters(r.ThresholdLength[e]) - distanceMeters(r.VasiDistance[e]);
    // Only the exact text "LEFT" turns the sign, so 30 m becomes -30; with any other side the
    // stored value is kept.
    double bias = distanceMeters(r.VasiBiasX[e]);
    if (r.VasiSide[e] == QLatin1String("LEFT"))
        bias = -bias;
    put(out, "      <Vasi\r\n         end = ");
    put(out, kEndWords[e]);
    put(out, kCrLf);
    // The axis runs from the primary to the secondary end, so a z of 800 is written as -800 for
    // the primary end and 800 for the secondary.
    putDecimal(out, "         biasZ = ", e == 0 ? -z : z);
    put(out, kCrLf);
    putText(out, "         type = ", r.VasiType[e]);
    put(out, kCrLf);
    putText(out, "         side = ", r.VasiSide[e]);
    put(out, kCrLf);
    putDecimal(out, "         biasX = ", bias);
    put(out, kCrLf);
    putDecimal(out, "         spacing = ", distanceMeters(r.VasiSpacing[e]));
    put(out, kCrLf);
    putDecimal(out, "         pitch = ", r.VasiPitch[e]);
    put(out, "/>\r\n");
}

// The start points are worked out from the runway as it is now, by the rule
// the map drawing follows, so that a runway that was moved or edited since it
// was last drawn (or never drawn) still starts at its own ends.
void runwayStartElements(GeneratedSource& out, const RunwayStruct& r, const RunwayValues& v,
                         SceneryModelClass& scenery) {
    const PerEnd<QPointF> starts = runwayStartPoints(r, scenery.ScaleCMper100m);
    // Indexed like starts and kEndWords, so that each start point gets the heading and the word of
    // its own end.
    const double headings[2] = {v.heading, v.secondaryHeading};
    for (int e = 0; e < 2; ++e) {
        double lat = 0;
        double lon = 0;
        // The start points are map positions; the scenery is needed to turn them into degrees.
        // Both starts share the runway's one altitude.
        xyToDecimalDegrees(scenery, starts[e].x(), starts[e].y(), lat, lon);
        put(out, "      <RunwayStart\r\n         type = \"RUNWAY\"\r\n");
        putDecimal(out, "         lat = ", lat);
        put(out, kCrLf);
        putDecimal(out, "         lon = ", lon);
        put(out, kCrLf);
        putDecimal(out, "         alt = ", v.alt);
        put(out, kCrLf);
        putDecimal(out, "         heading = ", headings[e]);
        put(out, "\r\n         end = ");
        put(out, kEndWords[e]);
        put(out, "/>\r\n");
    }
}

} // namespace

// The map position is the source here: whatever the three derived fields held before is
// overwritten.
void refreshRunwayLatLon(RunwayStruct& runway, SceneryModelClass& scenery) {
    XYToLatLon(scenery, runway.posX, runway.posY, runway.latitude, runway.longitude, runway.utm);
}

// The record is const, so its coordinates are printed as they stand; after a move they are stale
// until refreshRunwayLatLon has run.
void appendRunwayElement(GeneratedSource& out, const RunwayStruct& runway,
                         SceneryModelClass& scenery, const ElementDatum& datum) {
    const RunwayValues v = valuesOf(runway, datum);
    openingElement(out, runway, v);
    markingsElement(out, runway);
    lightsElement(out, runway);
    offsetElements(out, runway, v);
    for (int e = 0; e < 2; ++e)
        approachLightsElement(out, runway, e);
    for (int e = 0; e < 2; ++e)
        vasiElement(out, runway, e, v);
    // Any non-zero active value counts for an ILS, whereas the start elements below are written
    // for the value 1 only.
    if (runway.PrimaryILS.record().active != 0)
        appendILSElement(out, runway.PrimaryILS.record(), ILSEnd::Primary, datum);
    if (runway.SecondaryILS.record().active != 0)
        appendILSElement(out, runway.SecondaryILS.record(), ILSEnd::Secondary, datum);
    if (runway.RunwayStarts == 1)
        runwayStartElements(out, runway, v, scenery);
    put(out, "   </Runway>\r\n");
}

QString runwayElementXML(RunwayStruct& runway, SceneryModelClass& scenery) {
    // Has to come before the text is generated, because the opening tag reads the latitude and
    // longitude set here.
    refreshRunwayLatLon(runway, scenery);
    return generatedText([&](GeneratedSource& out) {
        appendRunwayElement(out, runway, scenery, currentAirportDatum());
    });
}

void appendRunwayMarkers(GeneratedSource& out, const RunwayStruct& runway,
                         SceneryModelClass& scenery, const ElementDatum& datum) {
    // Indexed like the Beacons array, so a beacon that is skipped does not shift the types of the
    // others. Each text begins with its own line end.
    static const char* const kTypes[3] = {
        "\r\n      type = \"INNER\"", "\r\n      type = \"MIDDLE\"", "\r\n      type = \"OUTER\""};
    const double alt = elementAltitude(datum, runway.Elevation);
    // One heading for the markers of both ends.
    const double heading = trueHeading(runway.Heading, datum.MagVar);
    for (const ILSClass* ils : {&runway.PrimaryILS, &runway.SecondaryILS}) {
        const ILSStruct& s = ils->record();
        // The ILS heading less its own magnetic variation, in radians for sin and cos. This angle
        // only places the beacons; the heading attribute comes from the runway.
        const double a = (s.Heading - s.MagVar) * kDegreesToRadians;
        for (int i = 0; i < 3; ++i) {
            const double d = distanceMeters(s.Beacons[i]);
            // The negated test drops a NaN distance as well as zero and negative ones.
            if (!(d > 0))
                continue;
            double lat = 0;
            double lon = 0;
            // Steps back by d from the point GSX, GSY, against the ILS direction. With heading 92,
            // variation 2 and d = 1000 the angle is 90 degrees, which gives x = GSX - 1000 and y =
            // GSY.
            xyToDecimalDegrees(scenery, s.GSX - d * std::sin(a), s.GSY - d * std::cos(a), lat, lon);
            putDecimal(out, "   <Marker  lat = ", lat);
            putDecimal(out, "  lon = ", lon);
            putDecimal(out, "  alt = ", alt);
            put(out, kTypes[i]);
            putDecimal(out, "  heading = ", heading);
            put(out, "  ident = \"NDB\"  region = \"AA\"/>\r\n");
        }
    }
}

QString runwayMarkersXML(const RunwayStruct& runway, SceneryModelClass& scenery) {
    return generatedText([&](GeneratedSource& out) {
        appendRunwayMarkers(out, runway, scenery, currentAirportDatum());
    });
}

} // namespace vmk

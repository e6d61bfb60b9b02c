/*
 * Compares two airport, ILS or runway records field by field, and builds filled sample records for
 * such comparisons. Most checks go through VMK_SAME, which reports a mismatch and carries on, so
 * one run can list several differing fields. A runway comparison passes its two embedded ILS
 * records on to the ILS comparison. The sample builders convert positions through the document
 * they are given, so its coordinates must be set up before they are called. The runway builder
 * also reads the shared airport record.
 */
#include "airport/editor_test_support.h"

#include "airport/runway_ils.h"

namespace vmk::test {

namespace {

// VMK_SAME expands to a.field, b.field and what, so a function using it must have exactly these
// three names in scope. The lower-case helpers cover pixel shapes; the ExpectSame overloads in the
// header cover coordinates, altitudes and distances.
void expectSame(const PixelRect& a, const PixelRect& b, const std::string& what) {
    VMK_SAME(left);
    VMK_SAME(top);
    VMK_SAME(right);
    VMK_SAME(bottom);
}

void expectSame(const std::vector<PixelSegment>& a, const std::vector<PixelSegment>& b,
                const std::string& what) {
    // A length mismatch leaves this helper at once, because the loop indexes b by the size of a
    // and would otherwise read past its end. Only the helper returns; the record comparison that
    // called it goes on with its next field.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x1, b[i].x1) << what;
        EXPECT_EQ(a[i].y1, b[i].y1) << what;
        EXPECT_EQ(a[i].x2, b[i].x2) << what;
        EXPECT_EQ(a[i].y2, b[i].y2) << what;
    }
}

} // namespace

// Needs a void return type, since the ASSERT_EQ checks below return from the function without a
// value. Fields of coordinate, altitude and distance types go to ExpectSame, which checks their
// parts one by one and takes the full label as text.
void ExpectSameAirport(const AirportStruct& a, const AirportStruct& b) {
    // Not just a label: VMK_SAME picks up this local by name. A mismatch in City is reported as
    // "airport.City".
    const std::string what = "airport";
    VMK_SAME(active);
    VMK_SAME(displaylayer);
    VMK_SAME(DisplayColor);
    VMK_SAME(FillColor);
    VMK_SAME(posX);
    VMK_SAME(posY);
    ExpectSame(a.utm, b.utm, "airport.utm");
    ExpectSame(a.latitude, b.latitude, "airport.latitude");
    ExpectSame(a.longitude, b.longitude, "airport.longitude");
    ExpectSame(a.altitude, b.altitude, "airport.altitude");
    VMK_SAME(MagVar);
    VMK_SAME(Comment);
    VMK_SAME(Region);
    VMK_SAME(Country);
    VMK_SAME(State);
    VMK_SAME(City);
    VMK_SAME(Name);
    VMK_SAME(ICAOIdent);
    VMK_SAME(DeleteAirport);
    VMK_SAME(DeleteApproaches);
    VMK_SAME(DeleteApronLights);
    VMK_SAME(DeleteAprons);
    VMK_SAME(DeleteFrequencies);
    VMK_SAME(DeleteHelipads);
    VMK_SAME(DeleteRunways);
    VMK_SAME(DeleteStarts);
    VMK_SAME(DeleteTaxiways);
    // Unequal list lengths end the whole comparison here, so the tower, taxiway names, services
    // and edge lights below go unchecked in that run. The same holds for the two later size
    // checks. Inside the loops the index is printed instead of a field label.
    ASSERT_EQ(a.Frequencies.size(), b.Frequencies.size());
    for (qsizetype i = 0; i < a.Frequencies.size(); ++i) {
        EXPECT_EQ(a.Frequencies[i].ctype, b.Frequencies[i].ctype) << i;
        EXPECT_EQ(a.Frequencies[i].freq, b.Frequencies[i].freq) << i;
        EXPECT_EQ(a.Frequencies[i].name, b.Frequencies[i].name) << i;
    }
    ExpectSame(a.TowerAltitude, b.TowerAltitude, "airport.TowerAltitude");
    VMK_SAME(TowerX);
    VMK_SAME(TowerY);
    ExpectSame(a.TowerLatitude, b.TowerLatitude, "airport.TowerLatitude");
    ExpectSame(a.TowerLongitude, b.TowerLongitude, "airport.TowerLongitude");
    VMK_SAME(TaxiwayNames);
    // Objects are compared by number only; two airports holding different objects in equal number
    // pass this line.
    EXPECT_EQ(a.AirportObjects.Count(), b.AirportObjects.Count());
    ASSERT_EQ(a.Services.size(), b.Services.size());
    for (qsizetype i = 0; i < a.Services.size(); ++i) {
        EXPECT_EQ(a.Services[i].fType, b.Services[i].fType) << i;
        EXPECT_EQ(a.Services[i].availability, b.Services[i].availability) << i;
    }
    ASSERT_EQ(a.EdgeLights.size(), b.EdgeLights.size());
    for (qsizetype i = 0; i < a.EdgeLights.size(); ++i) {
        EXPECT_EQ(a.EdgeLights[i].posX, b.EdgeLights[i].posX) << i;
        EXPECT_EQ(a.EdgeLights[i].posY, b.EdgeLights[i].posY) << i;
        ExpectSame(a.EdgeLights[i].latitude, b.EdgeLights[i].latitude, "edge light latitude");
        ExpectSame(a.EdgeLights[i].longitude, b.EdgeLights[i].longitude, "edge light longitude");
        ExpectSame(a.EdgeLights[i].utm, b.EdgeLights[i].utm, "edge light utm");
    }
}

// The caller's label is the prefix of each message, and nested helpers extend it. Called for a
// runway's primary ILS, a differing left edge of DrawRect reads "runway.PrimaryILS.DrawRect.left".
void ExpectSameILS(const ILSStruct& a, const ILSStruct& b, const std::string& what) {
    VMK_SAME(active);
    VMK_SAME(displaylayer);
    VMK_SAME(DisplayColor);
    VMK_SAME(FillColor);
    expectSame(a.DrawRect, b.DrawRect, what + ".DrawRect");
    expectSame(a.DrawOutline, b.DrawOutline, what + ".DrawOutline");
    // The macro prints its argument as source text, so a failure says "DrawCircles[i].x" with the
    // letter i and does not tell which of the two circles differs.
    for (int i = 0; i < 2; ++i) {
        VMK_SAME(DrawCircles[i].x);
        VMK_SAME(DrawCircles[i].y);
        VMK_SAME(DrawCircles[i].radius);
    }
    VMK_SAME(posX);
    VMK_SAME(posY);
    ExpectSame(a.utm, b.utm, what + ".utm");
    VMK_SAME(Frequency);
    ExpectSame(a.Range, b.Range, what + ".Range");
    VMK_SAME(MagVar);
    VMK_SAME(RunwayName);
    VMK_SAME(Ident);
    VMK_SAME(Name);
    ExpectSame(a.LocLatitude, b.LocLatitude, what + ".LocLatitude");
    ExpectSame(a.LocLongitude, b.LocLongitude, what + ".LocLongitude");
    ExpectSame(a.LocUTM, b.LocUTM, what + ".LocUTM");
    VMK_SAME(LocX);
    VMK_SAME(LocY);
    VMK_SAME(LocOffsetX);
    VMK_SAME(LocOffsetY);
    ExpectSame(a.LocElevation, b.LocElevation, what + ".LocElevation");
    VMK_SAME(Heading);
    ExpectSame(a.GSLatitude, b.GSLatitude, what + ".GSLatitude");
    ExpectSame(a.GSLongitude, b.GSLongitude, what + ".GSLongitude");
    ExpectSame(a.GSUTM, b.GSUTM, what + ".GSUTM");
    VMK_SAME(GSX);
    VMK_SAME(GSY);
    VMK_SAME(GSOffsetX);
    VMK_SAME(GSOffsetY);
    ExpectSame(a.GSElevation, b.GSElevation, what + ".GSElevation");
    VMK_SAME(GlideAngle);
    ExpectSame(a.GSRange, b.GSRange, what + ".GSRange");
    ExpectSame(a.DME.latitude, b.DME.latitude, what + ".DME.latitude");
    ExpectSame(a.DME.longitude, b.DME.longitude, what + ".DME.longitude");
    ExpectSame(a.DME.altitude, b.DME.altitude, what + ".DME.altitude");
    ExpectSame(a.DME.range, b.DME.range, what + ".DME.range");
    VMK_SAME(Width);
    VMK_SAME(NoDME);
    VMK_SAME(NoLoc);
    VMK_SAME(NoGlide);
    VMK_SAME(DMEAtLoc);
    VMK_SAME(BackCourse);
    // The three beacons share one label, so a message names the number or unit that differs but
    // not the beacon's index.
    for (int k = 0; k < 3; ++k)
        ExpectSame(a.Beacons[k], b.Beacons[k], what + ".Beacons");
    VMK_SAME(ICAOIdent);
    VMK_SAME(Comments);
}

// Has no ASSERT of its own. A size mismatch in DrawOutline, here or in an embedded ILS, ends only
// the outline helper, and the remaining runway fields are still compared.
void ExpectSameRunway(const RunwayStruct& a, const RunwayStruct& b) {
    const std::string what = "runway";
    VMK_SAME(active);
    VMK_SAME(displaylayer);
    VMK_SAME(DisplayColor);
    VMK_SAME(FillColor);
    expectSame(a.DrawRect, b.DrawRect, "runway.DrawRect");
    expectSame(a.DrawOutline, b.DrawOutline, "runway.DrawOutline");
    VMK_SAME(DrawZoom);
    VMK_SAME(posX);
    VMK_SAME(posY);
    ExpectSame(a.latitude, b.latitude, "runway.latitude");
    ExpectSame(a.longitude, b.longitude, "runway.longitude");
    ExpectSame(a.utm, b.utm, "runway.utm");
    ExpectSame(a.Elevation, b.Elevation, "runway.Elevation");
    VMK_SAME(Heading);
    VMK_SAME(MagVar);
    ExpectSame(a.Length, b.Length, "runway.Length");
    ExpectSame(a.Width, b.Width, "runway.Width");
    VMK_SAME(PrimaryNumber);
    VMK_SAME(PrimaryDesignator);
    VMK_SAME(SecondaryNumber);
    VMK_SAME(SecondaryDesignator);
    VMK_SAME(Surface);
    VMK_SAME(ICAOIdent);
    VMK_SAME(PrimaryTakeoff);
    VMK_SAME(PrimaryLanding);
    VMK_SAME(SecondaryTakeoff);
    VMK_SAME(SecondaryLanding);
    ExpectSame(a.PatternAltitude, b.PatternAltitude, "runway.PatternAltitude");
    VMK_SAME(PrimaryPattern);
    VMK_SAME(SecondaryPattern);
    VMK_SAME(SingleEnd);
    VMK_SAME(EdgePavement);
    VMK_SAME(LightsCenter);
    VMK_SAME(LightsEdge);
    VMK_SAME(TouchdownLights);
    VMK_SAME(EndLights);
    VMK_SAME(Reil);
    VMK_SAME(ApproachSystem);
    VMK_SAME(Strobes);
    VMK_SAME(Closed);
    VMK_SAME(Stol);
    ExpectSameILS(a.PrimaryILS.record(), b.PrimaryILS.record(), "runway.PrimaryILS");
    ExpectSameILS(a.SecondaryILS.record(), b.SecondaryILS.record(), "runway.SecondaryILS");
    VMK_SAME(MarkEdges);
    VMK_SAME(MarkThreshold);
    VMK_SAME(MarkTouchdown);
    VMK_SAME(MarkFixedDistance);
    VMK_SAME(MarkDashes);
    VMK_SAME(MarkIdent);
    VMK_SAME(MarkPrecision);
    VMK_SAME(CenterRed);
    VMK_SAME(VasiPresent);
    VMK_SAME(VasiType);
    VMK_SAME(VasiPitch);
    VMK_SAME(VasiSide);
    // Each of these fields has two slots, and each slot is a distance whose number and unit are
    // checked separately. Both slots report under the same label.
    for (int e = 0; e < 2; ++e) {
        ExpectSame(a.VasiBiasX[e], b.VasiBiasX[e], "runway.VasiBiasX");
        ExpectSame(a.VasiDistance[e], b.VasiDistance[e], "runway.VasiDistance");
        ExpectSame(a.VasiSpacing[e], b.VasiSpacing[e], "runway.VasiSpacing");
        ExpectSame(a.ThresholdLength[e], b.ThresholdLength[e], "runway.ThresholdLength");
        ExpectSame(a.OverrunLength[e], b.OverrunLength[e], "runway.OverrunLength");
        ExpectSame(a.BlastPadLength[e], b.BlastPadLength[e], "runway.BlastPadLength");
    }
    VMK_SAME(VasiX);
    VMK_SAME(VasiY);
    VMK_SAME(StartX);
    VMK_SAME(StartY);
    VMK_SAME(RunwayStarts);
    VMK_SAME(TVasiPrimaryCode);
    VMK_SAME(TVasiSecondaryCode);
    VMK_SAME(TVasiPrimaryValue);
    VMK_SAME(TVasiSecondaryValue);
    VMK_SAME(PapiPrimaryCode);
    VMK_SAME(PapiSecondaryCode);
    VMK_SAME(PapiPrimaryValue);
    VMK_SAME(PapiSecondaryValue);
    VMK_SAME(ThresholdSurface);
    VMK_SAME(OverrunSurface);
    VMK_SAME(BlastPadSurface);
    VMK_SAME(Comment);
}

// Fields not assigned here, such as DeleteAprons or TowerX, keep the defaults of AirportStruct.
AirportStruct SampleAirport(SceneryModelClass& model) {
    AirportStruct s;
    s.active = -1;
    s.displaylayer = 2;
    s.DisplayColor = 255;
    s.FillColor = 0xFFFFFF;
    s.latitude = Degrees(47.458215, "LAT");
    s.longitude = Degrees(8.548055, "LON");
    // Here latitude and longitude are the source and posX, posY and utm the result, so both angles
    // must be set first. With the document centre that EditorTest uses, 47.5 N 8.5 E, the airport
    // lies 0.041785 degrees south and 0.048055 degrees east of it.
    LatLonToXY(model, s.latitude, s.longitude, s.posX, s.posY, s.utm);
    s.altitude = {1416, QStringLiteral("FT"), QStringLiteral("MSL")};
    s.MagVar = -1.234567;
    s.Comment = QStringLiteral("kept in the project only");
    s.Region = QStringLiteral("LS");
    s.Country = QStringLiteral("Switzerland");
    s.State = QStringLiteral("ZH");
    s.City = QStringLiteral("Kloten");
    s.Name = QStringLiteral("Zurich");
    s.ICAOIdent = QStringLiteral("LSZH");
    s.DeleteAirport = -1;
    s.DeleteRunways = -1;
    s.DeleteTaxiways = -1;
    s.DeleteApronLights = -1;
    // The list includes two entries of the same type, a frequency with five decimals and an entry
    // without a name. QString() equals an empty string under ==, so a name that comes back as ""
    // still matches.
    s.Frequencies = {{QStringLiteral("Zurich Tower"), QStringLiteral("TOWER"), 118.1},
                     {QStringLiteral("Zurich Tower 2"), QStringLiteral("TOWER"), 120.225},
                     {QStringLiteral("Ground"), QStringLiteral("GROUND"), 121.91234},
                     {QString(), QStringLiteral("ATIS"), 128.525}};
    s.TowerAltitude = {1520, QStringLiteral("FT"), QStringLiteral("MSL")};
    s.TowerLatitude = Degrees(47.46, "LAT");
    s.TowerLongitude = Degrees(8.55, "LON");
    s.TaxiwayNames = {QStringLiteral("A"), QStringLiteral("B")};
    s.Services = {{QStringLiteral("JETA1"), QStringLiteral("YES")},
                  {QStringLiteral("100"), QStringLiteral("PRIOR_REQUEST")}};
    // The light's pixel position and its angles are set independently, with no conversion between
    // them, and its utm keeps the default.
    EdgeLightClass light;
    light.posX = 12.5;
    light.posY = -7.25;
    light.latitude = Degrees(47.4581, "LAT");
    light.longitude = Degrees(8.5481, "LON");
    s.EdgeLights = {light};
    return s;
}

// Describes a stand-alone ILS: its localizer and glide slope positions are given directly instead
// of being worked out from a runway. Its own posX, posY and utm, and the DME position, stay at
// their defaults.
ILSStruct SampleILS(SceneryModelClass& model) {
    ILSStruct s;
    s.active = -1;
    s.displaylayer = 7;
    s.DisplayColor = 0x00FF00;
    s.FillColor = 0x008000;
    s.Frequency = 110.35;
    s.Range = {27, QStringLiteral("NM")};
    s.MagVar = -1.25;
    s.RunwayName = QStringLiteral("14");
    s.Ident = QStringLiteral("IKL");
    s.Name = QStringLiteral("Kloten 14");
    s.LocX = 812.25;
    s.LocY = -1204.5;
    // The reverse of SampleAirport: X and Y are the source, and the angles and UTM are filled from
    // them. LocX and LocY must be assigned before this call, and changing them afterwards would
    // leave the angles behind. The glide slope below follows the same order.
    XYToLatLon(model, s.LocX, s.LocY, s.LocLatitude, s.LocLongitude, s.LocUTM);
    s.LocElevation = {1402, QStringLiteral("FT"), QStringLiteral("MSL")};
    s.Heading = 137.5;
    s.GSX = -340.125;
    s.GSY = 512.75;
    XYToLatLon(model, s.GSX, s.GSY, s.GSLatitude, s.GSLongitude, s.GSUTM);
    s.GSElevation = {1390, QStringLiteral("FT"), QStringLiteral("MSL")};
    s.GlideAngle = 3.2;
    s.Width = 4.5;
    s.NoDME = 0;
    s.DMEAtLoc = -1;
    s.NoGlide = 0;
    s.NoLoc = 0;
    s.BackCourse = 1;
    // Only the first of the three beacons is filled here; SampleRunway fills the last one, so
    // between them the samples cover both ends of the array.
    s.Beacons[0] = {0.5, QStringLiteral("NM")};
    s.ICAOIdent = QStringLiteral("LSZH");
    s.Comments = QStringLiteral("stand-alone");
    return s;
}

RunwayStruct SampleRunway(SceneryModelClass& model) {
    RunwayStruct s;
    s.DisplayColor = 0x808080;
    s.FillColor = 0x404040;
    s.posX = 150;
    s.posY = -220;
    // Angles and UTM are derived from posX and posY, so a changed position has to be set above
    // this call.
    XYToLatLon(model, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    s.Elevation = {12.5f, QStringLiteral("M"), QStringLiteral("AGL")};
    s.Heading = 137.25;
    // Magnetic variation here, and the ICAO identifier below, come from the shared airport record
    // at the time of the call. Fill gAirportStruct first; under EditorTest the identifier is
    // "LSZH" unless the test changes it.
    s.MagVar = gAirportStruct.MagVar;
    s.Length = {3300, QStringLiteral("M")};
    s.Width = {60, QStringLiteral("M")};
    s.PrimaryNumber = QStringLiteral("14");
    s.PrimaryDesignator = QStringLiteral("L");
    s.SecondaryNumber = QStringLiteral("32");
    s.SecondaryDesignator = QStringLiteral("R");
    s.Surface = QStringLiteral("CONCRETE");
    s.ICAOIdent = gAirportStruct.ICAOIdent;
    s.SecondaryTakeoff = 0;
    s.PatternAltitude = {1000, QStringLiteral("FT"), QString()};
    s.SecondaryPattern = QStringLiteral("RIGHT");
    s.LightsCenter = QStringLiteral("HIGH");
    // The paired values from here to VasiSide differ between their two slots, so a mix-up of the
    // runway ends shows as a mismatch. TouchdownLights {1, 0} would come back as {0, 1}.
    s.TouchdownLights = {1, 0};
    s.Reil = {0, 1};
    s.ApproachSystem = {QStringLiteral("ALSF2"), QStringLiteral("MALSR")};
    s.Strobes = {2, 0};
    s.Closed = {0, 1};
    s.MarkPrecision = 1;
    s.VasiPresent = {1, 0};
    s.VasiType = {QStringLiteral("PAPI4"), QString()};
    s.VasiPitch = {3.25, 0};
    s.VasiSide = {QStringLiteral("RIGHT"), QString()};
    // Units are compared as text and nothing is converted: 900 "Feet" against 274.32 "Meters" is
    // the same length but fails, and so does "M" against "Meters". The spellings used in these
    // distances therefore matter to the comparison.
    s.VasiBiasX = {AirportDistanceClass{36, QStringLiteral("Meters")},
                   AirportDistanceClass{0, QStringLiteral("M")}};
    s.VasiDistance = {AirportDistanceClass{900, QStringLiteral("Feet")},
                      AirportDistanceClass{0, QStringLiteral("M")}};
    s.VasiSpacing = {AirportDistanceClass{20.5, QStringLiteral("Meters")},
                     AirportDistanceClass{0, QStringLiteral("M")}};
    s.ThresholdLength = {AirportDistanceClass{150, QStringLiteral("FT")},
                         AirportDistanceClass{0, QStringLiteral("M")}};
    s.ThresholdSurface = {QStringLiteral("ASPHALT"), QStringLiteral("ASPHALT")};
    // The overrun has a length only in slot 0 and the blast pad only in slot 1. If the slots were
    // exchanged, the blast pad would read 45 where 0 is expected.
    s.OverrunLength = {AirportDistanceClass{60, QStringLiteral("M")},
                       AirportDistanceClass{0, QStringLiteral("M")}};
    s.OverrunSurface = {QStringLiteral("GRASS"), QStringLiteral("ASPHALT")};
    s.BlastPadLength = {AirportDistanceClass{0, QStringLiteral("M")},
                        AirportDistanceClass{45, QStringLiteral("M")}};
    s.BlastPadSurface = {QStringLiteral("ASPHALT"), QStringLiteral("CONCRETE")};
    s.Comment = QStringLiteral("main runway");
    // A reference into the runway, so the assignments below change s itself. Fields left out, such
    // as the primary's Range, keep their defaults until MakeRunwayILS runs.
    ILSStruct& primary = s.PrimaryILS.record();
    primary.active = 1;
    primary.Frequency = 110.5;
    primary.Ident = QStringLiteral("IZH");
    primary.Name = QStringLiteral("Zurich 14");
    primary.Beacons[2] = {4.2, QStringLiteral("NM")};
    primary.LocOffsetX = 5;
    primary.NoDME = -1;
    ILSStruct& secondary = s.SecondaryILS.record();
    secondary.Range = {18, QStringLiteral("KM")};
    // Comes last because it is handed the runway along with both ILS records, so position,
    // heading, length, width and the ILS inputs should already be in place. As primary and
    // secondary refer to members of s, anything written through them is part of the returned
    // record.
    MakeRunwayILS(s, primary, secondary, model);
    return s;
}

} // namespace vmk::test

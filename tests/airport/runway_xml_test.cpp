/*
 * Checks the XML that CreateXML writes for a runway, comparing whole outputs with golden text and
 * changed records with single attribute values. Tests start from fullRunway or markerRunway, alter
 * the fields of interest, put the record into a RunwayClass through runwayWith and read the
 * returned text. The mode argument chooses source and output: 1 reads the shared edit record
 * gRunwayStruct, 2 gives the marker beacons, and 0 and 3 to 7 give the Runway element. Headings
 * and altitudes also depend on the global gAirportStruct, so a test that changes it must do so
 * before calling CreateXML.
 */
#include "airport/runway.h"
#include "airport/xml_test_support.h"
#include "core/coordinates.h"
#include "core/xml_values.h"
#include "map/window_class.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <functional>

namespace vmk::test {

namespace {

AirportDistanceClass metres(double number) {
    return {number, QStringLiteral("M")};
}
AirportDistanceClass feet(double number) {
    return {number, QStringLiteral("FT")};
}

// Runway 18L/36R, lying north-south on the map round the reference point,
// with every element the Runway element can hold. Its length puts the start
// points 36 arc-seconds (0.01 degree) north and south of the centre.
RunwayStruct fullRunway() {
    RunwayStruct r;
    r.ICAOIdent = QStringLiteral("LSZH");
    // Zero offsets put the runway exactly on the reference point, which the position test expects
    // at latitude 47.5 and longitude 8.5.
    r.posX = 0;
    r.posY = 0;
    r.Heading = 178;
    r.MagVar = -2;
    // Half of this length is 1126.3056 m, which is 15 m more than the 1111.3056 m that
    // markerRunway uses as its unit of distance.
    r.Length = metres(2252.6112);
    r.Width = feet(150);
    r.PrimaryNumber = QStringLiteral("18");
    r.PrimaryDesignator = QStringLiteral("L");
    r.SecondaryNumber = QStringLiteral("36");
    r.SecondaryDesignator = QStringLiteral("R");
    r.Surface = QStringLiteral("CONCRETE");
    // AGL makes the 10 m count from the airport's altitude: with an airport at 100 m the element
    // gets 110.0.
    r.Elevation = {10, QStringLiteral("M"), QStringLiteral("AGL")};
    r.PatternAltitude = {1000, QStringLiteral("FT"), QString()};
    r.PrimaryTakeoff = 1;
    r.PrimaryLanding = 0;
    r.PrimaryPattern = QStringLiteral("LEFT");
    r.SecondaryTakeoff = -1;
    r.SecondaryLanding = 1;
    r.SecondaryPattern = QStringLiteral("RIGHT");
    r.MarkEdges = 1;
    r.MarkThreshold = 1;
    r.MarkFixedDistance = 0;
    r.MarkTouchdown = 1;
    r.MarkDashes = 0;
    r.MarkIdent = -1;
    r.MarkPrecision = 1;
    r.EdgePavement = 0;
    r.SingleEnd = 0;
    r.Closed = {0, 1};
    r.Stol = {0, 1};
    r.LightsCenter = QStringLiteral("HIGH");
    r.LightsEdge = QStringLiteral("MEDIUM");
    r.CenterRed = 1;
    // In the two-element fields index 0 belongs to the primary end and index 1 to the secondary
    // end. Mixing metres and feet makes the output depend on the unit stored with each length.
    r.ThresholdLength = {metres(150), feet(300)};
    r.ThresholdSurface = {QStringLiteral("ASPHALT"), QStringLiteral("CONCRETE")};
    // A negative blast pad and a zero overrun are not written.
    r.BlastPadLength = {metres(60), metres(-5)};
    r.BlastPadSurface = {QStringLiteral("ASPHALT"), QStringLiteral("DIRT")};
    r.OverrunLength = {metres(0), feet(100)};
    r.OverrunSurface = {QStringLiteral("SAND"), QStringLiteral("GRASS")};
    r.ApproachSystem = {QStringLiteral("ALSF2"), QStringLiteral("MALSR")};
    r.Strobes = {2, 1};
    r.Reil = {0, 1};
    r.TouchdownLights = {1, 0};
    r.EndLights = {1, 0};
    r.VasiPresent = {1, 2};
    r.VasiType = {QStringLiteral("PAPI4"), QStringLiteral("VASI32")};
    r.VasiSide = {QStringLiteral("LEFT"), QStringLiteral("RIGHT")};
    r.VasiBiasX = {metres(20), feet(60)};
    r.VasiDistance = {metres(300), feet(1000)};
    r.VasiSpacing = {metres(0), feet(150)};
    r.VasiPitch = {3, 3.25};
    r.PrimaryILS.record() = RunwayPrimaryILS();
    r.SecondaryILS.record() = RunwaySecondaryILS();
    // Must be exactly 1 for the RunwayStart elements to appear; the StartsOnlyForExactlyOne case
    // shows that -1 gives none.
    r.RunwayStarts = 1;
    return r;
}

// The marker beacons: three at the primary end (one without a distance), one
// at the secondary end, whose ILS is switched off; both glide slopes stand at
// the reference point.
RunwayStruct markerRunway() {
    RunwayStruct r = fullRunway();
    ILSStruct& primary = r.PrimaryILS.record();
    primary.GSX = primary.GSY = 0;
    // The distances are whole multiples of 1111.3056 m: 7779.1392 is seven times that, and the
    // secondary end's 2222.6112 is twice. A zero stands for a beacon that is not there.
    primary.Beacons = {metres(1111.3056), metres(0), metres(7779.1392)};
    ILSStruct& secondary = r.SecondaryILS.record();
    secondary.active = 0;
    secondary.GSX = secondary.GSY = 0;
    secondary.Beacons = {metres(0), metres(2222.6112), metres(0)};
    return r;
}

// The record is copied into the new object, so a later change to the caller's struct does not
// reach the runway. Tests that need to see what CreateXML or DrawObject stored must read
// runway->record() again.
std::unique_ptr<RunwayClass> runwayWith(const RunwayStruct& record) {
    auto runway = std::make_unique<RunwayClass>();
    runway->record() = record;
    return runway;
}

} // namespace

class RunwayXML : public AirportXMLTest {};

TEST_F(RunwayXML, GeneratorPassGivesTheGoldenElement) {
    auto runway = runwayWith(fullRunway());
    const QString xml = runway->CreateXML(*model, 3);
    EXPECT_EQ(xml, GoldenXML("runway_full.xml"));
    EXPECT_EQ(XMLReadError(xml), QString());
    // These modes must give the same text as mode 3. Calling them on one object also shows that
    // repeated passes leave nothing behind that alters the next output.
    for (int16_t mode : {0, 4, 5, 6, 7})
        EXPECT_EQ(runway->CreateXML(*model, mode), xml) << mode;
}

TEST_F(RunwayXML, PositionIsComputedAfreshFromTheMapPosition) {
    RunwayStruct record = fullRunway();
    // Deliberately stale coordinates: CreateXML has to overwrite them in the runway's own record
    // with values worked out from posX and posY, not write them out.
    record.latitude = DecimalDegrees(12);
    record.longitude = DecimalDegrees(34);
    auto runway = runwayWith(record);
    runway->CreateXML(*model, 3);
    EXPECT_DOUBLE_EQ(runway->record().latitude.DecimalDegrees, 47.5);
    EXPECT_DOUBLE_EQ(runway->record().longitude.DecimalDegrees, 8.5);
}

TEST_F(RunwayXML, PreviewComesFromTheEditRecordWithItsILS) {
    auto runway = runwayWith(fullRunway());
    gRunwayStruct = fullRunway();
    // The edit record now differs from the runway's own record in its number, 19 against 18, so
    // the text reveals which of the two was read.
    gRunwayStruct.PrimaryNumber = QStringLiteral("19");
    gRunwayStruct.SecondaryILS.record().active = 0;
    const QString preview = runway->CreateXML(*model, 1);
    EXPECT_TRUE(preview.contains(QStringLiteral("  number = \"19\"  ")));
    EXPECT_TRUE(preview.contains(GoldenXML("ils_primary.xml")));
    // Other elements also carry an end attribute, so the search text includes the attribute that
    // follows it, with its line break and indent. It has to be kept in step with the writer's
    // layout, because an absence check also succeeds when only the spacing differs.
    EXPECT_FALSE(preview.contains(QStringLiteral("end = \"SECONDARY\"\r\n         range")));
    // The preview must not have copied the edit record into the runway, so mode 3 still gives 18.
    EXPECT_TRUE(runway->CreateXML(*model, 3).contains(QStringLiteral("  number = \"18\"  ")));
}

TEST_F(RunwayXML, TopLevelPassGivesTheGoldenMarkers) {
    auto runway = runwayWith(markerRunway());
    const QString xml = runway->CreateXML(*model, 2);
    EXPECT_EQ(xml, GoldenXML("runway_markers.xml"));
    EXPECT_EQ(XMLReadError(xml), QString());
    // The search text is also the beginning of "<RunwayStart", so this rules out start elements as
    // well.
    EXPECT_FALSE(xml.contains(QStringLiteral("<Runway")));
}

TEST_F(RunwayXML, MarkersNeedADistanceInAKnownUnit) {
    RunwayStruct record = markerRunway();
    // Covers each reason to leave a beacon out: zero distance, a unit that cannot be converted,
    // and a negative distance on the next line. With no beacon left the whole output is empty,
    // without any enclosing element.
    record.PrimaryILS.record().Beacons = {metres(0), {500, QStringLiteral("parsecs")}, metres(0)};
    record.SecondaryILS.record().Beacons = {metres(0), metres(-10), metres(0)};
    EXPECT_EQ(runwayWith(record)->CreateXML(*model, 2), QString());
}

// Each case changes the full runway and names attribute values of one
// element (the first of its name) that must follow.
struct RunwayCase {
    const char* name;
    // Runs after the test has set the airport's altitude and variation, so a case may override
    // those globals as well as the record.
    std::function<void(RunwayStruct&)> change;
    std::vector<std::tuple<const char*, const char*, const char*>> attributes;
    QStringList absent;
};

class RunwayXMLCases : public AirportXMLTest, public ::testing::WithParamInterface<RunwayCase> {};

TEST_P(RunwayXMLCases, ElementFollowsTheRecord) {
    // A fixed altitude of 100 m and no variation give the cases round numbers to calculate from.
    // Both are set before the case's change is applied, otherwise they would undo a case that sets
    // its own variation.
    gAirportStruct.altitude = {100, QStringLiteral("M"), QStringLiteral("MSL")};
    gAirportStruct.MagVar = 0;
    RunwayStruct record = fullRunway();
    GetParam().change(record);
    const QString xml = runwayWith(record)->CreateXML(*model, 3);
    EXPECT_EQ(XMLReadError(xml), QString());
    for (const auto& [element, attribute, value] : GetParam().attributes)
        EXPECT_EQ(XMLAttribute(xml, QLatin1String(element), QLatin1String(attribute)),
                  QString::fromUtf8(value))
            << element << " " << attribute;
    for (const QString& text : GetParam().absent)
        EXPECT_FALSE(xml.contains(text)) << text.toStdString();
}

// The RunwayStart element of an end (0 primary, 1 secondary) to the end of the text.
QString startElement(const QString& xml, int end) {
    const QString tag = QStringLiteral("<RunwayStart");
    // Relies on the primary start being written before the secondary one: the first match is the
    // primary end and the last the secondary.
    return xml.mid(end == 0 ? xml.indexOf(tag) : xml.lastIndexOf(tag));
}

QString secondaryStartHeading(const QString& xml) {
    return XMLAttribute(startElement(xml, 1), QStringLiteral("RunwayStart"),
                        QStringLiteral("heading"));
}

// A value as QuoteDecimal writes it, without the quotes.
QString decimalText(double value) {
    // Going through QuoteDecimal gives the expected text the writer's own rounding; dropping the
    // first and last characters removes the quotes.
    const QString quoted = QuoteDecimal(value);
    return quoted.mid(1, quoted.size() - 2);
}

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunwayXMLCases,
    ::testing::Values(
        RunwayCase{"HeadingBelowZeroWraps",
                   [](RunwayStruct& r) {
                       r.Heading = 10;
                       // The airport's variation is subtracted from the heading: 10 - 15 = -5,
                       // which wraps to 355.
                       gAirportStruct.MagVar = 15;
                   },
                   {{"Runway", "heading", "355.0"}, {"RunwayStart", "heading", "355.0"}},
                   {}},
        RunwayCase{"ElevationAboveTheGround",
                   [](RunwayStruct& r) {
                       r.Elevation = {10, QStringLiteral("M"), QStringLiteral("AGL")};
                   },
                   {{"Runway", "alt", "110.0"}, {"RunwayStart", "alt", "110.0"}},
                   {}},
        RunwayCase{"ElevationAboveTheSeaIsNotAdded",
                   [](RunwayStruct& r) {
                       // The expected 100.0 is the airport's altitude alone; the runway's 10 m is
                       // neither added to it nor written in its place.
                       r.Elevation = {10, QStringLiteral("M"), QStringLiteral("MSL")};
                   },
                   {{"Runway", "alt", "100.0"}},
                   {}},
        RunwayCase{
            "PrimaryVasiOnTheLeft",
            [](RunwayStruct& r) {
                // Half the length less the distance gives 2000 / 2 - 300 = 700, negative towards
                // the primary end. The threshold is set to zero so that it cannot shift this
                // figure.
                r.Length = metres(2000);
                r.ThresholdLength[0] = metres(0);
                r.VasiPresent = {1, 0};
                r.VasiSide[0] = QStringLiteral("LEFT");
                r.VasiBiasX[0] = metres(20);
                r.VasiDistance[0] = metres(300);
            },
            {{"Vasi", "end", "PRIMARY"}, {"Vasi", "biasZ", "-700.0"}, {"Vasi", "biasX", "-20.0"}},
            {QStringLiteral("end = \"SECONDARY\"\r\n         biasZ")}},
        RunwayCase{
            "SecondaryVasiOnTheLeft",
            [](RunwayStruct& r) {
                r.Length = metres(2000);
                r.ThresholdLength[1] = metres(0);
                r.VasiPresent = {0, 1};
                // Left gives a biasX of -20 at this end too, while biasZ changes sign to 700
                // compared with the primary case.
                r.VasiSide[1] = QStringLiteral("LEFT");
                r.VasiBiasX[1] = metres(20);
                r.VasiDistance[1] = metres(300);
            },
            {{"Vasi", "end", "SECONDARY"}, {"Vasi", "biasZ", "700.0"}, {"Vasi", "biasX", "-20.0"}},
            {}},
        RunwayCase{"InactiveILSWriteNothing",
                   [](RunwayStruct& r) {
                       r.PrimaryILS.record().active = 0;
                       r.SecondaryILS.record().active = 0;
                   },
                   {{"Ils", "end", "<none>"}},
                   {QStringLiteral("110.5")}},
        RunwayCase{"StartsOnlyForExactlyOne",
                   [](RunwayStruct& r) { r.RunwayStarts = -1; },
                   {{"RunwayStart", "end", "<none>"}},
                   {}},
        RunwayCase{"NoOffsetElements",
                   [](RunwayStruct& r) {
                       // Zero and negative lengths are spread over both ends, so none of the three
                       // elements may appear for either end.
                       r.ThresholdLength = {metres(0), metres(-1)};
                       r.BlastPadLength = {metres(0), metres(0)};
                       r.OverrunLength = {metres(-3), metres(0)};
                   },
                   {},
                   {QStringLiteral("<OffsetThreshold"), QStringLiteral("<BlastPad"),
                    QStringLiteral("<Overrun")}}),
    [](const ::testing::TestParamInfo<RunwayCase>& info) { return std::string(info.param.name); });

TEST_F(RunwayXML, SecondaryStartHeadingIsTheReciprocal) {
    gAirportStruct.MagVar = 0;
    struct {
        double heading;
        double magVar;
        // The secondary heading is the primary one turned by 180: 10 - 15 + 180 = 175, and 270 +
        // 180 = 450 becomes 90. A result of exactly 360 stays 360.0 and is not turned into 0.
        const char* secondary;
    } cases[] = {{10, 15, "175.0"}, {180, 0, "360.0"}, {270, 0, "90.0"}};
    for (const auto& c : cases) {
        RunwayStruct record = fullRunway();
        record.Heading = c.heading;
        gAirportStruct.MagVar = c.magVar;
        const QString xml = runwayWith(record)->CreateXML(*model, 3);
        EXPECT_EQ(secondaryStartHeading(xml), QLatin1String(c.secondary)) << c.heading;
    }
}

// The start points are those of the runway as it is: where its drawing puts
// them, and not at the reference point when it was never drawn.
TEST_F(RunwayXML, StartsStandWhereTheDrawingPutsThem) {
    RunwayStruct record = fullRunway();
    // An offset from the reference point makes start points computed round the wrong centre show
    // up as different coordinates.
    record.posX = 500;
    record.posY = -250;
    // What an earlier drawing at the runway's old place left behind.
    record.StartX = {9999, -9999};
    record.StartY = {9999, -9999};
    auto runway = runwayWith(record);
    // Taken before any drawing, so the text cannot rely on start points that DrawObject stores and
    // must ignore the stale ones set above.
    const QString before = runway->CreateXML(*model, 3);

    WindowClass view;
    view.ZoomMPerPixel = 10;
    view.xloc = 100;
    view.yloc = 100;
    QImage image(200, 200, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image it paints on is destroyed.
        QPainter pic(&image);
        runway->DrawObject(pic, nullptr, 0, view, 0, *model, 13);
    }
    const RunwayStruct& drawn = runway->record();
    for (int e = 0; e < 2; ++e) {
        LatLonClass lat;
        LatLonClass lon;
        UTMCoordClass utm;
        // Turns the start points stored by the drawing into latitude and longitude, to compare
        // them with the text written beforehand.
        XYToLatLon(*model, drawn.StartX[e], drawn.StartY[e], lat, lon, utm);
        const QString start = startElement(before, e);
        EXPECT_EQ(XMLAttribute(start, QStringLiteral("RunwayStart"), QStringLiteral("lat")),
                  decimalText(lat.DecimalDegrees));
        EXPECT_EQ(XMLAttribute(start, QStringLiteral("RunwayStart"), QStringLiteral("lon")),
                  decimalText(lon.DecimalDegrees));
    }
    // Now that the drawing has filled in the start points, the output must still be identical.
    EXPECT_EQ(runway->CreateXML(*model, 3), before);
}

TEST_F(RunwayXML, NumbersUseThePointInEveryLocale) {
    // A default-constructed QLocale takes the current default, which is kept here to be put back
    // later.
    const QLocale saved;
    // German writes a decimal comma, so a number formatted through the default locale would differ
    // from the golden text.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto runway = runwayWith(fullRunway());
    const QString xml = runway->CreateXML(*model, 3);
    // Restored before the comparison, so that later tests in the same process run with the earlier
    // locale.
    QLocale::setDefault(saved);
    EXPECT_EQ(xml, GoldenXML("runway_full.xml"));
}

} // namespace vmk::test

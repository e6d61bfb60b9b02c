/*
 * Checks the XML text written for taxiway points, parking spots and paths. Records are filled in
 * by hand and passed to the element functions, while the last test goes through an object's
 * CreateXML. The expected strings include spacing and CRLF line ends, so a change of attribute
 * order or layout fails as a wrong value does. Points and spots also need the model, whose centre
 * turns posX and posY into lat and lon; a path is written from its record alone.
 */
#include "taxiways/taxiway_test_support.h"
#include "taxiways/taxiway_xml.h"

#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "core/xml_values.h"

namespace vmk::test {

namespace {

class TaxiXml : public TaxiwayTest {
protected:
    // The values here must agree with pathHead and kEdges: LeftEdgeLighted 0 becomes
    // leftEdgeLighted "FALSE", for example. Surface, centre line and weight limit are not set, so
    // a changed default for them shows up as a failure in the path test.
    TaxiSegmentStruct path(const char* type) {
        TaxiSegmentStruct s;
        s.Type = QLatin1String(type);
        s.StartIndex = 3;
        s.EndIndex = 7;
        s.Width = 12.5;
        s.WidthUnit = QStringLiteral("FT");
        s.RightEdge = QStringLiteral("DASHED");
        s.LeftEdgeLighted = 0;
        s.NameIndex = 2;
        return s;
    }
};

// Starts with two spaces because it continues the weightLimit line that pathHead leaves open.
const QString kEdges =
    QStringLiteral("  surface = \"ASPHALT\"\r\n"
                   "      centerLine = \"TRUE\"  centerLineLighted = \"TRUE\"\r\n"
                   "      leftEdge = \"SOLID\"  leftEdgeLighted = \"FALSE\"\r\n"
                   "      rightEdge = \"DASHED\"  rightEdgeLighted = \"TRUE\"");

// The width is written in metres: 12.5 FT * 0.3048 = 3.81.
QString pathHead(const char* type) {
    return QStringLiteral("   <TaxiwayPath  type = \"") + QLatin1String(type) +
           QStringLiteral("\"  start = \"3\"  end = \"7\"  width = \"3.81\"\r\n"
                          "      weightLimit = \"500000\"");
}

} // namespace

TEST_F(TaxiXml, PointElementFromItsMapPosition) {
    TaxiPointStruct point;
    point.Index = 12;
    point.Type = QStringLiteral("ILS_HOLD_SHORT ");
    point.Orientation = QStringLiteral("REVERSE");
    // The stored latitude is not what is written: the map position is.
    point.latitude = Degrees(10, "LAT");
    // The blank at the end of the type is gone in the output. No posX or posY was set, so 47.5 and
    // 8.5 are the model's centre.
    EXPECT_EQ(taxiwayPointElement(point, *model),
              QStringLiteral("   <TaxiwayPoint  index = \"12\"  type = \"ILS_HOLD_SHORT\"  "
                             "orientation = \"REVERSE\"\r\n"
                             "      lat = \"47.5\"  lon = \"8.5\"/>\r\n"));
    // Writing must not store the computed position back into the record.
    EXPECT_EQ(point.latitude.DecimalDegrees, 10);
}

// Points and spots are written by the hundred thousand; their position must
// come out exactly as the map's own conversion gives it, on every side of the
// equator and the prime meridian, at every scale.
TEST_F(TaxiXml, PositionsMatchTheMapConversion) {
    // The last row has scale 0, which the conversion replaces by 1.
    const struct {
        const char* lat;
        const char* lon;
        double scale;
    } centres[] = {{"47.5", "8.5", 1},        {"-33.9461", "151.1772", 1}, {"0", "0", 1},
                   {"-0.0001", "-0.0001", 1}, {"64.13", "-21.94", 0.5},    {"89.9", "-179.99", 0}};
    const double positions[][2] = {{0, 0},          {1234.567, -987.654},   {-0.001, 0.001},
                                   {-50000, 75000}, {3.3333333, 2.2222222}, {1e-9, -1e-9}};
    for (const auto& centre : centres) {
        ResolveLatLon(QLatin1String(centre.lat), model->centerLat, QStringLiteral("LAT"));
        ResolveLatLon(QLatin1String(centre.lon), model->centerLon, QStringLiteral("LON"));
        for (const auto& position : positions) {
            // Set again for each position, because a scale of 0 is 1 after the first conversion
            // and the later positions would no longer start from 0.
            model->ScaleCMper100m = centre.scale;
            TaxiParkingStruct spot;
            spot.posX = position[0];
            spot.posY = position[1];
            TaxiPointStruct point;
            point.posX = position[0];
            point.posY = position[1];
            const QString pointText = taxiwayPointElement(point, *model);
            const QString spotText = taxiwayParkingElement(spot, *model);
            LatLonClass lat;
            LatLonClass lon;
            FlatXYToLatLon(*model, position[0], position[1], lat, lon);
            // Built with the writer's attribute order and two-space gap, so one search covers both
            // numbers to the last digit.
            const QString where = QStringLiteral("lat = ") + QuoteDecimal(lat.DecimalDegrees) +
                                  QStringLiteral("  lon = ") + QuoteDecimal(lon.DecimalDegrees);
            EXPECT_TRUE(pointText.contains(where))
                << pointText.toStdString() << where.toStdString();
            EXPECT_TRUE(spotText.contains(where)) << spotText.toStdString();
            // The replacement stays in the model: 0 reads back as 1, while 0.5 is kept.
            EXPECT_EQ(model->ScaleCMper100m, centre.scale <= 0.001 ? 1 : centre.scale);
        }
    }
}

TEST_F(TaxiXml, PathElementOfEveryType) {
    struct Case {
        const char* type;
        QString tail;
    } cases[] = {
        {"TAXI", kEdges + "  name = \"2\"/>\r\n"},
        {"PATH", kEdges + "  name = \"2\"/>\r\n"},
        {"PARKING", kEdges + "  name = \"2\"/>\r\n"},
        {"CLOSED", kEdges + "  name = \"2\"/>\r\n"},
        // A runway path has no name; a blank designator is written NONE.
        {"RUNWAY", kEdges + "\r\n      number = \"16\"  designator = \"NONE\"/>\r\n"},
        // A type only a file can bring still gives a closed element.
        {"ROADWAY", "/>\r\n"},
    };
    // NameIndex is 2 and the runway fields are filled for every type, so the type alone decides
    // which of them appear.
    for (const Case& c : cases) {
        TaxiSegmentStruct s = path(c.type);
        s.RunwayNumber = QStringLiteral("16");
        s.RunwayDesignator = QStringLiteral("  ");
        EXPECT_EQ(taxiwayPathElement(s), pathHead(c.type) + c.tail) << c.type;
    }
    // A runway number is text, so NORTH is written as it stands, like a designator that is not
    // blank.
    TaxiSegmentStruct right = path("RUNWAY");
    right.RunwayNumber = QStringLiteral("NORTH");
    right.RunwayDesignator = QStringLiteral("RIGHT");
    EXPECT_TRUE(taxiwayPathElement(right).endsWith(
        QStringLiteral("number = \"NORTH\"  designator = \"RIGHT\"/>\r\n")));
}

TEST_F(TaxiXml, ParkingElementWithAndWithoutAirlineCodes) {
    TaxiParkingStruct spot;
    spot.Index = 4;
    spot.Heading = 90.5;
    spot.Radius = 18;
    spot.Type = QStringLiteral("GATE_HEAVY");
    spot.Name = QStringLiteral("GATE_A ");
    spot.Number = 5;
    spot.Pushback = QStringLiteral("LEFT");
    spot.AirlineCodes = QStringLiteral("  ");
    const QString head =
        QStringLiteral("   <TaxiwayParking  index = \"4\"  lat = \"47.5\"  lon = \"8.5\"\r\n"
                       "      heading = \"90.5\"  radius = \"18.0\"  type = \"GATE_HEAVY\"\r\n"
                       "      name = \"GATE_A\"  number = \"5\"");
    // Blank airline codes drop the whole attribute instead of writing an empty one.
    EXPECT_EQ(taxiwayParkingElement(spot, *model), head + "  pushBack = \"LEFT\"/>\r\n");
    spot.AirlineCodes = QStringLiteral("UAL,DAL");
    EXPECT_EQ(taxiwayParkingElement(spot, *model),
              head + "  airlineCodes = \"UAL,DAL\"  pushBack = \"LEFT\"/>\r\n");
}

TEST_F(TaxiXml, ObjectsAnswerThePasses) {
    // Must come first, since addPoint files the point under the current airport.
    addAirport(QStringLiteral("KSEA"));
    TaxiPointClass& point = addPoint(0, 0);
    // A point adds nothing in pass 2; pass 3 writes it from its own record.
    EXPECT_EQ(point.CreateXML(*model, 2), QString());
    EXPECT_EQ(point.CreateXML(*model, 3), taxiwayPointElement(point.record(), *model));
    // Pass 1 writes from this global record, not the object's own. Index 99 is set only in the
    // global, so finding it in the text shows which was read.
    gTaxiPointStruct = point.record();
    gTaxiPointStruct.Index = 99;
    EXPECT_TRUE(point.CreateXML(*model, 1).contains(QStringLiteral("index = \"99\"")));
}

} // namespace vmk::test

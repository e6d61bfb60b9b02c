/*
 * Turns airport records into XML through CreateXML and compares the result with golden files or
 * with single lines. The number passed to CreateXML selects the output: 3 gives the Airport
 * element from the object's own record, 1 gives a preview from gAirportStruct, 4 gives the edge
 * lights and 2 gives nothing. The Airport element is left open, so a closing tag is added before
 * it is parsed. The parameterised cases change one complete record and check which lines appear or
 * vanish.
 */
#include "airport/airport.h"
#include "airport/xml_test_support.h"

#include <functional>

namespace vmk::test {

namespace {

// Every child element of the Airport element, text that needs escaping and
// two frequencies of one type.
AirportStruct fullAirport() {
    AirportStruct a;
    a.Region = QStringLiteral("EUR");
    a.Country = QStringLiteral("Switzerland");
    a.State = QStringLiteral("  Zurich  ");
    a.City = QStringLiteral("Kloten & Rümlang");
    a.Name = QStringLiteral("Zurich \"Unique\" <Intl>");
    a.ICAOIdent = QStringLiteral("LSZH");
    a.latitude = DecimalDegrees(47.4575);
    a.longitude = DecimalDegrees(8.5475);
    a.altitude = {1416, QStringLiteral("FT"), QStringLiteral("MSL")};
    a.MagVar = -2.5;
    // Both -1 and 1 are used among the flags, as any nonzero value has to count as set.
    a.DeleteAirport = -1;
    a.DeleteApproaches = -1;
    a.DeleteApronLights = -1;
    a.DeleteFrequencies = 1;
    a.DeleteRunways = -1;
    a.TowerLatitude = DecimalDegrees(47.46);
    a.TowerLongitude = DecimalDegrees(8.55);
    a.TowerAltitude = {1490, QStringLiteral("FT"), QStringLiteral("MSL")};
    // Here the braces take name, type and frequency, unlike the order in the project file's lines.
    a.Frequencies = {{QStringLiteral("Zurich Tower"), QStringLiteral("TOWER"), 118.1},
                     {QStringLiteral("Zurich Tower South"), QStringLiteral("TOWER"), 120.225},
                     {QStringLiteral("Zurich Information"), QStringLiteral("ATIS"), 128.525}};
    a.Services = {{QStringLiteral("JETA1"), QStringLiteral("YES")},
                  {QStringLiteral("100"), QStringLiteral("PRIOR_REQUEST")}};
    EdgeLightClass first;
    first.latitude = DecimalDegrees(47.45);
    first.longitude = DecimalDegrees(8.54);
    EdgeLightClass second;
    // A southern and western position, so negative angles are written too.
    second.latitude = DecimalDegrees(-33.9465);
    second.longitude = DecimalDegrees(-8.541);
    a.EdgeLights = {first, second};
    return a;
}

// An airport object holding the record.
std::unique_ptr<AirportClass> airportWith(const AirportStruct& record) {
    auto airport = std::make_unique<AirportClass>();
    airport->record() = record;
    return airport;
}

// CreateXML leaves the Airport element open, and the text is well formed only with this added.
const QString kClosing = QStringLiteral("</Airport>");

} // namespace

class AirportXML : public AirportXMLTest {};

TEST_F(AirportXML, GeneratorPassGivesTheGoldenElement) {
    auto airport = airportWith(fullAirport());
    const QString xml = airport->CreateXML(*model, 3);
    EXPECT_EQ(xml, GoldenXML("airport_full.xml"));
    EXPECT_EQ(XMLReadError(xml, kClosing), QString());
    // Parsing the attribute must give back the original quotes and angle brackets, which shows
    // that they were escaped correctly.
    EXPECT_EQ(XMLAttribute(xml + kClosing, QStringLiteral("Airport"), QStringLiteral("name")),
              QStringLiteral("Zurich \"Unique\" <Intl>"));
}

TEST_F(AirportXML, EveryPassButTopLevelAndEdgeLightsGivesTheElement) {
    auto airport = airportWith(fullAirport());
    // Pass 1 is left out because it takes its data from the edit record and has its own test.
    for (int16_t mode : {0, 3, 5, 6, 7})
        EXPECT_EQ(airport->CreateXML(*model, mode), GoldenXML("airport_full.xml")) << mode;
    EXPECT_EQ(airport->CreateXML(*model, 2), QString());
}

TEST_F(AirportXML, PreviewComesFromTheEditRecord) {
    auto airport = airportWith(fullAirport());
    gAirportStruct = fullAirport();
    // The edited name exists in gAirportStruct alone, so finding it in the preview proves the
    // source. Pass 3 must still show the object's own name, with its brackets escaped.
    gAirportStruct.Name = QStringLiteral("Just Edited");
    const QString preview = airport->CreateXML(*model, 1);
    EXPECT_TRUE(preview.contains(QStringLiteral("   name = \"Just Edited\"\r\n")));
    EXPECT_TRUE(airport->CreateXML(*model, 3).contains(QStringLiteral("&lt;Intl&gt;")));
}

TEST_F(AirportXML, EdgeLightPassGivesTheGoldenElement) {
    auto airport = airportWith(fullAirport());
    const QString xml = airport->CreateXML(*model, 4);
    EXPECT_EQ(xml, GoldenXML("airport_edge_lights.xml"));
    // This output is complete by itself and is parsed without a closing tag.
    EXPECT_EQ(XMLReadError(xml), QString());

    AirportStruct none = fullAirport();
    none.EdgeLights.clear();
    // Without lights the result is an empty string and not an empty element.
    EXPECT_EQ(airportWith(none)->CreateXML(*model, 4), QString());
}

// The parts of the element that change with the record, each against the
// lines the element must then hold or lack.
struct AirportCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(AirportStruct&)> change;
    // Each entry is searched as one piece of text; an entry spanning several lines therefore also
    // checks their order and that nothing stands between them.
    QStringList present;
    QStringList absent;
};

class AirportXMLCases : public AirportXMLTest, public ::testing::WithParamInterface<AirportCase> {};

TEST_P(AirportXMLCases, ElementFollowsTheRecord) {
    AirportStruct record = fullAirport();
    // The change is made to a fresh copy of the full airport, so the cases do not affect one
    // another.
    GetParam().change(record);
    const QString xml = airportWith(record)->CreateXML(*model, 3);
    for (const QString& line : GetParam().present)
        EXPECT_TRUE(xml.contains(line)) << line.toStdString() << "\n" << xml.toStdString();
    for (const QString& line : GetParam().absent)
        EXPECT_FALSE(xml.contains(line)) << line.toStdString() << "\n" << xml.toStdString();
    EXPECT_TRUE(xml.endsWith(QStringLiteral("\r\n\r\n")));
    EXPECT_EQ(XMLReadError(xml, kClosing), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AirportXMLCases,
    ::testing::Values(
        AirportCase{
            "OnlyApronLightsDeleted",
            [](AirportStruct& a) {
                // Flags that are 0 are left out, except deleteAllTaxiways, which closes the
                // element and is written as FALSE. The apron light flag is still set but has no
                // attribute.
                a.DeleteApproaches = a.DeleteFrequencies = a.DeleteRunways = 0;
            },
            {QStringLiteral("   <DeleteAirport\r\n      deleteAllTaxiways = \"FALSE\"/>\r\n")},
            {QStringLiteral("deleteAllApronLights")}},
        AirportCase{"NothingDeleted",
                    [](AirportStruct& a) { a.DeleteAirport = 0; },
                    {},
                    {QStringLiteral("<DeleteAirport")}},
        AirportCase{"EveryDeletionFlag",
                    [](AirportStruct& a) {
                        // Together with the flags already set, this turns on everything and fixes
                        // the order of the attributes, which differs from that of the project
                        // file.
                        a.DeleteAprons = a.DeleteHelipads = a.DeleteStarts = a.DeleteTaxiways = 1;
                    },
                    {QStringLiteral("      deleteAllApproaches = \"TRUE\"\r\n"
                                    "      deleteAllAprons = \"TRUE\"\r\n"
                                    "      deleteAllHelipads = \"TRUE\"\r\n"
                                    "      deleteAllRunways = \"TRUE\"\r\n"
                                    "      deleteAllFrequencies = \"TRUE\"\r\n"
                                    "      deleteAllStarts = \"TRUE\"\r\n"
                                    "      deleteAllTaxiways = \"TRUE\"/>\r\n")},
                    {QStringLiteral("deleteAllApronLights")}},
        AirportCase{"TowerWithoutAltitude",
                    [](AirportStruct& a) { a.TowerAltitude.Number = 0; },
                    {},
                    {QStringLiteral("<Tower")}},
        AirportCase{
            "WholeMagneticVariationAndMetres",
            [](AirportStruct& a) {
                // A whole number keeps one decimal, 15 becoming "15.0", and an altitude in metres
                // is written without conversion.
                a.MagVar = 15;
                a.altitude = {123.4F, QStringLiteral("M"), QStringLiteral("MSL")};
            },
            {QStringLiteral("   magvar = \"15.0\"\r\n"), QStringLiteral("   alt = \"123.4\"\r\n")},
            {}},
        AirportCase{"EmptyRegion",
                    [](AirportStruct& a) { a.Region.clear(); },
                    {QStringLiteral("<Airport\r\n   region = \"\"\r\n")},
                    {}},
        AirportCase{"NoFrequencyNorService",
                    [](AirportStruct& a) {
                        // The element then ends with the tower, whose 1490 FT times 0.3048 gives
                        // the 454.152 expected below.
                        a.Frequencies.clear();
                        a.Services.clear();
                    },
                    {QStringLiteral("alt = \"454.152\"/>\r\n\r\n")},
                    {QStringLiteral("<Com"), QStringLiteral("<Services")}}),
    [](const ::testing::TestParamInfo<AirportCase>& info) { return std::string(info.param.name); });

} // namespace vmk::test

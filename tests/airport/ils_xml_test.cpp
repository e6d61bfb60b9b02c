/*
 * Checks the XML an ILS writes, pass by pass, mostly against golden files. The tests fill an
 * ILSClass through ilsWith and call CreateXML with the model and a pass number. Pass 1 reads the
 * shared edit record instead, so its test sets gILSStruct as well. ILSValues looks at single
 * attributes while the heading, the variation and the localizer's elevation change.
 */
#include "airport/ils.h"
#include "airport/xml_test_support.h"

namespace vmk::test {

namespace {

ILSClass ilsWith(const ILSStruct& record) {
    ILSClass ils;
    ils.record() = record;
    return ils;
}

} // namespace

class ILSXML : public AirportXMLTest {};

TEST_F(ILSXML, EveryPassGivesTheGoldenElementOfItsEnd) {
    ILSClass primary = ilsWith(RunwayPrimaryILS());
    for (int16_t mode : {0, 3, 4, 5, 7})
        EXPECT_EQ(primary.CreateXML(*model, mode), GoldenXML("ils_primary.xml")) << mode;
    ILSClass secondary = ilsWith(RunwaySecondaryILS());
    EXPECT_EQ(secondary.CreateXML(*model, 6), GoldenXML("ils_secondary.xml"));
    EXPECT_EQ(XMLReadError(primary.CreateXML(*model, 5)), QString());
    EXPECT_EQ(XMLReadError(secondary.CreateXML(*model, 6)), QString());
}

TEST_F(ILSXML, TopLevelPassHasNothingEvenForAnActiveILS) {
    ILSClass ils = ilsWith(RunwayPrimaryILS());
    EXPECT_EQ(ils.CreateXML(*model, 2), QString());
}

TEST_F(ILSXML, PreviewComesFromTheEditRecord) {
    // The object holds the secondary end and the edit record the primary one, so a preview made
    // from the wrong record gives the other golden element.
    ILSClass ils = ilsWith(RunwaySecondaryILS());
    gILSStruct = RunwayPrimaryILS();
    EXPECT_EQ(ils.CreateXML(*model, 1), GoldenXML("ils_primary.xml"));
}

TEST_F(ILSXML, WithoutGlideSlopeAndDMEOnlyTheIlsAttributesRemain) {
    ILSStruct record = RunwayPrimaryILS();
    // One flag is 1 and the other -1: both values must count as set, so a comparison with -1 alone
    // would keep the glide slope.
    record.NoGlide = 1;
    record.NoDME = -1;
    ILSClass ils = ilsWith(record);
    const QString xml = ils.CreateXML(*model, 3);
    EXPECT_EQ(xml, GoldenXML("ils_bare.xml"));
    EXPECT_EQ(XMLReadError(xml), QString());
}

struct ILSValueCase {
    double heading;
    double magVar;
    AltitudeClass locElevation;
    const char* expectedHeading;
    const char* expectedAlt;
};

class ILSValues : public AirportXMLTest, public ::testing::WithParamInterface<ILSValueCase> {};

// The heading is brought once into 0..360; every altitude of the element is
// the airport's plus the localizer's height above the ground.
TEST_P(ILSValues, HeadingAndAltitude) {
    gAirportStruct.altitude = {400, QStringLiteral("M"), QStringLiteral("MSL")};
    ILSStruct record = RunwayPrimaryILS();
    record.Heading = GetParam().heading;
    record.MagVar = GetParam().magVar;
    record.LocElevation = GetParam().locElevation;
    ILSClass ils = ilsWith(record);
    const QString xml = ils.CreateXML(*model, 5);
    const QString alt = QString::fromLatin1(GetParam().expectedAlt);
    EXPECT_EQ(XMLAttribute(xml, QStringLiteral("Ils"), QStringLiteral("heading")),
              QString::fromLatin1(GetParam().expectedHeading));
    for (const char* element : {"Ils", "GlideSlope", "Dme"})
        EXPECT_EQ(XMLAttribute(xml, QLatin1String(element), QStringLiteral("alt")), alt) << element;
}

// The heading is taken less the variation, then turned once if needed: 5 - 10 = -5 gives 355, 355
// + 10 = 365 gives 5, but 350 + 10 stays 360. An MSL elevation adds nothing to the 400 m; 10 FT
// AGL adds 3.048 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, ILSValues,
    ::testing::Values(
        ILSValueCase{5, 10, {5, QStringLiteral("M"), QStringLiteral("AGL")}, "355.0", "405.0"},
        ILSValueCase{0, 0, {5, QStringLiteral("M"), QStringLiteral("MSL")}, "0.0", "400.0"},
        ILSValueCase{355, -10, {10, QStringLiteral("FT"), QStringLiteral("AGL")}, "5.0", "403.048"},
        ILSValueCase{350, -10, {0, QString(), QStringLiteral("AGL")}, "360.0", "400.0"}));

} // namespace vmk::test

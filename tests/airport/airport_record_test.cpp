/*
 * Builds airport records, writes them out as the text lines of a project section, reads such lines
 * back and compares the fields. Two small helpers carry most of this: one turns a record into
 * lines through a throwaway AirportClass, the other feeds lines to a fresh AirportClass and
 * returns a copy of its record, so a round trip passes nothing on except the text. Older keys,
 * decimal commas and half-readable lines go in through the same reader. Later tests cover the
 * airport as a scenery object: its key, counter, tree text and deletion. The globals
 * gAirportStruct and gCurrentAirport are shared state, and several tests set them before checking
 * copying or resetting.
 */
#include "airport/airport.h"
#include "airport/record_test_support.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/scenery_kinds.h"
#include "core/utm.h"
#include "map/window_class.h"
#include "support/test_prompts.h"

#include <QTreeWidget>

namespace vmk::test {

namespace {

// Groups the tests of the section text, both writing and reading. The model they read against
// comes from the base fixture.
class AirportProjectRecord : public AirportRecordTest {};

// The arguments stand in the order of a -COMFREQ line: type, frequency, name.
CommClass comm(const char* type, double freq, const char* name) {
    CommClass c;
    c.ctype = QString::fromLatin1(type);
    c.freq = freq;
    c.name = QString::fromLatin1(name);
    return c;
}

// Map position and geographic position are set independently and nothing is converted between
// them, because an -EDGELIGHT line carries all four numbers.
EdgeLightClass edgeLight(double x, double y, double lat, double lon) {
    EdgeLightClass light;
    light.posX = x;
    light.posY = y;
    light.latitude = Degrees(lat, "LAT");
    light.longitude = Degrees(lon, "LON");
    return light;
}

// An airport record with every field of its section set away from the defaults.
AirportStruct fullRecord() {
    AirportStruct s;
    // Truth values are kept as 0 for False and -1 for True, so this one is written as "-ACTIVE =
    // False".
    s.active = 0;
    // Layer and both colours share the single line "-DISPLAY = 6 16711935 12632256".
    s.displaylayer = 6;
    s.DisplayColor = 16711935;
    s.FillColor = 12632256;
    s.Comment = QStringLiteral("Built from the 2004 chart");
    s.Region = QStringLiteral("EU");
    s.Country = QStringLiteral("Switzerland");
    s.State = QStringLiteral("Zurich Canton");
    s.City = QStringLiteral("Kloten");
    s.Name = QStringLiteral("Zurich Kloten Intl");
    s.ICAOIdent = QStringLiteral("LSZH");
    // Fifteen significant digits, which the writer puts out unchanged, so the round trip can
    // compare the angles as doubles.
    s.latitude = Degrees(47.4647222222222, "LAT");
    s.longitude = Degrees(-8.54916666666667, "LON");
    // The third member stays empty because the -ALTITUDE line carries just a number and a unit.
    s.altitude = {432.5F, QStringLiteral("M"), QString()};
    s.MagVar = -1.25;
    // The nine flags alternate, so a writer or reader that slips by one word on the -DELETEAIRPORT
    // line turns up as wrong values.
    s.DeleteAirport = -1;
    s.DeleteApproaches = 0;
    s.DeleteApronLights = -1;
    s.DeleteAprons = 0;
    s.DeleteFrequencies = -1;
    s.DeleteHelipads = 0;
    s.DeleteRunways = -1;
    s.DeleteStarts = 0;
    s.DeleteTaxiways = -1;
    // Two TOWER entries with another type between them show that entries are kept by order and not
    // merged by type. The 121 of GROUND covers a frequency without decimals.
    s.Frequencies = {comm("TOWER", 118.1, "Zurich Tower"), comm("ATIS", 128.525, "Zurich ATIS"),
                     comm("TOWER", 120.225, "Zurich Tower South"),
                     comm("GROUND", 121, "Zurich Ground")};
    s.Services = {FuelClass{QStringLiteral("JETA1"), QStringLiteral("YES")},
                  FuelClass{QStringLiteral("100"), QStringLiteral("PRIOR_REQUEST")}};
    s.TowerLatitude = Degrees(47.46, "LAT");
    s.TowerLongitude = Degrees(8.55, "LON");
    // A different unit from the airport's own altitude, so mixing up the two would be noticed.
    s.TowerAltitude = {48.5F, QStringLiteral("FT"), QString()};
    s.EdgeLights = {edgeLight(12.5, -40.25, 47.4648, 8.5493), edgeLight(-3, 7.75, 47.4649, 8.5494)};
    return s;
}

// The hemisphere letter and the Degrees member are compared as well as the decimal value, since
// reading has to fill all three consistently.
void expectSameLatLon(const LatLonClass& actual, const LatLonClass& expected) {
    EXPECT_DOUBLE_EQ(actual.DecimalDegrees, expected.DecimalDegrees);
    EXPECT_EQ(actual.Char, expected.Char);
    EXPECT_DOUBLE_EQ(actual.Degrees, expected.Degrees);
}

// The reference (such as MSL) is left out of the comparison, as the section text does not hold it.
void expectSameAltitude(const AltitudeClass& actual, const AltitudeClass& expected) {
    EXPECT_FLOAT_EQ(actual.Number, expected.Number);
    EXPECT_EQ(actual.unit, expected.unit);
}

// Every field the section carries.
void expectSameSection(const AirportStruct& a, const AirportStruct& e) {
    EXPECT_EQ(a.active, e.active);
    EXPECT_EQ(a.displaylayer, e.displaylayer);
    EXPECT_EQ(a.DisplayColor, e.DisplayColor);
    EXPECT_EQ(a.FillColor, e.FillColor);
    EXPECT_EQ(a.Comment, e.Comment);
    EXPECT_EQ(a.Region, e.Region);
    EXPECT_EQ(a.Country, e.Country);
    EXPECT_EQ(a.State, e.State);
    EXPECT_EQ(a.City, e.City);
    EXPECT_EQ(a.Name, e.Name);
    EXPECT_EQ(a.ICAOIdent, e.ICAOIdent);
    expectSameLatLon(a.latitude, e.latitude);
    expectSameLatLon(a.longitude, e.longitude);
    expectSameAltitude(a.altitude, e.altitude);
    EXPECT_DOUBLE_EQ(a.MagVar, e.MagVar);
    // Pointers to members let one loop compare the nine flags; a new flag in the section has to be
    // added to this list to be checked.
    const int16_t AirportStruct::*flags[] = {
        &AirportStruct::DeleteAirport,     &AirportStruct::DeleteApproaches,
        &AirportStruct::DeleteApronLights, &AirportStruct::DeleteAprons,
        &AirportStruct::DeleteFrequencies, &AirportStruct::DeleteHelipads,
        &AirportStruct::DeleteRunways,     &AirportStruct::DeleteStarts,
        &AirportStruct::DeleteTaxiways};
    for (auto flag : flags)
        EXPECT_EQ(a.*flag, e.*flag);
    // The sizes are asserted before indexing, since a shorter list would otherwise be read past
    // its end. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(a.Frequencies.size(), e.Frequencies.size());
    for (qsizetype i = 0; i < e.Frequencies.size(); ++i) {
        EXPECT_EQ(a.Frequencies[i].ctype, e.Frequencies[i].ctype);
        EXPECT_DOUBLE_EQ(a.Frequencies[i].freq, e.Frequencies[i].freq);
        EXPECT_EQ(a.Frequencies[i].name, e.Frequencies[i].name);
    }
    ASSERT_EQ(a.Services.size(), e.Services.size());
    for (qsizetype i = 0; i < e.Services.size(); ++i) {
        EXPECT_EQ(a.Services[i].fType, e.Services[i].fType);
        EXPECT_EQ(a.Services[i].availability, e.Services[i].availability);
    }
    expectSameLatLon(a.TowerLatitude, e.TowerLatitude);
    expectSameLatLon(a.TowerLongitude, e.TowerLongitude);
    expectSameAltitude(a.TowerAltitude, e.TowerAltitude);
    ASSERT_EQ(a.EdgeLights.size(), e.EdgeLights.size());
    for (qsizetype i = 0; i < e.EdgeLights.size(); ++i) {
        EXPECT_DOUBLE_EQ(a.EdgeLights[i].posX, e.EdgeLights[i].posX);
        EXPECT_DOUBLE_EQ(a.EdgeLights[i].posY, e.EdgeLights[i].posY);
        expectSameLatLon(a.EdgeLights[i].latitude, e.EdgeLights[i].latitude);
        expectSameLatLon(a.EdgeLights[i].longitude, e.EdgeLights[i].longitude);
    }
}

// The default index 3 gives the header "AIRPORT 3". The record is copied into a new airport and
// written against an empty scenery, so the lines depend on the record and the index.
QStringList written(const AirportStruct& record, int32_t index = 3) {
    AirportClass airport;
    airport.record() = record;
    airport.setIndex(index);
    SceneryModelClass scenery;
    QStringList lines;
    airport.WriteKRVFile(lines, scenery, 0);
    return lines;
}

// Starts from a new airport, so a field that no line mentions keeps its default. The record is
// returned by value because the airport ends with this function.
AirportStruct readBack(const QStringList& lines, SceneryModelClass& scenery) {
    AirportClass airport;
    ReadLines(airport, scenery, lines);
    return airport.record();
}

} // namespace

TEST_F(AirportProjectRecord, WritesTheSectionLineByLine) {
    AirportStruct s = fullRecord();
    // Each list is cut to one entry to keep the expected text short; the order of several entries
    // is checked by the round trip.
    s.Frequencies = {comm("GROUND", 121, "Zurich Ground")};
    s.Services = {FuelClass{QStringLiteral("JETA1"), QStringLiteral("YES")}};
    s.EdgeLights = {edgeLight(12.5, -40.25, 47.4648, 8.5493)};
    // The order of the lines is part of the check. A frequency of 121 is written as "121.", the
    // name is quoted while the comment is not, and a line holding one blank closes the section.
    EXPECT_EQ(written(s), QStringList({
                              "AIRPORT 3",
                              "-ACTIVE = False",
                              "-DISPLAY = 6 16711935 12632256",
                              "-COMMENT = Built from the 2004 chart",
                              "-REGION = EU",
                              "-COUNTRY = Switzerland",
                              "-STATE = Zurich Canton",
                              "-CITY = Kloten",
                              "-NAME = \"Zurich Kloten Intl\"",
                              "-ICAO = LSZH",
                              "-LATITUDE_DD = 47.4647222222222",
                              "-LONGITUDE_DD = -8.54916666666667",
                              "-ALTITUDE = 432.5 M",
                              "-MAGVAR = -1.25",
                              "-DELETEAIRPORT = True False True False True False True False True",
                              "-COMFREQ = GROUND 121. \"Zurich Ground\"",
                              "-SERVICE = Fuel JETA1 YES",
                              "-TOWERLATITUDE = 47.46",
                              "-TOWERLONGITUDE = 8.55",
                              "-TOWERALTITUDE = 48.5 FT",
                              "-EDGELIGHT = 1 12.5 -40.25 47.4648 8.5493",
                              " ",
                          }));
}

TEST_F(AirportProjectRecord, RoundTripKeepsEveryFieldOfTheSection) {
    const AirportStruct original = fullRecord();
    // Writing uses an empty scenery and reading uses the fixture's model, so equality also shows
    // that these fields do not depend on the scenery.
    expectSameSection(readBack(written(original), *model), original);
}

TEST_F(AirportProjectRecord, EveryFrequencyIsKeptAlsoTwoOfOneType) {
    const AirportStruct back = readBack(written(fullRecord()), *model);
    // Asserted first because the next lines index up to entry 2, the second TOWER.
    ASSERT_EQ(back.Frequencies.size(), 4);
    EXPECT_EQ(back.Frequencies[0].name, "Zurich Tower");
    EXPECT_EQ(back.Frequencies[2].ctype, "TOWER");
    EXPECT_DOUBLE_EQ(back.Frequencies[2].freq, 120.225);

    // An older file with one key per type, given twice, keeps both too.
    AirportClass older;
    // Here the type comes from the key and the rest of the line after the number is the name,
    // without quotes. The second line appends an entry and does not replace the first.
    older.ReadKRVFile(*model, KeyLine("-TOWERFREQ = 118.1 Tower One"));
    older.ReadKRVFile(*model, KeyLine("-TOWERFREQ = 119.7 Tower Two"));
    ASSERT_EQ(older.record().Frequencies.size(), 2);
    EXPECT_EQ(older.record().Frequencies[1].name, "Tower Two");
}

TEST_F(AirportProjectRecord, RecordCopiesAreValues) {
    AirportClass airport;
    airport.record() = fullRecord();
    // Copies the record into gAirportStruct. The edits that follow must leave the object at 4
    // frequencies and 2 lights until TransferFromStruct copies them back, giving 5 and 0. Lists
    // shared between the two would fail the checks in between.
    airport.TransferToStruct();
    gAirportStruct.Frequencies.append(comm("UNICOM", 122.8, "Unicom"));
    gAirportStruct.EdgeLights.clear();
    EXPECT_EQ(airport.record().Frequencies.size(), 4);
    EXPECT_EQ(airport.record().EdgeLights.size(), 2);
    airport.TransferFromStruct();
    EXPECT_EQ(airport.record().Frequencies.size(), 5);
    EXPECT_TRUE(airport.record().EdgeLights.isEmpty());
}

TEST_F(AirportProjectRecord, WholeFrequencyKeepsItsPointAndReadsBack) {
    const QStringList lines = written(fullRecord());
    EXPECT_TRUE(lines.contains("-COMFREQ = GROUND 121. \"Zurich Ground\""));
    EXPECT_TRUE(lines.contains("-COMFREQ = ATIS 128.525 \"Zurich ATIS\""));
    AirportClass airport;
    // Both "121." and "121," must read as 121: the trailing mark belongs to the number and must
    // not spill into the name.
    airport.ReadKRVFile(*model, KeyLine("-COMFREQ = GROUND 121. \"Zurich Ground\""));
    airport.ReadKRVFile(*model, KeyLine("-COMFREQ = TOWER 121, \"Tower\""));
    ASSERT_EQ(airport.record().Frequencies.size(), 2);
    EXPECT_DOUBLE_EQ(airport.record().Frequencies[0].freq, 121);
    EXPECT_DOUBLE_EQ(airport.record().Frequencies[1].freq, 121);
}

TEST_F(AirportProjectRecord, NumbersWrittenWithACommaReadTheSame) {
    // The comma is a decimal mark and not a separator: "1 2,5 -3,75 47,1 8,2" is five words, the
    // light's number, then x 2.5, y -3.75, latitude 47.1 and longitude 8.2.
    const AirportStruct back =
        readBack({"-LATITUDE_DD = 47,25", "-MAGVAR = -1,5", "-ALTITUDE = 432,5 M",
                  "-EDGELIGHT = 1 2,5 -3,75 47,1 8,2"},
                 *model);
    EXPECT_DOUBLE_EQ(back.latitude.DecimalDegrees, 47.25);
    EXPECT_DOUBLE_EQ(back.MagVar, -1.5);
    EXPECT_FLOAT_EQ(back.altitude.Number, 432.5F);
    ASSERT_EQ(back.EdgeLights.size(), 1);
    EXPECT_DOUBLE_EQ(back.EdgeLights[0].posY, -3.75);
    EXPECT_DOUBLE_EQ(back.EdgeLights[0].longitude.DecimalDegrees, 8.2);
}

TEST_F(AirportProjectRecord, FreeTextsComeBackAsTheLineReaderGivesThem) {
    AirportStruct s;
    // The tab and the CR LF pair count as blanks, so "closed\r\nat" comes back as "closed at" and
    // the comment cannot break the section into extra lines.
    s.Comment = QStringLiteral("north   apron;\tclosed\r\nat night");
    s.City = QStringLiteral("Saint  Louis");
    // Inner quotes are lost on the way back, and so are the blanks at both ends; the accented
    // letter has to survive.
    s.Name = QStringLiteral("  Le \"Grand\" Aéroport; Nord ");
    s.Region.clear();
    const AirportStruct back = readBack(written(s), *model);
    // Runs of blanks become one; a ";" and line breaks survive.
    EXPECT_EQ(back.Comment, "north apron; closed at night");
    EXPECT_EQ(back.City, "Saint Louis");
    EXPECT_EQ(back.Name, "Le Grand Aéroport; Nord");
    EXPECT_EQ(back.Region, "");
}

TEST_F(AirportProjectRecord, EmptyNameComesBackEmpty) {
    AirportStruct s;
    s.Name.clear();
    // An empty name must not turn into leftover quotes or some default text.
    EXPECT_EQ(readBack(written(s), *model).Name, "");
}

TEST_F(AirportProjectRecord, OlderKeysOfKrvFiles) {
    // The older keys fill the same fields as the current ones: -CORMAG sets MagVar with its sign
    // unchanged and -NOM sets the name. The header and the unknown key are passed over without
    // stopping the lines around them.
    const AirportStruct back = readBack(
        {
            "SCENE 1",
            "-CORMAG = 2,5",
            "-NOM = Aerodrome de  Sion",
            "-LATITUDE = S 33 d 52 m 30 s",
            "-LONGITUDE = W 70 d 45 m 0 s",
            "-TOWERFREQ = 118.3 Sion  Tower",
            "-ASOSFREQ = 135.075",
            "-UNKNOWNKEY = 1 2 3",
        },
        *model);
    EXPECT_DOUBLE_EQ(back.MagVar, 2.5);
    EXPECT_EQ(back.Name, "Aerodrome de Sion");
    // The letters S and W make the angle negative: 33 + 52/60 + 30/3600 is 33.875, so the latitude
    // is -33.875. In the same way 70 degrees 45 minutes west gives -70.75.
    EXPECT_DOUBLE_EQ(back.latitude.DecimalDegrees, -(33 + 52 / 60.0 + 30 / 3600.0));
    EXPECT_DOUBLE_EQ(back.longitude.DecimalDegrees, -70.75);
    ASSERT_EQ(back.Frequencies.size(), 2);
    EXPECT_EQ(back.Frequencies[0].ctype, "TOWER");
    EXPECT_DOUBLE_EQ(back.Frequencies[0].freq, 118.3);
    EXPECT_EQ(back.Frequencies[0].name, "Sion Tower");
    EXPECT_EQ(back.Frequencies[1].ctype, "ASOS");
    // A frequency without any text after it is still kept, with an empty name.
    EXPECT_EQ(back.Frequencies[1].name, "");
}

TEST_F(AirportProjectRecord, OlderFrequencyKeysMakeTheirTypes) {
    // Pairs of older key and resulting type. Several types are not simply the key without its
    // ending, for instance -CLRDELFREQ gives CLEARANCE and -DEPCNTLFREQ gives DEPARTURE.
    const char* keys[][2] = {
        {"-ATISFREQ", "ATIS"},         {"-CLRDELFREQ", "CLEARANCE"}, {"-CTAFFREQ", "CTAF"},
        {"-GROUNDFREQ", "GROUND"},     {"-TOWERFREQ", "TOWER"},      {"-DEPCNTLFREQ", "DEPARTURE"},
        {"-APPCNTLFREQ", "APPROACH"},  {"-CENTERFREQ", "CENTER"},    {"-FSSFREQ", "FSS"},
        {"-MULTICOMFREQ", "MULTICOM"}, {"-UNICOMFREQ", "UNICOM"},    {"-AWOSFREQ", "AWOS"},
        {"-ASOSFREQ", "ASOS"},
    };
    for (const auto& key : keys) {
        // A new airport for each key, so the list must hold exactly one entry and index 0 is the
        // one just read.
        AirportClass airport;
        airport.ReadKRVFile(*model, KeyLine(QString::fromLatin1(key[0]) + " = 122.95 Name"));
        ASSERT_EQ(airport.record().Frequencies.size(), 1) << key[0];
        EXPECT_EQ(airport.record().Frequencies[0].ctype, key[1]);
    }
}

TEST_F(AirportProjectRecord, ReferenceSectionLinesReachTheAirport) {
    // An older REFERENCE section hands its position lines to the airport too.
    const AirportStruct back = readBack({"REFERENCE", "-LATITUDE = N 46 d 13 m 8.5 s",
                                         "-LONGITUDE = E 7 d 19 m 34 s", "-ALTITUDE = 1581 FT"},
                                        *model);
    // Compared with a tolerance because the sum of degrees, minutes and seconds may round
    // differently here and in the reader.
    EXPECT_NEAR(back.latitude.DecimalDegrees, 46 + 13 / 60.0 + 8.5 / 3600.0, 1e-12);
    EXPECT_EQ(back.latitude.Char, u'N');
    EXPECT_NEAR(back.longitude.DecimalDegrees, 7 + 19 / 60.0 + 34 / 3600.0, 1e-12);
    EXPECT_FLOAT_EQ(back.altitude.Number, 1581);
    EXPECT_EQ(back.altitude.unit, "FT");
}

TEST_F(AirportProjectRecord, OlderTowerPositionInMapMetres) {
    AirportStruct back =
        readBack({"-TOWERPOSX = 100", "-TOWERPOSY = -200", "-TOWERALTITUDE = 30 M"}, *model);
    EXPECT_DOUBLE_EQ(back.TowerX, 100);
    EXPECT_DOUBLE_EQ(back.TowerY, -200);
    LatLonClass lat, lon;
    UTMCoordClass utm;
    // The expected position comes from the same conversion the program offers, so the test checks
    // which x and y are used and not the projection itself.
    XYToLatLon(*model, 100, -200, lat, lon, utm);
    EXPECT_DOUBLE_EQ(back.TowerLatitude.DecimalDegrees, lat.DecimalDegrees);
    EXPECT_DOUBLE_EQ(back.TowerLongitude.DecimalDegrees, lon.DecimalDegrees);

    // Y before X converts with the X the record held before (0 for a new airport).
    back = readBack({"-TOWERPOSY = -200", "-TOWERPOSX = 100"}, *model);
    // The conversion happens on the Y line; the X line just stores its value. With Y first the
    // longitude is therefore that of x = 0, even though TowerX is read afterwards.
    XYToLatLon(*model, 0, -200, lat, lon, utm);
    EXPECT_DOUBLE_EQ(back.TowerLongitude.DecimalDegrees, lon.DecimalDegrees);
}

TEST_F(AirportProjectRecord, AFailingValueEndsItsLineOnly) {
    AirportClass airport;
    airport.ReadKRVFile(*model, KeyLine("-DELETEAIRPORT = True True False yes True"));
    // A reference to the live record, so the checks below see the effect of each further line on
    // the same airport.
    const AirportStruct& s = airport.record();
    EXPECT_EQ(s.DeleteAirport, -1);
    EXPECT_EQ(s.DeleteApproaches, -1);
    EXPECT_EQ(s.DeleteApronLights, 0);
    EXPECT_EQ(s.DeleteAprons, 0); // the word "yes" stops the line
    // The fifth word is True, but reading stopped at the fourth, so this flag keeps its default of
    // 0.
    EXPECT_EQ(s.DeleteFrequencies, 0);

    airport.ReadKRVFile(*model, KeyLine("-DELETEAIRPORT = TRUE 1 -1"));
    EXPECT_EQ(s.DeleteApronLights, -1); // a number counts as a truth value
    EXPECT_EQ(s.DeleteAprons, 0);       // and the missing fourth word ends the line

    // Layer 4 is stored before "blue" fails; the 7 behind it is not reached, so both colours stay
    // 0.
    airport.ReadKRVFile(*model, KeyLine("-DISPLAY = 4 blue 7"));
    EXPECT_EQ(s.displaylayer, 4);
    EXPECT_EQ(s.DisplayColor, 0);
    EXPECT_EQ(s.FillColor, 0);
    // An unreadable word leaves the airport active at -1, whereas "false" in small letters is
    // understood and sets 0.
    airport.ReadKRVFile(*model, KeyLine("-ACTIVE = maybe"));
    EXPECT_EQ(s.active, -1);
    airport.ReadKRVFile(*model, KeyLine("-ACTIVE = false"));
    EXPECT_EQ(s.active, 0);
    // The reader goes on with the next line.
    airport.ReadKRVFile(*model, KeyLine("-ICAO = LFSB"));
    EXPECT_EQ(s.ICAOIdent, "LFSB");
}

TEST_F(AirportProjectRecord, ZeroPositionStaysZero) {
    AirportClass airport;
    // Starting at 47.5 makes the check meaningful: a reader that took 0 for a missing value would
    // leave the old latitude in place.
    airport.record().latitude = Degrees(47.5, "LAT");
    airport.ReadKRVFile(*model, KeyLine("-LATITUDE_DD = 0"));
    EXPECT_DOUBLE_EQ(airport.record().latitude.DecimalDegrees, 0);
    EXPECT_DOUBLE_EQ(airport.record().latitude.Degrees, 0);
}

TEST_F(AirportProjectRecord, SectionWithoutIcaoLeavesItEmptyAndServicesKeepOrder) {
    const AirportStruct back =
        readBack({"AIRPORT 1", "-NAME = \"Field\"", "-SERVICE = Fuel 100 YES",
                  "-SERVICE = Fuel JET NO", "-EDGELIGHT = 7 1 2 3 4", "-EDGELIGHT = 2 5 6 7 8"},
                 *model);
    EXPECT_EQ(back.ICAOIdent, "");
    ASSERT_EQ(back.Services.size(), 2);
    EXPECT_EQ(back.Services[1].fType, "JET");
    EXPECT_EQ(back.Services[1].availability, "NO");
    ASSERT_EQ(back.EdgeLights.size(), 2);
    EXPECT_DOUBLE_EQ(back.EdgeLights[0].posX, 1);
    EXPECT_DOUBLE_EQ(back.EdgeLights[1].posX, 5);
}

// Groups the tests of the airport as a scenery object and of the globals that point to it.
class AirportObject : public AirportRecordTest {};

TEST_F(AirportObject, KeyHasNoIcaoPartAndTheTwelfthIsAirport00012) {
    AirportClass airport;
    airport.setIndex(12);
    // The identifier is set so that its absence from the key means something. The index is padded
    // with zeros to five digits: 12 becomes 00012.
    airport.setICAOIdent(QStringLiteral("LSZH"));
    EXPECT_EQ(airport.keystring(), "Airport00012");
    EXPECT_EQ(airport.otype(), "Airport");
}

TEST_F(AirportObject, ConstructionTakesTheSceneryDefaults) {
    model->MagVar = -2;
    // The count starts at 0, so construction has to raise it to 1 and take that number as the
    // index.
    model->nAirport = 0;
    WindowClass window;
    // Two distinct colours show which one goes where: the exclude colour becomes the display
    // colour and the background becomes the fill.
    window.Colors.clrExcludeObject = 255;
    window.Colors.clrBackground = 65280;
    AirportClass airport;
    airport.ConstructObject(*model, window, QString());
    const AirportStruct& s = airport.record();
    EXPECT_EQ(airport.Index(), 1);
    EXPECT_EQ(model->nAirport, 1);
    EXPECT_EQ(s.DisplayColor, 255);
    EXPECT_EQ(s.FillColor, 65280);
    EXPECT_DOUBLE_EQ(s.latitude.DecimalDegrees, 47.5);
    EXPECT_EQ(s.latitude.Char, u'N');
    EXPECT_DOUBLE_EQ(s.longitude.DecimalDegrees, 8.5);
    EXPECT_DOUBLE_EQ(s.MagVar, -2);
    EXPECT_FLOAT_EQ(s.altitude.Number, 400);
    EXPECT_EQ(s.altitude.unit, "M");
    // The zone follows from the longitude: (8.5 + 180) / 6 is about 31.4, and zones count from 1,
    // so it is 32.
    EXPECT_EQ(utmZoneText(s.utm.Zone).left(2), "32");
    EXPECT_EQ(s.active, -1);
    EXPECT_EQ(s.displaylayer, 2);
}

TEST_F(AirportObject, PropertiesAndNeverPicked) {
    AirportClass airport;
    airport.record().Name = QStringLiteral("Kloten");
    airport.record().ICAOIdent = QStringLiteral("LSZH");
    // A nonzero value in the record, because posX() must still answer 0.
    airport.record().posX = 50;
    EXPECT_EQ(airport.Ident(), "LSZH Airport Kloten");
    // The airport answers 99999 even for a point at its reported position, so a search for the
    // nearest object passes it over.
    EXPECT_DOUBLE_EQ(airport.DistanceFromPoint(0, 0, 0, 0, 1), 99999);
    EXPECT_DOUBLE_EQ(airport.posX(), 0);
    EXPECT_TRUE(airport.AirportObjectFlag());
    airport.setLatitude(12.5);
    EXPECT_DOUBLE_EQ(airport.record().latitude.DecimalDegrees, 12.5);
}

TEST_F(AirportObject, DeleteAnsweredNoKeepsTheCounter) {
    model->nAirport = 2;
    AirportClass airport;
    airport.record().ICAOIdent = QStringLiteral("LSZH");
    // The answer has to be set before DeleteObject, which asks its question during the call.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(airport.DeleteObject(*model));
    EXPECT_EQ(model->nAirport, 2);
    // The text ends in a blank because the name, which follows "Airport ", is empty.
    EXPECT_EQ(testPrompts().lastBox().text, "Delete Object: LSZH Airport ");
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(airport.DeleteObject(*model));
    EXPECT_EQ(model->nAirport, 1);
}

TEST_F(AirportObject, TreeNodeText) {
    QTreeWidget tree;
    AirportClass airport;
    airport.setIndex(1);
    airport.record().ICAOIdent = QStringLiteral("LSZH");
    airport.record().Name = QStringLiteral("Kloten");
    // With no parent item given, the node is placed at the top level of the tree.
    airport.ObjectTree(tree, nullptr);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "Airport: LSZH Kloten");
}

TEST_F(AirportObject, RemovedCurrentAirportIsCurrentNoMore) {
    auto airport = std::make_unique<AirportClass>();
    gCurrentAirport = airport.get();
    // Destroying the airport has to clear the global pointer, which would otherwise dangle.
    airport.reset();
    EXPECT_EQ(gCurrentAirport, nullptr);
}

TEST_F(AirportObject, ResetCurrentAirportLetsGoOfTheOldDocument) {
    AirportClass airport;
    gCurrentAirport = &airport;
    gAirportStruct = fullRecord();
    gAirportStruct.TaxiwayNames = {QStringLiteral("A")};
    // The list receives the address of a local object, so the reset must forget the pointer
    // without deleting what it points to.
    gAirportStruct.AirportObjects.Add(&airport);
    resetCurrentAirport();
    EXPECT_EQ(gCurrentAirport, nullptr);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "");
    EXPECT_TRUE(gAirportStruct.Frequencies.isEmpty());
    EXPECT_TRUE(gAirportStruct.Services.isEmpty());
    EXPECT_TRUE(gAirportStruct.EdgeLights.isEmpty());
    EXPECT_TRUE(gAirportStruct.TaxiwayNames.isEmpty());
    EXPECT_TRUE(gAirportStruct.AirportObjects.isEmpty());
    // The full record had "M", so "FT" shows that the defaults are back.
    EXPECT_EQ(gAirportStruct.altitude.unit, "FT");
}

} // namespace vmk::test

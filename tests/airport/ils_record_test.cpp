/*
 * Checks how an ILS is kept in the project text and how the object behaves on the map. written()
 * turns a record into the lines of its section and readBack() parses such lines into a new object,
 * so the two together form a round trip. Current sections hold map points in metres and older ones
 * hold degrees; InitializeObject works out whichever is absent, and needs the lines to be read
 * first. The IlsObject tests cover construction, rotation, keys and the tree, partly through the
 * global airport record.
 */
#include "airport/ils.h"
#include "airport/record_test_support.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "map/window_class.h"
#include "support/test_prompts.h"

#include <QTreeWidget>

namespace vmk::test {

namespace {

class IlsProjectRecord : public AirportRecordTest {};

// Nearly every field has a value of its own, so a swapped or forgotten one shows up in the round
// trip. posX and posY equal GSX and GSY, as both describe the glide slope's place. The double
// blank in the name is deliberate.
ILSStruct fullRecord() {
    ILSStruct s;
    s.ICAOIdent = QStringLiteral("LSGG");
    s.active = -1;
    s.displaylayer = 8;
    s.DisplayColor = 255;
    s.FillColor = 65535;
    s.posX = -310.5;
    s.posY = 42.25;
    s.RunwayName = QStringLiteral("23");
    s.Ident = QStringLiteral("IGG");
    s.Name = QStringLiteral("Geneva  Runway 23");
    s.Frequency = 110.9;
    s.GSElevation = {12.5F, QStringLiteral("FT"), QStringLiteral("AGL")};
    s.GSX = -310.5;
    s.GSY = 42.25;
    s.GlideAngle = 3.5;
    s.Range = {25, QStringLiteral("NM")};
    s.LocX = 1820.125;
    s.LocY = -960;
    s.LocElevation = {1411, QStringLiteral("M"), QStringLiteral("MSL")};
    s.Heading = 226.5;
    s.MagVar = -2.25;
    s.Width = 4.75;
    s.Beacons = {AirportDistanceClass{0.3, QStringLiteral("KM")},
                 AirportDistanceClass{1.2, QStringLiteral("NM")},
                 AirportDistanceClass{0, QStringLiteral("KM")}};
    s.DMEAtLoc = -1;
    s.NoDME = 0;
    s.NoGlide = 1;
    s.NoLoc = -1;
    s.BackCourse = 1;
    s.Comments = QStringLiteral("Category III");
    return s;
}

// Returns an empty list when the ILS decides not to write itself.
QStringList written(const ILSStruct& record, int32_t index = 4) {
    ILSClass ils;
    ils.record() = record;
    ils.setIndex(index);
    SceneryModelClass scenery;
    QStringList lines;
    ils.WriteKRVFile(lines, scenery, 0);
    return lines;
}

ILSStruct readBack(const QStringList& lines, SceneryModelClass& scenery) {
    ILSClass ils;
    ReadLines(ils, scenery, lines);
    return ils.record();
}

} // namespace

// Fixes the order and the number format: whole numbers have no decimals, and three beacon lines
// appear even where a distance is 0. -FLAGS holds DMEAtLoc, NoDME, NoGlide and NoLoc in that
// order. The width stands both at the end of -LOCALIZER and on a line of its own. Latitude and
// longitude are not written, and a line with a single blank ends the section.
TEST_F(IlsProjectRecord, WritesTheSectionLineByLine) {
    EXPECT_EQ(written(fullRecord()), QStringList({
                                         "ILS 4",
                                         "-ICAO = LSGG",
                                         "-ACTIVE = -1",
                                         "-DISPLAY = 8 255 65535",
                                         "-POSX = -310.5",
                                         "-POSY = 42.25",
                                         "-RUNWAY = 23",
                                         "-ID = IGG Geneva  Runway 23",
                                         "-FREQ = 110.9",
                                         "-ELEVATION = 12.5 FT AGL",
                                         "-GSPOINTS = -310.5 42.25",
                                         "-GLIDESLOPE = 3.5",
                                         "-RANGE = 25 NM",
                                         "-LOCPOINTS = 1820.125 -960",
                                         "-LOCALIZERELEV = 1411 M MSL",
                                         "-LOCALIZER = 226.5 -2.25 4.75",
                                         "-BEACONS = 0 0.3 KM",
                                         "-BEACONS = 1 1.2 NM",
                                         "-BEACONS = 2 0 KM",
                                         "-FLAGS = -1 0 1 -1",
                                         "-BACKCOURSE = 1",
                                         "-WIDTH = 4.75",
                                         "-COMMENTS = Category III",
                                         " ",
                                     }));
}

// -ID holds two fields: the first word is read as the ident and the rest as the name.
TEST_F(IlsProjectRecord, RoundTripKeepsEveryFieldOfTheSection) {
    const ILSStruct e = fullRecord();
    const ILSStruct a = readBack(written(e), *model);
    EXPECT_EQ(a.ICAOIdent, e.ICAOIdent);
    EXPECT_EQ(a.active, -1);
    EXPECT_EQ(a.displaylayer, e.displaylayer);
    EXPECT_EQ(a.DisplayColor, e.DisplayColor);
    EXPECT_EQ(a.FillColor, e.FillColor);
    EXPECT_DOUBLE_EQ(a.posX, e.posX);
    EXPECT_DOUBLE_EQ(a.posY, e.posY);
    EXPECT_EQ(a.RunwayName, e.RunwayName);
    EXPECT_EQ(a.Ident, e.Ident);
    EXPECT_EQ(a.Name, "Geneva Runway 23"); // runs of blanks become one
    EXPECT_DOUBLE_EQ(a.Frequency, e.Frequency);
    // Elevations are compared as floats, while the distances and coordinates are doubles.
    EXPECT_FLOAT_EQ(a.GSElevation.Number, e.GSElevation.Number);
    EXPECT_EQ(a.GSElevation.unit, e.GSElevation.unit);
    EXPECT_EQ(a.GSElevation.ref, e.GSElevation.ref);
    EXPECT_DOUBLE_EQ(a.GSX, e.GSX);
    EXPECT_DOUBLE_EQ(a.GSY, e.GSY);
    EXPECT_DOUBLE_EQ(a.GlideAngle, e.GlideAngle);
    EXPECT_DOUBLE_EQ(a.Range.Number, e.Range.Number);
    EXPECT_EQ(a.Range.unit, e.Range.unit);
    EXPECT_DOUBLE_EQ(a.LocX, e.LocX);
    EXPECT_DOUBLE_EQ(a.LocY, e.LocY);
    EXPECT_FLOAT_EQ(a.LocElevation.Number, e.LocElevation.Number);
    EXPECT_EQ(a.LocElevation.unit, e.LocElevation.unit);
    EXPECT_EQ(a.LocElevation.ref, e.LocElevation.ref);
    EXPECT_DOUBLE_EQ(a.Heading, e.Heading);
    EXPECT_DOUBLE_EQ(a.MagVar, e.MagVar);
    EXPECT_DOUBLE_EQ(a.Width, e.Width);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(a.Beacons[i].Number, e.Beacons[i].Number);
        EXPECT_EQ(a.Beacons[i].unit, e.Beacons[i].unit);
    }
    EXPECT_EQ(a.DMEAtLoc, e.DMEAtLoc);
    EXPECT_EQ(a.NoDME, e.NoDME);
    EXPECT_EQ(a.NoGlide, e.NoGlide);
    EXPECT_EQ(a.NoLoc, e.NoLoc);
    EXPECT_EQ(a.BackCourse, e.BackCourse);
    EXPECT_EQ(a.Comments, e.Comments);
}

// A named runway keeps its ILS in the file even when inactive, and an active ILS is written
// without a name. With neither there is no section at all.
TEST_F(IlsProjectRecord, WrittenOnlyWithARunwayNameOrWhenActive) {
    ILSStruct s;
    s.active = 0;
    EXPECT_TRUE(written(s).isEmpty());
    s.active = 1;
    EXPECT_EQ(written(s).value(2), "-ACTIVE = -1");
    s.active = 0;
    s.RunwayName = QStringLiteral("09");
    EXPECT_EQ(written(s).value(2), "-ACTIVE = 0");
}

TEST_F(IlsProjectRecord, ReaderDetails) {
    // The word True is accepted for -1, and a beacon index of 1,4 ends up as 1. -WIDTH comes after
    // -LOCALIZER, so its 9 would replace the 6 if it were read. In -FLAGS the x stops the parsing,
    // so the 1 behind it does not reach NoGlide.
    const ILSStruct s = readBack({"ILS 9", "-ACTIVE = True", "-BEACONS = 3 9 KM",
                                  "-BEACONS = 1,4 2 NM", "-LOCALIZER = 90 1 6", "-WIDTH = 9",
                                  "-ID = I", "-FLAGS = 0 x 1 1", "-COMMENTS = a  b"},
                                 *model);
    EXPECT_EQ(s.active, -1);
    EXPECT_DOUBLE_EQ(s.Beacons[0].Number, 0); // index 3 is no marker of the ILS
    EXPECT_DOUBLE_EQ(s.Beacons[1].Number, 2);
    EXPECT_EQ(s.Beacons[1].unit, "NM");
    EXPECT_DOUBLE_EQ(s.Width, 6); // -WIDTH is not read
    EXPECT_EQ(s.Ident, "I");
    EXPECT_EQ(s.Name, "");
    EXPECT_EQ(s.DMEAtLoc, 0);
    EXPECT_EQ(s.NoDME, 0); // a word ends the line
    EXPECT_EQ(s.NoGlide, 0);
    EXPECT_EQ(s.Comments, "a b");
}

TEST_F(IlsProjectRecord, OlderPositionsInDegreesMinutesSeconds) {
    ILSClass ils;
    ReadLines(ils, *model,
              {"-GSLATITUDE = N 47 d 30 m 36 s", "-GSLONGITUDE = E 8 d 30 m 0 s",
               "-LOCALIZERLAT = S 10 d 0 m 0 s", "-LOCALIZERLON = W 1 d 30 m 0 s"});
    // 30 minutes and 36 seconds are 0.51 degrees. South and west turn the value negative, as in
    // the two localizer checks.
    EXPECT_DOUBLE_EQ(ils.record().GSLatitude.DecimalDegrees, 47.51);
    EXPECT_DOUBLE_EQ(ils.record().GSLongitude.DecimalDegrees, 8.5);
    EXPECT_DOUBLE_EQ(ils.record().LocLatitude.DecimalDegrees, -10);
    EXPECT_DOUBLE_EQ(ils.record().LocLongitude.DecimalDegrees, -1.5);
    // With no map points in the lines, they are computed from the degrees. The longitude equals
    // the reference, 8.5, so GSX is 0; the latitude lies 36 seconds north of 47.5, about 1,111 m.
    ils.InitializeObject(*model);
    EXPECT_DOUBLE_EQ(ils.record().GSX, 0);
    EXPECT_NEAR(ils.record().GSY, 0.01 * 3600 * 30.8696, 1e-6);
}

TEST_F(IlsProjectRecord, StandAloneIlsFromACurrentFileGetsItsPositionFromItsPoints) {
    // A current file keeps the map points only; the ILS must not end up at 0, 0.
    ILSClass ils;
    ReadLines(ils, *model, written(fullRecord()));
    // Here the conversion runs the other way, from points to degrees. Were the points recomputed
    // from the empty latitude and longitude instead, the positions just read would be lost.
    ils.InitializeObject(*model);
    const ILSStruct& s = ils.record();
    LatLonClass lat, lon;
    UTMCoordClass utm;
    XYToLatLon(*model, 1820.125, -960, lat, lon, utm);
    EXPECT_DOUBLE_EQ(s.LocLatitude.DecimalDegrees, lat.DecimalDegrees);
    EXPECT_DOUBLE_EQ(s.LocLongitude.DecimalDegrees, lon.DecimalDegrees);
    // 42.25 m north of the reference, divided by the metres per second of arc and then by 3600,
    // gives the degrees to add to 47.5.
    EXPECT_NEAR(s.GSLatitude.DecimalDegrees, 47.5 + 42.25 / 30.8696 / 3600, 1e-12);
    // The object's own latitude is the localizer's, not the glide slope's.
    EXPECT_DOUBLE_EQ(ils.latitude(), lat.DecimalDegrees);
    // The map points stay as read, and a later update from latitude and
    // longitude puts the ILS back at the same place.
    EXPECT_DOUBLE_EQ(s.LocX, 1820.125);
    ils.UpdateCoordsFromLatLon(*model);
    EXPECT_NEAR(ils.record().LocX, 1820.125, 1e-6);
    EXPECT_NEAR(ils.record().posY, 42.25, 1e-6);
}

class IlsObject : public AirportRecordTest {};

TEST_F(IlsObject, NeverPickedNeverMovedRotatesItsHeading) {
    ILSClass ils;
    ils.setIndex(5);
    ils.record().Heading = 350;
    ils.record().GSX = 12;
    ils.setInDragOutline(true);
    // A distance of 100000 even at the very same point keeps the ILS from being picked, and the
    // drag flag set above reads false afterwards.
    EXPECT_DOUBLE_EQ(ils.DistanceFromPoint(0, 0, 0, 0, 1), 100000);
    EXPECT_FALSE(ils.InDragOutline());
    // The move has no effect, so GSX stays at 12.
    ils.MoveObject(0, 0, *model, 50, 50);
    EXPECT_DOUBLE_EQ(ils.record().GSX, 12);
    ils.RotateObject(20, *model);
    // 350 plus 20 wraps past 360 to 10. Rotation turns the heading and leaves the points where
    // they are.
    EXPECT_DOUBLE_EQ(ils.record().Heading, 10);
    EXPECT_DOUBLE_EQ(ils.record().GSX, 12);
    // The key is the type and the index padded to five digits. The airport's ident plays no part
    // in it, so changing that ident leaves the key as it was.
    EXPECT_EQ(ils.keystring(), "ILS00005");
    ils.setICAOIdent(QStringLiteral("LSZH"));
    EXPECT_EQ(ils.keystring(), "ILS00005");
}

// Reading is lenient and writing strict: 1 counts as active, but setActive(true) stores -1.
TEST_F(IlsObject, ActiveReadsAnyNonZeroValue) {
    ILSClass ils;
    ils.record().active = 1;
    EXPECT_TRUE(ils.active());
    ils.setActive(true);
    EXPECT_EQ(ils.record().active, -1);
}

TEST_F(IlsObject, ConstructionAtTheCursor) {
    // ConstructObject takes the ident and variation from the global airport, so both are set
    // before the call.
    gAirportStruct.ICAOIdent = QStringLiteral("LSGG");
    gAirportStruct.MagVar = -1.5;
    WindowClass window;
    window.Cursor_X = 10;
    window.Cursor_Y = 10;
    window.ZoomMPerPixel = 3;
    window.Colors.clrILS = 77;
    ILSClass ils;
    ils.ConstructObject(*model, window, QString());
    const ILSStruct& s = ils.record();
    // The new object takes the next number from the model's count, which goes from 0 to 1.
    EXPECT_EQ(ils.Index(), 1);
    EXPECT_EQ(model->nILS, 1);
    // 10 pixels at 3 m each are 30 m. Screen rows grow downwards and map y grows north, hence -30
    // for y. Glide slope and localizer both start at the cursor.
    EXPECT_DOUBLE_EQ(s.posX, 30);
    EXPECT_DOUBLE_EQ(s.GSY, -30);
    EXPECT_DOUBLE_EQ(s.LocX, 30);
    EXPECT_DOUBLE_EQ(s.MagVar, -1.5);
    EXPECT_EQ(s.DisplayColor, 77);
    EXPECT_EQ(s.FillColor, 77);
    EXPECT_EQ(s.ICAOIdent, "LSGG");
    EXPECT_EQ(s.LocElevation.unit, "M");
    EXPECT_EQ(s.Ident, "ILS");
    EXPECT_EQ(s.Name, "Unused");
    EXPECT_DOUBLE_EQ(s.Range.Number, 20);
    EXPECT_EQ(s.displaylayer, 7);
    // A new ILS starts inactive and, with its filler name, waits to be edited.
    EXPECT_EQ(s.active, 0);
}

TEST_F(IlsObject, IdentAndTree) {
    ILSClass ils;
    ils.setIndex(1);
    ils.record().Ident = QStringLiteral("IZH");
    ils.record().Name = QStringLiteral("Zurich");
    ils.record().Frequency = 110.5;
    ils.record().RunwayName = QStringLiteral("14");
    ils.record().ICAOIdent = QStringLiteral("LSZH");
    EXPECT_EQ(ils.Ident(), "ILS IZH Zurich");
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(&tree, QStringList{"ILS"});
    ils.ObjectTree(tree, root);
    // ASSERT, because child(0) is null when there is no child and the next line would dereference
    // it.
    ASSERT_EQ(root->childCount(), 1);
    ASSERT_EQ(root->child(0)->childCount(), 1);
    EXPECT_EQ(root->child(0)->child(0)->text(0), "ILS: 110.5 MHz  Runway: 14");
    // The colour goes on the item passed in, not on the new child. The record was never activated,
    // so the inactive colour is expected.
    EXPECT_EQ(root->background(0).color(), QColor(255, 255, 0)); // inactive: yellow
}

} // namespace vmk::test

/*
 * Checks a VOR record away from the editor: the text section it is saved as, its construction and
 * handling on the map, and the XML element generated from it. The helpers carry the round trip, in
 * which WriteKRVFile gives lines, ReadLines feeds them to a fresh VOR and InitializeObject then
 * derives the map position and the DME. Sections typed in by hand cover the defaults and the keys
 * that the writer does not produce.
 */
#include "airport/navaid_test_support.h"
#include "airport/vor.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/scenery_model.h"

#include <QFile>
#include <QXmlStreamReader>

namespace vmk::test {

namespace {

class VorRecord : public NavaidTest {
protected:
    // The VOR as the map holds it after a load: its map position from its
    // latitude and longitude, its DME following it.
    VORClass vorOf(const VORStruct& record, int32_t index = 3) {
        VORClass vor;
        vor.record() = record;
        vor.setIndex(index);
        vor.InitializeObject(*model);
        return vor;
    }
    QStringList written(VORClass& vor) {
        QStringList lines;
        vor.WriteKRVFile(lines, *model, 0);
        return lines;
    }
    VORClass readBack(const QStringList& lines) {
        VORClass vor;
        ReadLines(vor, *model, lines);
        vor.InitializeObject(*model);
        return vor;
    }
    // A section of an older file: the header, the given key lines, the end.
    VORClass readSection(const QStringList& keyLines) {
        QStringList lines{QStringLiteral("VOR 1")};
        lines << keyLines << QStringLiteral(" ");
        return readBack(lines);
    }
};

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VMK_FIXTURES_DIR "/xml/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace

TEST_F(VorRecord, WritesTheSectionLineByLine) {
    // The ident is written with its padding and one more space before the name, hence three spaces
    // after ZUE. The comment stands in quotes, which keep its semicolon. An empty altitude
    // reference is still written, so that it differs from an older section without the key.
    VORClass vor = vorOf(editedVOR());
    EXPECT_EQ(written(vor), QStringList({
                                "VOR 3",
                                "-ACTIVE = True",
                                "-DISPLAY = 6 255 12345",
                                "-LATITUDE = 47.4647",
                                "-LONGITUDE = 8.5492",
                                "-ANGLE = 0",
                                "-FREQUENCE = 114.85",
                                "-RANGE = 40 NM",
                                "-VISIBLE = -1",
                                "-NOM = ZUE   ZURICH EAST             ",
                                "-COMMENT = \"Kloten; east side\"",
                                "-FLAGS = TRUE FALSE",
                                "-TYPE = TERMINAL",
                                "-REGION = LS",
                                "-ALTITUDE = 432 M",
                                "-MAGVAR = -2.25",
                                "-ALTITUDEREF = ",
                                "-STATIONKIND = 3",
                                " ",
                            }));
}

// The station kind and the altitude reference, which the editor sets, come
// back from the file, for every kind and reference.
TEST_F(VorRecord, EveryFieldComesBackFromTheFile) {
    const QString references[] = {QString(), QStringLiteral("MSL"), QStringLiteral("AGL")};
    for (int16_t kind = 0; kind <= 4; ++kind) {
        for (const QString& reference : references) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << " ref " << reference.toStdString());
            VORStruct s = editedVOR();
            s.stationKind = kind;
            setDMEFlagsOfKind(s);
            s.altitude.ref = reference;
            s.dme.altitude = s.altitude;
            s.angle = 127.5;
            // The editor stores 1 and 0, older files -1: each is kept as written.
            s.visible = static_cast<int16_t>(kind % 3 - 1);
            VORClass vor = vorOf(s);
            // Compared with vor.record() and not with s, since vorOf has filled in derived fields
            // that s lacks.
            ExpectSameVOR(readBack(written(vor)).record(), vor.record());
        }
    }
}

TEST_F(VorRecord, OlderSectionsGiveTheKindTheirFlagsStandFor) {
    struct Case {
        QStringList lines;
        int16_t kind;
    };
    // Without any key the kind is 1. The first flag stands for a DME and the second for a DME
    // alone; TACAN = O raises 0 to 2 and 1 to 3 but leaves 4. Either of these two keys may come
    // first, and an explicit STATIONKIND wins over flags that follow it.
    const Case cases[] = {
        {{}, 1},
        {{"-FLAGS = FALSE FALSE"}, 0},
        {{"-FLAGS = TRUE FALSE"}, 1},
        {{"-FLAGS = TRUE TRUE"}, 4},
        {{"-FLAGS = TRUE"}, 1},
        {{"-TACAN = O"}, 3},
        {{"-TACAN = N"}, 1},
        {{"-TACAN = O", "-FLAGS = TRUE FALSE"}, 3},
        {{"-FLAGS = FALSE FALSE", "-TACAN = O"}, 2},
        {{"-FLAGS = TRUE TRUE", "-TACAN = O"}, 4},
        {{"-STATIONKIND = 2", "-FLAGS = FALSE FALSE"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(" / ").toStdString());
        EXPECT_EQ(readSection(c.lines).record().stationKind, c.kind);
    }
}

// A VOR saved as "VOR Only" stays one: no box round its symbol, no DME.
TEST_F(VorRecord, AVorAloneStaysAVorAlone) {
    VORStruct s = editedVOR();
    s.stationKind = 0;
    setDMEFlagsOfKind(s);
    VORClass vor = vorOf(s);
    VORClass back = readBack(written(vor));
    EXPECT_EQ(back.record().stationKind, 0);
    EXPECT_FALSE(back.CreateXML(*model, 2).contains("<Dme"));
}

// Older files hold the altitude the editor took from the airport, without a
// reference: it is not added to the airport's altitude a second time.
TEST_F(VorRecord, AnOlderAltitudeIsAboveSeaLevel) {
    // A section with no ALTITUDEREF line is read as MSL, unlike the empty one a newer section
    // writes, which stays empty.
    const VORClass vor = readSection({"-ALTITUDE = 432 M"});
    EXPECT_EQ(vor.record().altitude.Number, 432);
    EXPECT_EQ(vor.record().altitude.unit, "M");
    EXPECT_EQ(vor.record().altitude.ref, "MSL");
    EXPECT_EQ(vor.record().dme.altitude.ref, "MSL");
    // CreateXML is not const, hence the copy. The airport lies at 432 M, so adding it again would
    // give 864.0.
    VORClass copy = vor;
    EXPECT_TRUE(copy.CreateXML(*model, 2).contains("alt = \"432.0\""));

    const VORClass agl = readSection({"-ALTITUDE = 12 FT", "-ALTITUDEREF = AGL"});
    EXPECT_EQ(agl.record().altitude.ref, "AGL");
}

TEST_F(VorRecord, ReadsTheNameLineAsTheLineReaderGivesIt) {
    struct Case {
        QString line;
        QString ident;
        QString name;
    };
    // Runs of spaces count as one, and the name is what follows the first word. An ident longer
    // than 5 is cut and the rest dropped, not moved to the name; the name is cut at 24 characters,
    // and a semicolon ends it. With nothing after the equals sign both are blanks of full width.
    const Case cases[] = {
        {"-NOM = ABC  Two  Words", "ABC  ", "Two Words               "},
        {"-NOM = ABCDEFG name", "ABCDE", "name                    "},
        {"-NOM = X A name much longer than twenty-four", "X    ", "A name much longer than "},
        {"-NOM = X Before;after", "X    ", "Before                  "},
        {"-NOM =", "     ", "                        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const VORClass vor = readSection({c.line});
        EXPECT_EQ(vor.record().ident, c.ident);
        EXPECT_EQ(vor.record().name, c.name);
    }
}

TEST_F(VorRecord, ReadsEveryOtherKey) {
    // Numbers may use a decimal comma: layer 4,6 is read as 4.6 and rounded to 5. PORTEE is
    // accepted for RANGE. An empty TYPE after LOW keeps LOW, and an unknown key is passed over.
    const VORClass vor = readSection({
        "-ACTIVE = False",
        "-DISPLAY = 4,6 1 2",
        "-LATITUDE = 47,25",
        "-LONGITUDE = -8.5",
        "-ANGLE = 45",
        "-FREQUENCE = 113,45",
        "-PORTEE = 12 NM",
        "-VISIBLE = 0",
        "-COMMENT = two  words",
        "-TYPE = LOW",
        "-TYPE =",
        "-REGION = K 7",
        "-MAGVAR = -3,5",
        "-UNKNOWN = 5",
    });
    const VORStruct& s = vor.record();
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.displaylayer, 5);
    EXPECT_EQ(s.color, 1);
    EXPECT_EQ(s.fillColor, 2);
    EXPECT_DOUBLE_EQ(s.latitude.DecimalDegrees, 47.25);
    EXPECT_EQ(s.latitude.Char, u'N');
    EXPECT_DOUBLE_EQ(s.longitude.DecimalDegrees, -8.5);
    EXPECT_EQ(s.longitude.Char, u'W');
    EXPECT_DOUBLE_EQ(s.angle, 45);
    EXPECT_DOUBLE_EQ(s.frequency, 113.45);
    EXPECT_DOUBLE_EQ(s.range.Number, 12);
    EXPECT_EQ(s.range.unit, "NM");
    EXPECT_EQ(s.visible, 0);
    EXPECT_EQ(s.comment, "two words");
    EXPECT_EQ(s.type, "LOW");
    EXPECT_EQ(s.region, "K 7");
    EXPECT_DOUBLE_EQ(s.magvar, -3.5);
    EXPECT_DOUBLE_EQ(readSection({"-RANGE = 30 KM"}).record().range.Number, 30);
}

TEST_F(VorRecord, OlderMapPositionGivesLatitudeAndLongitude) {
    // With no latitude or longitude in the section they are worked out from the map position. x
    // grows to the east and y to the north, so 1000 raises the longitude and -500 lowers the
    // latitude.
    const VORClass vor = readSection({"-POSX = 1000", "-POSY = -500"});
    EXPECT_NEAR(vor.record().posX, 1000, 0.001);
    EXPECT_NEAR(vor.record().posY, -500, 0.001);
    EXPECT_GT(vor.record().longitude.DecimalDegrees, 8.5);
    EXPECT_LT(vor.record().latitude.DecimalDegrees, 47.5);
}

// A bad line is a conversion error (navaid_kinds_test.cpp); what the line
// gave before it stays.
TEST_F(VorRecord, ABadLineKeepsWhatItGaveBeforeIt) {
    VORClass vor;
    // The third number is missing. Fields are assigned as they are read, so layer 4 and colour 1
    // are already in the record when the error is thrown.
    EXPECT_ANY_THROW(vor.ReadKRVFile(*model, KeyLine("-DISPLAY = 4 1")));
    EXPECT_EQ(vor.record().displaylayer, 4);
    EXPECT_EQ(vor.record().color, 1);
}

TEST_F(VorRecord, ARegionEmptiedByTheUserStaysEmptyThroughMovesSaveAndReopen) {
    VORClass vor = vorOf(editedVOR());
    // An emptied region is a value of its own: it stays empty, and a key with nothing after it is
    // read as empty, while a section without the key gets AA.
    vor.record().region.clear();
    vor.MoveObject(0, 0, *model, 5, 5);
    EXPECT_EQ(vor.record().region, "");
    EXPECT_EQ(readBack(written(vor)).record().region, "");
    EXPECT_EQ(readSection({"-REGION = "}).record().region, "");
    EXPECT_EQ(readSection({}).record().region, "AA");
}

TEST_F(VorRecord, InitialisationMirrorsTheStationOnItsDme) {
    VORStruct s = editedVOR();
    // Blanks, unlike an empty region, are replaced by AA on initialisation.
    s.region = QStringLiteral("  ");
    s.dme = DMEClass();
    s.range = {3, QStringLiteral("KM")};
    VORClass vor = vorOf(s);
    EXPECT_EQ(vor.record().region, "AA");
    ExpectSameLatLon(vor.record().dme.latitude, s.latitude, "DME latitude");
    ExpectSameLatLon(vor.record().dme.longitude, s.longitude, "DME longitude");
    EXPECT_DOUBLE_EQ(vor.record().dme.range.Number, 3);
    EXPECT_EQ(vor.record().dme.range.unit, "KM");
    double x = 0;
    double y = 0;
    UTMCoordClass utm;
    LatLonClass lat = s.latitude;
    LatLonClass lon = s.longitude;
    LatLonToXY(*model, lat, lon, x, y, utm);
    EXPECT_DOUBLE_EQ(vor.record().posX, x);
    EXPECT_DOUBLE_EQ(vor.record().posY, y);
}

TEST_F(VorRecord, ConstructionTakesTheCursorTheAirportAltitudeAndTheColours) {
    // At two metres per pixel, x is (110 - 100) * 2 = 20 and y is (50 - 45) * 2 = 10. Screen rows
    // grow downwards and map y grows northwards, so a cursor above yloc gives a latitude above
    // 47.5.
    window.ZoomMPerPixel = 2;
    window.xloc = 100;
    window.yloc = 50;
    window.Cursor_X = 110;
    window.Cursor_Y = 45;
    VORClass first;
    first.ConstructObject(*model, window, QString());
    VORClass second;
    second.ConstructObject(*model, window, QString());
    EXPECT_EQ(model->nVor, 2);
    EXPECT_EQ(first.keystring(), "VOR00001");
    EXPECT_EQ(second.keystring(), "VOR00002");
    const VORStruct& s = first.record();
    EXPECT_DOUBLE_EQ(s.posX, 20);
    EXPECT_DOUBLE_EQ(s.posY, 10);
    EXPECT_GT(s.latitude.DecimalDegrees, 47.5);
    EXPECT_EQ(s.altitude.Number, 432);
    EXPECT_EQ(s.altitude.unit, "M");
    EXPECT_EQ(s.altitude.ref, "AGL");
    EXPECT_EQ(s.color, 255);
    EXPECT_EQ(s.fillColor, 16777215);
    EXPECT_EQ(s.stationKind, 1);
    EXPECT_EQ(s.type, "HIGH");
    EXPECT_DOUBLE_EQ(s.frequency, 108);
    EXPECT_EQ(first.ICAOIdent(), "");
    EXPECT_FALSE(first.AirportObjectFlag());
}

TEST_F(VorRecord, RotationKeepsTheAngleWithinAFullTurn) {
    // 359 + 1 stays at 360 and is not folded to 0; 361 becomes 1 and -10 becomes 350.
    const double cases[][3] = {{359, 1, 360}, {359, 2, 1}, {10, -20, 350}, {0, 0, 0}};
    for (const auto& c : cases) {
        VORClass vor;
        vor.record().angle = c[0];
        vor.RotateObject(c[1], *model);
        EXPECT_DOUBLE_EQ(vor.record().angle, c[2]) << c[0] << " + " << c[1];
    }
}

TEST_F(VorRecord, MovesAndTheDmeFollows) {
    VORClass vor = vorOf(editedVOR());
    // The first pair is a target position and the last pair a shift: with the first at 0, 0 the
    // second move goes from 300, -200 to 305, -195.
    vor.MoveObject(300, -200, *model, 0, 0);
    EXPECT_NEAR(vor.record().posX, 300, 1e-6);
    EXPECT_NEAR(vor.record().posY, -200, 1e-6);
    vor.MoveObject(0, 0, *model, 5, 5);
    EXPECT_NEAR(vor.record().posX, 305, 1e-6);
    EXPECT_NEAR(vor.record().posY, -195, 1e-6);
    EXPECT_DOUBLE_EQ(vor.record().dme.latitude.DecimalDegrees,
                     vor.record().latitude.DecimalDegrees);
}

TEST_F(VorRecord, IsPickedWithinTheDragRadius) {
    VORClass vor;
    vor.record().posX = 100;
    vor.record().posY = 100;
    // DistanceFromPoint also keeps its result for InDragOutline, so it has to be called first. At
    // 1 metre per pixel a distance of 5 lies within the 8 pixels and 10 does not; at 2 metres per
    // pixel the same 10 is 5 pixels and is picked again.
    gDesktop.DragPixels = 8;
    EXPECT_DOUBLE_EQ(vor.DistanceFromPoint(103, 104, 0, 0, 1), 5);
    EXPECT_TRUE(vor.InDragOutline());
    EXPECT_DOUBLE_EQ(vor.DistanceFromPoint(106, 108, 0, 0, 1), 10);
    EXPECT_FALSE(vor.InDragOutline());
    vor.DistanceFromPoint(106, 108, 0, 0, 2);
    EXPECT_TRUE(vor.InDragOutline());
}

// The element the generator writes, byte for byte.
TEST_F(VorRecord, WritesTheVorElementWithItsDme) {
    VORStruct s = editedVOR();
    s.type = QStringLiteral("HIGH");
    s.stationKind = 1;
    setDMEFlagsOfKind(s);
    s.altitude = {10, QStringLiteral("M"), QStringLiteral("AGL")};
    VORClass vor = vorOf(s);
    const QString xml = vor.CreateXML(*model, 2);
    EXPECT_EQ(xml.toUtf8(), fixture("vor_dme.xml"));

    QXmlStreamReader reader(xml);
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QLatin1String("Vor"));
    EXPECT_EQ(reader.attributes().value("ident"), QLatin1String("ZUE"));
    EXPECT_EQ(reader.attributes().value("nav"), QLatin1String("TRUE"));
    // The range stands on the Dme child instead, in metres: 40 NM * 1852 = 74080.
    EXPECT_FALSE(reader.attributes().hasAttribute("range"));
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QLatin1String("Dme"));
    EXPECT_EQ(reader.attributes().value("range"), QLatin1String("74080.0"));
    // Leaves Dme, then Vor. Reading on to the end also finds errors that come after the root
    // element.
    reader.skipCurrentElement();
    reader.skipCurrentElement();
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

TEST_F(VorRecord, TheKindChoosesNavDmeAndTheDmeChild) {
    struct Case {
        int16_t kind;
        const char* flags;
        bool dmeChild;
    };
    // Kind 0 has no DME, 2 adds one to the VOR, and 4 is a DME alone, so nav turns FALSE. The
    // closing bracket in the text pins these three as the last attributes.
    const Case cases[] = {
        {0, "nav = \"TRUE\"  dmeOnly = \"FALSE\"  dme = \"FALSE\">", false},
        {2, "nav = \"TRUE\"  dmeOnly = \"FALSE\"  dme = \"TRUE\">", true},
        {4, "nav = \"FALSE\"  dmeOnly = \"TRUE\"  dme = \"TRUE\">", true},
    };
    for (const Case& c : cases) {
        VORStruct s = editedVOR();
        s.stationKind = c.kind;
        setDMEFlagsOfKind(s);
        VORClass vor = vorOf(s);
        const QString xml = vor.CreateXML(*model, 2);
        EXPECT_TRUE(xml.contains(QLatin1String(c.flags))) << c.kind;
        EXPECT_EQ(xml.contains("<Dme"), c.dmeChild) << c.kind;
    }
}

TEST_F(VorRecord, PassesChooseTheRecord) {
    VORClass vor = vorOf(editedVOR());
    // Pass 1 writes the record being edited in gVORStruct, pass 2 the VOR's own, and pass 3
    // nothing.
    EXPECT_EQ(vor.CreateXML(*model, 3), "");
    gVORStruct = editedVOR();
    gVORStruct.ident = QStringLiteral("EDIT ");
    EXPECT_TRUE(vor.CreateXML(*model, 1).contains("ident = \"EDIT\""));
    EXPECT_TRUE(vor.CreateXML(*model, 2).contains("ident = \"ZUE\""));
}

TEST_F(VorRecord, AltitudeIsTheAirportsPlusItsOwnAboveGround) {
    struct Case {
        AltitudeClass station;
        const char* alt;
    };
    // The airport lies at 432 M. For AGL, 100 FT is 30.48 M and gives 462.48, and 12.3 M gives
    // 444.3. For MSL and for an empty reference the station's own number is left out and the
    // airport's altitude stands alone.
    const Case cases[] = {
        {{100, "FT", "AGL"}, "alt = \"462.48\""},
        {{100, "FT", "MSL"}, "alt = \"432.0\""},
        {{100, "FT", ""}, "alt = \"432.0\""},
        {{12.3F, "M", "AGL"}, "alt = \"444.3\""},
    };
    for (const Case& c : cases) {
        VORStruct s = editedVOR();
        s.altitude = c.station;
        VORClass vor = vorOf(s);
        EXPECT_TRUE(vor.CreateXML(*model, 2).contains(QLatin1String(c.alt))) << c.alt;
    }
}

} // namespace vmk::test

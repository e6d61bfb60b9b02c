/*
 * Checks the NDB object without its dialog: the section lines it writes, what it reads back from
 * them, its values when newly constructed, its moves and its XML element. The helpers of the
 * fixture form a round trip, from a record to an object, to lines, and back to an object. Both
 * routes to an object end with InitializeObject, which derives the position and repairs or fills
 * in some fields, so comparisons are made between initialised records.
 */
#include "airport/navaid_test_support.h"
#include "airport/ndb.h"
#include "core/coordinates.h"
#include "core/scenery_model.h"

#include <QFile>
#include <QXmlStreamReader>

namespace vmk::test {

namespace {

class NdbRecord : public NavaidTest {
protected:
    // The record is set before InitializeObject because that call completes and may repair what it
    // finds there.
    NDBClass ndbOf(const NDBStruct& record, int32_t index = 2) {
        NDBClass ndb;
        ndb.record() = record;
        ndb.setIndex(index);
        ndb.InitializeObject(*model);
        return ndb;
    }
    QStringList written(NDBClass& ndb) {
        QStringList lines;
        ndb.WriteKRVFile(lines, *model, 0);
        return lines;
    }
    NDBClass readBack(const QStringList& lines) {
        NDBClass ndb;
        ReadLines(ndb, *model, lines);
        ndb.InitializeObject(*model);
        return ndb;
    }
    // Wraps the given keys in a header and the blank line that ends a section, the same frame
    // WriteKRVFile produces, so a test can leave out a key and see what a missing one gives.
    NDBClass readSection(const QStringList& keyLines) {
        QStringList lines{QStringLiteral("NDB 1")};
        lines << keyLines << QStringLiteral(" ");
        return readBack(lines);
    }
};

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VMK_FIXTURES_DIR "/xml/") + QLatin1String(name));
    // EXPECT and not ASSERT, as ASSERT cannot be used in a function that returns a value. If the
    // file does not open, the result is empty and the caller's comparison fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace

TEST_F(NdbRecord, WritesTheSectionLineByLine) {
    NDBStruct s = editedNDB();
    s.altitude.ref = QStringLiteral("MSL");
    NDBClass ndb = ndbOf(s);
    // Order and spelling of the lines are both fixed here. In -NOM four spaces follow "ZH": three
    // pad the ident to five characters and one separates it from the name. The altitude's
    // reference has a line of its own, apart from number and unit.
    EXPECT_EQ(written(ndb), QStringList({
                                "NDB 2",
                                "-ACTIVE = False",
                                "-DISPLAY = 9 65280 16777215",
                                "-LATITUDE = 47.3",
                                "-LONGITUDE = 8.6",
                                "-ANGLE = ",
                                "-FREQUENCE = 370.5",
                                "-PORTEE = 25 NM",
                                "-VISIBLE = 1",
                                "-NOM = ZH    ZURICH                  ",
                                "-TYPE = HH",
                                "-REGION = LS",
                                "-ALTITUDE = 432 M",
                                "-MAGVAR = 2.125",
                                "-COMMENT = outer locator",
                                "-ALTITUDEREF = MSL",
                                " ",
                            }));
}

TEST_F(NdbRecord, EveryFieldComesBackFromTheFile) {
    const QString references[] = {QString(), QStringLiteral("MSL"), QStringLiteral("AGL")};
    int16_t visible = -1;
    for (const QString type : {"COMPASS_POINT", "H", "HH", "MH"}) {
        for (const QString& reference : references) {
            SCOPED_TRACE((type + " " + reference).toStdString());
            NDBStruct s = editedNDB();
            s.type = type;
            s.altitude.ref = reference;
            // 1 and 0 as the editor stores them, -1 as older files have it.
            s.visible = visible;
            // Runs -1, 0, 1 and round again. The references also come in threes, so for each class
            // the empty one is paired with -1, MSL with 0 and AGL with 1.
            visible = visible == 1 ? -1 : static_cast<int16_t>(visible + 1);
            NDBClass ndb = ndbOf(s);
            // The right side is the initialised record, not s, since InitializeObject may have
            // filled in fields that s lacks.
            ExpectSameNDB(readBack(written(ndb)).record(), ndb.record());
        }
    }
}

TEST_F(NdbRecord, ReadsItsOwnKeysAndIgnoresTheOthers) {
    // -DISTANCE and -RANGE carry 99 KM to show that they do not touch the range, which comes from
    // -PORTEE. Numbers are given with a comma in some lines and a point in others; both must be
    // read.
    const NDBClass ndb = readSection({
        "-ACTIVE = True",
        "-DISPLAY = 3 7 8",
        "-LATITUDE = 47.25",
        "-LONGITUDE = 8.75",
        "-ANGLE = ",
        "-DISTANCE = 99 KM",
        "-RANGE = 99 KM",
        "-PORTEE = 15,5 KM",
        "-FREQUENCE = 1699,9",
        "-NOM = AB  Two  Words",
        "-VISIBLE = 0",
        "-TYPE = MH",
        "-REGION = ED",
        "-ALTITUDE = 50 FT",
        "-MAGVAR = -1,5",
        "-COMMENT = a comment",
    });
    const NDBStruct& s = ndb.record();
    EXPECT_EQ(s.active, -1);
    EXPECT_EQ(s.displaylayer, 3);
    EXPECT_EQ(s.color, 7);
    EXPECT_EQ(s.fillColor, 8);
    EXPECT_DOUBLE_EQ(s.latitude.DecimalDegrees, 47.25);
    EXPECT_DOUBLE_EQ(s.longitude.DecimalDegrees, 8.75);
    EXPECT_DOUBLE_EQ(s.range.Number, 15.5);
    EXPECT_EQ(s.range.unit, "KM");
    EXPECT_DOUBLE_EQ(s.frequency, 1699.9);
    EXPECT_EQ(s.ident, "AB   ");
    // The first word of -NOM is the ident and the rest is the name, with the double space between
    // its words reduced to one before padding.
    EXPECT_EQ(s.name, "Two Words               ");
    EXPECT_EQ(s.visible, 0);
    EXPECT_EQ(s.type, "MH");
    EXPECT_EQ(s.region, "ED");
    EXPECT_EQ(s.altitude.Number, 50);
    EXPECT_EQ(s.altitude.unit, "FT");
    EXPECT_EQ(s.altitude.ref, "");
    EXPECT_DOUBLE_EQ(s.magvar, -1.5);
    EXPECT_EQ(s.comment, "a comment");
}

TEST_F(NdbRecord, InitialisationRepairsOlderClassesAndRegions) {
    // The older number 2 becomes the word H, while "0" is left as it stands. A section without
    // -REGION gets "AA".
    EXPECT_EQ(readSection({"-TYPE = 2"}).record().type, "H");
    EXPECT_EQ(readSection({"-TYPE = 0"}).record().type, "0");
    EXPECT_EQ(readSection({"-TYPE = COMPASS_POINT"}).record().type, "COMPASS_POINT");
    EXPECT_EQ(readSection({}).record().region, "AA");
}

TEST_F(NdbRecord, ARegionEmptiedByTheUserStaysEmptyThroughSaveAndReopen) {
    NDBClass ndb = ndbOf(editedNDB());
    // An empty region is a valid choice and differs from a missing key: InitializeObject must not
    // put "AA" here, neither now nor after the empty -REGION line has been read back.
    ndb.record().region.clear();
    ndb.InitializeObject(*model);
    EXPECT_EQ(ndb.record().region, "");
    EXPECT_EQ(readBack(written(ndb)).record().region, "");
    EXPECT_EQ(readSection({"-REGION = "}).record().region, "");
}

TEST_F(NdbRecord, ConstructionTakesNoAltitude) {
    window.Cursor_X = 10;
    // The cursor's Y runs opposite to the position's, so -10 here gives a posY of 10.
    window.Cursor_Y = -10;
    NDBClass ndb;
    ndb.ConstructObject(*model, window, QString());
    EXPECT_EQ(model->nNDB, 1);
    EXPECT_EQ(ndb.keystring(), "NDB00001");
    EXPECT_DOUBLE_EQ(ndb.record().posX, 10);
    EXPECT_DOUBLE_EQ(ndb.record().posY, 10);
    // Number, unit and reference all stay empty; a new beacon does not copy the airport's
    // altitude.
    EXPECT_EQ(ndb.record().altitude.Number, 0);
    EXPECT_EQ(ndb.record().altitude.unit, "");
    EXPECT_EQ(ndb.record().altitude.ref, "");
    EXPECT_EQ(ndb.record().color, 65280);
    EXPECT_EQ(ndb.record().fillColor, 16777215);
    EXPECT_EQ(ndb.record().type, "H");
    EXPECT_DOUBLE_EQ(ndb.record().frequency, 500);
}

TEST_F(NdbRecord, MovesWithoutRotating) {
    NDBClass ndb = ndbOf(editedNDB());
    const double latitude = ndb.record().latitude.DecimalDegrees;
    // The last two arguments are an offset, here 1000 along Y, which must raise the latitude. With
    // a zero offset, as in the next call, the beacon ends up at the first two arguments.
    ndb.MoveObject(0, 0, *model, 0, 1000);
    EXPECT_GT(ndb.record().latitude.DecimalDegrees, latitude);
    ndb.MoveObject(-40, 60, *model, 0, 0);
    EXPECT_DOUBLE_EQ(ndb.record().posX, -40);
    EXPECT_DOUBLE_EQ(ndb.record().posY, 60);
    // Turning must leave the beacon where it is.
    ndb.RotateObject(90, *model);
    EXPECT_DOUBLE_EQ(ndb.record().posX, -40);
}

TEST_F(NdbRecord, WritesTheNdbElement) {
    NDBClass ndb = ndbOf(editedNDB());
    const QString xml = ndb.CreateXML(*model, 2);
    // Compared byte for byte, so spacing and line ends of the element count too.
    EXPECT_EQ(xml.toUtf8(), fixture("ndb.xml"));
    QXmlStreamReader reader(xml);
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QLatin1String("Ndb"));
    // The range is written in metres: 25 nautical miles of 1852 m give 46300.
    EXPECT_EQ(reader.attributes().value("range"), QLatin1String("46300.0"));
    EXPECT_EQ(reader.attributes().value("name"), QLatin1String("ZURICH"));
    reader.skipCurrentElement();
    // The reader reports an error only once it reaches it, so the text is read to its end before
    // hasError is asked.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    // The last argument picks the source: 2 takes the object's record, 1 takes gNDBStruct, and 3
    // gives no text. The record's class is HH, so finding MH below proves that 1 read the struct.
    EXPECT_EQ(ndb.CreateXML(*model, 3), "");
    gNDBStruct = editedNDB();
    gNDBStruct.type = QStringLiteral("MH");
    EXPECT_TRUE(ndb.CreateXML(*model, 1).contains("type = \"MH\""));
}

TEST_F(NdbRecord, OnlyAnAltitudeAboveGroundIsAdded) {
    struct Case {
        AltitudeClass station;
        const char* alt;
    };
    // The airport lies at 432 m. With AGL the beacon's 20 m are added, 432 + 20 = 452; with MSL or
    // no reference the airport's 432 is written and the 20 is left out.
    const Case cases[] = {
        {{20, "M", "AGL"}, "alt = \"452.0\""},
        {{20, "M", "MSL"}, "alt = \"432.0\""},
        {{20, "M", ""}, "alt = \"432.0\""},
    };
    for (const Case& c : cases) {
        NDBStruct s = editedNDB();
        s.altitude = c.station;
        NDBClass ndb = ndbOf(s);
        EXPECT_TRUE(ndb.CreateXML(*model, 2).contains(QLatin1String(c.alt))) << c.alt;
    }
}

} // namespace vmk::test

/*
 * Checks how taxi points, segments and parking spots turn into "-KEY = value" lines and come back
 * from them. Most tests fill a record in place, write the object to a list of lines, compare that
 * text, then read it into a new object and compare the fields or write it again. The fixture's
 * helpers work on its current model, so a test that needs fresh numbering has to replace the model
 * first. The last test stands outside the fixture and holds the decimal parser to the result of
 * Qt's own conversion, down to the bits.
 */
#include "core/numbers.h"
#include "core/section_factory.h"
#include "taxiways/taxi_record_values.h"
#include "taxiways/taxiway_test_support.h"

#include <QTreeWidget>
#include <bit>
#include <cstdint>

namespace vmk::test {

namespace {

// Both identities are grouped 8-4-4-16 with three hyphens, and their letters are upper case. Other
// forms are tried in the test of odd identities.
const QString kPointGUID = QStringLiteral("11111111-2222-3333-4444555566667777");
const QString kEndGUID = QStringLiteral("AAAAAAAA-BBBB-CCCC-DDDDEEEEFFFF0000");

class TaxiRecords : public TaxiwayTest {
protected:
    // Each call starts from an empty list, so the result holds this one object's section and two
    // results can be compared as a whole.
    QStringList written(SceneryObject& object) {
        QStringList lines;
        object.WriteKRVFile(lines, *model, 0);
        return lines;
    }
    // The object starts with its default values, so a field that no line sets shows its default
    // and not the value of the object that was written. The caller owns the result.
    template <class Kind> std::unique_ptr<Kind> readBack(const QStringList& lines) {
        auto object = std::make_unique<Kind>();
        ReadLines(*object, *model, lines);
        return object;
    }
    // Each call adds an airport, two points and a segment to the current model. A caller that
    // expects the segment to be number 1 therefore needs a model without segments.
    TaxiSegmentClass& segmentOfType(const QString& type) {
        addAirport(QStringLiteral("KSEA"));
        TaxiPointClass& a = addPoint(0, 0);
        TaxiPointClass& b = addPoint(10, 0);
        TaxiSegmentClass& s = addSegment(a, b);
        TaxiSegmentStruct& r = s.record();
        r.Type = type;
        // The identities and the indexes 3 and 7 differ on purpose from those of the two points,
        // whose indexes are 1 and 2. The expected text can then only come from the record's own
        // fields, not from a lookup of the points.
        r.StartGUID = kPointGUID;
        r.EndGUID = kEndGUID;
        r.StartIndex = 3;
        r.EndIndex = 7;
        r.Width = 12.5;
        r.WidthUnit = QStringLiteral("FT");
        r.DisplayColor = 255;
        r.FillColor = 16777215;
        r.RightEdge = QStringLiteral("DASHED");
        r.LeftEdgeLighted = 0;
        // The semicolon and the blank show that a comment stays in one piece; it is written in
        // double quotes.
        r.Comment = QStringLiteral("edge; west");
        if (type == QLatin1String("RUNWAY"))
            r.RunwayNumber = QStringLiteral("16");
        return s;
    }
};

} // namespace

TEST_F(TaxiRecords, SectionWordsMakeTheTaxiwayKinds) {
    // The cast pointer is only compared with nullptr, because the temporary that the factory
    // returns ends with the statement.
    EXPECT_NE(dynamic_cast<TaxiPointClass*>(newSectionObject(QStringLiteral("TAXIPOINT")).get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<TaxiSegmentClass*>(newSectionObject(QStringLiteral("TAXISEGMENT")).get()),
        nullptr);
    EXPECT_NE(dynamic_cast<TaxiParkingClass*>(newSectionObject(QStringLiteral("TAXIPARK")).get()),
              nullptr);
}

// The number in the header is not the point's index: this point has header 2 and "-INDEX = 1".
// Code that looks for a point by its index must not use the header.
TEST_F(TaxiRecords, PointWritesItsRecordLineByLine) {
    addAirport(QStringLiteral("KSEA"));
    TaxiPointClass& point = addPoint(12.5, -3.25);
    TaxiPointStruct& r = point.record();
    r.GUID = kPointGUID;
    r.Type = QStringLiteral("HOLD_SHORT");
    r.Comment = QStringLiteral("north; apron");
    // Zero is written as "False". The default is -1, which is written as "True".
    r.active = 0;
    r.DisplayColor = 43520;
    // The lists are compared whole, so the order of the lines and the closing line of one blank
    // are part of what is checked. "-DISPLAY" holds the layer, the display colour and a third
    // number, which for a segment is its fill colour.
    EXPECT_EQ(written(point), QStringList({
                                  "TAXIPOINT 2",
                                  "-ICAO = KSEA",
                                  "-GUID = " + kPointGUID,
                                  "-INDEX = 1",
                                  "-ACTIVE = False",
                                  "-DISPLAY = 4 43520 0",
                                  "-COMMENT = \"north; apron\"",
                                  "-POINT = 12.5 -3.25 HOLD_SHORT FORWARD",
                                  " ",
                              }));
    const auto back = readBack<TaxiPointClass>(written(point));
    EXPECT_EQ(back->record().GUID, kPointGUID);
    EXPECT_EQ(back->record().Index, 1);
    EXPECT_EQ(back->record().Type, QStringLiteral("HOLD_SHORT"));
    EXPECT_EQ(back->record().Comment, QStringLiteral("north; apron"));
    EXPECT_EQ(back->record().posX, 12.5);
    EXPECT_EQ(back->record().posY, -3.25);
    EXPECT_EQ(back->record().active, 0);
    EXPECT_EQ(back->record().DisplayColor, 43520);
}

// A value that is missing or cannot be read leaves its field at the default, while the other words
// on the line still count. "-POINT = 7" sets x to 7 and leaves y at 0, and "x 2" leaves x at 0 but
// still sets y to 2. A comma serves as decimal separator, so "1,5" gives 1.5.
TEST_F(TaxiRecords, PointLineKeepsWhatItDoesNotCarry) {
    struct Case {
        const char* line;
        double x, y;
        const char* type;
        const char* orientation;
    } cases[] = {
        {"-POINT = 1,5 2", 1.5, 2, "NORMAL", "FORWARD"},
        {"-POINT = 1 2 HOLD_SHORT", 1, 2, "HOLD_SHORT", "FORWARD"},
        {"-POINT = 1 2 ILS_HOLD_SHORT REVERSE", 1, 2, "ILS_HOLD_SHORT", "REVERSE"},
        {"-POINT = 7", 7, 0, "NORMAL", "FORWARD"},
        // An empty type is written as "-" so that the orientation stays in place.
        {"-POINT = 1 2 - REVERSE", 1, 2, "NORMAL", "REVERSE"},
        {"-POINT = x 2", 0, 2, "NORMAL", "FORWARD"},
    };
    for (const Case& c : cases) {
        // A new point for each case keeps values of the case before from passing for defaults.
        TaxiPointClass point;
        point.ReadKRVFile(*model, KeyLine(QLatin1String(c.line)));
        EXPECT_EQ(point.record().posX, c.x) << c.line;
        EXPECT_EQ(point.record().posY, c.y) << c.line;
        EXPECT_EQ(point.record().Type, QLatin1String(c.type)) << c.line;
        EXPECT_EQ(point.record().Orientation, QLatin1String(c.orientation)) << c.line;
    }
}

TEST_F(TaxiRecords, UnreadableValuesLeaveTheirFields) {
    TaxiPointClass point;
    // The identity exists before anything is read, so it has to be noted here to show that the
    // blank "-GUID" line leaves it alone.
    const QString guid = point.record().GUID;
    ReadLines(
        point, *model,
        {"-INDEX = many", "-DISPLAY = x y z", "-ACTIVE = perhaps", "-GUID = ", "-UNKNOWN = 5"});
    EXPECT_EQ(point.record().Index, 0);
    EXPECT_EQ(point.record().displaylayer, 4);
    EXPECT_EQ(point.record().active, -1);
    EXPECT_EQ(point.record().GUID, guid) << "a point never loses its identity";
    TaxiParkingClass spot;
    const QString spotGUID = spot.record().GUID;
    // Words on one line are judged one by one: "RAMP_GA" is taken although "radius" is no number,
    // and the radius stays at its default of 50. "4.5" is not refused for a whole number but gives
    // 4, unlike "many" above, which leaves the index as it was.
    ReadLines(spot, *model,
              {"-TYPE = RAMP_GA radius", "-NUMBER = 4.5", "-ORIENTATION = west", "-GUID = "});
    EXPECT_EQ(spot.record().GUID, spotGUID) << "nor does a parking spot";
    EXPECT_NE(spotGUID, guid);
    EXPECT_EQ(spot.record().Type, QStringLiteral("RAMP_GA"));
    EXPECT_EQ(spot.record().Radius, 50);
    EXPECT_EQ(spot.record().Number, 4);
    EXPECT_EQ(spot.record().Heading, 0);
}

TEST_F(TaxiRecords, SegmentRecordOfEveryType) {
    const char* types[] = {"TAXI", "PATH", "PARKING", "RUNWAY", "CLOSED"};
    for (const char* type : types) {
        SCOPED_TRACE(type);
        // A new model for each type starts the numbering again, so that "TAXISEGMENT 1" holds in
        // all five passes. References into the model of the pass before are not valid after this
        // line.
        model = std::make_unique<SceneryModelClass>();
        TaxiSegmentClass& s = segmentOfType(QLatin1String(type));
        const bool runway = QLatin1String(type) == QLatin1String("RUNWAY");
        // The runway line shows both ways of writing an empty value. An empty number becomes "-"
        // because the designator follows it, while an empty designator is last and leaves just the
        // trailing blank. That gives "16 " for a runway and "- " for the other types.
        const QStringList expected{
            "TAXISEGMENT 1",
            "-ACTIVE = True",
            "-ICAO = KSEA",
            "-DISPLAY = 4 255 16777215",
            "-INDEXES = 3 7",
            "-GUID = " + kPointGUID + " " + kEndGUID,
            "-WIDTH = 12.5 FT",
            "-CENTERSTRIPE = 1 1",
            "-LEFTEDGE = 0 SOLID",
            "-RIGHTEDGE = 1 DASHED",
            "-SURFACE = ASPHALT " + QLatin1String(type),
            "-DRAWDETAIL = 0",
            "-DRAWSURFACE = 0",
            "-WEIGHTLIMIT = 500000",
            runway ? QStringLiteral("-RUNWAY = 16 ") : QStringLiteral("-RUNWAY = - "),
            "-NAME = A",
            "-COMMENT = \"edge; west\"",
            " ",
        };
        EXPECT_EQ(written(s), expected);
        const auto back = readBack<TaxiSegmentClass>(written(s));
        const TaxiSegmentStruct& r = back->record();
        EXPECT_EQ(r.Type, QLatin1String(type));
        EXPECT_EQ(r.StartGUID, kPointGUID);
        EXPECT_EQ(r.EndGUID, kEndGUID);
        EXPECT_EQ(r.StartIndex, 3);
        EXPECT_EQ(r.EndIndex, 7);
        EXPECT_EQ(r.Width, 12.5);
        EXPECT_EQ(r.WidthUnit, QStringLiteral("FT"));
        EXPECT_EQ(r.LeftEdgeLighted, 0);
        EXPECT_EQ(r.RightEdge, QStringLiteral("DASHED"));
        // The "-" in the text must come back as an empty number, not as a dash. In Qt, QString()
        // equals any empty string, so this does not tell null from empty.
        EXPECT_EQ(r.RunwayNumber, runway ? QStringLiteral("16") : QString());
        EXPECT_EQ(r.RunwayDesignator, QString());
        EXPECT_EQ(r.Comment, QStringLiteral("edge; west"));
    }
}

// Values that share a line are told apart by their position. If the empty start identity left no
// mark, the end identity would be read as the start; in the same way TAXI would become the surface
// and LEFT the runway number.
TEST_F(TaxiRecords, EmptyInnerValuesDoNotShiftTheNextOne) {
    TaxiSegmentClass& s = segmentOfType(QStringLiteral("TAXI"));
    s.record().StartGUID.clear();
    s.record().Surface.clear();
    s.record().RunwayNumber.clear();
    s.record().RunwayDesignator = QStringLiteral("LEFT");
    const auto back = readBack<TaxiSegmentClass>(written(s));
    EXPECT_EQ(back->record().StartGUID, QString());
    EXPECT_EQ(back->record().EndGUID, kEndGUID);
    // An empty surface comes back empty. Points differ here: a "-" as the type of a point leaves
    // it at NORMAL.
    EXPECT_EQ(back->record().Surface, QString());
    EXPECT_EQ(back->record().Type, QStringLiteral("TAXI"));
    EXPECT_EQ(back->record().RunwayNumber, QString());
    EXPECT_EQ(back->record().RunwayDesignator, QStringLiteral("LEFT"));

    // This spot was never added to the model and can still be written. Its radius follows the type
    // on one line, so 22 coming back shows that the empty type held its place.
    TaxiParkingClass spot;
    spot.record().Type.clear();
    spot.record().Radius = 22;
    const auto spotBack = readBack<TaxiParkingClass>(written(spot));
    EXPECT_EQ(spotBack->record().Type, QString());
    EXPECT_EQ(spotBack->record().Radius, 22);
}

TEST_F(TaxiRecords, OddIdentitiesAndUnknownWordsComeBackAsTheyWere) {
    // Identities not in NewGUID's form, and words the program does not know,
    // are written and read back unchanged.
    const QString odd[] = {
        QStringLiteral("aaaaaaaa-bbbb-cccc-ddddeeeeffff0000"),
        QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEFFFF0000}"),
        QStringLiteral("00000000-0000-0000-0000000000000007"),
        QStringLiteral("gate-7"),
        // A library object's plain form is held as bytes too.
        QStringLiteral("6DC7E21E4F0C4D7395488DAC102499A1"),
        QStringLiteral("857FED494838D59213195189FC137B6D"),
    };
    for (const QString& guid : odd) {
        SCOPED_TRACE(guid.toStdString());
        TaxiPointClass point;
        point.record().GUID = guid;
        point.record().Type = QStringLiteral("HOLD_SOMEWHERE");
        point.record().Orientation = QStringLiteral("sideways");
        // The text itself is checked as well, because the round trip below would not notice an
        // identity that was changed on the first write and then stayed the same.
        EXPECT_TRUE(written(point).contains(QStringLiteral("-GUID = ") + guid));
        // Comparing two written forms covers every line of the section, without naming each field.
        EXPECT_EQ(written(*readBack<TaxiPointClass>(written(point))), written(point));

        TaxiParkingClass spot;
        spot.record().GUID = guid;
        spot.record().Type = QStringLiteral("HANGAR_HUGE");
        spot.record().Name = QStringLiteral("STAND");
        spot.record().Pushback = QStringLiteral("maybe");
        EXPECT_EQ(written(*readBack<TaxiParkingClass>(written(spot))), written(spot));

        // The model is not renewed between passes, so each pass adds a further segment and the
        // written segment need not have the number that a newly read one writes.
        TaxiSegmentClass& s = segmentOfType(QStringLiteral("GRASS_TRACK"));
        s.record().StartGUID = guid;
        // Where the identity has upper case letters, the two ends differ only in case, which shows
        // that neither is folded to the other's form.
        s.record().EndGUID = guid.toLower();
        s.record().Surface = QStringLiteral("MOON_DUST");
        s.record().LeftEdge = QStringLiteral("ZIGZAG");
        s.record().WidthUnit = QStringLiteral("furlongs");
        s.record().RunwayNumber = QStringLiteral("EAST");
        s.record().RunwayDesignator = QStringLiteral("MIDDLE");
        s.record().Name = QStringLiteral("Q7");
        const QStringList lines = written(s);
        EXPECT_TRUE(lines.contains(QStringLiteral("-GUID = ") + guid + ' ' + guid.toLower()));
        // The section header carries the segment's own number.
        EXPECT_EQ(written(*readBack<TaxiSegmentClass>(lines)).mid(1), lines.mid(1));
    }
}

// The name is written whole and without quotes, unlike a comment, and the reader takes the text up
// to the first blank.
TEST_F(TaxiRecords, NameOfTwoWordsIsReadBackAsItsFirst) {
    TaxiSegmentClass& s = segmentOfType(QStringLiteral("TAXI"));
    s.record().Name = QStringLiteral("ALPHA ONE");
    EXPECT_TRUE(written(s).contains(QStringLiteral("-NAME = ALPHA ONE")));
    EXPECT_EQ(readBack<TaxiSegmentClass>(written(s))->record().Name, QStringLiteral("ALPHA"));
}

TEST_F(TaxiRecords, ParkingWritesItsRecordLineByLine) {
    addAirport(QStringLiteral("KSEA"));
    // A first spot is added so that the index and the number of the second differ: its index is 2
    // and its number 3.
    addParking(0, 0);
    TaxiParkingClass& spot = addParking(-40.25, 18);
    EXPECT_EQ(spot.Index(), 2);
    EXPECT_EQ(spot.record().Number, 3);
    TaxiParkingStruct& r = spot.record();
    r.GUID = kPointGUID;
    r.Heading = 272.5;
    r.Radius = 18;
    r.Type = QStringLiteral("RAMP_GA_SMALL");
    // Codes made of three blanks must be written as they are, so the expected line has the blank
    // after "=" and three more.
    r.AirlineCodes = QStringLiteral("   ");
    r.Pushback = QStringLiteral("BOTH");
    // The radius has no line of its own but follows the type, as in "RAMP_GA_SMALL 18". An empty
    // comment is written without quotes.
    EXPECT_EQ(written(spot), QStringList({
                                 "TAXIPARK 3",
                                 "-ICAO = KSEA",
                                 "-ACTIVE = True",
                                 "-DISPLAY = 6 33023 0",
                                 "-INDEX = 2",
                                 "-GUID = " + kPointGUID,
                                 "-NAME = GATE",
                                 "-NUMBER = 3",
                                 "-PUSHBACK = BOTH",
                                 "-TYPE = RAMP_GA_SMALL 18",
                                 "-POSX = -40.25",
                                 "-POSY = 18",
                                 "-ORIENTATION = 272.5",
                                 "-CODES =    ",
                                 "-COMMENT = ",
                                 " ",
                             }));
    const auto back = readBack<TaxiParkingClass>(written(spot));
    EXPECT_EQ(back->record().GUID, kPointGUID);
    EXPECT_EQ(back->record().Index, 2);
    EXPECT_EQ(back->record().Number, 3);
    EXPECT_EQ(back->record().Type, QStringLiteral("RAMP_GA_SMALL"));
    EXPECT_EQ(back->record().Radius, 18);
    EXPECT_EQ(back->record().posX, -40.25);
    EXPECT_EQ(back->record().Heading, 272.5);
    EXPECT_EQ(back->record().Pushback, QStringLiteral("BOTH"));
}

TEST_F(TaxiRecords, IdentityAndTreeTexts) {
    addAirport(QStringLiteral("KSEA"));
    TaxiPointClass& a = addPoint(0, 0);
    TaxiPointClass& b = addPoint(10, 0);
    TaxiParkingClass& spot = addParking(20, 0);
    TaxiSegmentClass& taxi = addSegment(a, b);
    TaxiSegmentClass& runway = addSegment(a, b, QStringLiteral("RUNWAY"));
    runway.record().RunwayNumber = QStringLiteral("34");
    runway.record().RunwayDesignator = QStringLiteral("NONE");
    TaxiSegmentClass& parking = addSegment(b, spot, QStringLiteral("PARKING"));
    // The key is the kind, the airport and the index padded to five digits, so 1 becomes 00001.
    // The point, the spot and the segment all have index 1, because each kind is counted on its
    // own.
    EXPECT_EQ(a.keystring(), QStringLiteral("TaxiPointKSEA00001"));
    EXPECT_EQ(spot.keystring(), QStringLiteral("TaxiParkKSEA00001"));
    EXPECT_EQ(taxi.keystring(), QStringLiteral("TaxiSegmentKSEA00001"));
    EXPECT_EQ(a.Ident(), QStringLiteral(" TaxiPoint 1"));
    EXPECT_EQ(spot.Ident(), QStringLiteral(" Taxi Parking Area 1"));
    EXPECT_EQ(taxi.Ident(), QStringLiteral(" TaxiSegment 1 Name: A"));
    EXPECT_EQ(taxi.displaylayer(), 4);
    // A segment of type PARKING is drawn on layer 6, the layer of the parking spots, and not on
    // layer 4 as the taxi segment is.
    EXPECT_EQ(parking.displaylayer(), 6);

    QTreeWidget tree;
    // Each object gets no parent item, yet all three must end under a single KSEA item, so the
    // later calls have to find the one that is already there.
    for (SceneryObject* object : std::initializer_list<SceneryObject*>{&taxi, &runway, &parking})
        object->ObjectTree(tree, nullptr);
    // These two counts are asserted, not just expected, because the lines after them dereference
    // items that would be null if the counts were wrong.
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* airport = tree.topLevelItem(0);
    EXPECT_EQ(airport->text(0), QStringLiteral("KSEA"));
    ASSERT_EQ(airport->childCount(), 3);
    EXPECT_EQ(airport->child(0)->text(0),
              QStringLiteral("1) TAXIWay Name: A Point: 1 to 2 ASPHALT 10M"));
    EXPECT_EQ(airport->child(1)->text(0),
              QStringLiteral("2) RUNWAY Segment  Runway: 34 Point: 1 to 2"));
    // In "2 to 1" the 2 is a taxi point and the 1 is the parking spot's own index, not taxi point
    // 1.
    EXPECT_EQ(airport->child(2)->text(0),
              QStringLiteral("3) PARKING Path A Point: 2 to 1 ASPHALT 10M"));
}

} // namespace vmk::test

namespace vmk {

// Plain decimals are read by a short path of their own; every text must read
// as the general reading (either decimal separator) reads it.
TEST(TaxiRecordValues, DecimalsReadAsTheGeneralReadingReadsThem) {
    // The texts cover signs, both separators, exponents, outer blanks and malformed input. The
    // long row of nines does not fit a 64-bit integer, and the last two need all their digits to
    // give the right double.
    const char* const texts[] = {"0",
                                 "-0",
                                 "300",
                                 "0.1",
                                 "-122.123456789012345678",
                                 "1,5",
                                 "12.",
                                 ".5",
                                 "1e3",
                                 "+4",
                                 " 7 ",
                                 "1.5.3",
                                 "1,5,3",
                                 "-",
                                 "abc",
                                 "4-2",
                                 "99999999999999999999999999999999999999999",
                                 "0.30000000000000004",
                                 "2.2250738585072014e-308"};
    for (const char* text : texts) {
        // The reference is trimmed here but krvDecimal gets the raw text, so it has to deal with
        // the blanks of " 7 " itself.
        const QString trimmed = QString::fromLatin1(text).trimmed();
        bool ok = false;
        const double expected = CommaToPoint(trimmed).toDouble(&ok);
        // None of the texts means 42, so finding it afterwards proves that a failed read left the
        // caller's variable alone.
        double value = 42;
        EXPECT_EQ(krvDecimal(QString::fromLatin1(text), value), ok) << text;
        if (ok) {
            // The bits are compared because == takes 0 and -0 for equal.
            EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(expected)) << text;
        } else {
            EXPECT_EQ(value, 42) << text;
        }
    }
}

} // namespace vmk

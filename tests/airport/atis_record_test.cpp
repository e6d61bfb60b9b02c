/*
 * Feeds ATIS sections as text to ATISClass and checks the record it fills, the frequency it passes
 * on to the airport, and how the marker is created, listed and moved. readSection builds a section
 * around the key lines and returns the marker read from it. A frequency key also appends to
 * gAirportStruct and, if one is set, to the current airport, so successive reads in one test add
 * up in those lists.
 */
#include "airport/airport.h"
#include "airport/atis.h"
#include "airport/navaid_test_support.h"
#include "core/scenery_model.h"

#include <QTreeWidget>

namespace vmk::test {

namespace {

class AtisRecord : public NavaidTest {
protected:
    void SetUp() override {
        NavaidTest::SetUp();
        // The airport starts as a copy of the shared record, so both frequency lists are equal
        // before a section is read and can be compared afterwards.
        airport.record() = gAirportStruct;
        gCurrentAirport = &airport;
    }
    // Puts the header line in front of the keys and a blank line behind them to end the section.
    ATISClass readSection(const QStringList& keyLines) {
        ATISClass atis;
        QStringList lines{QStringLiteral("ATIS 1")};
        lines << keyLines << QStringLiteral(" ");
        ReadLines(atis, *model, lines);
        return atis;
    }

    AirportClass airport;
};

// Turns each entry into one line of type, number and name, such as "ATIS 128.5 Zurich ATIS", so
// that a whole list is compared at once, order included.
QStringList frequencies(const AirportStruct& record) {
    QStringList list;
    for (const CommClass& comm : record.Frequencies)
        list << comm.ctype + " " + QString::number(comm.freq) + " " + comm.name;
    return list;
}

} // namespace

// The ATIS frequency belongs to the current airport at once, in its record
// and in the airport object, and saving writes no ATIS section.
TEST_F(AtisRecord, GivesTheCurrentAirportAnAtisFrequency) {
    ATISClass atis = readSection({"-FREQUENCE = 127.25"});
    const QStringList expected{"ATIS 127.25 Zurich ATIS"};
    EXPECT_EQ(frequencies(gAirportStruct), expected);
    EXPECT_EQ(frequencies(airport.record()), expected);
    QStringList lines;
    atis.WriteKRVFile(lines, *model, 0);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(atis.CreateXML(*model, 2), "");
    EXPECT_EQ(atis.CreateXML(*model, 1), "");
}

// Every frequency is kept, a second ATIS one too, and nothing complains.
TEST_F(AtisRecord, ASecondAtisSectionAddsASecondFrequency) {
    readSection({"-FREQUENCE = 127.25"});
    readSection({"-FREQUENCE = 128,5"});
    EXPECT_EQ(frequencies(airport.record()),
              QStringList({"ATIS 127.25 Zurich ATIS", "ATIS 128.5 Zurich ATIS"}));
    EXPECT_EQ(frequencies(gAirportStruct), frequencies(airport.record()));
}

TEST_F(AtisRecord, WithoutCurrentAirportTheRecordStillGetsIt) {
    // The airport object still exists but is no longer current, so its list has to stay empty
    // while the shared record gets the entry.
    gCurrentAirport = nullptr;
    readSection({"-FREQUENCE = 127.25"});
    EXPECT_EQ(frequencies(gAirportStruct), QStringList({"ATIS 127.25 Zurich ATIS"}));
    EXPECT_TRUE(airport.record().Frequencies.isEmpty());
}

TEST_F(AtisRecord, ReadsTheOlderKeys) {
    const ATISClass atis = readSection({
        "-ACTIVE = False",
        "-DISPLAY = 2 3 4",
        "-POSX = 12.5",
        "-POSY = -7",
        "-ANGLE = 90",
        "-PORTEE = 30 NM",
        "-PISTES = 9 27L 360 1234",
        "-TEXTE = Information alpha",
        "-VISIBLE = O",
        "-COMMENT = old  marker",
    });
    const ATISStruct& s = atis.record();
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.displaylayer, 2);
    EXPECT_EQ(s.color, 3);
    EXPECT_EQ(s.fillColor, 4);
    EXPECT_DOUBLE_EQ(s.posX, 12.5);
    EXPECT_DOUBLE_EQ(s.posY, -7);
    EXPECT_DOUBLE_EQ(s.range.Number, 30);
    EXPECT_EQ(s.range.unit, "NM");
    // Each id is brought to three characters: "9" is padded to "9  ", "27L" and "360" fit, and
    // "1234" is cut to "123".
    EXPECT_EQ(s.runway1, "9  ");
    EXPECT_EQ(s.runway2, "27L");
    EXPECT_EQ(s.runway3, "360");
    EXPECT_EQ(s.runway4, "123");
    // The message ends at the first blank, so "alpha" is lost, whereas the comment keeps both
    // words and has its double blank reduced to one.
    EXPECT_EQ(s.message, "Information");
    EXPECT_EQ(s.visible, 1);
    EXPECT_EQ(s.comment, "old marker");
    // This key fills the same range field as -PORTEE.
    EXPECT_DOUBLE_EQ(readSection({"-DISTANCE = 5 KM"}).record().range.Number, 5);
    EXPECT_EQ(readSection({"-VISIBLE = true"}).record().visible, 1);
    EXPECT_EQ(readSection({"-VISIBLE = N"}).record().visible, 0);
    // None of the sections above had a frequency key, so the airport gained nothing.
    EXPECT_TRUE(gAirportStruct.Frequencies.isEmpty());
}

TEST_F(AtisRecord, DefaultsOfANewMarker) {
    window.Cursor_X = 5;
    window.Cursor_Y = 5;
    ATISClass atis;
    atis.ConstructObject(*model, window, QString());
    EXPECT_EQ(model->nATIS, 1);
    EXPECT_EQ(atis.keystring(), "ATIS00001");
    const ATISStruct& s = atis.record();
    EXPECT_DOUBLE_EQ(s.posX, 5);
    // The cursor's y of 5 gives -5, as the sign turns between the window and the map.
    EXPECT_DOUBLE_EQ(s.posY, -5);
    EXPECT_EQ(s.color, 16711680);
    EXPECT_DOUBLE_EQ(s.frequency, 118);
    // Joined, the four ids show their padding too: three characters each, with the leading zero of
    // "09 " kept.
    EXPECT_EQ(s.runway1 + s.runway2 + s.runway3 + s.runway4, "18 27 36 09 ");
    EXPECT_EQ(s.visible, 1);
    EXPECT_EQ(atis.latitude(), 0);
}

TEST_F(AtisRecord, SetsTheTextOfItsKindNode) {
    ATISClass atis = readSection({"-FREQUENCE = 127.25", "-COMMENT = tower"});
    QTreeWidget tree;
    auto* kind = new QTreeWidgetItem(&tree, {"ATIS"});
    atis.ObjectTree(tree, kind);
    // The marker writes its text on the node it is given instead of adding a child below it.
    EXPECT_EQ(kind->childCount(), 0);
    EXPECT_EQ(kind->text(0), "Freqency: 127.25 Mhz : tower");
    EXPECT_EQ(atis.Ident(), " ATIS - Freq 127.25 Mhz");
}

TEST_F(AtisRecord, MovesOnTheMapOnly) {
    ATISClass atis;
    atis.MoveObject(10, 20, *model, 0, 0);
    // Both pairs of numbers count as shifts: x goes from 10 by 0 and 1 to 11, y from 20 by 0 and
    // -1 to 19. The latitude is not recalculated.
    atis.MoveObject(0, 0, *model, 1, -1);
    EXPECT_DOUBLE_EQ(atis.posX(), 11);
    EXPECT_DOUBLE_EQ(atis.posY(), 19);
    EXPECT_EQ(atis.latitude(), 0);
}

} // namespace vmk::test

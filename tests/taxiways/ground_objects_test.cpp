// Start positions, fuel areas and helipads: their records, XML elements, tree
// texts and map symbols.
#include "airport/xml_test_support.h"
#include "core/globals.h"
#include "core/project_error.h"
#include "taxiways/ground_test_support.h"

#include <QTreeWidget>

namespace vmk::test {

namespace {

// Checks what start positions, fuel areas and helipads write, read, generate and draw, without any
// dialog. Records are tested as a round trip: an object is written to text lines, a second object
// reads them, and its own lines are compared with the first. XML is compared with stored golden
// files or by single attributes, and symbols by the colour of chosen pixels in a small picture.
// The airport's altitude and the records used in XML mode 1 are globals, so a test must set them
// before the call that reads them.
class GroundObjects : public GroundObjectTest {
protected:
    // Builds the object's node in a throwaway tree and returns the text of its first child, or of
    // the top node when it has no children. The text is returned by value because the tree takes
    // its nodes with it.
    QString treeText(SceneryObject& object) {
        QTreeWidget tree;
        object.ObjectTree(tree, nullptr);
        QTreeWidgetItem* top = tree.topLevelItem(0);
        // A text that no test expects makes a missing node fail as a plain comparison instead of a
        // crash.
        if (!top)
            return QStringLiteral("<no node>");
        return top->childCount() > 0 ? top->child(0)->text(0) : top->text(0);
    }

    // A black picture drawn by the object at the probing view (1 metre per
    // pixel, the map origin at pixel (200, 200)).
    QImage drawn(SceneryObject& object, int16_t nSelected = 0) {
        // The picture starts black, so any pixel of another colour was drawn by the object.
        QImage image = blackImage(400, 400);
        QPainter pic(&image);
        // nSelected is 0 for an object drawn in its own colours and -1 for a selected one.
        object.DrawObject(pic, nullptr, 0, view, nSelected, *model, 13);
        return image;
    }

    // Each test runs on a new fixture and so starts with a fresh view.
    WindowClass view = ProbeView();
};

// ---- start positions

PositionClass& sampleStart(PositionClass& start) {
    // Fills the start it is given and hands it back, so a call can wrap addAt() in one expression.
    PositionStruct& s = start.record();
    s.DisplayColor = 255;
    s.FillColor = 16777215;
    s.Heading = 270;
    s.Number = QStringLiteral("27");
    s.Designator = QStringLiteral("LEFT");
    s.Altitude = {1000, QStringLiteral("FT"), QStringLiteral("MSL")};
    // The semicolon matters: this comment is written in quotes and must come back without them.
    s.Comment = QStringLiteral("west; end");
    return start;
}

TEST_F(GroundObjects, StartWritesItsRecordWithItsAltitudeAndReadsItBack) {
    PositionClass& start = sampleStart(addAt<PositionClass>(12.5, -3.25));
    const QStringList lines = written(start);
    // The heading is written twice, as CAP and as ORIENTATION. DISPLAY holds the layer, the line
    // colour and the fill colour, and a line with a single blank ends the record.
    EXPECT_EQ(lines, QStringList({
                         "POSITION 1",
                         "-ICAO = KSEA",
                         "-ACTIVE = True",
                         "-DISPLAY = 7 255 16777215",
                         "-POSX = 12.5",
                         "-POSY = -3.25",
                         "-ALTITUDE = 1000 FT MSL",
                         "-CAP = 270",
                         "-NUMBER = 27",
                         "-DESIGNATOR = LEFT",
                         "-TYPE = RUNWAY",
                         "-ORIENTATION = 270",
                         "-COMMENT = \"west; end\"",
                         " ",
                     }));
    const auto back = readBack<PositionClass>(lines);
    const PositionStruct& r = back->record();
    EXPECT_EQ(r.Altitude.Number, 1000);
    EXPECT_EQ(r.Altitude.unit, "FT");
    EXPECT_EQ(r.Altitude.ref, "MSL");
    EXPECT_EQ(r.posX, 12.5);
    EXPECT_EQ(r.posY, -3.25);
    EXPECT_EQ(r.Heading, 270);
    EXPECT_EQ(r.Number, "27");
    EXPECT_EQ(r.Designator, "LEFT");
    EXPECT_EQ(r.ICAOIdent, "KSEA");
    EXPECT_EQ(r.Comment, "west; end");
    EXPECT_EQ(r.DisplayColor, 255);
    // The first line carries the object's number, which is not part of the round trip, so it is
    // skipped on both sides.
    EXPECT_EQ(written(*back).mid(1), lines.mid(1));
}

TEST_F(GroundObjects, StartHeadingComesFromTheLaterOfItsTwoKeys) {
    PositionClass start;
    // Both keys set the same field, so the last line read wins: first 20,5 after 10, then 40 after
    // 30. The second call reads into the same start and replaces its 20.5.
    ReadLines(start, *model, {"-CAP = 10", "-ORIENTATION = 20,5"});
    EXPECT_EQ(start.record().Heading, 20.5);
    ReadLines(start, *model, {"-ORIENTATION = 30", "-CAP = 40"});
    EXPECT_EQ(start.record().Heading, 40);
}

TEST_F(GroundObjects, NewStartStandsAtTheAirportsAltitude) {
    PositionClass& start = addAt<PositionClass>(0, 0);
    // A start with no altitude of its own set here gets the 100 m of the test airport.
    EXPECT_EQ(XMLAttribute(start.CreateXML(*model, 3), "Start", "alt"), "100.0");
    // This has to come before the next addAt(), because a start takes over the airport's altitude,
    // unit and reference when it is added.
    gAirportStruct.altitude = {1000, QStringLiteral("FT"), QStringLiteral("MSL")};
    PositionClass& high = addAt<PositionClass>(0, 0);
    EXPECT_EQ(high.record().Altitude.Number, 1000);
    EXPECT_EQ(high.record().Altitude.unit, "FT");
    EXPECT_EQ(high.record().Altitude.ref, "MSL");
    // Numbers count from 1, so the second start added is 2.
    EXPECT_EQ(high.Index(), 2);
}

TEST_F(GroundObjects, StartWritesItsElementInsideTheAirportOnly) {
    PositionClass& start = sampleStart(addAt<PositionClass>(0, 0));
    start.record().Altitude = {100, QStringLiteral("FT"), QStringLiteral("MSL")};
    EXPECT_EQ(start.CreateXML(*model, 3), GoldenXML("start_runway.xml"));
    // An empty error text means that the XML could be read.
    EXPECT_EQ(XMLReadError(start.CreateXML(*model, 3)), QString());
    // In mode 2 a start writes nothing.
    EXPECT_EQ(start.CreateXML(*model, 2), QString());
    // Mode 1 takes its values from the global record instead of the start's own. The type is
    // changed in the global copy alone, so HELIPAD in the output proves which one was read.
    gPositionStruct = start.record();
    gPositionStruct.Type = QStringLiteral("HELIPAD");
    EXPECT_EQ(XMLAttribute(start.CreateXML(*model, 1), "Start", "type"), "HELIPAD");
}

TEST_F(GroundObjects, StartTreeTextJoinsTheDesignatorToTheNumber) {
    // NONE is left out of the text, and any other designator follows the number without a blank.
    const struct {
        const char* designator;
        const char* text;
    } cases[] = {{"NONE", "1 RUNWAY 27"}, {"LEFT", "1 RUNWAY 27LEFT"}};
    PositionClass& start = sampleStart(addAt<PositionClass>(0, 0));
    for (const auto& c : cases) {
        start.record().Designator = QLatin1String(c.designator);
        EXPECT_EQ(treeText(start), QLatin1String(c.text));
    }
    // The text starts with a blank, which is part of the comparison.
    EXPECT_EQ(start.Ident(), " Start Point 1 west; end");
}

TEST_F(GroundObjects, StartSymbolPointsAlongItsHeading) {
    PositionClass& start = addAt<PositionClass>(0, 0);
    start.record().DisplayColor = Rgb(0, 255, 0);
    // Headings run clockwise from north, so 90 points to larger x. At 1 metre per pixel the nose
    // is at 200 + 10 and the tail at 200 - 8.
    start.record().Heading = 90;
    const QImage east = drawn(start);
    const QColor green(0, 255, 0);
    EXPECT_EQ(pixel(east, 210, 200), green) << "nose 10 m east";
    EXPECT_EQ(pixel(east, 192, 200), green) << "tail 8 m west";
    EXPECT_EQ(pixel(east, 200, 196), green) << "wing";
    // One pixel beyond the nose, and below one beyond the tail, the picture is black, which fixes
    // the length of the symbol exactly.
    EXPECT_EQ(pixel(east, 211, 200), QColor(Qt::black));
    EXPECT_EQ(pixel(east, 191, 200), QColor(Qt::black));
    start.record().Heading = 0;
    // Pixel rows count downwards, so a nose 10 m north is at y 190. Selected, the symbol is
    // magenta instead of its own green.
    const QImage north = drawn(start, -1);
    EXPECT_EQ(pixel(north, 200, 190), QColor(255, 0, 255)) << "selected, nose north";
}

// ---- fuel areas

TEST_F(GroundObjects, FuelAreaWritesItsRecordAndReadsItBack) {
    FuelAreaClass& fuel = addAt<FuelAreaClass>(-20, 35.5);
    FuelAreaStruct& s = fuel.record();
    s.DisplayColor = 65280;
    s.FillColor = 0;
    s.Width = {120.5, QStringLiteral("FT")};
    s.Comment = QStringLiteral("East");
    s.active = 0;
    const QStringList lines = written(fuel);
    // Unlike a start's record, this one has no ICAO line, which agrees with the empty ICAOIdent()
    // below.
    EXPECT_EQ(lines,
              QStringList({"FUEL 1", "-ACTIVE = False", "-DISPLAY = 7 65280 0", "-POSX = -20",
                           "-POSY = 35.5", "-LARGEUR = 120.5 FT", "-COMMENT = East", " "}));
    const auto back = readBack<FuelAreaClass>(lines);
    EXPECT_EQ(back->record().Width.Number, 120.5);
    EXPECT_EQ(back->record().Width.unit, "FT");
    EXPECT_EQ(back->record().active, 0);
    EXPECT_EQ(back->record().posY, 35.5);
    EXPECT_EQ(written(*back).mid(1), lines.mid(1));
    // The blanks are part of the text: two before the number and none between the number and the
    // comment.
    EXPECT_EQ(treeText(fuel), "Fuel Area  1East");
    EXPECT_EQ(fuel.Ident(), " Fuel Area East");
    EXPECT_EQ(fuel.ICAOIdent(), QString());
    EXPECT_FALSE(fuel.AirportObjectFlag());
}

TEST_F(GroundObjects, FuelAreaCommentWordsAreJoinedBySingleBlanks) {
    FuelAreaClass fuel;
    // Leading and trailing blanks are dropped and inner runs shrink to one. The width takes a
    // decimal comma, and its unit is kept as written, in small letters and unconverted.
    ReadLines(fuel, *model, {"-COMMENT =   north    pumps  ", "-LARGEUR = 0,5 km"});
    EXPECT_EQ(fuel.record().Comment, "north pumps");
    EXPECT_EQ(fuel.record().Width.Number, 0.5);
    EXPECT_EQ(fuel.record().Width.unit, "km");
}

TEST_F(GroundObjects, FuelAreaGeneratesNothing) {
    FuelAreaClass& fuel = addAt<FuelAreaClass>(0, 0);
    // All these modes must give an empty text, so a fuel area adds nothing to the XML in any of
    // them.
    for (int16_t mode = 1; mode <= 7; ++mode)
        EXPECT_EQ(fuel.CreateXML(*model, mode), QString()) << mode;
    // Nor does it turn.
    const QStringList before = written(fuel);
    // The area has no heading to turn, and its position must not move either.
    fuel.RotateObject(30, *model);
    EXPECT_EQ(written(fuel), before);
}

TEST_F(GroundObjects, FuelAreaDrawsItsSquareAndCentre) {
    FuelAreaClass& fuel = addAt<FuelAreaClass>(0, 0);
    fuel.record().DisplayColor = Rgb(0, 255, 0);
    // The square is centred on the position, so 20 m reaches 10 pixels each way: its sides lie at
    // 190 and 210.
    fuel.record().Width = {20, QStringLiteral("M")};
    const QImage image = drawn(fuel);
    const QColor green(0, 255, 0);
    // The middle of each side and two opposite corners.
    for (const QPoint& p : {QPoint(190, 200), QPoint(210, 200), QPoint(200, 190), QPoint(200, 210),
                            QPoint(190, 190), QPoint(210, 210)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), green) << p.x() << "," << p.y();
    EXPECT_EQ(pixel(image, 200, 200), green) << "centre";
    // Between the centre mark and the side the picture stays black; the next two points lie one
    // pixel outside the square.
    EXPECT_EQ(pixel(image, 195, 200), QColor(Qt::black)) << "not filled";
    EXPECT_EQ(pixel(image, 189, 200), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 211, 200), QColor(Qt::black));
}

// ---- helipads

HelipadClass& samplePad(HelipadClass& pad) {
    // Fills the pad in place and returns it. Length is not set, so it keeps the value of a new
    // pad, in metres, while the width is in feet.
    HelipadStruct& s = pad.record();
    s.DisplayColor = 255;
    s.FillColor = 0;
    s.Heading = 45.5;
    s.Width = {30, QStringLiteral("FT")};
    s.Surface = QStringLiteral("CONCRETE");
    s.Type = QStringLiteral("H");
    s.Transparent = -1;
    s.Altitude = {12, QStringLiteral("M"), QStringLiteral("AGL")};
    s.PadColor = {255, 180, 0};
    // The two blanks are deliberate input: they are written as they stand but read back as one.
    s.Comment = QStringLiteral("roof  east");
    return pad;
}

TEST_F(GroundObjects, HelipadWritesItsRecordAndReadsItBack) {
    HelipadClass& pad = samplePad(addAt<HelipadClass>(10, 20));
    // Only the number is changed; the unit stays at the new pad's M, as the LONGUEUR line shows.
    pad.record().Length.Number = 30.7;
    pad.record().StartPosition = 1;
    const QStringList lines = written(pad);
    // Colour bytes are written in hex without leading zeros: 255, 180, 0 becomes FF B4 0. Closed
    // and Transparent are written as words, the start and runway flags as numbers.
    EXPECT_EQ(lines, QStringList({
                         "HELIPAD 1",
                         "-ICAO = KSEA",
                         "-ACTIVE = True",
                         "-DISPLAY = 3 255 0",
                         "-POSX = 10",
                         "-POSY = 20",
                         "-LONGUEUR = 30.7 M",
                         "-LARGEUR = 30 FT",
                         "-ALTITUDE = 12 M AGL",
                         "-CAP = 45.5",
                         "-PADCOLOR = FF B4 0",
                         "-TYPE = H",
                         "-SURFACE = CONCRETE",
                         "-CLOSED = FALSE",
                         "-TRANSPARENT = TRUE",
                         "-STARTPOSITION = 1",
                         "-INVISIBLERUNWAY = 0",
                         "-COMMENT = roof  east",
                         " ",
                     }));
    const auto back = readBack<HelipadClass>(lines);
    const HelipadStruct& r = back->record();
    // The size keeps its decimals.
    EXPECT_EQ(r.Length.Number, 30.7);
    EXPECT_EQ(r.Width.unit, "FT");
    EXPECT_EQ(r.Transparent, -1);
    EXPECT_EQ(r.Closed, 0);
    EXPECT_EQ(r.PadColor, (std::array<uint8_t, 3>{255, 180, 0}));
    EXPECT_EQ(r.StartPosition, 1);
    EXPECT_EQ(r.Altitude.ref, "AGL");
    EXPECT_EQ(r.Comment, "roof east");
    // The standard texture is not among the lines, so the pad read back has it as its default.
    EXPECT_EQ(r.Texture, "Heliprt.bmp");
    // Sixteen lines from the second on, which stops just before the comment: its two blanks have
    // become one, so that line would differ.
    EXPECT_EQ(written(*back).mid(1, 16), lines.mid(1, 16));
}

TEST_F(GroundObjects, HelipadKeepsATextureOfItsOwn) {
    HelipadClass& pad = addAt<HelipadClass>(0, 0);
    // A texture is written only when it differs from the standard one.
    EXPECT_FALSE(written(pad).join('\n').contains("-BITMAPFILE"));
    pad.record().Texture = QStringLiteral("my pad.bmp");
    const QStringList lines = written(pad);
    EXPECT_TRUE(lines.contains("-BITMAPFILE = my pad.bmp"));
    EXPECT_EQ(readBack<HelipadClass>(lines)->record().Texture, "my pad.bmp");
}

TEST_F(GroundObjects, HelipadReadsOlderAndPartialLines) {
    // A missing colour byte counts as 0, so FF 80 gives 255, 128, 0, and a key with no values at
    // all gives 0, 180, 0. Without a reference word the altitude is AGL. The fields a row does not
    // mention show the defaults of a new pad, such as white.
    const struct {
        const char* line;
        std::array<uint8_t, 3> color;
        const char* ref;
    } cases[] = {
        {"-PADCOLOR = FF 80", {255, 128, 0}, "AGL"},
        {"-PADCOLOR =", {0, 180, 0}, "AGL"},
        {"-ALTITUDE = 5 FT", {255, 255, 255}, "AGL"},
        {"-ALTITUDE = 5 FT MSL", {255, 255, 255}, "MSL"},
    };
    for (const auto& c : cases) {
        // A new pad per row; otherwise a colour read by one row would still be there in the next.
        HelipadClass pad;
        ReadLines(pad, *model, {QString::fromLatin1(c.line)});
        EXPECT_EQ(pad.record().PadColor, c.color) << c.line;
        EXPECT_EQ(pad.record().Altitude.ref, QLatin1String(c.ref)) << c.line;
    }
    HelipadClass pad;
    // Blanks in the file name shrink to one, as in comments. A latitude without a letter is taken
    // as north when it is positive.
    ReadLines(pad, *model, {"-BITMAPFILE = old  pad.bmp", "-ID = 01", "-LATITUDE = 47.25"});
    EXPECT_EQ(pad.record().Texture, "old pad.bmp");
    EXPECT_EQ(pad.record().latitude.DecimalDegrees, 47.25);
    EXPECT_EQ(pad.record().latitude.Char, u'N');
    // The values are hex, so 100 means 256, one more than a byte can hold, and it is refused
    // rather than cut down to 0.
    EXPECT_THROW(pad.ReadKRVFile(*model, KeyLine("-PADCOLOR = 100 0 0")), ProjectError);
}

TEST_F(GroundObjects, HelipadAltitudeAboveTheAirportOrAtIt) {
    HelipadClass& pad = samplePad(addAt<HelipadClass>(0, 0));
    // AGL is added to the airport's altitude: 100 m + 12 m = 112.0.
    EXPECT_EQ(XMLAttribute(pad.CreateXML(*model, 3), "Helipad", "alt"), "112.0");
    pad.record().Altitude.ref = QStringLiteral("MSL");
    // With MSL the 12 is not added, and the airport's own 100.0 is written.
    EXPECT_EQ(XMLAttribute(pad.CreateXML(*model, 3), "Helipad", "alt"), "100.0");
}

TEST_F(GroundObjects, HelipadWritesItsRunwayAndStartAsAsked) {
    HelipadClass& pad = samplePad(addAt<HelipadClass>(0, 0));
    // Both flags are 0 here; this text is the baseline for the comparisons below.
    const QString alone = pad.CreateXML(*model, 3);
    EXPECT_FALSE(alone.contains("<Runway"));
    EXPECT_FALSE(alone.contains("<Start"));
    EXPECT_EQ(XMLReadError(alone), QString());
    pad.record().InvisibleRunway = 1;
    pad.record().StartPosition = 1;
    const QString all = pad.CreateXML(*model, 3);
    EXPECT_EQ(all, GoldenXML("helipad_runway_start.xml"));
    EXPECT_EQ(XMLReadError(all), QString());
    // The runway and the start come after the helipad's own element, which itself does not change.
    EXPECT_TRUE(all.startsWith(alone));
    // A flag other than 1 (a -1 from older code) writes neither.
    pad.record().InvisibleRunway = -1;
    pad.record().StartPosition = -1;
    EXPECT_EQ(pad.CreateXML(*model, 3), alone);
    EXPECT_EQ(pad.CreateXML(*model, 2), QString());
    // As with starts, mode 1 reads the global record: CIRCLE is set there alone, while the pad
    // itself keeps H.
    gHelipadStruct = pad.record();
    gHelipadStruct.Type = QStringLiteral("CIRCLE");
    EXPECT_EQ(XMLAttribute(pad.CreateXML(*model, 1), "Helipad", "type"), "CIRCLE");
}

TEST_F(GroundObjects, HelipadTurnsWithinAFullCircle) {
    // Results stay within a full circle: 350 + 20 = 370 becomes 10, and 10 - 20 = -10 becomes 350.
    // Exactly 360 is kept and not turned into 0.
    const struct {
        double heading, by, result;
    } cases[] = {{350, 20, 10}, {340, 20, 360}, {10, -20, 350}};
    for (const auto& c : cases) {
        HelipadClass pad;
        pad.record().Heading = c.heading;
        pad.RotateObject(c.by, *model);
        EXPECT_EQ(pad.record().Heading, c.result) << c.heading << " + " << c.by;
    }
}

TEST_F(GroundObjects, HelipadTreeTextAndIdent) {
    HelipadClass& pad = samplePad(addAt<HelipadClass>(0, 0));
    // The number is followed by the two sizes without units, so the width of 30 feet reads the
    // same as a length of 30 metres.
    EXPECT_EQ(treeText(pad), "Helipad: 1 30 30");
    EXPECT_EQ(pad.Ident(), " HELIPAD roof  east");
}

// A 30 m square pad at heading 0 at the map origin.
class HelipadSymbol : public GroundObjects {
protected:
    void SetUp() override {
        // The base has to be set up first, since the pad is added to its model.
        GroundObjects::SetUp();
        pad = &addAt<HelipadClass>(0, 0);
        // Line and fill colours differ from each other, from the black ground and from the magenta
        // of a selection, so a pixel's colour tells which part drew it.
        pad->record().DisplayColor = Rgb(0, 255, 0);
        pad->record().FillColor = Rgb(0, 64, 128);
    }
    // Set anew in SetUp for each test; it points to the pad that addAt() made and does not own it.
    HelipadClass* pad = nullptr;
    const QColor green{0, 255, 0};
    const QColor fill{0, 64, 128};
};

TEST_F(HelipadSymbol, OutlineIsTheTurnedRectangleTheHAndTheCircle) {
    // Works out the symbol in pixels and stores it in the record, so it can be checked without
    // drawing.
    buildHelipadOutline(pad->record(), view);
    const HelipadStruct& s = pad->record();
    // Half of 30 m is 15 pixels, so the corners lie at 185 and 215. The sides run north, west,
    // south, east, each starting where the one before ended.
    const PixelSegment sides[4] = {
        {215, 185, 185, 185}, {185, 185, 185, 215}, {185, 215, 215, 215}, {215, 215, 215, 185}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.OutlineSegments[i].x1, sides[i].x1) << i;
        EXPECT_EQ(s.OutlineSegments[i].y1, sides[i].y1) << i;
        EXPECT_EQ(s.OutlineSegments[i].x2, sides[i].x2) << i;
        EXPECT_EQ(s.OutlineSegments[i].y2, sides[i].y2) << i;
    }
    EXPECT_EQ(s.OutlineCircle.x, 200);
    EXPECT_EQ(s.OutlineCircle.y, 200);
    EXPECT_EQ(s.OutlineCircle.radius, 15);
    // This segment comes after the four sides and starts at the centre's height, where the bar of
    // the H lies.
    EXPECT_EQ(s.OutlineSegments[5].y1, 200);
    EXPECT_EQ(s.OutlineBounds.left, 185);
    // The right bound is one past the last pixel: the side is at 215, the bound at 216. The left
    // bound is the pixel itself.
    EXPECT_EQ(s.OutlineBounds.right, 216);
    // Turned a quarter, a pad longer than wide lies east to west; the circle
    // stays within its width.
    pad->record().Heading = 90;
    pad->record().Length = {40, QStringLiteral("M")};
    pad->record().Width = {20, QStringLiteral("M")};
    // The outline has to be built again after a change of size or heading. At heading 90 the 40 m
    // length spans x 180 to 220 and the 20 m width starts at y 190; s refers to the same record
    // and sees the new values.
    buildHelipadOutline(pad->record(), view);
    EXPECT_EQ(s.OutlineBounds.left, 180);
    EXPECT_EQ(s.OutlineBounds.right, 221);
    EXPECT_EQ(s.OutlineBounds.top, 190);
    // The radius is half the shorter side: 20 / 2 = 10.
    EXPECT_EQ(s.OutlineCircle.radius, 10);
}

TEST_F(HelipadSymbol, DrawsOutlineFillHAndCircle) {
    const QImage image = drawn(*pad);
    EXPECT_EQ(pixel(image, 215, 195), green) << "east side";
    EXPECT_EQ(pixel(image, 185, 195), green) << "west side";
    EXPECT_EQ(pixel(image, 195, 185), green) << "north side";
    // 12 pixels off both ways is about 17 from the centre: beyond the radius of 15 but still
    // inside the square.
    EXPECT_EQ(pixel(image, 188, 188), fill) << "inside the pad, outside the circle";
    EXPECT_EQ(pixel(image, 200, 195), fill) << "inside the circle, between the strokes";
    EXPECT_EQ(pixel(image, 192, 196), green) << "the H's left stroke";
    EXPECT_EQ(pixel(image, 204, 200), green) << "the H's bar";
    // At 45 degrees the circle passes about 10.6 pixels right of and above the centre. Rounding
    // decides which pixel is hit, so a small block is searched instead of a single point.
    EXPECT_GT(countColor(image, QRect(209, 188, 3, 3), green), 0) << "the circle";
    EXPECT_EQ(pixel(image, 180, 200), QColor(Qt::black)) << "outside";
    const QImage selected = drawn(*pad, -1);
    EXPECT_EQ(pixel(selected, 215, 195), QColor(255, 0, 255));
}

TEST_F(HelipadSymbol, OutsideThePictureDrawsNothing) {
    // Pixel 5200 lies far outside a picture 400 wide.
    pad->record().posX = 5000;
    const QImage image = drawn(*pad);
    // The whole picture is counted in both colours, so a stray line or a flooded fill would be
    // found wherever it fell.
    EXPECT_EQ(countColor(image, image.rect(), green), 0);
    EXPECT_EQ(countColor(image, image.rect(), fill), 0);
    // The outline is still worked out, although nothing is drawn: 200 + 5000 - 15 = 5185.
    EXPECT_EQ(pad->record().OutlineBounds.left, 5185);
}

} // namespace

} // namespace vmk::test

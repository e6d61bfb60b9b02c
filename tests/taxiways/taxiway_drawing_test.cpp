/*
 * Draws taxiway points, segments and parking spots into a black picture and checks single pixels
 * and pixel counts. Most tests hand a painter to the drawing code through draw() and read the
 * result with at() and count(). The picture keeps what was drawn before, so a test that draws
 * again in the same place puts in a fresh black image first. One test paints without draw(),
 * because it has to prepare the painter itself and compare its state before and after. The last
 * test needs no picture and checks only how type words map to looks.
 */
#include "airport/drawing_test_support.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"
#include "taxiways/taxiway_drawing.h"

namespace vmk::test {

namespace {

const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kOrange(255, 128, 0);

// Adds to DrawingProbe an edge colour, a ready-made segment and a way to measure a line. Model
// position (0, 0) is at pixel (200, 200) and one metre is one pixel, so x = -50 is found at column
// 150.
class TaxiDrawing : public DrawingProbe {
protected:
    void SetUp() override {
        DrawingProbe::SetUp();
        // Three different parts, unlike the other colours used here, so that an outline in the
        // edge colour cannot be mistaken for another.
        view.Colors.clrTaxiEdge = Rgb(10, 20, 30);
        view.ScaleCMper100m = 1;
    }
    // A level segment from column 100 to column 300. The centre line is off, so that only the line
    // itself and its markers are drawn.
    TaxiSegmentStruct segment(const char* type, double width) {
        TaxiSegmentStruct s;
        s.Type = QLatin1String(type);
        s.StartX = -100;
        s.EndX = 100;
        s.Width = width;
        s.CenterLine = 0;
        s.DisplayColor = Rgb(40, 80, 120);
        return s;
    }
    // Height in pixels of the drawn line where it is highest between x = 130
    // and 290 (the start marker lies at x = 100; dashes leave gaps).
    int lineHeight() {
        // Taking the highest column rather than one fixed column keeps a gap between dashes from
        // giving 0.
        int most = 0;
        for (int x = 130; x < 290; ++x) {
            int n = 0;
            for (int y = 150; y < 250; ++y)
                n += at(x, y) != QColor(0, 0, 0) ? 1 : 0;
            most = std::max(most, n);
        }
        return most;
    }
};

} // namespace

TEST_F(TaxiDrawing, PointIsFilledByItsType) {
    TaxiPointStruct point;
    point.posX = -50;
    point.DisplayColor = Rgb(200, 10, 10);
    // 4 m at 1 m per pixel: a circle of radius 4 round (150, 200).
    draw([&](QPainter& pic) { drawTaxiPoint(pic, point, view, false, 13); });
    EXPECT_EQ(at(150, 200), kCyan);
    EXPECT_EQ(at(154, 200), QColor(200, 10, 10));
    EXPECT_EQ(at(157, 200), QColor(0, 0, 0));
    point.Type = QStringLiteral("HOLD_SHORT");
    // The second point is drawn 100 pixels to the right of the first, so the picture needs no
    // clearing in between.
    point.posX = 50;
    draw([&](QPainter& pic) { drawTaxiPoint(pic, point, view, true, 13); });
    EXPECT_EQ(at(250, 200), kPaletteYellow);
    EXPECT_EQ(at(254, 200), colorOf(view.Colors.clrSelected));
}

// A point's outline keeps the colour it was read with; an outline of 0 (as
// older files hold it, or black) is drawn in the taxiway edge colour, as the
// map showed it when the colour was replaced at load.
TEST_F(TaxiDrawing, OutlineOfZeroIsKeptAndDrawnInTheEdgeColour) {
    // Only a stored 0 is replaced: Rgb(0, 0, 1) is nearly black but is drawn as it stands. In the
    // last row the selection colour wins over the edge colour.
    const struct {
        int32_t stored;
        bool selected;
        QColor drawn;
    } rows[] = {
        {0, false, QColor(10, 20, 30)},
        {Rgb(200, 10, 10), false, QColor(200, 10, 10)},
        {Rgb(0, 0, 1), false, QColor(0, 0, 1)},
        {0, true, colorOf(view.Colors.clrSelected)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        TaxiPointClass point;
        point.record().posX = -50;
        point.record().DisplayColor = row.stored;
        // CheckParameters must leave a 0 in place; the edge colour is chosen only when the point
        // is drawn.
        point.CheckParameters(view);
        EXPECT_EQ(point.record().DisplayColor, row.stored) << "the loaded colour is kept";
        image = blackImage(400, 400);
        draw([&](QPainter& pic) { drawTaxiPoint(pic, point.record(), view, row.selected, 13); });
        EXPECT_EQ(at(154, 200), row.drawn);
    }
}

TEST_F(TaxiDrawing, SegmentWidthsByType) {
    draw([&](QPainter& pic) { drawTaxiSegment(pic, segment("TAXI", 9), view, false, 13); });
    EXPECT_EQ(lineHeight(), 9);
    EXPECT_EQ(at(150, 200), QColor(40, 80, 120));
    EXPECT_EQ(at(100, 200), kCyan) << "the start marker";
    image = blackImage(400, 400);
    draw([&](QPainter& pic) { drawTaxiSegment(pic, segment("PATH", 100), view, false, 13); });
    EXPECT_EQ(lineHeight(), 10) << "never wider than 10 pixels";
    // The segment's DisplayColor is not green, so the green found here comes from how a PATH is
    // drawn.
    EXPECT_GT(count(QRect(100, 190, 200, 20), kGreen), 0);
    image = blackImage(400, 400);
    draw([&](QPainter& pic) { drawTaxiSegment(pic, segment("TAXI", 0), view, false, 13); });
    EXPECT_EQ(lineHeight(), 1) << "a width of 0 is drawn one pixel wide";
    image = blackImage(400, 400);
    draw([&](QPainter& pic) { drawTaxiSegment(pic, segment("ROADWAY", 5), view, false, 13); });
    // ROADWAY draws nothing, not even a start marker: all 160000 pixels stay black.
    EXPECT_EQ(count(QRect(0, 0, 400, 400), QColor(0, 0, 0)), 400 * 400);
}

TEST_F(TaxiDrawing, ParkingSpotInItsColourOrTheSelection) {
    TaxiParkingClass spot;
    spot.record().DisplayColor = Rgb(255, 128, 0);
    spot.record().Radius = 30;
    draw([&](QPainter& pic) { spot.DrawObject(pic, nullptr, 0, view, 0, *model, 13); });
    EXPECT_EQ(at(200, 200), kOrange);
    EXPECT_EQ(at(200, 190), kOrange) << "the nose, 10 m ahead at heading 0";
    EXPECT_GT(count(QRect(160, 160, 80, 80), kOrange), 40);
    image = blackImage(400, 400);
    draw([&](QPainter& pic) {
        // The selected argument is still 0 here. It is the colour passed as third argument that
        // turns the spot to the selection colour; the 0 passed before left it in its own.
        spot.DrawObject(pic, nullptr, view.Colors.clrSelected, view, 0, *model, 13);
    });
    EXPECT_EQ(at(200, 200), colorOf(view.Colors.clrSelected));
}

TEST_F(TaxiDrawing, SymbolsOutsideThePictureDrawNothing) {
    TaxiPointStruct point;
    point.posX = 5000;
    TaxiSegmentStruct far = segment("TAXI", 10);
    far.StartY = far.EndY = -9000;
    draw([&](QPainter& pic) {
        drawTaxiPoint(pic, point, view, false, 13);
        drawTaxiSegment(pic, far, view, false, 13);
    });
    EXPECT_EQ(count(QRect(0, 0, 400, 400), QColor(0, 0, 0)), 400 * 400);
}

} // namespace vmk::test

namespace vmk::test {

namespace {

// What a symbol could leave behind on the painter, but its pen.
struct PainterState {
    QBrush brush;
    QPainter::CompositionMode mode;
    QPainter::RenderHints hints;
    QTransform transform;
    QFont font;
    bool operator==(const PainterState&) const = default;
};

// The fields are filled by position, so their order here must follow their declaration in
// PainterState.
PainterState stateOf(const QPainter& pic) {
    return {pic.brush(), pic.compositionMode(), pic.renderHints(), pic.transform(), pic.font()};
}

} // namespace

// The map draws the taxiway kinds without a save and restore round each, so
// every symbol must put back all it changes but the pen, drawn or not, in any
// draw mode; and what it draws must not depend on the pen it finds.
TEST_F(TaxiDrawing, SymbolsLeaveThePainterAsTheyFoundItButThePen) {
    // Eight objects: three points, four segments and a parking spot. With two shifts, three pen
    // modes and two selection states that makes 96 cases, each drawn with two pens.
    std::vector<std::unique_ptr<SceneryObject>> objects;
    for (const char* type : {"NORMAL", "HOLD_SHORT", "ILS_HOLD_SHORT"}) {
        auto point = std::make_unique<TaxiPointClass>();
        point->record().Type = QLatin1String(type);
        objects.push_back(std::move(point));
    }
    for (const char* type : {"TAXI", "PATH", "CLOSED", "ROADWAY"}) {
        auto taxiSegment = std::make_unique<TaxiSegmentClass>();
        taxiSegment->record() = segment(type, 20);
        // The centre line is switched on so that the code drawing it is tested for what it leaves
        // behind as well.
        taxiSegment->record().CenterLine = 1;
        objects.push_back(std::move(taxiSegment));
    }
    auto spot = std::make_unique<TaxiParkingClass>();
    spot->record().Radius = 30;
    objects.push_back(std::move(spot));

    // The two pens differ in colour, width, style and cap. A symbol that drew with anything of the
    // pen it found would give two different pictures.
    const QPen foundPens[] = {QPen(QColor(1, 2, 3), 3, Qt::DashLine, Qt::RoundCap),
                              QPen(QColor(200, 100, 50), 0, Qt::SolidLine)};
    for (const auto& object : objects) {
        ASSERT_EQ(object->DrawLeavesPainter(), SceneryObject::PainterAfterDraw::AllButPen);
        for (const double shift : {0.0, 5000.0}) // in view, then wholly outside it
            for (const int16_t penmode : {13, 7, 0})
                for (const int16_t selected : {0, -1}) {
                    // A shift of 5000 moves the symbol to column 5200, which covers a return
                    // before anything is drawn.
                    view.xloc = 200 + shift;
                    QImage drawn[2];
                    for (int k = 0; k < 2; ++k) {
                        drawn[k] = blackImage(400, 400);
                        QPainter pic(&drawn[k]);
                        pic.setPen(foundPens[k]);
                        // Brush, hint, mode, transform and font are all moved off their defaults.
                        // On a fresh painter, a symbol that reset them to the defaults instead of
                        // restoring them would go unnoticed.
                        pic.setBrush(QBrush(QColor(4, 5, 6), Qt::Dense4Pattern));
                        pic.setRenderHint(QPainter::Antialiasing, true);
                        pic.setCompositionMode(QPainter::CompositionMode_Plus);
                        pic.translate(1, 2);
                        pic.setFont(QFont(QStringLiteral("Sans"), 17));
                        // The state is read after the settings above, as these are what the symbol
                        // has to put back.
                        const PainterState before = stateOf(pic);
                        object->DrawObject(pic, nullptr, view.Colors.clrSelected, view, selected,
                                           *model, penmode);
                        EXPECT_TRUE(stateOf(pic) == before)
                            << object->otype().toStdString() << " penmode " << penmode
                            << " selected " << selected << " shift " << shift;
                    }
                    // Both painters have gone out of scope by now, so the two images are finished
                    // and can be compared pixel by pixel.
                    EXPECT_EQ(drawn[0], drawn[1])
                        << object->otype().toStdString() << " penmode " << penmode;
                }
    }
}

TEST(TaxiSegmentLooks, EachTypeWordAndNothingElse) {
    // The word must match exactly. Another case, an added letter, a trailing blank or an empty
    // word gives None.
    const struct {
        const char* type;
        TaxiSegmentLook look;
    } cases[] = {
        {"TAXI", TaxiSegmentLook::Taxi},       {"PATH", TaxiSegmentLook::Path},
        {"PARKING", TaxiSegmentLook::Parking}, {"RUNWAY", TaxiSegmentLook::Runway},
        {"CLOSED", TaxiSegmentLook::Closed},   {"taxi", TaxiSegmentLook::None},
        {"TAXIS", TaxiSegmentLook::None},      {"PATHS", TaxiSegmentLook::None},
        {"RUNWAYS", TaxiSegmentLook::None},    {"VEHICLE", TaxiSegmentLook::None},
        {"", TaxiSegmentLook::None},           {"TAXI ", TaxiSegmentLook::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(segmentLook(QLatin1String(c.type)), c.look) << c.type;
}

} // namespace vmk::test

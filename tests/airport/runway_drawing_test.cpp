#include "airport/drawing_test_support.h"
#include "airport/runway.h"

namespace vmk::test {

namespace {

const QColor kGreen(0, 255, 0);
const QColor kFill(0, 64, 128);
const QColor kOutline = colorOf(Rgb(200, 200, 200));
const QColor kRamp = colorOf(Rgb(255, 128, 0));
const QColor kSelected = colorOf(Rgb(255, 0, 255));
const QColor kILS = colorOf(Rgb(0, 0, 255));

AirportDistanceClass metres(double number) {
    return {number, QStringLiteral("M")};
}

// A runway 200 m long and 20 m wide, lying east-west across the reference
// point: with the view's origin at (200, 200) and 1 m per pixel its body
// covers x 100..300 and y 190..210, its primary end on the west.
RunwayStruct eastWestRunway() {
    RunwayStruct r;
    r.posX = 0;
    r.posY = 0;
    r.Heading = 95;
    r.MagVar = 5;
    r.Length = {200, QStringLiteral("M")};
    r.Width = {20, QStringLiteral("M")};
    r.DisplayColor = Rgb(0, 255, 0);
    r.FillColor = Rgb(0, 64, 128);
    return r;
}

} // namespace

class RunwayDrawing : public DrawingProbe {
protected:
    // Draws the runway as the map draws it (nSelected 0 or -1, copy mode).
    void drawRunway(const RunwayStruct& record, int16_t nSelected = 0, int16_t penmode = 13) {
        runway.record() = record;
        draw([&](QPainter& pic) {
            runway.DrawObject(pic, nullptr, 0, view, nSelected, *model, penmode);
        });
    }
    const RunwayStruct& drawn() const { return runway.record(); }

    RunwayClass runway;
};

TEST_F(RunwayDrawing, OutlineOfTheBodyIsKeptForTheHitTest) {
    EXPECT_TRUE(runway.record().DrawOutline.empty());
    view.ZoomMPerPixel = 2;
    view.xloc = 100;
    view.yloc = 50;
    drawRunway(eastWestRunway());
    // Secondary end right (south-east), left, primary end left, right.
    const std::vector<std::array<int32_t, 4>> expected{
        {150, 55, 150, 45}, {150, 45, 50, 45}, {50, 45, 50, 55}, {50, 55, 150, 55}};
    ASSERT_EQ(drawn().DrawOutline.size(), 4U);
    for (size_t k = 0; k < 4; ++k) {
        const PixelSegment& s = drawn().DrawOutline[k];
        EXPECT_EQ((std::array<int32_t, 4>{s.x1, s.y1, s.x2, s.y2}), expected[k]) << k;
    }
    EXPECT_EQ(drawn().DrawRect.left, 50);
    EXPECT_EQ(drawn().DrawRect.top, 45);
    EXPECT_EQ(drawn().DrawRect.right, 151);
    EXPECT_EQ(drawn().DrawRect.bottom, 56);
    EXPECT_EQ(drawn().DrawZoom, 2);
}

TEST_F(RunwayDrawing, BodyCircleAndCentreLine) {
    drawRunway(eastWestRunway());
    EXPECT_EQ(at(200, 190), kGreen); // the outline
    EXPECT_EQ(at(100, 200), kGreen);
    EXPECT_EQ(at(150, 195), kFill);
    EXPECT_EQ(at(200, 191), kGreen); // the circle, radius 10 - 1
    EXPECT_EQ(at(200, 193), kFill);
    // The centre line runs between the start points, 15 m inside each end.
    EXPECT_EQ(at(115, 200), kGreen);
    EXPECT_EQ(at(285, 200), kGreen);
    EXPECT_EQ(at(113, 200), kFill);
    EXPECT_EQ(at(287, 200), kFill);
    EXPECT_EQ(at(99, 200), Qt::black);
    EXPECT_DOUBLE_EQ(drawn().StartX[0], -85);
    EXPECT_DOUBLE_EQ(drawn().StartX[1], 85);
    EXPECT_NEAR(drawn().StartY[0], 0, 1e-9);
}

TEST_F(RunwayDrawing, WithoutColorationOnlyTheLinesRemain) {
    view.showColoration = 0;
    drawRunway(eastWestRunway());
    EXPECT_EQ(count(QRect(100, 190, 201, 1), kGreen), 0); // no outline
    EXPECT_EQ(at(150, 195), Qt::black);
    EXPECT_EQ(at(200, 191), kGreen);
    EXPECT_EQ(at(150, 200), kGreen);
    EXPECT_FALSE(drawn().DrawOutline.empty()); // the hit test still has its outline
}

TEST_F(RunwayDrawing, CircleRadiusFollowsTheWidthOnScreen) {
    view.showColoration = 0;
    const struct {
        double width;
        int radius;
    } cases[] = {{2, 1}, {5, 1}, {6, 2}, {7, 3}, {20, 9}};
    for (const auto& c : cases) {
        image.fill(Qt::black);
        RunwayStruct r = eastWestRunway();
        r.Width = {c.width, QStringLiteral("M")};
        drawRunway(r);
        EXPECT_EQ(at(200, 200 - c.radius), kGreen) << c.width;
        EXPECT_EQ(at(200, 199 - c.radius), Qt::black) << c.width;
    }
}

TEST_F(RunwayDrawing, SelectionColoursTheBodyCircleAndCentreLineOnly) {
    RunwayStruct r = eastWestRunway();
    r.ThresholdLength[0] = {20, QStringLiteral("M")};
    r.ApproachSystem[0] = QStringLiteral("MALSR");
    drawRunway(r, -1);
    EXPECT_EQ(at(200, 190), kSelected);
    EXPECT_EQ(at(200, 191), kSelected);
    EXPECT_EQ(at(150, 200), kSelected);
    EXPECT_EQ(at(150, 195), kFill);
    EXPECT_EQ(at(120, 205), kOutline); // threshold line
    EXPECT_EQ(at(90, 200), kRamp);     // approach lights
}

TEST_F(RunwayDrawing, ThresholdLinesMoveTheEndsOfTheCentreLine) {
    RunwayStruct r = eastWestRunway();
    r.ThresholdLength = {metres(20), AirportDistanceClass{30, QStringLiteral("FT")}};
    drawRunway(r);
    // Primary threshold 80 m west of the centre, secondary 100 - 9.144 m east.
    EXPECT_EQ(at(120, 194), kOutline);
    EXPECT_EQ(at(120, 206), kOutline);
    EXPECT_EQ(at(291, 194), kOutline);
    EXPECT_EQ(at(121, 200), kGreen);
    EXPECT_EQ(at(118, 200), kFill);
    EXPECT_EQ(at(289, 200), kGreen);

    image.fill(Qt::black);
    r.ThresholdLength[0] = {20, QStringLiteral("parsecs")}; // an unknown unit is 0 m
    drawRunway(r);
    EXPECT_EQ(at(120, 194), kFill);
    EXPECT_EQ(at(116, 200), kGreen);
}

TEST_F(RunwayDrawing, OverrunsAreHatchedYellow) {
    RunwayStruct r = eastWestRunway();
    r.OverrunLength[1] = {30, QStringLiteral("M")};
    r.BlastPadLength[0] = {30, QStringLiteral("M")}; // blast pads are not drawn
    drawRunway(r);
    EXPECT_EQ(at(330, 200), kPaletteYellow);
    EXPECT_EQ(at(315, 190), kPaletteYellow);
    const QRect inside(303, 193, 25, 15);
    EXPECT_GT(count(inside, kPaletteYellow), 20);
    EXPECT_GT(count(inside, Qt::black), 20);
    EXPECT_EQ(count(QRect(60, 180, 39, 40), kPaletteYellow), 0);
}

TEST_F(RunwayDrawing, ApproachLightsOnlyWhereThereIsASystem) {
    RunwayStruct r = eastWestRunway();
    r.ApproachSystem = {QStringLiteral("ALSF2"), QStringLiteral("NONE")};
    drawRunway(r);
    // 20 m of centre line west of the primary end, bars at 4.3, 7.1 and 10 m.
    EXPECT_EQ(at(85, 200), kRamp);
    EXPECT_EQ(at(81, 200), kRamp);
    for (int x : {96, 93, 90})
        EXPECT_EQ(at(x, 192), kRamp) << x;
    EXPECT_EQ(at(85, 195), Qt::black);
    EXPECT_EQ(at(77, 200), Qt::black);
    EXPECT_EQ(count(QRect(301, 180, 60, 40), kRamp), 0);
}

TEST_F(RunwayDrawing, PrimaryOverrunLengthensBothFigures) {
    RunwayStruct r = eastWestRunway();
    r.ApproachSystem = {QStringLiteral("SALS"), QStringLiteral("ODALS")};
    r.OverrunLength[0] = {50, QStringLiteral("M")};
    drawRunway(r);
    // 25 m of figure, beyond the overrun at the primary end.
    EXPECT_EQ(at(27, 200), kRamp);
    EXPECT_EQ(at(322, 200), kRamp);
    EXPECT_EQ(at(45, 192), kRamp); // bars 5.4, 8.9 and 12.5 m out
    EXPECT_EQ(at(41, 192), kRamp);
    EXPECT_EQ(at(38, 192), kRamp);
    EXPECT_EQ(at(22, 200), Qt::black);
}

struct VasiCase {
    const char* type;
    QColor second;
    QColor third;
};

class RunwayVasi : public RunwayDrawing, public ::testing::WithParamInterface<VasiCase> {};

// A VASI on the left of the primary end, 50 m inside it and 30 m off the
// axis: north of it, its bars running north from (150, 170), one spacing of
// 10 m apart towards the runway's far end.
TEST_P(RunwayVasi, BarsByType) {
    RunwayStruct r = eastWestRunway();
    r.VasiPresent[0] = 1;
    r.VasiType[0] = QLatin1String(GetParam().type);
    r.VasiSide[0] = QStringLiteral("LEFT");
    r.VasiBiasX[0] = {30, QStringLiteral("M")};
    r.VasiDistance[0] = {50, QStringLiteral("M")};
    r.VasiSpacing[0] = {10, QStringLiteral("M")};
    drawRunway(r, -1);
    EXPECT_DOUBLE_EQ(drawn().VasiX[0], -50);
    EXPECT_DOUBLE_EQ(drawn().VasiY[0], 30);
    EXPECT_EQ(at(150, 160), kPaletteWhite);
    EXPECT_EQ(at(150, 148), kPaletteWhite);
    EXPECT_EQ(at(150, 140), Qt::black);
    EXPECT_EQ(at(160, 160), GetParam().second);
    EXPECT_EQ(at(170, 160), GetParam().third);
}

INSTANTIATE_TEST_SUITE_P(Types, RunwayVasi,
                         ::testing::Values(VasiCase{"VASI32", kPaletteYellow, kPaletteDarkRed},
                                           VasiCase{"VASI31", kPaletteYellow, kPaletteDarkRed},
                                           VasiCase{"VASI22", kPaletteLightRed, Qt::black},
                                           VasiCase{"VASI21", kPaletteLightRed, Qt::black},
                                           VasiCase{"PAPI4", Qt::black, Qt::black},
                                           VasiCase{"TRICOLOR", Qt::black, Qt::black}),
                         [](const ::testing::TestParamInfo<VasiCase>& info) {
                             return std::string(info.param.type);
                         });

TEST_F(RunwayDrawing, VasiSideIsSeenFromTheLandingAircraft) {
    RunwayStruct r = eastWestRunway();
    r.VasiPresent = {1, 1};
    r.VasiType = {QStringLiteral("PAPI2"), QStringLiteral("PAPI2")};
    r.VasiSide = {QStringLiteral("RIGHT"), QStringLiteral("LEFT")};
    r.VasiBiasX = {metres(30), metres(30)};
    r.VasiDistance = {metres(50), metres(50)};
    drawRunway(r);
    // Both south of the runway: right of an aircraft flying east, left of
    // one flying west; their bars run further south.
    EXPECT_DOUBLE_EQ(drawn().VasiY[0], -30);
    EXPECT_DOUBLE_EQ(drawn().VasiY[1], -30);
    EXPECT_EQ(at(150, 240), kPaletteWhite);
    EXPECT_EQ(at(250, 240), kPaletteWhite);
    EXPECT_EQ(count(QRect(100, 140, 200, 45), kPaletteWhite), 0);
}

TEST_F(RunwayDrawing, OlderTVasiOfTheSecondaryEnd) {
    RunwayStruct r = eastWestRunway();
    r.TVasiSecondaryCode = 3;
    r.TVasiSecondaryValue = 1;
    r.TVasiPrimaryCode = 3;
    r.TVasiPrimaryValue = 1; // never drawn
    drawRunway(r);
    // Bars across at 80 m east, 18 to 30 m off the axis; stems at 24 m to 85 m.
    EXPECT_EQ(at(280, 175), kOutline);
    EXPECT_EQ(at(280, 225), kOutline);
    EXPECT_EQ(at(283, 176), kRamp);
    EXPECT_EQ(at(283, 224), kRamp);
    EXPECT_EQ(count(QRect(110, 165, 20, 70), kOutline), 0);

    image.fill(Qt::black);
    r.TVasiSecondaryCode = 1;
    drawRunway(r);
    EXPECT_EQ(at(280, 175), kOutline);
    EXPECT_EQ(at(280, 225), Qt::black);

    image.fill(Qt::black);
    r.TVasiSecondaryCode = 3;
    r.TVasiSecondaryValue = 0;
    drawRunway(r);
    EXPECT_EQ(at(280, 175), Qt::black);
}

TEST_F(RunwayDrawing, ShortRunwayHasItsStartsBeyondTheCentre) {
    RunwayStruct r = eastWestRunway();
    r.Length = {20, QStringLiteral("M")};
    drawRunway(r);
    EXPECT_DOUBLE_EQ(drawn().StartX[0], 5);
    EXPECT_DOUBLE_EQ(drawn().StartX[1], -5);
}

TEST_F(RunwayDrawing, ActiveILSAreDrawnWithTheRunway) {
    RunwayStruct r = eastWestRunway();
    r.PrimaryILS.record().active = -1;
    r.PrimaryILS.record().DisplayColor = Rgb(0, 0, 255);
    r.PrimaryILS.record().FillColor = Rgb(0, 0, 255);
    r.PrimaryILS.record().Range = {150, QStringLiteral("M")};
    r.PrimaryILS.record().posX = -75;
    r.PrimaryILS.record().Heading = 90;
    r.SecondaryILS.record().Range = {150, QStringLiteral("M")};
    r.SecondaryILS.record().posX = 75;
    r.SecondaryILS.record().Heading = 270;
    r.SecondaryILS.record().DisplayColor = Rgb(0, 0, 255);
    drawRunway(r);
    EXPECT_GT(count(QRect(0, 180, 100, 40), kILS), 10);  // the primary beam, west
    EXPECT_EQ(count(QRect(300, 180, 100, 40), kILS), 0); // the secondary is off

    image.fill(Qt::black);
    drawRunway(r, -1);
    EXPECT_GT(count(QRect(0, 180, 100, 40), kSelected), 10);
}

TEST_F(RunwayDrawing, ExclusiveOrDrawingTwiceLeavesThePicture) {
    RunwayStruct r = eastWestRunway();
    r.ApproachSystem = {QStringLiteral("ALSF1"), QStringLiteral("ALSF1")};
    r.VasiPresent[0] = 1;
    r.VasiType[0] = QStringLiteral("VASI33");
    drawRunway(r); // something to draw over
    const QImage before = image;
    drawRunway(r, -1, 7);
    EXPECT_NE(image, before);
    drawRunway(r, -1, 7);
    EXPECT_EQ(image, before);
}

} // namespace vmk::test

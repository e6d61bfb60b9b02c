/*
 * Draws one ILS into a black 400 by 400 picture and checks the result twice: as the outline,
 * rectangle and circles that DrawObject leaves in the record, and as pixels. drawILS() puts a
 * record into the object, draws it and hands back the object's own record. At the starting zoom
 * one metre is one pixel and the reference point is at pixel 200, 200, so expected positions can
 * be worked out by hand.
 */
#include "airport/drawing_test_support.h"
#include "airport/ils.h"

#include <array>

namespace vmk::test {

namespace {

// kBeam and kFill repeat the colours eastboundILS() puts in its record; the other two do not come
// from the record.
const QColor kBeam = colorOf(Rgb(0, 0, 255));
const QColor kFill = colorOf(Rgb(0, 0, 128));
const QColor kSelected = colorOf(Rgb(255, 0, 255));
const QColor kOuterMarker = colorOf(Rgb(128, 0, 128));

// An ILS whose apex and glide slope stand at the reference point (pixel
// 200, 200) with its localizer 150 m east, for an approach flying east: its
// 100 m beam reaches west to x 100.
ILSStruct eastboundILS() {
    ILSStruct s;
    s.active = -1;
    s.Heading = 90;
    s.MagVar = 0;
    s.Range = {100, QStringLiteral("M")};
    s.LocX = 150;
    s.DisplayColor = Rgb(0, 0, 255);
    s.FillColor = Rgb(0, 0, 128);
    return s;
}

using Segment = std::array<int32_t, 4>;

// Flattens the outline so that a whole list can be compared at once. The order of the segments and
// the direction of each one count.
std::vector<Segment> segmentsOf(const ILSStruct& s) {
    std::vector<Segment> out;
    for (const PixelSegment& e : s.DrawOutline)
        out.push_back({e.x1, e.y1, e.x2, e.y2});
    return out;
}

} // namespace

class ILSDrawing : public DrawingProbe {
protected:
    // The reference returned is to the object's record, which the next call overwrites, so results
    // to be compared must be copied out first.
    const ILSStruct& drawILS(const ILSStruct& record, int16_t nSelected = 0, int16_t penmode = 13) {
        ils.record() = record;
        draw([&](QPainter& pic) {
            ils.DrawObject(pic, nullptr, 0, view, nSelected, *model, penmode);
        });
        return ils.record();
    }

    ILSClass ils;
};

// The edges run 1.5 degrees to either side of the course. Over 100 m that is 2.6 m sideways, which
// gives rows 197 and 203.
TEST_F(ILSDrawing, BeamIsADartBehindTheApex) {
    const ILSStruct& s = drawILS(eastboundILS());
    // Apex, the north barb, the notch 97 m out, the south barb, the apex.
    EXPECT_EQ(segmentsOf(s), (std::vector<Segment>{{200, 200, 100, 197},
                                                   {100, 197, 103, 200},
                                                   {103, 200, 100, 203},
                                                   {100, 203, 200, 200}}));
    // Right and bottom lie one past the last pixel: the outline ends at 200 and 203, the rectangle
    // at 201 and 204.
    EXPECT_EQ((std::array<int32_t, 4>{s.DrawRect.left, s.DrawRect.top, s.DrawRect.right,
                                      s.DrawRect.bottom}),
              (std::array<int32_t, 4>{100, 197, 201, 204}));
    EXPECT_EQ(s.DrawCircles[0].x, 200);
    EXPECT_EQ(s.DrawCircles[0].y, 200);
    EXPECT_EQ(s.DrawCircles[0].radius, 10);
    EXPECT_EQ(s.DrawCircles[1].x, 350);
    EXPECT_EQ(s.DrawCircles[1].radius, 10);
}

TEST_F(ILSDrawing, LongBeamIsCutToTenThousandPixels) {
    ILSStruct record = eastboundILS();
    // At one metre per pixel this would be 40,000 pixels.
    record.Range = {40, QStringLiteral("KM")};
    const ILSStruct& s = drawILS(record);
    // 10,000 pixels at 1.5 degrees off the course, the notch at 9,700.
    EXPECT_EQ(s.DrawRect.left, 200 - 9997);
    EXPECT_EQ(s.DrawOutline[1].x2, 200 - 9700);
}

TEST_F(ILSDrawing, RangeOfNothingCollapsesTheDartButKeepsTheCircles) {
    for (const AirportDistanceClass& range :
         {AirportDistanceClass{0, QStringLiteral("M")},
          AirportDistanceClass{20, QStringLiteral("leagues")}}) {
        // Wiped so that circles left from the first round cannot satisfy the second.
        image.fill(Qt::black);
        ILSStruct record = eastboundILS();
        record.Range = range;
        const ILSStruct& s = drawILS(record);
        EXPECT_EQ(segmentsOf(s), std::vector<Segment>(4, Segment{200, 200, 200, 200}));
        EXPECT_EQ(at(200, 195), kFill);
        EXPECT_EQ(at(350, 195), kFill);
    }
}

TEST_F(ILSDrawing, ApexFarOffThePictureKeepsThePreviousRectangle) {
    ILSStruct record = eastboundILS();
    // Moving posX alone moves the apex, here to pixel 40,200. The outline shrinks to one zero
    // segment, and the rectangle seeded below must survive.
    record.posX = 40000;
    record.DrawRect = {1, 2, 3, 4};
    const ILSStruct& s = drawILS(record);
    EXPECT_EQ(segmentsOf(s), std::vector<Segment>(1, Segment{0, 0, 0, 0}));
    EXPECT_EQ(s.DrawRect.left, 1);
    EXPECT_EQ(s.DrawRect.bottom, 4);
}

TEST_F(ILSDrawing, BeamWidthPlaysNoPart) {
    ILSStruct narrow = eastboundILS();
    narrow.Width = 1;
    ILSStruct wide = eastboundILS();
    wide.Width = 9;
    const std::vector<Segment> first = segmentsOf(drawILS(narrow));
    EXPECT_EQ(segmentsOf(drawILS(wide)), first);
}

TEST_F(ILSDrawing, CourseIsHeadingLessVariation) {
    ILSStruct record = eastboundILS();
    // 90 less -10 gives 100.
    record.MagVar = -10; // course 100: the dart points back towards 280
    const ILSStruct& s = drawILS(record);
    // The notch, 97 m out on the bearing 280.
    EXPECT_EQ(s.DrawOutline[1].x2, 104);
    EXPECT_EQ(s.DrawOutline[1].y2, 183);
}

TEST_F(ILSDrawing, CircleRadiusIsTenMetres) {
    const struct {
        double zoom;
        int32_t radius;
    } cases[] = {{1, 10}, {4, 2}, {0.25, 40}, {20, 0}, {6.6667, 1}};
    for (const auto& c : cases) {
        view.ZoomMPerPixel = c.zoom;
        EXPECT_EQ(drawILS(eastboundILS()).DrawCircles[0].radius, c.radius) << c.zoom;
    }
}

TEST_F(ILSDrawing, BeamCirclesAndMarkersInTheirColours) {
    ILSStruct record = eastboundILS();
    record.Beacons[2] = {120, QStringLiteral("M")}; // outer marker 120 m back
    drawILS(record);
    EXPECT_GE(count(QRect(150, 196, 1, 9), kBeam), 2); // both edges of the dart
    EXPECT_EQ(at(200, 195), kFill);
    EXPECT_EQ(at(200, 190), kBeam);
    EXPECT_EQ(at(350, 195), kFill);
    EXPECT_EQ(at(80, 195), kOuterMarker);
    EXPECT_EQ(at(80, 197), kOuterMarker);
    // The marker leaves the course line itself empty.
    EXPECT_EQ(at(80, 200), Qt::black);

    image.fill(Qt::black);
    // Selection recolours the beam and circles, while the marker keeps its own colour.
    drawILS(record, -1);
    EXPECT_EQ(at(200, 195), kSelected);
    EXPECT_GE(count(QRect(150, 196, 1, 9), kSelected), 2);
    EXPECT_EQ(at(80, 195), kOuterMarker);
}

// The beam alone decides: the localizer circle at pixel 350 would be visible, yet it is left out
// too.
TEST_F(ILSDrawing, NothingWhenTheBeamMissesThePicture) {
    ILSStruct record = eastboundILS();
    record.posX = -320; // the dart lies west of the picture; the localizer circle on it
    record.GSX = -320;
    drawILS(record);
    EXPECT_EQ(count(image.rect(), Qt::black), 400 * 400);
}

TEST_F(ILSDrawing, EqualCirclesAreDrawnOnce) {
    ILSStruct record = eastboundILS();
    record.LocX = 0;
    drawILS(record, 0, 7); // drawn twice they would erase each other
    EXPECT_EQ(at(200, 195), kFill);
}

TEST_F(ILSDrawing, NeverPickedNorDragged) {
    ils.setInDragOutline(true);
    EXPECT_EQ(ils.DistanceFromPoint(0, 0, 200, 200, 1), 100000);
    // The flag was set above and reads false after the distance query.
    EXPECT_FALSE(ils.InDragOutline());
}

} // namespace vmk::test

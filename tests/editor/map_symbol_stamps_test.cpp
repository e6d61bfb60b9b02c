// The map's quick ways with many symbols held against the plain drawing:
// stamps (map/symbol_stamps.h) give the very pixels of the symbols drawn in
// place, and the gathered runs of taxi segments (map/symbol_batch.h) the
// same picture but where segments meet.
#include "core/scenery_model.h"
#include "editor/map_object_drawing.h"
#include "editor/map_test_support.h"
#include "map/symbol_stamps.h"
#include "objects/line_class.h"
#include "support/qcolor_print.h"
#include "taxiways/taxi_segment.h"
#include "taxiways/taxiway_drawing.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vmk::test {

namespace {

constexpr int kSide = 160;

// Draws the picture with stamps where the painter takes them, and in place.
std::pair<QImage, QImage> stampedAndInPlace(const std::function<void(QPainter&)>& paint) {
    QImage stamped = blackImage(kSide, kSide);
    QImage inPlace = blackImage(kSide, kSide);
    {
        QPainter pic(&stamped);
        paint(pic);
    }
    {
        const SymbolsInPlace plain;
        QPainter pic(&inPlace);
        paint(pic);
    }
    return {stamped, inPlace};
}

struct StampCase {
    const char* name;
    double zoom;
    std::function<void(QPainter&, const WindowClass&, double x, double y, int i)> symbol;
};

// Symbols on a grid a little closer than they are wide, over the picture's
// edges too, each a little different from the one before.
void drawGrid(QPainter& pic, const StampCase& c) {
    const WindowClass view = blackView(kSide / 2, kSide / 2, c.zoom);
    int i = 0;
    for (double y = -kSide * 0.6 * c.zoom; y <= kSide * 0.6 * c.zoom; y += 7.3 * c.zoom)
        for (double x = -kSide * 0.6 * c.zoom; x <= kSide * 0.6 * c.zoom; x += 6.1 * c.zoom)
            c.symbol(pic, view, x, y, i++);
}

class StampedSymbols : public ::testing::TestWithParam<StampCase> {};

// A point of each type in turn, in two colours, every seventh one selected;
// the large ones keep the painter's draw mode.
void drawPoint(QPainter& pic, const WindowClass& view, double x, double y, int i, int16_t penmode) {
    const char* const types[] = {"NORMAL", "HOLD_SHORT", "ILS_HOLD_SHORT"};
    TaxiPointStruct point;
    point.posX = x;
    point.posY = y;
    point.Type = QLatin1String(types[i % 3]);
    point.DisplayColor = 0x00AA00 + (i % 2) * 0x40;
    drawTaxiPoint(pic, point, view, i % 7 == 0, penmode);
}

const StampCase kStampCases[] = {
    {"TaxiPoints", 2.6,
     [](QPainter& pic, const WindowClass& view, double x, double y, int i) {
         drawPoint(pic, view, x, y, i, 13);
     }},
    {"LargeTaxiPoints", 0.7,
     [](QPainter& pic, const WindowClass& view, double x, double y, int i) {
         drawPoint(pic, view, x, y, i, 0);
     }},
    {"ParkingSpots", 1.3,
     [](QPainter& pic, const WindowClass& view, double x, double y, int i) {
         TaxiParkingStruct spot;
         spot.posX = x;
         spot.posY = y;
         spot.Heading = i * 37 % 360;
         spot.Radius = 6 + i % 4;
         drawTaxiParking(pic, spot, view, 0x0080FF + (i % 3) * 0x100, 13);
     }},
    {"SegmentsWithMarkers", 1.1,
     [](QPainter& pic, const WindowClass& view, double x, double y, int i) {
         TaxiSegmentStruct segment;
         segment.Type = QStringLiteral("TAXI");
         segment.StartX = x;
         segment.StartY = y;
         segment.EndX = x + 5 + i % 4;
         segment.EndY = y - 3;
         segment.Width = 4 + i % 5;
         segment.CenterLine = static_cast<int16_t>(i % 2);
         segment.DisplayColor = 0x808080;
         drawTaxiSegment(pic, segment, view, false, 13);
     }},
    {"VertexMarks", 1,
     [](QPainter& pic, const WindowClass& view, double x, double y, int i) {
         // The marks take the painter's pen but for its colour.
         QPen pen(Qt::white, i % 3 == 0 ? 0 : 1);
         pen.setCapStyle(i % 2 ? Qt::FlatCap : Qt::SquareCap);
         if (i % 5 == 0)
             pen.setStyle(Qt::DotLine);
         pic.setPen(pen);
         DrawPointMarker(x, y, 0x2040FF + i % 4, pic, view);
     }},
};

} // namespace

TEST_P(StampedSymbols, GiveThePixelsDrawnInPlace) {
    const auto [stamped, inPlace] =
        stampedAndInPlace([&](QPainter& pic) { drawGrid(pic, GetParam()); });
    EXPECT_GT(countOther(inPlace, inPlace.rect(), Qt::black), kSide * kSide / 8);
    EXPECT_EQ(stamped, inPlace);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StampedSymbols, ::testing::ValuesIn(kStampCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dots of a line of objects, close enough to run into each other.
TEST(StampedLineDots, GiveThePixelsDrawnInPlace) {
    SceneryModelClass model;
    WindowClass view = blackView(kSide / 2, kSide / 2, 0.9);
    LineClass line;
    line.ConstructObject(model, view, QString());
    LineStruct& r = line.record();
    r.points.assign(4, VertexStruct{});
    const double corners[4][2] = {{-70, -60}, {60, -50}, {-40, 65}, {75, 70}};
    for (size_t i = 0; i < 4; ++i) {
        r.points[i].posX = corners[i][0];
        r.points[i].posY = corners[i][1];
    }
    r.numPoints = 4;
    r.spacing = AirportDistanceClass{3, QStringLiteral("M")};
    const auto [stamped, inPlace] = stampedAndInPlace(
        [&](QPainter& pic) { line.DrawObject(pic, nullptr, 0, view, 0, model, 13); });
    EXPECT_GT(countColor(inPlace, inPlace.rect(), QColor(255, 0, 0)), 1000);
    EXPECT_EQ(stamped, inPlace);
}

// Under exclusive-or nothing is stamped: a stamp would not take itself out.
TEST(SymbolStamps, NeverUnderExclusiveOr) {
    WindowClass view = blackView(kSide / 2, kSide / 2, 1);
    TaxiPointStruct point;
    point.DisplayColor = 0x00AA00;
    QImage image = blackImage(kSide, kSide);
    QPainter pic(&image);
    drawTaxiPoint(pic, point, view, false, 7);
    drawTaxiPoint(pic, point, view, false, 7);
    EXPECT_EQ(countOther(image, image.rect(), Qt::black), 0);
}

namespace {

// A small taxiway network of every look, its segments meeting at shared
// points, with a shape filed among them on the same layer and another on the
// layer between the two the segments take.
class GatheredSegments : public ::testing::Test {
protected:
    void SetUp() override {
        const char* types[] = {"TAXI", "TAXI", "PATH", "RUNWAY", "CLOSED", "PARKING"};
        int n = 0;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                const double x = column * 24.0 - 60 + (row % 2) * 3;
                const double y = row * 22.0 - 55;
                addSegment(types[n % 6], x, y, x + 24, y + (n % 3) * 4.0, n);
                ++n;
                addSegment(types[n % 6], x, y, x + (n % 2) * 5.0, y + 22, n);
                ++n;
                if (n == 20)
                    addShape("Middle", 4, QRectF(-20, -15, 30, 25));
            }
        }
        addShape("Between", 5, QRectF(10, 20, 30, 20));
    }

    void addSegment(const char* type, double x1, double y1, double x2, double y2, int n) {
        auto segment = std::make_unique<TaxiSegmentClass>();
        TaxiSegmentStruct& s = segment->record();
        s.Type = QLatin1String(type);
        s.StartX = x1;
        s.StartY = y1;
        s.EndX = x2;
        s.EndY = y2;
        s.Width = 5 + n % 4;
        s.CenterLine = static_cast<int16_t>(n % 3 != 0);
        s.DisplayColor = 0x808080 + (n % 2) * 0x20;
        ends.push_back(mapToPixelF(view, x1, y1));
        ends.push_back(mapToPixelF(view, x2, y2));
        file(std::move(segment));
    }

    void addShape(const char* name, int16_t layer, QRectF metres) {
        file(std::make_unique<ShapeObject>(log, QLatin1String(name), layer, metres,
                                           colorValue(QColor(200, 40, 40))));
    }

    static int32_t colorValue(const QColor& c) {
        return c.red() + 256 * c.green() + 65536 * c.blue();
    }

    void file(std::unique_ptr<SceneryObject> object) {
        object->setIndex(++index);
        EXPECT_NE(scenery.objects.AddWithIndexBump(object), nullptr);
    }

    QImage redraw(const QPen& redrawPen) {
        QImage image = blackImage(kSide, kSide);
        QImage scratch = blackImage(kSide, kSide);
        QPainter pic(&image);
        QPainter temp(&scratch);
        pic.setPen(redrawPen);
        drawMapLayers(pic, temp, scenery, view, {});
        EXPECT_EQ(pic.pen(), redrawPen);
        return image;
    }

    // How far the pixel lies from the nearest segment end.
    double fromNearestEnd(int x, int y) const {
        double nearest = 1e9;
        for (const QPointF& end : ends)
            nearest = std::min(nearest, std::hypot(end.x() - x, end.y() - y));
        return nearest;
    }

    QStringList log;
    int index = 0;
    SceneryModelClass scenery;
    WindowClass view = blackView(kSide / 2, kSide / 2, 1);
    std::vector<QPointF> ends;
};

} // namespace

// Gathered, the segments paint their lines, markers and centre lines each
// in one go: only where segments meet may one's part now lie over another's,
// within a few pixels of the shared end. The shape filed among them stays
// over the segments before it and under those after it, the shape on the
// layer between over the one and under the other; the redraw's pen is back
// at the end.
TEST_F(GatheredSegments, DrawThePlainPictureButWhereTheyMeet) {
    const QPen redrawPen(QColor(9, 8, 7), 2, Qt::DashDotLine);
    const QImage gathered = redraw(redrawPen);
    QImage inPlace;
    {
        const SymbolsInPlace plain;
        inPlace = redraw(redrawPen);
    }
    const int drawn = countOther(inPlace, inPlace.rect(), Qt::black);
    ASSERT_GT(drawn, kSide * kSide / 8);
    int differing = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (gathered.pixel(x, y) == inPlace.pixel(x, y))
                continue;
            ++differing;
            EXPECT_LE(fromNearestEnd(x, y), 6.0) << x << ", " << y;
        }
    }
    EXPECT_LT(differing, drawn / 20);
    EXPECT_EQ(log, (QStringList{"Middle/13", "Between/13", "Middle/13", "Between/13"}));
}

} // namespace vmk::test

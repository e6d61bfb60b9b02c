// The scenery object's map symbol probed in a drawn picture, and its pick.
#include "map/drawing_primitives.h"
#include "objects/scenery_object_fixture.h"
#include "objects/scenery_object_symbol.h"
#include "support/qcolor_print.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace vmk::test {
namespace {

// The object stands at the reference point, pixel (100, 100), 1 m a pixel.
struct SymbolCase {
    // It becomes the tail of the generated test's name, so it has to be unique in the table and
    // hold nothing but letters, digits and underscores.
    const char* name;
    int16_t symbol;
    double heading;
    // The kinds read these differently. For the square they are full extents: width 10 puts the
    // sides at x 95 and 105. For the rectangle they are half extents: width 10 puts them at 90 and
    // 110.
    float width, height;
    std::vector<QPoint> outline; // pixels the outline passes through
    std::vector<QPoint> clear;   // pixels it leaves alone
};

// A pixel follows from the centre (100, 100) and the size. The square of 10 by 20 reaches x 95 and
// 105, y 90 and 110; turned by 90 degrees the two extents change places. The effect and the
// trigger are expected 20 and 15 pixels out although their widths are 4 and 2. The clear pixels
// catch an outline drawn at another kind's size, such as x 110 for the square.
const SymbolCase kSymbols[] = {
    {"square",
     kSymbolSquare,
     0,
     10,
     20,
     {{105, 100}, {95, 100}, {100, 90}, {100, 110}},
     {{110, 100}, {100, 85}}},
    {"square_turned",
     kSymbolSquare,
     90,
     10,
     20,
     {{110, 100}, {90, 100}, {100, 95}, {100, 105}},
     {{105, 90}, {100, 90}}},
    {"rectangle",
     kSymbolRectangle,
     0,
     10,
     20,
     {{110, 100}, {90, 100}, {100, 80}, {100, 120}},
     {{105, 100}}},
    // The apex points west at heading 0.
    {"triangle", kSymbolTriangle, 0, 10, 20, {{105, 100}, {95, 100}, {100, 95}}, {{95, 92}}},
    {"windsock", kSymbolWindsock, 0, 8, 8, {{104, 100}, {96, 100}, {100, 98}}, {{96, 96}}},
    {"cross",
     kSymbolCross,
     0,
     10,
     20,
     {{95, 100}, {100, 90}, {105, 100}, {100, 110}},
     {{104, 91}, {95, 93}}},
    {"cross_turned", kSymbolCross, 45, 10, 20, {{95, 100}, {100, 90}}, {{104, 91}}},
    {"effect",
     kSymbolEffect,
     30,
     4,
     4,
     {{80, 100}, {100, 80}, {120, 100}, {100, 120}},
     {{80, 85}, {110, 100}}},
    {"mdl_box",
     kSymbolMDLDefined,
     0,
     50,
     50,
     {{106, 99}, {96, 99}, {100, 95}, {100, 103}},
     {{110, 99}, {100, 90}}},
    {"trigger",
     kSymbolTrigger,
     0,
     2,
     2,
     {{115, 100}, {85, 100}, {100, 85}, {100, 115}},
     {{105, 100}}},
    // Only a file can hold such a kind: it shows as the square.
    {"beyond_the_kinds", 9, 0, 10, 20, {{105, 100}, {100, 90}}, {{110, 100}}},
};

class SymbolDrawing : public SceneryObjectTest {
protected:
    // Returns a finished picture of the object alone. A nonzero selected draws it as selected; the
    // last argument of DrawObject is the drawing mode, 13 here and 7 in the exclusive-or test.
    QImage draw(SceneryObjectClass& object, int16_t selected = 0) {
        QImage picture(200, 200, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it has to be filled before anything is compared
        // with the background.
        picture.fill(colorOf(kBackground));
        QPainter pic(&picture);
        object.DrawObject(pic, nullptr, kMarker, window, selected, *model, 13);
        // The painter has to let go of the image before the image is returned.
        pic.end();
        return picture;
    }
};

class SceneryObjectSymbol : public SymbolDrawing,
                            public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(SceneryObjectSymbol, OutlinePassesWhereItsGeometrySays) {
    const SymbolCase& c = GetParam();
    SceneryObjectClass& object = add([&c](SceneryObjectStruct& s) {
        s.symbolKind = c.symbol;
        s.heading = c.heading;
        s.displayWidth = c.width;
        s.displayHeight = c.height;
        // These bounds are set for all the kinds, but just the mdl_box row follows them: x runs
        // from 100 - 4 = 96 to 100 + 6 = 106. Z points up the picture, so maxZ 5 gives row 95 and
        // minZ -3 gives row 103. The display size of 50 in that row has no effect.
        s.mdlBox.edit().minX = -4;
        s.mdlBox.edit().maxX = 6;
        s.mdlBox.edit().minZ = -3;
        s.mdlBox.edit().maxZ = 5;
        s.scale = 7; // never changes the symbol
    });
    const QImage picture = draw(object);
    for (const QPoint& p : c.outline)
        EXPECT_EQ(picture.pixelColor(p), colorOf(kOutline)) << p.x() << "," << p.y();
    for (const QPoint& p : c.clear)
        EXPECT_EQ(picture.pixelColor(p), colorOf(kBackground)) << p.x() << "," << p.y();
    // The marker colour shows at the object's position whatever the symbol is.
    EXPECT_EQ(picture.pixelColor(100, 100), colorOf(kMarker));
    // Drawing also leaves the symbol's bounds in the record; they must not be empty in either
    // direction.
    const PixelRect& r = object.record().drawn->symbolRect;
    EXPECT_LT(r.left, r.right);
    EXPECT_LT(r.top, r.bottom);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SceneryObjectSymbol, ::testing::ValuesIn(kSymbols),
                         [](const auto& info) { return std::string(info.param.name); });

// The 10 by 20 square covers columns 95 to 105 and rows 90 to 110. Left and top are the first
// pixels covered, while right and bottom are one past the last, hence 106 and 111.
TEST_F(SymbolDrawing, BoundsAreOnePastTheLastPixel) {
    SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
        s.displayWidth = 10;
        s.displayHeight = 20;
    });
    // Building the outline is enough to fill the drawn data, without a painter. The assertion
    // stops the test before that data is read if no outline was built.
    ASSERT_TRUE(buildSymbolOutline(object.record(), window));
    const PixelRect& r = object.record().drawn->symbolRect;
    EXPECT_EQ(r.left, 95);
    EXPECT_EQ(r.top, 90);
    EXPECT_EQ(r.right, 106);
    EXPECT_EQ(r.bottom, 111);
    EXPECT_EQ(object.record().drawn->symbolSegments.size(), 4u);
}

TEST_F(SymbolDrawing, HatchKeepsTheFillColourAndSelectionTakesTheOutline) {
    constexpr int32_t kFill = 0x0000AA;
    SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
        s.displayWidth = 40;
        s.displayHeight = 40;
        s.fillColor = kFill;
    });
    for (const int16_t selected : {int16_t{0}, int16_t{-1}}) {
        const QImage picture = draw(object, selected);
        int hatched = 0;
        // The sides of the 40 by 40 square lie at 80 and 120. Scanning from 82 to 117 stays clear
        // of them, so a pixel of the fill colour can come just from the hatch. Of the 1296 pixels
        // scanned more than 100 must have it, which leaves the hatch pattern itself open.
        for (int y = 82; y < 118; ++y)
            for (int x = 82; x < 118; ++x)
                hatched += picture.pixelColor(x, y) == colorOf(kFill);
        EXPECT_GT(hatched, 100) << selected;
        // Pixel (120, 100) is on the right side of the square, and (125, 100) is outside it.
        // Selection changes the outline colour while the hatch count above must hold for both
        // values.
        EXPECT_EQ(picture.pixelColor(120, 100), colorOf(selected ? kSelected : kOutline));
        EXPECT_EQ(picture.pixelColor(125, 100), colorOf(kBackground));
    }
    // A fill of the background colour means no hatch.
    object.record().fillColor = kBackground;
    // Row 110 crosses the inside of the square without touching the marker's centre in row 100.
    const QImage plain = draw(object);
    for (int x = 82; x < 118; ++x)
        EXPECT_EQ(plain.pixelColor(x, 110), colorOf(kBackground)) << x;
}

TEST_F(SymbolDrawing, DrawingTwiceWithExclusiveOrLeavesThePicture) {
    SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
        s.symbolKind = kSymbolCross;
        s.displayWidth = 30;
        s.displayHeight = 30;
        s.fillColor = 0x123456;
    });
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(colorOf(kBackground));
    // A deep copy, so that painting on the picture cannot change what it is compared with.
    const QImage before = picture.copy();
    QPainter pic(&picture);
    // Selected and with a fill of its own, so the outline, the hatch and the marker all have to
    // cancel out on the second pass.
    object.DrawObject(pic, nullptr, kMarker, window, -1, *model, 7);
    pic.end();
    // Without this check a call that draws nothing would pass the comparison at the end.
    EXPECT_NE(picture, before);
    pic.begin(&picture);
    object.DrawObject(pic, nullptr, kMarker, window, -1, *model, 7);
    pic.end();
    EXPECT_EQ(picture, before);
}

TEST_F(SymbolDrawing, SymbolOffThePictureDrawsNothing) {
    SceneryObjectClass& object = add();
    // With both offsets 0 the move is absolute. At 1 m a pixel, 500 m east is column 600 of a
    // picture 200 wide, so neither the symbol nor the marker may leave a pixel.
    object.MoveObject(500, 500, *model, 0, 0);
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(colorOf(kBackground));
    const QImage before = picture.copy();
    QPainter pic(&picture);
    object.DrawObject(pic, nullptr, kMarker, window, 0, *model, 13);
    pic.end();
    EXPECT_EQ(picture, before);
}

// The pick counts the distance from the position only, strictly inside the
// drag radius; the symbol plays no part.
TEST_F(SceneryObjectTest, PickIsByTheDistanceFromThePosition) {
    gDesktop.DragPixels = 8;
    // The symbol reaches 50 m to the sides, so a pick that used its outline would accept (8, 0),
    // which the first case refuses.
    SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
        s.displayWidth = 100;
        s.displayHeight = 100;
    });
    // The radius in metres is the drag pixels times the zoom. At zoom 1 it is 8, and a distance of
    // exactly 8 is already outside. The point (30, 40) is 50 m away: zoom 5 gives a radius of 40
    // and misses, zoom 6.26 gives 50.08 and hits.
    const struct {
        double x, y, zoom;
        bool inDrag;
    } cases[] = {{8, 0, 1, false},
                 {7.99, 0, 1, true},
                 {0, -15, 2, true},
                 {30, 40, 5, false},
                 {30, 40, 6.26, true}};
    for (const auto& c : cases) {
        // The returned distance is in metres and does not change with the zoom; the call also
        // settles what InDragOutline answers next.
        EXPECT_DOUBLE_EQ(object.DistanceFromPoint(c.x, c.y, 0, 0, c.zoom), std::hypot(c.x, c.y));
        EXPECT_EQ(object.InDragOutline(), c.inDrag) << c.x << " " << c.y << " " << c.zoom;
    }
}

} // namespace
} // namespace vmk::test

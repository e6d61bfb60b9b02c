/*
 * Holds fillSolidPolygon to the exact pixels that QPainter::drawPolygon gives with no pen. Random
 * polygons are made once and handed to two painters with the same set-up, and the pictures must be
 * alike. Solid brushes on an untouched painter run over many seeds; patterned or translucent
 * brushes and changed painter states run over one seed each.
 */
#include "map/solid_polygon.h"

#include "support/painted_both_ways.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace vmk {
namespace {

constexpr int kSide = 160;

// A visible pen: the fill must come out without an outline even though the painter has a pen set.
const QPen painterPen(QColor(200, 200, 0), 1);
const QBrush painterBrush(QColor(1, 2, 3), Qt::CrossPattern);

// Polygons of whole-pixel corners: turned rectangles of every size (a
// building's footprint), any four or six corners (crossing themselves too),
// corners a pixel or two apart, and some over the picture's edge.
std::vector<QPoint> randomPolygon(std::mt19937& random, int i) {
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<QPoint> corners;
    if (i % 3 == 0) {
        const double cx = 20 + unit(random) * 120;
        const double cy = 20 + unit(random) * 120;
        // l and w are half the sides, so a rectangle measures 2 to 30 pixels each way before
        // rounding.
        const double l = 1 + unit(random) * 14;
        const double w = 1 + unit(random) * 14;
        // When i is also a multiple of 5 the angle is a multiple of 45 degrees, which gives level,
        // upright and diagonal edges that a free angle would hardly ever hit.
        const double a = i % 5 == 0 ? (random() % 8) * 0.785398 : unit(random) * 6.2832;
        const double c = std::cos(a);
        const double s = std::sin(a);
        // The corners l,-w then l,w then -l,w then -l,-w, turned by a. Going round the outline in
        // this order keeps the rectangle from crossing itself.
        const double xs[4] = {c * l + s * w, c * l - s * w, -c * l - s * w, -c * l + s * w};
        const double ys[4] = {s * l - c * w, s * l + c * w, -s * l + c * w, -s * l - c * w};
        for (int k = 0; k < 4; ++k)
            corners.emplace_back(std::lround(cx + xs[k]), std::lround(cy + ys[k]));
        return corners;
    }
    const int n = i % 3 == 1 ? 4 : 6;
    // Each seventh index puts its corners on pixels 70 to 73, where many coincide; the others
    // range from -10 to 169 in a picture of 160.
    const int spread = i % 7 == 0 ? 4 : kSide + 20;
    const int from = i % 7 == 0 ? 70 : -10;
    for (int k = 0; k < n; ++k)
        corners.emplace_back(from + static_cast<int>(random() % spread),
                             from + static_cast<int>(random() % spread));
    return corners;
}

// Draws the same polygons through drawSolidPolygon and through the painter
// alone, each with its own brush after the painter is set up.
void expectPainterPixels(const std::function<void(QPainter&)>& setUp,
                         const std::vector<QBrush>& brushes, uint32_t seed) {
    std::mt19937 random(seed);
    test::expectPaintedAlike(
        kSide, QImage::Format_ARGB32_Premultiplied, setUp, [&](QPainter& mine, QPainter& theirs) {
            mine.setPen(painterPen);
            mine.setBrush(painterBrush);
            // Without a pen Qt paints the fill alone, which is the reference for a function that
            // draws no outline.
            theirs.setPen(Qt::NoPen);
            for (int i = 0; i < 300; ++i) {
                const QBrush& brush = brushes[static_cast<size_t>(i) % brushes.size()];
                theirs.setBrush(brush);
                const std::vector<QPoint> corners = randomPolygon(random, i);
                fillSolidPolygon(mine, brush, corners.data(), static_cast<int>(corners.size()));
                // Qt's default here is the odd-even rule, so a polygon that crosses itself can
                // have holes and fillSolidPolygon must leave the same ones.
                theirs.drawPolygon(corners.data(), static_cast<int>(corners.size()));
                ASSERT_EQ(mine.pen(), painterPen) << "the painter's own pen is left as it was";
                ASSERT_EQ(mine.brush(), painterBrush) << "and its brush";
            }
        });
}

TEST(SolidPolygonTest, CopiedBrushesGiveThePaintersPixels) {
    // Each QColor turns into a solid QBrush.
    const std::vector<QBrush> brushes = {QColor(255, 0, 0), QColor(0, 200, 90),
                                         QColor(40, 40, 250)};
    // 30 seeds of 300 polygons are 9000 shapes.
    for (uint32_t seed = 1; seed <= 30; ++seed)
        expectPainterPixels([](QPainter&) {}, brushes, seed);
}

TEST(SolidPolygonTest, EveryOtherBrushOrPainterIsLeftToThePainter) {
    // Both brushes let the ground show through, the first between its diagonal lines and the
    // second by its alpha of 100, so a plain overwrite of the pixels would be wrong.
    expectPainterPixels([](QPainter&) {},
                        {QBrush(QColor(255, 0, 0), Qt::BDiagPattern), QColor(0, 255, 0, 100)}, 3);
    const std::vector<std::function<void(QPainter&)>> painters = {
        [](QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); },
        [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); },
        [](QPainter& p) { p.setClipRect(30, 40, 100, 90); },
        [](QPainter& p) { p.translate(0.5, 3); },
    };
    // The brushes are solid here, so it is the painter's state that has to be respected.
    for (const auto& setUp : painters)
        expectPainterPixels(setUp, {QColor(255, 0, 0), QColor(0, 0, 255)}, 5);
}

} // namespace
} // namespace vmk

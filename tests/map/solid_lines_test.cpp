/*
 * Holds drawSolidLines to the exact pixels of QPainter::drawLines. Random lines go to two painters
 * that share one set-up, one through the function and one through Qt alone, and the results must
 * be alike. One test runs plain, dashed and wide pens on an untouched painter; the other takes
 * pens and painter states outside that set. Seeds are fixed, so a failure can be repeated.
 */
#include "map/solid_lines.h"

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

constexpr int kSide = 200;

// Unlike the pens under test in colour, width and style, so a line drawn with the painter's own
// pen by mistake shows up.
const QPen painterPen(QColor(1, 2, 3), 3, Qt::DashLine);

// Lines of every kind the map draws: any slope, whole, half and fractional
// pixels, a few pixels long or across the picture, tiny, of no length, and
// many over the picture's edge, some from far beyond it.
std::vector<QLineF> randomLines(std::mt19937& random, int count) {
    std::uniform_real_distribution<double> anywhere(-20, kSide + 20);
    std::uniform_real_distribution<double> near(-12, 12);
    // From -1000 to 1200, so a line may enter the picture from five picture widths away and has to
    // be cut at the edge.
    std::uniform_real_distribution<double> far(-5 * kSide, 6 * kSide);
    std::vector<QLineF> lines;
    for (int i = 0; i < count; ++i) {
        QPointF from(anywhere(random), anywhere(random));
        QPointF to(anywhere(random), anywhere(random));
        // Remainders 4 and 5 keep both random ends, giving lines across the picture.
        switch (i % 6) {
        case 0:
            to = from + QPointF(near(random), near(random));
            break;
        case 1:
            // At most 12 / 500 = 0.024 of a pixel long.
            to = from + QPointF(near(random) / 500, near(random) / 500);
            break;
        case 2:
            to = from;
            break;
        case 3:
            to = QPointF(far(random), far(random));
            break;
        default:
            break;
        }
        // This rounds the short lines of case 0 and the far ones of case 3. Of the rest, each
        // fifth index goes to half pixels, where rounding has to choose a side: i = 25 is a tiny
        // line of case 1 snapped that way.
        if (i % 3 == 0) {
            from = QPointF(std::round(from.x()), std::round(from.y()));
            to = QPointF(std::round(to.x()), std::round(to.y()));
        } else if (i % 5 == 0) {
            from = QPointF(std::round(from.x() * 2) / 2, std::round(from.y() * 2) / 2);
            to = QPointF(std::round(to.x() * 2) / 2, std::round(to.y() * 2) / 2);
        }
        lines.emplace_back(from, to);
    }
    return lines;
}

// Draws the same runs of lines through drawSolidLines and through the
// painter alone, each run with its own pen after the painter is set up.
void expectPainterPixels(const std::function<void(QPainter&)>& setUp, const std::vector<QPen>& pens,
                         uint32_t seed) {
    std::mt19937 random(seed);
    test::expectPaintedAlike(
        kSide, QImage::Format_RGB32, setUp, [&](QPainter& mine, QPainter& theirs) {
            mine.setPen(painterPen);
            // 60 runs of 40 lines make 2400 lines for each call, with the pens taken in turn.
            for (int run = 0; run < 60; ++run) {
                const QPen& pen = pens[static_cast<size_t>(run) % pens.size()];
                theirs.setPen(pen);
                // Drawn once from the generator and handed to both painters, so the two always get
                // equal lines.
                const std::vector<QLineF> lines = randomLines(random, 40);
                drawSolidLines(mine, pen, lines.data(), static_cast<int>(lines.size()));
                theirs.drawLines(lines.data(), static_cast<int>(lines.size()));
                // ASSERT_EQ returns from the lambda only, which ends the remaining runs of this
                // seed.
                ASSERT_EQ(mine.pen(), painterPen) << "the painter's own pen is left as it was";
            }
        });
}

TEST(SolidLinesTest, CopiedPensGiveThePaintersPixels) {
    QPen ownPattern(QColor(90, 90, 90), 1);
    // Dashes and gaps in turn, in units of the pen's width: a dash of 3.5, a gap of 1.25, a dash
    // of 0.5, a gap of 2.
    ownPattern.setDashPattern({3.5, 1.25, 0.5, 2});
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale, so it stands beside width 1 here.
    const std::vector<QPen> pens = {QPen(QColor(255, 0, 0), 1),
                                    QPen(QColor(0, 200, 90), 0),
                                    QPen(QColor(40, 40, 250), 1, Qt::SolidLine, Qt::RoundCap),
                                    QPen(QColor(200, 200, 0), 1, Qt::DashDotDotLine),
                                    QPen(QColor(0, 200, 200), 0, Qt::DotLine),
                                    QPen(QColor(200, 0, 200), 1, Qt::DashLine),
                                    QPen(QColor(250, 250, 250), 1, Qt::DashDotLine),
                                    ownPattern,
                                    QPen(QColor(120, 0, 0), 4),
                                    QPen(QColor(0, 120, 0), 2.5),
                                    QPen(QColor(0, 0, 120), 7)};
    for (uint32_t seed = 1; seed <= 40; ++seed)
        expectPainterPixels([](QPainter&) {}, pens, seed);
}

TEST(SolidLinesTest, EveryOtherPenOrPainterIsLeftToThePainter) {
    // Each pen differs in one respect from those above, such as a width below 1, a wide pen with
    // dashes or round caps, a flat cap, half transparency or a patterned brush. Only the pixels
    // are compared, not the way they were drawn.
    std::vector<QPen> others = {
        QPen(QColor(250, 250, 0), 0.5),
        QPen(QColor(255, 0, 0), 4, Qt::SolidLine, Qt::RoundCap),
        QPen(QColor(255, 0, 0), 4, Qt::DashLine),
        QPen(QColor(255, 0, 0), 2, Qt::DotLine),
        QPen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::FlatCap),
        QPen(QColor(255, 0, 0, 128), 1),
        QPen(QBrush(QColor(0, 255, 0), Qt::Dense4Pattern), 1),
    };
    QPen shifted(QColor(0, 0, 255), 1, Qt::DashLine);
    // The pattern starts 1.5 units in, so the first dash is shortened.
    shifted.setDashOffset(1.5);
    others.push_back(shifted);
    expectPainterPixels([](QPainter&) {}, others, 7);
    // The set-up reaches both painters, so a clip, shift, scale or opacity that the function
    // ignored would make the pictures differ.
    const std::vector<std::function<void(QPainter&)>> painters = {
        [](QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); },
        [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); },
        [](QPainter& p) { p.setClipRect(30, 40, 100, 90); },
        [](QPainter& p) { p.translate(0.5, 3); },
        [](QPainter& p) { p.scale(1.5, 0.75); },
        [](QPainter& p) { p.setOpacity(0.5); },
    };
    for (const auto& setUp : painters)
        expectPainterPixels(setUp, {QPen(QColor(255, 0, 0), 1), QPen(QColor(0, 0, 255), 0)}, 9);
}

} // namespace
} // namespace vmk

#include "map/solid_polygon.h"

#include "map/picture_pixels.h"
#include "map/symbol_stamps.h"

#include <QImage>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace vmk {

namespace {

constexpr int64_t kOne = 65536;
constexpr int64_t kHalf = kOne / 2;

// The painter's pixel value for the brush, when the painter would fill with
// it as this file does.
std::optional<QRgb> copiedBrushPixel(const QPainter& pic, const QBrush& brush) {
    if (brush.style() != Qt::SolidPattern || !brush.color().isValid() ||
        brush.color().alpha() != 255 || !painterTakesStamps(pic))
        return std::nullopt;
    return brush.color().rgba();
}

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The whole pixel whose centre is the last at or before the fixed-point x.
int lastPixelUpTo(int64_t x) {
    return static_cast<int>(floorDiv(x - kHalf, kOne));
}

// The polygon filled by the painter itself, in the brush.
void paintPolygon(QPainter& pic, const QBrush& brush, const QPoint* points, int count) {
    const QPen pen = pic.pen();
    const QBrush before = pic.brush();
    pic.setPen(Qt::NoPen);
    pic.setBrush(brush);
    pic.drawPolygon(points, count);
    pic.setBrush(before);
    pic.setPen(pen);
}

} // namespace

void fillSolidPolygon(QPainter& pic, const QBrush& brush, const QPoint* points, int count) {
    QImage* image = count >= 3 ? picturePixels(pic) : nullptr;
    const std::optional<QRgb> pixel = image ? copiedBrushPixel(pic, brush) : std::nullopt;
    const auto inside = [&](const QPoint& p) {
        return p.x() >= 1 && p.x() <= image->width() - 2 && p.y() >= 1 &&
               p.y() <= image->height() - 2;
    };
    if (!pixel || !std::all_of(points, points + count, inside)) {
        paintPolygon(pic, brush, points, count);
        return;
    }
    const auto [top, bottom] = std::minmax_element(
        points, points + count, [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    // The painter draws into the very pixels it was given at its start;
    // asking for writable ones could copy them away from it.
    auto* pixels = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    // The edges that cross rows, from their upper row down to the row of
    // their lower end, each with where it crosses the centre line of its
    // current row and its slope per row cut towards zero (a row's crossing
    // is the one above moved by the slope, the same as worked out afresh).
    struct Edge {
        int firstRow;
        int endRow;
        int64_t x;
        int64_t slope;
    };
    QVarLengthArray<Edge, 8> edges;
    for (int i = 0; i < count; ++i) {
        QPoint a = points[i];
        QPoint b = points[(i + 1) % count];
        if (a.y() == b.y())
            continue;
        if (a.y() > b.y())
            std::swap(a, b);
        const int64_t slope = (b.x() - a.x()) * kOne / (b.y() - a.y());
        edges.append({a.y(), b.y(), a.x() * kOne + (slope >> 1), slope});
    }
    QVarLengthArray<int64_t, 8> crossings;
    // Each row is sampled through its pixels' centres, which no corner on a
    // whole pixel ever meets.
    for (int y = top->y(); y < bottom->y(); ++y) {
        crossings.clear();
        for (Edge& e : edges) {
            if (y >= e.firstRow && y < e.endRow) {
                crossings.append(e.x);
                e.x += e.slope;
            }
        }
        // Mostly two crossings, as a footprint has.
        if (crossings.size() == 2) {
            if (crossings[0] > crossings[1])
                std::swap(crossings[0], crossings[1]);
        } else {
            std::sort(crossings.begin(), crossings.end());
        }
        auto* row = reinterpret_cast<QRgb*>(pixels + y * stride);
        const QRgb color = *pixel;
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
            const int last = lastPixelUpTo(crossings[i + 1]);
            for (int x = lastPixelUpTo(crossings[i]) + 1; x <= last; ++x)
                row[x] = color;
        }
    }
}

} // namespace vmk

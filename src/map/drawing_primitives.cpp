/*
 * Converts map metres to pixels and draws simple shapes with a QPainter. Map points go through
 * mapToPixelF for the scaling and pixelOf for the rounding, and a point that yields no pixel is
 * skipped by the drawing routines. Polygons are painted directly, line segments are handed to
 * drawSolidLines, and vertex marks go through drawStamped when their pen is simple enough to be
 * described by a key.
 */
#include "map/drawing_primitives.h"

#include "core/numbers.h"
#include "map/kept_painter_state.h"
#include "map/solid_lines.h"
#include "map/symbol_stamps.h"
#include "map/window_class.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace vmk {

namespace {

// The stamps of the vertex marks (map/symbol_stamps.h).
const char kMarkerStamp = 0;

} // namespace

QColor colorOf(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

// Y is subtracted because map Y grows upwards and pixel y downwards. A zoom of 0 gives an infinity
// or NaN here, which pixelOf then turns into no pixel.
QPointF mapToPixelF(const WindowClass& window, double X, double Y) {
    return {window.xloc + X / window.ZoomMPerPixel, window.yloc - Y / window.ZoomMPerPixel};
}

std::optional<int> pixelOf(double value) {
    // Needed before the range test: NaN compares false with both limits and would reach the cast.
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int>(r);
}

std::optional<QPoint> mapToPixel(const WindowClass& window, double X, double Y) {
    const QPointF p = mapToPixelF(window, X, Y);
    const std::optional<int> x = pixelOf(p.x());
    const std::optional<int> y = pixelOf(p.y());
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

int pictureWidth(const QPainter& pic) {
    const QPaintDevice* device = pic.device();
    return device ? device->width() : 0;
}

int pictureHeight(const QPainter& pic) {
    const QPaintDevice* device = pic.device();
    return device ? device->height() : 0;
}

// Works through length and bearing: (0, 10) has length 10 and bearing 0, so a quarter turn gives
// (10 sin, 10 cos) = (10, 0).
QPoint RotateVector(QPoint vector, double angle) {
    constexpr double kPi = 3.14159265358979;
    const double x = vector.x();
    const double y = vector.y();
    const double r = std::sqrt(x * x + y * y);
    // The vector's bearing from the +y axis towards +x, 0 to 2 pi.
    double a = 0;
    if (y != 0) {
        // The arctangent of the absolute ratio gives an angle within the quadrant; the signs then
        // place it. For (-3, -4) it is about 0.64, and pi is added.
        a = std::atan(std::fabs(x / y));
        if (y < 0)
            a = x <= 0 ? kPi + a : kPi - a;
        else if (x < 0)
            a = 2 * kPi - a;
    } else {
        // With y at 0 the ratio cannot be formed. The zero vector also comes here, but its length
        // of 0 makes the bearing irrelevant.
        a = x <= 0 ? 3 * kPi / 2 : kPi / 2;
    }
    return {cLng(r * std::sin(angle + a)), cLng(r * std::cos(angle + a))};
}

void FillPolygonOnPicture(QPainter& pic, int32_t fillColor, std::span<const QPoint> points,
                          int count, const WindowClass& window) {
    // A negative count becomes 0 before the cast to size_t, and a count beyond the span is cut to
    // its size.
    const size_t n = std::min(points.size(), static_cast<size_t>(std::max(count, 0)));
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(n));
    for (size_t i = 0; i < n; ++i) {
        // A point the view cannot place is left out; the rest still fill.
        if (const auto pixel = mapToPixel(window, points[i].x(), points[i].y()))
            polygon << *pixel;
    }
    if (polygon.isEmpty())
        return;
    pic.save();
    QPen pen = pic.pen();
    pen.setWidth(1);
    pic.setPen(pen);
    pic.setBrush(QBrush(colorOf(fillColor), Qt::SolidPattern));
    pic.drawPolygon(polygon, Qt::WindingFill);
    pic.restore();
}

void DrawLineSegments(QPainter& pic, std::span<const PixelSegment> segments, int count) {
    // The same limits as in FillPolygonOnPicture: never below 0 nor past the span's end.
    const size_t n = std::min(segments.size(), static_cast<size_t>(std::max(count, 0)));
    // One call for the lot: each line is drawn as a line of its own would be.
    QVarLengthArray<QLineF, 8> lines;
    for (size_t i = 0; i < n; ++i) {
        const PixelSegment& s = segments[i];
        lines.append(QLineF(s.x1, s.y1, s.x2, s.y2));
    }
    drawSolidLines(pic, pic.pen(), lines.constData(), static_cast<int>(lines.size()));
}

void DrawPointMarker(double X, double Y, int32_t color, QPainter& pic, const WindowClass& window) {
    const std::optional<QPoint> centre = mapToPixel(window, X, Y);
    if (!centre)
        return;
    QPen pen = pic.pen();
    pen.setColor(colorOf(color));
    // Takes the painter and the place as arguments so that the same drawing serves both the direct
    // call and drawStamped.
    const auto mark = [&](QPainter& p, QPoint at) {
        KeptPainterState kept(p);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(at), 2, 2);
        p.drawPoint(at);
    };
    // A thin solid pen is told whole by its colour, width and cap; any other
    // pen is drawn with in place.
    if (pen.style() != Qt::SolidLine || pen.widthF() > 1) {
        mark(pic, *centre);
        return;
    }
    // Everything that changes the mark's look must be in the key: colour in the low 24 bits, cap
    // style from bit 24, the cosmetic flag at bit 32, and the width's exact bits. The mask also
    // drops the sign bits of a negative colour.
    const StampKey key{&kMarkerStamp,
                       (static_cast<uint64_t>(color) & 0xFFFFFF) |
                           static_cast<uint64_t>(pen.capStyle()) << 24 |
                           static_cast<uint64_t>(pen.isCosmetic()) << 32,
                       std::bit_cast<uint64_t>(pen.widthF()), 0};
    drawStamped(pic, key, 4, *centre, mark);
}

} // namespace vmk

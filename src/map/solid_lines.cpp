#include "map/solid_lines.h"

#include "map/picture_pixels.h"
#include "map/symbol_stamps.h"
#include "map/wide_line_rows.h"

#include <QImage>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace vmk {

namespace {

// The painter's pixel value for the pen, when the painter would copy the
// pen as this file draws it: a thin pen, or a wide solid one with square caps.
std::optional<QRgb> copiedPenPixel(const QPainter& pic, const QPen& pen) {
    const double width = pen.widthF();
    const bool thin = width == 0.0 || width == 1.0;
    const bool wide = width > 1.0 && pen.style() == Qt::SolidLine &&
                      pen.capStyle() == Qt::SquareCap && std::isfinite(width);
    if (pen.style() == Qt::NoPen || pen.capStyle() == Qt::FlatCap || pen.dashOffset() != 0 ||
        !(thin || wide) || pen.brush().style() != Qt::SolidPattern || !pen.color().isValid() ||
        pen.color().alpha() != 255 || !painterTakesStamps(pic))
        return std::nullopt;
    return pen.color().rgba();
}

int fixed26Dot6(double value) {
    return static_cast<int>(value * 64.0);
}

// The slope of a step along the longer axis, in 16.16 fixed point.
int fixed16Dot16Slope(int across, int along) {
    return static_cast<int>((static_cast<int64_t>(across) * 65536) / along);
}

// A broken pen's pattern in 64ths of a pixel: where each dash and gap
// ends, counted from the pattern's start, read forwards and backwards (a
// line is walked from its lower end, and its pattern starts at its first).
struct Dashes {
    QVarLengthArray<int, 8> ends;
    QVarLengthArray<int, 8> endsBackwards;
    int length = 0;
};

Dashes dashesOf(const QPen& pen) {
    const QList<qreal> pattern = pen.dashPattern();
    Dashes dashes;
    const auto fixed = [](qreal v) { return static_cast<int>(std::max(1.0, v * 64.0)); };
    int end = 0;
    for (qreal v : pattern)
        dashes.ends.append(end += fixed(v));
    end = 0;
    for (auto v = pattern.crbegin(); v != pattern.crend(); ++v)
        dashes.endsBackwards.append(end += fixed(*v));
    dashes.length = end;
    return dashes;
}

// Where along the pattern a line is, a pixel at a time.
class DashWalk {
public:
    DashWalk(const Dashes& dashes, bool backwards, int pixels)
        : mEnds(backwards ? dashes.endsBackwards : dashes.ends), mLength(dashes.length),
          mBackwards(backwards) {
        // The pattern is measured from the first pixel's centre.
        mOffset = backwards ? mLength - pixels * 64 + 32 : 32;
        while (mOffset < 0)
            mOffset += mLength;
        while (mOffset >= mEnds[mIndex])
            ++mIndex;
    }
    // Dashes are the pattern's even places, gaps the odd, counted forwards.
    bool on() const {
        const int forwards = mBackwards ? static_cast<int>(mEnds.size()) - 1 - mIndex : mIndex;
        return (forwards & 1) == 0;
    }
    void step() {
        mOffset += 64;
        if (mOffset >= mEnds[mIndex])
            mIndex = (mIndex + 1) % static_cast<int>(mEnds.size());
        mOffset %= mLength;
    }

private:
    const QVarLengthArray<int, 8>& mEnds;
    int mLength;
    bool mBackwards;
    int mOffset = 0;
    int mIndex = 0;
};

// Walks one line pixel by pixel; put(x, y) for each pixel the pen puts
// down (dashes, when given, leave their gaps out).
template <class Put> void walkLine(const QLineF& line, const Dashes* dashes, Put&& put) {
    if (line.p1() == line.p2()) {
        // A line of no length is its point, rounded to the nearest pixel.
        put(static_cast<int>(line.x1() + 0.5), static_cast<int>(line.y1() + 0.5));
        return;
    }
    int x1 = fixed26Dot6(line.x1());
    int y1 = fixed26Dot6(line.y1());
    int x2 = fixed26Dot6(line.x2());
    int y2 = fixed26Dot6(line.y2());
    if (x1 == x2 && y1 == y2)
        return; // shorter than a 64th of a pixel
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    // Along: the longer axis, stepped a pixel at a time; across: the other.
    int along1 = steep ? y1 : x1;
    int along2 = steep ? y2 : x2;
    int across1 = steep ? x1 : y1;
    int across2 = steep ? x2 : y2;
    const bool backwards = along1 > along2;
    if (backwards) {
        std::swap(along1, along2);
        std::swap(across1, across2);
    }
    const int slope = fixed16Dot16Slope(across2 - across1, along2 - along1);
    int across = across1 * (1 << 10);
    // The caps stretch the line half a pixel at each end.
    along1 -= 32;
    across -= slope >> 1;
    along2 += 32;
    int at = (along1 + 32) >> 6;
    const int end = (along2 + 32) >> 6;
    if (at == end)
        return;
    const int round = slope > 0 ? 32 : 0;
    across += static_cast<int>((static_cast<int64_t>(at * 64 + round - along1) * slope) >> 6);
    std::optional<DashWalk> dash;
    if (dashes)
        dash.emplace(*dashes, backwards, end - at);
    do {
        if (!dash || dash->on()) {
            if (steep)
                put(across >> 16, at);
            else
                put(at, across >> 16);
        }
        if (dash)
            dash->step();
        across += slope;
    } while (++at < end);
}

// The lines drawn by the painter itself, in the pen.
void paintLines(QPainter& pic, const QPen& pen, const QLineF* lines, int count) {
    const QPen before = pic.pen();
    pic.setPen(pen);
    pic.drawLines(lines, count);
    pic.setPen(before);
}

} // namespace

void drawSolidLines(QPainter& pic, const QPen& pen, const QLineF* lines, int count) {
    if (count <= 0)
        return;
    QImage* image = picturePixels(pic);
    const std::optional<QRgb> pixel = image ? copiedPenPixel(pic, pen) : std::nullopt;
    if (!pixel) {
        paintLines(pic, pen, lines, count);
        return;
    }
    // A pixel of margin all round, beyond the reach of a wide pen: no line
    // written here reaches the edge, where the painter's clipping to the
    // picture takes over.
    const double width = pen.widthF();
    const bool wide = width > 1.0;
    const double margin = wide ? std::ceil(width) + 2 : 1;
    const double right = image->width() - 1 - margin;
    const double bottom = image->height() - 1 - margin;
    const auto inside = [&](const QPointF& p) {
        return p.x() >= margin && p.x() <= right && p.y() >= margin && p.y() <= bottom;
    };
    // The painter draws into the very pixels it was given at its start;
    // asking for writable ones could copy them away from it.
    auto* pixels = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    std::optional<Dashes> dashes;
    if (pen.style() != Qt::SolidLine)
        dashes = dashesOf(pen);
    QVarLengthArray<QLineF, 16> toPainter;
    QVarLengthArray<PixelRun, 64> runs;
    for (int i = 0; i < count; ++i) {
        const QLineF& line = lines[i];
        if (!inside(line.p1()) || !inside(line.p2())) {
            toPainter.append(line);
            continue;
        }
        if (wide) {
            runs.clear();
            wideLineRows(line, width, runs);
            for (const PixelRun& run : runs) {
                if (run.length > 0)
                    std::fill_n(reinterpret_cast<QRgb*>(pixels + run.y * stride) + run.x,
                                run.length, *pixel);
            }
            continue;
        }
        walkLine(line, dashes ? &*dashes : nullptr, [&](int x, int y) {
            reinterpret_cast<QRgb*>(pixels + y * stride)[x] = *pixel;
        });
    }
    // One colour throughout: the order of the lines changes no pixel.
    if (!toPainter.isEmpty())
        paintLines(pic, pen, toPainter.constData(), static_cast<int>(toPainter.size()));
}

} // namespace vmk

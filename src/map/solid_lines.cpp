#include "map/solid_lines.h"

#include "map/picture_pixels.h"
#include "map/symbol_stamps.h"
#include "map/wide_line_rows.h"

#include <QImage>
#include <QPainter>
#include <QVarLengthArray>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace vmk {

namespace {

// How far beyond the picture a thin line's ends may lie for it to be
// written here (farther ones go to the painter, whatever their length).
constexpr double kNearPicture = 1.0e6;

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

// No dashes when a dash or gap is beyond what this file walks (longer than
// a picture could show, or not a number): such a pen is the painter's.
Dashes dashesOf(const QPen& pen) {
    const QList<qreal> pattern = pen.dashPattern();
    Dashes dashes;
    if (!std::all_of(pattern.cbegin(), pattern.cend(), [](qreal v) { return v < 1.0e5; }))
        return dashes;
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
        while (mOffset >= mLength)
            mOffset -= mLength;
    }

private:
    const QVarLengthArray<int, 8>& mEnds;
    int mLength;
    bool mBackwards;
    int mOffset = 0;
    int mIndex = 0;
};

// Cuts the line where it leaves the picture and a pixel round it, as the
// painter does before it walks a thin line: across the sides first, then
// across the top and bottom. False when nothing of it is left.
bool cutToPicture(QLineF& line, int width, int height) {
    const double left = -1;
    const double right = width + 1;
    const double top = -1;
    const double bottom = height + 1;
    double x1 = line.x1();
    double y1 = line.y1();
    double x2 = line.x2();
    double y2 = line.y2();
    if (x1 < left) {
        if (x2 <= left)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (left - x1);
        x1 = left;
    } else if (x1 > right) {
        if (x2 >= right)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (right - x1);
        x1 = right;
    }
    if (x2 < left) {
        y2 += (y2 - y1) / (x2 - x1) * (left - x2);
        x2 = left;
    } else if (x2 > right) {
        y2 += (y2 - y1) / (x2 - x1) * (right - x2);
        x2 = right;
    }
    if (y1 < top) {
        if (y2 <= top)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (top - y1);
        y1 = top;
    } else if (y1 > bottom) {
        if (y2 >= bottom)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (bottom - y1);
        y1 = bottom;
    }
    if (y2 < top) {
        x2 += (x2 - x1) / (y2 - y1) * (top - y2);
        y2 = top;
    } else if (y2 > bottom) {
        x2 += (x2 - x1) / (y2 - y1) * (bottom - y2);
        y2 = bottom;
    }
    line = QLineF(x1, y1, x2, y2);
    return true;
}

// The 32-bit pixels of a picture and the colour written into them.
struct PictureWriter {
    QRgb* pixels;
    qsizetype pixelsPerRow;
    int width;
    int height;
    QRgb color;

    void put(int x, int y) const {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(height))
            pixels[y * pixelsPerRow + x] = color;
    }
    // A run wholly inside the picture.
    void putRun(const PixelRun& run) const {
        if (run.length > 0)
            std::fill_n(pixels + run.y * pixelsPerRow + run.x, run.length, color);
    }
};

// How a line of some length is walked: a pixel at a time along its longer
// axis (rows when steep, else columns) from `at` up to `end`, `across` the
// other axis in 16.16 fixed point, moving by `slope` a step; `backwards`
// when the walk runs from the line's second end to its first.
struct LineWalk {
    bool steep;
    bool backwards;
    int at;
    int end;
    int across;
    int slope;
};

std::optional<LineWalk> lineWalk(const QLineF& line) {
    int x1 = fixed26Dot6(line.x1());
    int y1 = fixed26Dot6(line.y1());
    int x2 = fixed26Dot6(line.x2());
    int y2 = fixed26Dot6(line.y2());
    if (x1 == x2 && y1 == y2)
        return std::nullopt; // shorter than a 64th of a pixel
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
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
    const int at = (along1 + 32) >> 6;
    const int end = (along2 + 32) >> 6;
    if (at == end)
        return std::nullopt;
    const int round = slope > 0 ? 32 : 0;
    across += static_cast<int>((static_cast<int64_t>(at * 64 + round - along1) * slope) >> 6);
    return LineWalk{steep, backwards, at, end, across, slope};
}

// Writes the walk's pixels (dashes, when given, leave their gaps out).
template <bool Steep>
void writeWalk(const LineWalk& walk, const Dashes* dashes, const PictureWriter& writer) {
    // A copy of its own, which the pixels written cannot be taken to change.
    const PictureWriter out = writer;
    int across = walk.across;
    if (!dashes) {
        for (int at = walk.at; at < walk.end; ++at, across += walk.slope)
            Steep ? out.put(across >> 16, at) : out.put(at, across >> 16);
        return;
    }
    DashWalk dash(*dashes, walk.backwards, walk.end - walk.at);
    for (int at = walk.at; at < walk.end; ++at, across += walk.slope) {
        if (dash.on())
            Steep ? out.put(across >> 16, at) : out.put(at, across >> 16);
        dash.step();
    }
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
    // A wide line is written here only well inside the picture, beyond the
    // reach of its pen from the edge (where the painter's own clipping
    // would take over); a thin one anywhere near the picture.
    const double width = pen.widthF();
    const bool wide = width > 1.0;
    const double margin = wide ? std::ceil(width) + 2 : -kNearPicture;
    const double right = image->width() - 1 - margin;
    const double bottom = image->height() - 1 - margin;
    const auto inside = [&](const QPointF& p) {
        return p.x() >= margin && p.x() <= right && p.y() >= margin && p.y() <= bottom;
    };
    // The painter draws into the very pixels it was given at its start;
    // asking for writable ones could copy them away from it.
    auto* pixels = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    const PictureWriter writer{reinterpret_cast<QRgb*>(pixels), stride / 4, image->width(),
                               image->height(), *pixel};
    std::optional<Dashes> dashes;
    if (pen.style() != Qt::SolidLine) {
        dashes = dashesOf(pen);
        // A pattern of no dashes, or a dash without its gap, is the painter's.
        if (dashes->ends.isEmpty() || dashes->ends.size() % 2 != 0) {
            paintLines(pic, pen, lines, count);
            return;
        }
    }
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
            for (const PixelRun& run : runs)
                writer.putRun(run);
            continue;
        }
        if (line.p1() == line.p2()) {
            // A line of no length is its point, rounded to the nearest pixel
            // (halves away from zero).
            writer.put(qRound(line.x1()), qRound(line.y1()));
            continue;
        }
        // Cut at the picture's edge, a broken line starts its pattern there.
        QLineF cut = line;
        if (!cutToPicture(cut, writer.width, writer.height) || cut.p1() == cut.p2())
            continue;
        if (const std::optional<LineWalk> walk = lineWalk(cut)) {
            const Dashes* pattern = dashes ? &*dashes : nullptr;
            if (walk->steep)
                writeWalk<true>(*walk, pattern, writer);
            else
                writeWalk<false>(*walk, pattern, writer);
        }
    }
    // One colour throughout: the order of the lines changes no pixel.
    if (!toPainter.isEmpty())
        paintLines(pic, pen, toPainter.constData(), static_cast<int>(toPainter.size()));
}

} // namespace vmk

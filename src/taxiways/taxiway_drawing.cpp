#include "taxiways/taxiway_drawing.h"

#include "core/numbers.h"
#include "core/scenery_object.h"
#include "core/units.h"
#include "map/drawing_primitives.h"
#include "map/symbol_batch.h"
#include "map/symbol_stamps.h"
#include "map/window_class.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace vmk {

namespace {

const QColor kLightCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kOrange(255, 128, 0);
const QColor kMagenta(255, 0, 255);

// The kinds of stamps the taxiway symbols put down (map/symbol_stamps.h).
const char kPointStamp = 0;
const char kMarkerStamp = 0;
const char kParkingStamp = 0;

// True when a box of the half-size (pixels) round the pixel reaches into the
// picture; nothing that lies outside is drawn, so large maps redraw quickly.
bool reachesPicture(QSize picture, double x1, double y1, double x2, double y2, double margin) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        !std::isfinite(margin))
        return false;
    const double left = std::min(x1, x2) - margin;
    const double right = std::max(x1, x2) + margin;
    const double top = std::min(y1, y2) - margin;
    const double bottom = std::max(y1, y2) + margin;
    return right >= 0 && bottom >= 0 && left <= picture.width() && top <= picture.height();
}

QSize pictureSize(const QPainter& pic) {
    const QPaintDevice* device = pic.device();
    return device ? QSize(device->width(), device->height()) : QSize();
}

int32_t roundedPixels(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int32_t>(std::clamp(roundHalfEven(value), -1.0e6, 1.0e6));
}

QPen makePen(const QColor& color, int width, Qt::PenStyle style) {
    QPen pen(color);
    pen.setWidth(width);
    pen.setStyle(style);
    return pen;
}

// A pen of the colour, width and style, shared between symbols: a map redraws
// thousands of symbols in a handful of pens, and a shared pen saves building
// one per symbol and lets the painter see that the pen did not change.
const QPen& penOf(const QColor& color, int width, Qt::PenStyle style) {
    struct Entry {
        QRgb rgb = 0;
        int width = -1;
        Qt::PenStyle style = Qt::NoPen;
        QPen pen;
    };
    // A small direct-mapped cache; a miss just builds the pen again.
    constexpr size_t kSlots = 64;
    thread_local std::array<Entry, kSlots> cache;
    const QRgb rgb = color.rgba();
    const size_t slot =
        (rgb * 2654435761u ^ static_cast<uint32_t>(width) * 40503u ^ static_cast<uint32_t>(style)) %
        kSlots;
    Entry& entry = cache[slot];
    if (entry.width != width || entry.rgb != rgb || entry.style != style) {
        entry.rgb = rgb;
        entry.width = width;
        entry.style = style;
        entry.pen = makePen(color, width, style);
    }
    return entry.pen;
}

// Shared fill brushes, for the same reason as the pens.
const QBrush& lightCyanBrush() {
    static const QBrush brush(kLightCyan);
    return brush;
}

const QBrush& yellowBrush() {
    static const QBrush brush(kYellow);
    return brush;
}

// Turns antialiasing off and sets the draw mode; puts back the brush, draw
// mode and antialiasing at the end of the scope (cheaper than a whole save
// and restore of the painter, which counts on a map of many symbols). The pen
// is left as the symbol last set it (the rule in taxiway_drawing.h).
class SymbolPainter {
public:
    SymbolPainter(QPainter& pic, int16_t penmode)
        : mPic(pic), mBrush(pic.brush()), mMode(pic.compositionMode()),
          mAntialiased(pic.testRenderHint(QPainter::Antialiasing)) {
        // Each change of the painter's state costs work at the next drawing,
        // so only what differs is set (the same as setDrawMode otherwise).
        if (mAntialiased)
            mPic.setRenderHint(QPainter::Antialiasing, false);
        if (penmode == 7)
            setMode(QPainter::RasterOp_SourceXorDestination);
        else if (penmode > 0)
            setMode(QPainter::CompositionMode_SourceOver);
    }
    ~SymbolPainter() {
        mPic.setBrush(mBrush);
        setMode(mMode);
        if (mAntialiased)
            mPic.setRenderHint(QPainter::Antialiasing, true);
    }
    SymbolPainter(const SymbolPainter&) = delete;
    SymbolPainter& operator=(const SymbolPainter&) = delete;

private:
    void setMode(QPainter::CompositionMode mode) {
        if (mPic.compositionMode() != mode)
            mPic.setCompositionMode(mode);
    }

    QPainter& mPic;
    QBrush mBrush;
    QPainter::CompositionMode mMode;
    bool mAntialiased;
};

// A pixel position rounded to the nearest whole pixel: circles round whole
// pixels take the painter's fast path.
QPointF wholePixel(QPointF p) {
    return {roundHalfEven(p.x()), roundHalfEven(p.y())};
}

// Whether the text, already known to be as long as the word, is the word: a
// comparison in place, as every redraw asks it of every segment (its layer
// follows its look).
template <size_t N> bool isWord(QStringView text, const char16_t (&word)[N]) {
    return std::equal(word, word + N - 1, text.utf16());
}

} // namespace

void drawTaxiPoint(QPainter& pic, const TaxiPointStruct& point, const WindowClass& nWindow,
                   bool selected, int16_t penmode) {
    const double zoom = nWindow.ZoomMPerPixel;
    if (!(zoom > 0))
        return;
    const int32_t r = roundedPixels(4 * nWindow.ScaleCMper100m / zoom);
    const QPointF centre = mapToPixelF(nWindow, point.posX, point.posY);
    if (!reachesPicture(pictureSize(pic), centre.x(), centre.y(), centre.x(), centre.y(),
                        std::abs(r) + 2))
        return;
    // A point of outline 0 (older files, or black as the file holds it) is
    // shown in the taxiway edge colour, as it always was.
    const int32_t own = point.DisplayColor != 0 ? point.DisplayColor : nWindow.Colors.clrTaxiEdge;
    const int32_t outlineValue = selected ? nWindow.Colors.clrSelected : own;
    const QColor outline = colorOf(outlineValue);
    const QStringView type(point.Type.text());
    const QBrush* fill = nullptr;
    if (type == u"NORMAL")
        fill = &lightCyanBrush();
    else if (type == u"HOLD_SHORT")
        fill = &yellowBrush();
    // The two-pixel outline as two one-pixel circles: one-pixel circles take
    // the painter's fast path, which matters on maps of many points. Under
    // exclusive-or the two must not overlap, so the outer one has no fill.
    const auto circles = [&](QPainter& p, QPoint at) {
        if (fill)
            p.setBrush(*fill);
        p.setPen(penOf(outline, 1, Qt::SolidLine));
        p.drawEllipse(QPointF(at), r, r);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(at), r + 1, r + 1);
    };
    const QPoint whole = wholePixel(centre).toPoint();
    // A point of another type keeps the picture's brush, which only a
    // picture without one lets a stamp stand for.
    if (penmode != 7 && r >= 0 && (fill || pic.brush().style() == Qt::NoBrush)) {
        const StampKey key{&kPointStamp, static_cast<uint32_t>(outlineValue) & 0xFFFFFF,
                           fill == &lightCyanBrush() ? 1u
                           : fill                    ? 2u
                                                     : 0u,
                           static_cast<uint32_t>(r)};
        drawStamped(pic, key, r + 3, whole, [&](QPainter& p, QPoint at) {
            SymbolPainter painter(p, penmode);
            circles(p, at);
        });
        return;
    }
    SymbolPainter painter(pic, penmode);
    circles(pic, whole);
}

TaxiSegmentLook segmentLook(const QString& type) {
    const QStringView t(type);
    switch (t.size()) {
    case 4:
        if (isWord(t, u"TAXI"))
            return TaxiSegmentLook::Taxi;
        if (isWord(t, u"PATH"))
            return TaxiSegmentLook::Path;
        break;
    case 6:
        if (isWord(t, u"RUNWAY"))
            return TaxiSegmentLook::Runway;
        if (isWord(t, u"CLOSED"))
            return TaxiSegmentLook::Closed;
        break;
    case 7:
        if (isWord(t, u"PARKING"))
            return TaxiSegmentLook::Parking;
        break;
    default:
        break;
    }
    return TaxiSegmentLook::None;
}

int32_t taxiSegmentPixelWidth(const TaxiSegmentStruct& segment, const WindowClass& nWindow) {
    if (segment.Width == 0 || !(nWindow.ZoomMPerPixel > 0))
        return 1;
    const double width = ConvertToMeters(segment.Width, segment.WidthUnit) *
                         nWindow.ScaleCMper100m / nWindow.ZoomMPerPixel;
    return std::max(roundedPixels(width), 1);
}

namespace {

// What a segment draws in a picture of the size: its own line in its pen, for
// TAXI the start marker's radius and whether a centre line goes over it.
struct SegmentSymbol {
    QLineF line;
    QPen pen;
    int32_t marker = 0; // no marker
    bool centreLine = false;
};

std::optional<SegmentSymbol> segmentSymbol(QSize picture, const TaxiSegmentStruct& segment,
                                           const WindowClass& nWindow, bool selected) {
    const TaxiSegmentLook look = segmentLook(segment.Type);
    if (look == TaxiSegmentLook::None || !(nWindow.ZoomMPerPixel > 0))
        return std::nullopt;
    const int32_t w = taxiSegmentPixelWidth(segment, nWindow);
    const QPointF start = mapToPixelF(nWindow, segment.StartX, segment.StartY);
    const QPointF end = mapToPixelF(nWindow, segment.EndX, segment.EndY);
    if (!reachesPicture(picture, start.x(), start.y(), end.x(), end.y(), w + 2))
        return std::nullopt;
    const QColor selection = colorOf(nWindow.Colors.clrSelected);
    if (look == TaxiSegmentLook::Taxi) {
        return SegmentSymbol{
            {start, end},
            penOf(selected ? selection : colorOf(segment.DisplayColor), w, Qt::SolidLine),
            std::max(roundedPixels(w * 0.25), 1),
            segment.CenterLine == 1};
    }
    QColor color;
    switch (look) {
    case TaxiSegmentLook::Path:
        color = kGreen;
        break;
    case TaxiSegmentLook::Parking:
        color = kOrange;
        break;
    case TaxiSegmentLook::Runway:
        color = kMagenta;
        break;
    default:
        color = kYellow; // CLOSED
        break;
    }
    const int32_t width = std::min(std::max(roundedPixels(w / 5.0), 1), 10);
    return SegmentSymbol{{start, end},
                         penOf(selected ? selection : color, width, Qt::DashDotDotLine)};
}

// The start marker: a light cyan dot about the whole pixel.
void drawSegmentMarker(QPainter& pic, QPoint at, int32_t radius) {
    pic.setPen(penOf(kLightCyan, 1, Qt::SolidLine));
    pic.setBrush(lightCyanBrush());
    pic.drawEllipse(QPointF(at), radius, radius);
}

StampKey markerKey(int32_t radius) {
    return {&kMarkerStamp, 0, 0, static_cast<uint32_t>(radius)};
}

// Where the marker's centre lies, when it lies anywhere near the picture.
std::optional<QPoint> markerCentre(const QLineF& line) {
    const QPointF at = wholePixel(line.p1());
    if (!(std::abs(at.x()) < 1e6 && std::abs(at.y()) < 1e6))
        return std::nullopt;
    return at.toPoint();
}

} // namespace

void drawTaxiSegment(QPainter& pic, const TaxiSegmentStruct& segment, const WindowClass& nWindow,
                     bool selected, int16_t penmode) {
    const std::optional<SegmentSymbol> symbol =
        segmentSymbol(pictureSize(pic), segment, nWindow, selected);
    if (!symbol)
        return;
    SymbolPainter painter(pic, penmode);
    pic.setPen(symbol->pen);
    pic.drawLine(symbol->line);
    if (symbol->marker > 0) {
        const int32_t radius = symbol->marker;
        const std::optional<QPoint> at = markerCentre(symbol->line);
        if (at && penmode != 7)
            drawStamped(pic, markerKey(radius), radius + 2, *at,
                        [&](QPainter& p, QPoint c) { drawSegmentMarker(p, c, radius); });
        else if (at)
            drawSegmentMarker(pic, *at, radius);
    }
    if (symbol->centreLine) {
        pic.setPen(penOf(kYellow, 1, Qt::DotLine));
        pic.drawLine(symbol->line);
    }
}

void gatherTaxiSegment(SymbolBatch& batch, const TaxiSegmentStruct& segment,
                       const WindowClass& nWindow) {
    const std::optional<SegmentSymbol> symbol =
        segmentSymbol(pictureSize(batch.painter()), segment, nWindow, false);
    if (!symbol)
        return;
    batch.addLine(0, symbol->pen, symbol->line);
    if (symbol->marker > 0 && symbol->marker + 2 <= kMaxStampReach) {
        const int32_t radius = symbol->marker;
        if (const std::optional<QPoint> at = markerCentre(symbol->line)) {
            batch.addStamp(
                1,
                symbolStamp(markerKey(radius), radius + 2,
                            [&](QPainter& p, QPoint c) { drawSegmentMarker(p, c, radius); }),
                *at);
        }
    }
    if (symbol->centreLine)
        batch.addLine(2, penOf(kYellow, 1, Qt::DotLine), symbol->line);
}

void drawTaxiParking(QPainter& pic, const TaxiParkingStruct& spot, const WindowClass& nWindow,
                     int32_t color, int16_t penmode) {
    const double zoom = nWindow.ZoomMPerPixel;
    if (!(zoom > 0))
        return;
    const std::optional<QPoint> centre = mapToPixel(nWindow, spot.posX, spot.posY);
    // The aircraft reaches about 14.2 m from the centre.
    const double reach = std::max({std::abs(spot.Radius), 15.0}) / zoom + 2;
    if (!centre || !reachesPicture(pictureSize(pic), centre->x(), centre->y(), centre->x(),
                                   centre->y(), reach))
        return;
    SymbolPainter painter(pic, penmode);
    const QColor c = colorOf(color);
    // Every part is drawn in the same opaque colour without antialiasing, so
    // each pixel ends the same whatever the order (also under exclusive-or):
    // the circles and the centre pixel, whose picture only the sizes tell
    // (so a stamp stands for them in copy mode), go first, the aircraft last.
    const double inner = 5 / zoom;
    const double outer = spot.Radius / zoom;
    const auto circles = [&](QPainter& p, QPoint at) {
        p.setBrush(Qt::NoBrush);
        p.setPen(penOf(c, 1, Qt::SolidLine));
        p.drawEllipse(QPointF(at), inner, inner);
        p.drawPoint(at);
        p.setPen(penOf(c, 1, Qt::DotLine));
        p.drawEllipse(QPointF(at), outer, outer);
    };
    const double circleReach = std::ceil(std::max(inner, std::abs(outer))) + 2;
    if (penmode != 7 && circleReach <= kMaxStampReach) {
        const StampKey key{&kParkingStamp, static_cast<uint32_t>(color) & 0xFFFFFF,
                           std::bit_cast<uint64_t>(inner), std::bit_cast<uint64_t>(outer)};
        drawStamped(pic, key, static_cast<int>(circleReach), *centre, circles);
    } else {
        circles(pic, *centre);
    }
    // The local axis v points along the heading (clockwise from north).
    const double a = (180 - spot.Heading) * 3.14159265358979 / 180;
    const double cs = std::cos(a);
    const double sn = std::sin(a);
    auto pixel = [&](double u, double v) {
        const double X = spot.posX + 2 * (u * cs + v * sn);
        const double Y = spot.posY + 2 * (u * sn - v * cs);
        return mapToPixelF(nWindow, X, Y);
    };
    const QPointF nose = pixel(0, 5);
    const QLineF aircraft[] = {{pixel(-2, 3), nose},
                               {nose, pixel(2, 3)},
                               {nose, pixel(0, -4)},
                               {pixel(-2, 0), pixel(2, 0)}};
    pic.setPen(penOf(c, 1, Qt::SolidLine));
    pic.drawLines(aircraft, 4);
}

} // namespace vmk

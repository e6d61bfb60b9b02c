/*
 * Draws a scenery object's map symbol as a closed outline in window pixels. outlineCorners picks
 * the shape in metres around the object's position, OutlineBuilder maps it to pixels, and
 * buildSymbolOutline stores the segments and their bounding rectangle in the record.
 * drawSceneryObjectSymbol rebuilds that outline on each call and paints from it.
 * completeDisplaySize should have run before, because a size of 0 shrinks the square, rectangle
 * and triangle to a point.
 */
#include "objects/scenery_object_symbol.h"

#include "core/numbers.h"
#include "core/pixel_geometry.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "objects/scenery_object_struct.h"

#include <QPainter>
#include <QPolygon>
#include <array>
#include <cmath>
#include <optional>

namespace vmk {

namespace {

constexpr double kPi = 3.14159265358979;

// The local points (metres east, north) of the cross and effect outline.
struct Local {
    double x;
    double y;
};

// Keeps references to the record and the window, so it must not outlive them. The heading is
// negated because it runs clockwise, while angles with x east and y north run counter-clockwise:
// at heading 90 the offset (0, 10) turns to (10, 0), due east.
class OutlineBuilder {
public:
    OutlineBuilder(const SceneryObjectStruct& s, const WindowClass& window)
        : mS(s), mWindow(window), mC(std::cos(-s.heading * kPi / 180)),
          mSin(std::sin(-s.heading * kPi / 180)) {}

    // The unrounded pixel of a local offset turned clockwise by the heading.
    QPointF turned(double dx, double dy) const {
        return mapToPixelF(mWindow, mS.posX + mC * dx - mSin * dy, mS.posY + mSin * dx + mC * dy);
    }
    QPointF unturned(double dx, double dy) const {
        return mapToPixelF(mWindow, mS.posX + dx, mS.posY + dy);
    }

    // Segments joining the points in order and back to the first; false when
    // one cannot be placed.
    bool closedOutline(const std::vector<QPointF>& corners, std::vector<PixelSegment>& out) const {
        // All corners are converted before out is touched, so a failure leaves the old segments in
        // it for the caller to clear.
        std::vector<QPoint> pixels;
        for (const QPointF& corner : corners) {
            const std::optional<int> x = pixelOf(corner.x());
            const std::optional<int> y = pixelOf(corner.y());
            if (!x || !y)
                return false;
            pixels.emplace_back(*x, *y);
        }
        out.clear();
        for (size_t i = 0; i < pixels.size(); ++i) {
            const QPoint a = pixels[i];
            // The modulo closes the outline: of four corners, corner 3 is joined to corner 0.
            const QPoint b = pixels[(i + 1) % pixels.size()];
            out.push_back({a.x(), a.y(), b.x(), b.y()});
        }
        return true;
    }

    // w and h reach from the centre to the edges, so the box spans 2w by 2h. The corners run round
    // the edge in order, as closedOutline needs.
    std::vector<QPointF> box(double w, double h) const {
        return {turned(w, -h), turned(w, h), turned(-w, h), turned(-w, -h)};
    }

    // The base is the east edge, the apex the middle of the west edge.
    std::vector<QPointF> triangle(double w, double h) const {
        const QPointF p3 = turned(-w, h);
        const QPointF p4 = turned(-w, -h);
        return {turned(w, -h), turned(w, h), (p3 + p4) / 2};
    }

    // Goes through unturned, so these shapes ignore the heading. roundLocal rounds the metres
    // before mapping: an offset of -2.5 becomes -2.
    std::vector<QPointF> polygon(const std::array<Local, 12>& points, bool roundLocal) const {
        std::vector<QPointF> corners;
        for (const Local& p : points)
            corners.push_back(roundLocal ? unturned(roundHalfEven(p.x), roundHalfEven(p.y))
                                         : unturned(p.x, p.y));
        return corners;
    }

private:
    const SceneryObjectStruct& mS;
    const WindowClass& mWindow;
    double mC;
    double mSin;
};

// The points run once round the cross. The four inner corners stay 2 metres from both axes
// whatever the size; the others scale, so 20 by 20 puts the west end between (-20, -10) and (-20,
// 10).
std::array<Local, 12> crossPoints(double w, double h) {
    return {{{-w, -h / 2},
             {-w, h / 2},
             {-2, 2},
             {-w / 2, h},
             {w / 2, h},
             {2, 2},
             {w, h / 2},
             {w, -h / 2},
             {2, -2},
             {w / 2, -h},
             {-w / 2, -h},
             {-2, -2}}};
}

std::vector<QPointF> outlineCorners(const SceneryObjectStruct& s, const OutlineBuilder& b) {
    const double w = s.displayWidth / 2.0f;
    const double h = s.displayHeight / 2.0f;
    switch (s.symbolKind) {
    case kSymbolTriangle:
    case kSymbolWindsock:
        return b.triangle(w, h);
    case kSymbolRectangle:
        return b.box(s.displayWidth, s.displayHeight);
    case kSymbolCross:
        return b.polygon(crossPoints(w, h), true);
    case kSymbolEffect:
        // Fixed in metres: the effect spans 40 and the trigger box 30, whatever display size the
        // record holds.
        return b.polygon(crossPoints(20, 20), false);
    case kSymbolMDLDefined:
        // The model's bounds need not be centred on the position, so the corners use the limits
        // themselves, not half sizes.
        return {b.turned(s.mdlBox->maxX, s.mdlBox->maxZ), b.turned(s.mdlBox->maxX, s.mdlBox->minZ),
                b.turned(s.mdlBox->minX, s.mdlBox->minZ), b.turned(s.mdlBox->minX, s.mdlBox->maxZ)};
    case kSymbolTrigger:
        return b.box(15, 15);
    default:
        // The square, and any kind a file holds beyond the known ones.
        return b.box(w, h);
    }
}

// Any overlap counts as visible, but a rectangle that only reaches an edge, with right equal to 0,
// does not.
bool boundsVisible(const PixelRect& r, const QPainter& pic) {
    return r.left < pictureWidth(pic) && r.right > 0 && r.top < pictureHeight(pic) && r.bottom > 0;
}

} // namespace

// Fills in only sizes that are 0, each by itself, so a stored size stays. The MDL symbol is the
// exception.
void completeDisplaySize(SceneryObjectStruct& s, int16_t symbol) {
    const auto orDefault = [](float& value, float fallback) {
        if (value == 0)
            value = fallback;
    };
    switch (symbol) {
    case kSymbolRectangle:
        orDefault(s.displayWidth, 10);
        orDefault(s.displayHeight, 20);
        break;
    case kSymbolWindsock:
        orDefault(s.displayWidth, 8);
        orDefault(s.displayHeight, 2);
        break;
    case kSymbolMDLDefined:
        // Replaces any stored size with the model's extent; the 10 metres apply where that extent
        // is 0.
        s.displayWidth = s.mdlBox->maxX - s.mdlBox->minX;
        s.displayHeight = s.mdlBox->maxZ - s.mdlBox->minZ;
        orDefault(s.displayWidth, 10);
        orDefault(s.displayHeight, 10);
        break;
    default:
        orDefault(s.displayWidth, 10);
        orDefault(s.displayHeight, 10);
        break;
    }
}

bool buildSymbolOutline(SceneryObjectStruct& s, const WindowClass& window) {
    const OutlineBuilder builder(s, window);
    DrawnSymbol& drawn = s.drawn.edit();
    if (!builder.closedOutline(outlineCorners(s, builder), drawn.symbolSegments)) {
        // Without this the record would keep the outline of an earlier drawing, and a hit test
        // could find it.
        drawn.symbolSegments.clear();
        drawn.symbolRect = {};
        return false;
    }
    drawn.symbolRect = SegmentsBoundingRect(drawn.symbolSegments);
    return true;
}

void drawSceneryObjectSymbol(QPainter& pic, SceneryObjectStruct& s, const WindowClass& window,
                             int32_t markerColor, bool selected) {
    // The outline is rebuilt before the visibility test, so the record is up to date even when
    // nothing is painted.
    if (!buildSymbolOutline(s, window) || !boundsVisible(s.drawn->symbolRect, pic))
        return;
    DrawPointMarker(s.posX, s.posY, markerColor, pic, window);
    const int32_t foreground = selected ? window.Colors.clrSelected : s.color;
    if (s.fillColor != window.Colors.clrBackground) {
        // The hatch keeps the object's fill colour even on a selected object.
        QPolygon polygon;
        // Each segment starts where the one before it ended, so the start points alone give the
        // polygon.
        for (const PixelSegment& segment : s.drawn->symbolSegments)
            polygon << QPoint(segment.x1, segment.y1);
        pic.setPen(Qt::NoPen);
        pic.setBrush(QBrush(colorOf(s.fillColor), Qt::DiagCrossPattern));
        pic.drawPolygon(polygon);
        pic.setBrush(Qt::NoBrush);
    }
    QPen pen(colorOf(foreground));
    pen.setWidth(1);
    pic.setPen(pen);
    const std::vector<PixelSegment>& segments = s.drawn->symbolSegments;
    DrawLineSegments(pic, segments, static_cast<int>(segments.size()));
}

} // namespace vmk

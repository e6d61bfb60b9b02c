/*
 * Turns an ILS record into window pixels and paints them. The geometry step writes the dart, its
 * bounding rectangle and two circles into the record, and the painting step recomputes them before
 * reading them back, so it changes the record it draws. Angles are the heading less the magnetic
 * variation, measured clockwise from the map's Y axis, hence sine on X and cosine on Y. Dart
 * points outside the pixel limit reject the whole outline, while circle centres are clamped
 * instead.
 */
#include "airport/ils_drawing.h"

#include "airport/airport_measures.h"
#include "airport/ils_struct.h"
#include "core/coordinates.h"
#include "core/numbers.h"
#include "core/pixel_geometry.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vmk {

namespace {

// Pixel coordinates a beam point may take (the 16-bit range of the picture).
constexpr double kPixelLimit = 32767;
// A beam longer than that is cut to this many pixels.
constexpr double kCutBeamPixels = 10000;
constexpr double kHalfAngle = 1.5;   // degrees
// For a length of 1000 the notch lies 970 behind the apex and the barbs about 999.7, which gives
// the tail its shallow V.
constexpr double kNotch = 0.97;      // the notch on the centre line, part of the length
constexpr double kCircleMetres = 10; // map metres, not scaled
constexpr int kMarkerRings[] = {3, 5};

// A pixel coordinate within the 16-bit range, rounded halves to even.
std::optional<int32_t> beamCoordinate(double value) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too; 32767
    // itself still passes.
    if (!(std::fabs(value) <= kPixelLimit))
        return std::nullopt;
    return cLng(value);
}

// The pixel of a map point, held within the 32-bit range.
QPoint clampedPixel(const WindowClass& window, double X, double Y) {
    const QPointF p = mapToPixelF(window, X, Y);
    return {cLng(p.x()), cLng(p.y())};
}

bool rectVisible(const PixelRect& r, const QPainter& pic) {
    // The comparisons are strict: a rectangle that only touches the picture's edge is out, and so
    // is one without width or height.
    return r.left < pictureWidth(pic) && r.right > 0 && r.top < pictureHeight(pic) &&
           r.bottom > 0 && r.left < r.right && r.top < r.bottom;
}

void drawCircle(QPainter& pic, const PixelCircle& circle) {
    pic.drawEllipse(QPointF(circle.x, circle.y), circle.radius, circle.radius);
}

void drawMarkers(const ILSStruct& ils, QPainter& pic, const WindowClass& window) {
    const int32_t colours[3] = {window.Colors.clrInnerMarker, window.Colors.clrMiddleMarker,
                                window.Colors.clrOuterMarker};
    // The same course as the beam's, so the markers line up with the dart. With heading 90 and no
    // variation a marker lies at GSX - d, level with GSY.
    const double a = (ils.Heading - ils.MagVar) * kDegreesToRadians;
    pic.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        if (ils.Beacons[i].Number == 0)
            continue;
        const double d = distanceMeters(ils.Beacons[i]) * window.ScaleCMper100m;
        const auto centre =
            mapToPixel(window, ils.GSX - d * std::sin(a), ils.GSY - d * std::cos(a));
        // A marker that has no pixel is passed over alone; the remaining ones are still tried.
        if (!centre)
            continue;
        // Copying the painter's pen keeps its width and style, so only the colour differs between
        // markers.
        QPen pen = pic.pen();
        pen.setColor(colorOf(colours[i]));
        pic.setPen(pen);
        for (int radius : kMarkerRings)
            pic.drawEllipse(QPointF(*centre), radius, radius);
    }
}

} // namespace

void ComputeBeamOutline(ILSStruct& ils, const WindowClass& window) {
    const double zoom = window.ZoomMPerPixel;
    // This single zero segment stands until all four points are known to fit. With no usable zoom
    // it is the only thing written: DrawRect and DrawCircles keep their earlier values.
    ils.DrawOutline.assign(1, PixelSegment{});
    // A view without a zoom places nothing.
    if (!(zoom > 0))
        return;
    // Held in single precision, as the beam always was.
    float length = static_cast<float>(distanceMeters(ils.Range) * window.ScaleCMper100m);
    // The limit is tested in pixels but the cut is made in map units. At zoom 10 a length of
    // 400,000 is 40,000 pixels, so it becomes 100,000, which is 10,000 pixels.
    if (length / zoom > kPixelLimit)
        length = static_cast<float>(kCutBeamPixels * zoom);
    const double h = ils.Heading - ils.MagVar;
    auto behind = [&](double distance, double degrees) {
        const double r = degrees * kDegreesToRadians;
        return QPointF(ils.posX - distance * std::sin(r), ils.posY - distance * std::cos(r));
    };
    // Index 0 is the apex, 1 and 2 the barbs, 3 the notch; the drawing order below relies on these
    // positions.
    const QPointF points[4] = {QPointF(ils.posX, ils.posY), behind(length, h + kHalfAngle),
                               behind(length, h - kHalfAngle), behind(kNotch * length, h)};

    QPoint pixels[4];
    bool fits = true;
    for (int k = 0; k < 4 && fits; ++k) {
        const QPointF p = mapToPixelF(window, points[k].x(), points[k].y());
        const auto x = beamCoordinate(p.x());
        const auto y = beamCoordinate(p.y());
        fits = x && y;
        if (fits)
            pixels[k] = QPoint(*x, *y);
    }
    if (fits) {
        // Apex, one barb, the notch, the other barb, back to the apex.
        const int order[5] = {0, 1, 3, 2, 0};
        ils.DrawOutline.clear();
        // Each edge joins two neighbours in the order, giving 0-1, 1-3, 3-2 and 2-0, a closed
        // figure from five entries.
        for (int k = 0; k < 4; ++k) {
            const QPoint& a = pixels[order[k]];
            const QPoint& b = pixels[order[k + 1]];
            ils.DrawOutline.push_back({a.x(), a.y(), b.x(), b.y()});
        }
        ils.DrawRect = SegmentsBoundingRect(ils.DrawOutline);
    }

    // The early return above keeps a zero zoom out of this division. At zoom 2 the radius is 5
    // pixels; at zoom 50 it rounds to 0. The circles are set even when the dart was refused.
    const int32_t radius = cLng(kCircleMetres / zoom);
    const QPoint gs = clampedPixel(window, ils.GSX, ils.GSY);
    const QPoint loc = clampedPixel(window, ils.LocX, ils.LocY);
    ils.DrawCircles[0] = {gs.x(), gs.y(), radius};
    ils.DrawCircles[1] = {loc.x(), loc.y(), radius};
}

void drawILSFigure(ILSStruct& ils, QPainter& pic, const WindowClass& window, int16_t nSelected) {
    ComputeBeamOutline(ils, window);
    // DrawRect covers the dart alone, so its visibility also decides whether the circles and
    // markers are drawn.
    if (!(window.ZoomMPerPixel > 0) || !rectVisible(ils.DrawRect, pic))
        return;
    const bool selected = nSelected != 0;
    const QColor line = colorOf(selected ? window.Colors.clrSelected : ils.DisplayColor);
    const QColor fill = colorOf(selected ? window.Colors.clrSelected : ils.FillColor);
    QPen pen(line);
    pen.setWidth(1);
    pic.setPen(pen);
    pic.setBrush(Qt::NoBrush);
    DrawLineSegments(pic, ils.DrawOutline, static_cast<int>(ils.DrawOutline.size()));

    pic.setBrush(QBrush(fill, Qt::SolidPattern));
    const PixelCircle& first = ils.DrawCircles[0];
    const PixelCircle& second = ils.DrawCircles[1];
    drawCircle(pic, first);
    if (second.x != first.x || second.y != first.y)
        drawCircle(pic, second);
    // The markers come last because they leave the painter with another pen colour and no brush.
    drawMarkers(ils, pic, window);
}

} // namespace vmk

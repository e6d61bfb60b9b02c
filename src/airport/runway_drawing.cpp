#include "airport/runway_drawing.h"

#include "airport/airport_measures.h"
#include "core/coordinates.h"
#include "core/numbers.h"
#include "core/pixel_geometry.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vmk {

namespace {

// Fixed colours of the standard 16-colour palette, whatever the scheme.
const QColor kWhite(255, 255, 255);
const QColor kLightRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kDarkRed(128, 0, 0);

// The start points lie this many map metres inside each end (not scaled).
constexpr double kStartInset = 15;
// A VASI bar is this long, in metres at the scale.
constexpr double kVasiBarLength = 25;

// The runway's frame on the map: centre C, unit vector u along the primary
// heading (an aircraft landing on the primary end flies along it), unit
// vector n to its right, length and width in metres and the drawing scale.
struct RunwayFrame {
    QPointF C;
    QPointF u;
    QPointF n;
    double L = 0;
    double Wd = 0;
    double s = 1;

    double halfLength() const { return L * s / 2; }
    double halfWidth() const { return Wd * s / 2; }
    // The point at distance d (map metres) from the centre along u.
    QPointF along(double d) const { return C + u * d; }
};

RunwayFrame frameOf(const RunwayStruct& runway, double scale) {
    const double a = (90 - (runway.Heading - runway.MagVar)) * kDegreesToRadians;
    RunwayFrame f;
    f.C = QPointF(runway.posX, runway.posY);
    f.u = QPointF(std::cos(a), std::sin(a));
    f.n = QPointF(std::sin(a), -std::cos(a));
    f.L = distanceMeters(runway.Length);
    f.Wd = distanceMeters(runway.Width);
    f.s = scale;
    return f;
}

std::optional<QPoint> pixelOf(const WindowClass& window, QPointF p) {
    return mapToPixel(window, p.x(), p.y());
}

void setPenColour(QPainter& pic, const QColor& colour) {
    QPen pen = pic.pen();
    pen.setColor(colour);
    pic.setPen(pen);
}

void setPenWidth(QPainter& pic, int width) {
    QPen pen = pic.pen();
    pen.setWidth(width);
    pic.setPen(pen);
}

// A line between two map points in the present pen; a point the view cannot
// place leaves the line out.
void mapLine(QPainter& pic, const WindowClass& window, QPointF from, QPointF to) {
    const auto a = pixelOf(window, from);
    const auto b = pixelOf(window, to);
    if (a && b)
        pic.drawLine(*a, *b);
}

// A line across the full runway width through a point of the axis.
void crossLine(QPainter& pic, const WindowClass& window, const RunwayFrame& f, QPointF at) {
    const QPointF across = f.n * f.halfWidth();
    mapLine(pic, window, at + across, at - across);
}

// The T figure of an older T-VASI at the secondary end, on the left (code 1),
// the right (2) or both sides (3).
void drawSecondaryTVasi(const RunwayStruct& runway, const RunwayFrame& f, QPainter& pic,
                        const WindowClass& window) {
    if (!(runway.TVasiSecondaryValue > 0))
        return;
    const int16_t code = runway.TVasiSecondaryCode;
    const double t1 = distanceMeters(runway.ThresholdLength[1]);
    const double d1 = 0.8 * (f.L / 2 - t1) * f.s;
    const double d2 = 0.85 * (f.L / 2 - t1) * f.s;
    const double ws = f.Wd * f.s;
    auto figure = [&](double side) {
        const QPointF n = f.n * side;
        setPenColour(pic, colorOf(window.Colors.clrRunwayOutline));
        mapLine(pic, window, f.along(d1) + n * (0.9 * ws), f.along(d1) + n * (1.5 * ws));
        setPenColour(pic, colorOf(window.Colors.clrRamp));
        mapLine(pic, window, f.along(d1) + n * (1.2 * ws), f.along(d2) + n * (1.2 * ws));
    };
    if (code == 1 || code == 3)
        figure(-1);
    if (code == 2 || code == 3)
        figure(1);
}

// A centre line and three bars of the full width beyond each end that has an
// approach-light system; every system draws the same figure. One length
// serves both ends, taken with the primary overrun.
void drawApproachLights(const RunwayStruct& runway, const RunwayFrame& f, QPainter& pic,
                        const WindowClass& window) {
    setPenColour(pic, colorOf(window.Colors.clrRamp));
    const double figureLength = (f.L + distanceMeters(runway.OverrunLength[0])) * 0.1;
    for (int e = 0; e < 2; ++e) {
        if (runway.ApproachSystem[e] == QLatin1String("NONE"))
            continue;
        const double outward = e == 0 ? -1 : 1;
        const double base = f.L / 2 + distanceMeters(runway.OverrunLength[e]);
        auto at = [&](double d) { return f.along(outward * d * f.s); };
        mapLine(pic, window, at(base), at(base + figureLength));
        for (double k : {1.5, 2.5, 3.5})
            crossLine(pic, window, f, at(base + k * figureLength / 7));
    }
}

void drawBody(const RunwayStruct& runway, QPainter& pic, int32_t colour) {
    if (runway.DrawOutline.size() < 4)
        return;
    QPolygon corners;
    for (const PixelSegment& edge : runway.DrawOutline)
        corners << QPoint(edge.x1, edge.y1);
    setPenColour(pic, colorOf(colour));
    pic.setBrush(QBrush(colorOf(runway.FillColor), Qt::SolidPattern));
    pic.drawPolygon(corners);
    // The secondary end and the left side once more, in the outline colour.
    DrawLineSegments(pic, runway.DrawOutline, 2);
    pic.setBrush(Qt::NoBrush);
}

void drawCentreCircle(const RunwayFrame& f, QPainter& pic, const WindowClass& window,
                      int32_t colour) {
    const auto centre = pixelOf(window, f.C);
    if (!centre)
        return;
    const double pixelsWide = f.Wd * f.s / window.ZoomMPerPixel;
    // Beyond a million pixels the circle is off the picture anyway.
    const double radius = std::clamp(roundHalfEven(pixelsWide / 2) - 1, 1.0, 1e6);
    setPenColour(pic, colorOf(colour));
    pic.drawEllipse(QPointF(*centre), radius, radius);
}

// Threshold lines of displaced thresholds, then the centre line between the
// ends' marks: the middle of a threshold line, else the start point.
void drawThresholdsAndCentreLine(const RunwayStruct& runway, const RunwayFrame& f,
                                 const PerEnd<QPointF>& starts, QPainter& pic,
                                 const WindowClass& window, int32_t colour) {
    PerEnd<QPointF> marks = starts;
    setPenColour(pic, colorOf(window.Colors.clrRunwayOutline));
    for (int e = 0; e < 2; ++e) {
        const double threshold = distanceMeters(runway.ThresholdLength[e]);
        if (threshold == 0)
            continue;
        const double outward = e == 0 ? -1 : 1;
        marks[e] = f.along(outward * (f.L / 2 - threshold) * f.s);
        crossLine(pic, window, f, marks[e]);
    }
    setPenColour(pic, colorOf(colour));
    mapLine(pic, window, marks[1], marks[0]);
}

void drawOverruns(const RunwayStruct& runway, const RunwayFrame& f, QPainter& pic,
                  const WindowClass& window) {
    setPenColour(pic, kYellow);
    for (int e = 0; e < 2; ++e) {
        const double overrun = distanceMeters(runway.OverrunLength[e]);
        if (overrun == 0)
            continue;
        const double outward = e == 0 ? -1 : 1;
        const QPointF end = f.along(outward * f.halfLength());
        const QPointF far = f.along(outward * (f.L / 2 + overrun) * f.s);
        const QPointF across = f.n * f.halfWidth();
        QPolygon quad;
        for (const QPointF& corner : {end + across, end - across, far - across, far + across}) {
            const auto p = pixelOf(window, corner);
            if (!p)
                return;
            quad << *p;
        }
        pic.setBrush(QBrush(kYellow, Qt::DiagCrossPattern));
        pic.drawPolygon(quad);
        pic.setBrush(Qt::NoBrush);
    }
}

bool isTwoRowVasi(const QString& type) {
    return type == QLatin1String("VASI21") || type == QLatin1String("VASI22") ||
           type == QLatin1String("VASI23");
}

bool isThreeRowVasi(const QString& type) {
    return type == QLatin1String("VASI31") || type == QLatin1String("VASI32") ||
           type == QLatin1String("VASI33");
}

} // namespace

void ComputeRunwayOutline(RunwayStruct& runway, const WindowClass& window) {
    const RunwayFrame f = frameOf(runway, window.ScaleCMper100m);
    const QPointF along = f.u * f.halfLength();
    const QPointF across = f.n * f.halfWidth();
    const QPointF corners[4] = {f.C + along + across, f.C + along - across, f.C - along - across,
                                f.C - along + across};
    QPoint pixels[4];
    runway.DrawOutline.clear();
    runway.DrawRect = PixelRect{};
    runway.DrawZoom = window.ZoomMPerPixel;
    for (int k = 0; k < 4; ++k) {
        const auto p = pixelOf(window, corners[k]);
        if (!p)
            return;
        pixels[k] = *p;
    }
    for (int k = 0; k < 4; ++k) {
        const QPoint& a = pixels[k];
        const QPoint& b = pixels[(k + 1) % 4];
        runway.DrawOutline.push_back({a.x(), a.y(), b.x(), b.y()});
    }
    runway.DrawRect = SegmentsBoundingRect(runway.DrawOutline);
}

PerEnd<QPointF> runwayStartPoints(const RunwayStruct& runway, double scale) {
    const RunwayFrame f = frameOf(runway, scale);
    const double inset = f.halfLength() - kStartInset;
    return {f.along(-inset), f.along(inset)};
}

void DrawVasiSymbols(const RunwayStruct& runway, const WindowClass& window, QPainter& pic) {
    const RunwayFrame f = frameOf(runway, window.ScaleCMper100m);
    setPenWidth(pic, 2);
    for (int i = 0; i < 2; ++i) {
        if (!(runway.VasiPresent[i] > 0))
            continue;
        const QPointF p(runway.VasiX[i], runway.VasiY[i]);
        // The side as seen by an aircraft landing on that end.
        const bool left = runway.VasiSide[i] == QLatin1String("LEFT");
        const QPointF m = (i == 0 ? left : !left) ? -f.n : f.n;
        const QPointF t = i == 0 ? f.u : -f.u;
        const QPointF bar = m * (kVasiBarLength * f.s);
        const double spacing = distanceMeters(runway.VasiSpacing[i]);
        const QString& type = runway.VasiType[i];

        setPenColour(pic, kWhite);
        mapLine(pic, window, p, p + bar);
        if (isTwoRowVasi(type) || isThreeRowVasi(type)) {
            const QPointF second = p + t * spacing;
            setPenColour(pic, isThreeRowVasi(type) ? kYellow : kLightRed);
            mapLine(pic, window, second, second + bar);
        }
        if (isThreeRowVasi(type)) {
            const QPointF third = p + t * (2 * spacing);
            setPenColour(pic, kDarkRed);
            mapLine(pic, window, third, third + bar);
        }
    }
    setPenWidth(pic, 1);
}

int32_t drawRunwayFigure(RunwayStruct& runway, QPainter& pic, const WindowClass& window,
                         int16_t nSelected) {
    ComputeRunwayOutline(runway, window);
    pic.setPen(QPen(Qt::SolidLine));
    setPenWidth(pic, 1);
    pic.setBrush(Qt::NoBrush);

    const RunwayFrame f = frameOf(runway, window.ScaleCMper100m);
    DrawVasiSymbols(runway, window, pic);
    drawSecondaryTVasi(runway, f, pic, window);
    drawApproachLights(runway, f, pic, window);

    // Written on every draw, whether or not the runway has start positions.
    const PerEnd<QPointF> starts = runwayStartPoints(runway, window.ScaleCMper100m);
    for (int e = 0; e < 2; ++e) {
        runway.StartX[e] = starts[e].x();
        runway.StartY[e] = starts[e].y();
    }

    const int32_t colour = nSelected != 0 ? window.Colors.clrSelected : runway.DisplayColor;
    if (window.showColoration != 0)
        drawBody(runway, pic, colour);
    drawCentreCircle(f, pic, window, colour);
    drawThresholdsAndCentreLine(runway, f, starts, pic, window, colour);
    drawOverruns(runway, f, pic, window);
    return colour;
}

} // namespace vmk

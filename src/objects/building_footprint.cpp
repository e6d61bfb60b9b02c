#include "objects/building_footprint.h"

#include "core/pixel_geometry.h"
#include "core/scenery_object.h"
#include "map/drawing_primitives.h"
#include "map/kept_painter_state.h"
#include "map/solid_lines.h"
#include "map/solid_polygon.h"
#include "map/window_class.h"
#include "objects/building_struct.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace vmk {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;

int32_t wholePixel(double value) {
    return pixelOf(value).value_or(0);
}

} // namespace

void buildBuildingFootprint(BuildingStruct& s, const WindowClass& nWindow) {
    const double a = -s.heading * kRadiansPerDegree;
    const double c = std::cos(a);
    const double sn = std::sin(a);
    const double hl = s.length / 2.0;
    const double hw = s.width / 2.0;
    const double X = s.posX;
    const double Y = s.posY;
    const double z = nWindow.ZoomMPerPixel;
    const auto pixel = [&](double x, double y) {
        return QPoint(wholePixel(nWindow.xloc + x / z), wholePixel(nWindow.yloc - y / z));
    };
    const QPoint corners[4] = {
        pixel(X + c * hl + sn * hw, Y + sn * hl - c * hw),
        pixel(X + c * hl - sn * hw, Y + sn * hl + c * hw),
        pixel(X - c * hl - sn * hw, Y - sn * hl + c * hw),
        pixel(X - c * hl + sn * hw, Y - sn * hl - c * hw),
    };
    for (int i = 0; i < 4; ++i) {
        const QPoint from = corners[i];
        const QPoint to = corners[(i + 1) % 4];
        s.outline[i] = {from.x(), from.y(), to.x(), to.y()};
    }
    s.boundRect = SegmentsBoundingRect(s.outline);
}

int32_t defaultBuildingFill(const BuildingStruct& s, const WindowClass& nWindow) {
    return s.buildingType < 0 ? nWindow.Colors.clrBuilding : nWindow.Colors.clrAdvBldgFill;
}

bool drawBuildingFootprint(QPainter& pic, BuildingStruct& s, const WindowClass& nWindow,
                           int32_t markerColor, bool selected, int16_t penmode) {
    if (!(nWindow.ZoomMPerPixel > 0))
        return false;
    buildBuildingFootprint(s, nWindow);
    const PixelRect& b = s.boundRect;
    const QRect bounds(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1));
    if (!bounds.intersects(QRect(0, 0, pictureWidth(pic), pictureHeight(pic))))
        return false;
    KeptPainterState kept(pic);
    // Every change of the painter's state costs the raster engine work at
    // its next drawing, which counts over thousands of buildings: only what
    // differs is set.
    if (pic.testRenderHint(QPainter::Antialiasing))
        pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    DrawPointMarker(s.posX, s.posY, markerColor, pic, nWindow);
    const int32_t foreground = selected ? nWindow.Colors.clrSelected : s.displayColor;
    // The record keeps the fill the file holds; only the drawing stands in.
    const int32_t fill = selected ? nWindow.Colors.clrSelected
                         : s.fillColor == nWindow.Colors.clrBackground
                             ? defaultBuildingFill(s, nWindow)
                             : s.fillColor;
    const bool hatched = s.buildingType < 0;
    const QPen pen(colorOf(foreground), 1);
    const QBrush brush(colorOf(fill), hatched ? Qt::BDiagPattern : Qt::SolidPattern);
    QPoint corners[4];
    for (size_t i = 0; i < 4; ++i)
        corners[i] = QPoint(s.outline[i].x1, s.outline[i].y1);
    if (pic.compositionMode() == QPainter::CompositionMode_SourceOver) {
        // Copied, the outline is its four edges as lines of their own, which
        // the map puts down far faster than a polygon's outline, and edges
        // drawn again would change no pixel.
        fillSolidPolygon(pic, brush, corners, 4);
        QLineF edges[4];
        for (size_t i = 0; i < 4; ++i)
            edges[i] = QLineF(s.outline[i].x1, s.outline[i].y1, s.outline[i].x2, s.outline[i].y2);
        drawSolidLines(pic, pen, edges, 4);
        return true;
    }
    setBrushIfDiffering(pic, brush);
    pic.setPen(pen);
    pic.drawPolygon(corners, 4);
    // The lines take no brush.
    if (!hatched)
        DrawLineSegments(pic, s.outline, 2);
    return true;
}

bool pixelInFootprint(const BuildingStruct& s, double x, double y) {
    const std::optional<int> px = pixelOf(x);
    const std::optional<int> py = pixelOf(y);
    if (!px || !py)
        return false;
    return PointInPolygon(s.outline, 4, QPoint(*px, *py), s.boundRect);
}

} // namespace vmk

/*
 * Paints the map's background grid, outlines, symbols and notices onto a QPainter, working in
 * pixels derived from a WindowClass view: an origin (xloc, yloc) and a zoom in metres per pixel.
 * Geographic overlays turn degrees into LatLonClass values, then into metres from the current
 * airport's reference point, then into rows and columns. Small helpers at the top do these
 * conversions and drop lines or text whose position cannot be expressed as a pixel. The public
 * drawing routines save the painter before changing pen, font or draw mode and restore it
 * afterwards, so the order in which they are called does not leak settings between them.
 */
#include "editor/map_drawing.h"

#include "airport/airport_struct.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "platform/user_prompts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace vmk {

namespace {

// pi as the two symbol routines take it.
constexpr double kSymbolPi = 3.1415926;

// LOD8 cells and LOD13 areas, in degrees; an area is 52.734375 arc-seconds wide.
constexpr double kCellWidth = 0.46875;
// A cell holds 32 by 32 areas: 0.46875 / 32 = 0.0146484375 degrees wide and 0.3515625 / 32 =
// 0.010986328125 high. The five constants depend on each other and have to change together;
// 0.0146484375 x 3600 gives the 52.734375 seconds.
constexpr double kCellHeight = 0.3515625;
constexpr double kAreaWidth = 0.0146484375;
constexpr double kAreaHeight = 0.010986328125;
constexpr double kAreaWidthSeconds = 52.734375;

QPen pen(int32_t color, int width, Qt::PenStyle style) {
    QPen p(colorOf(color));
    p.setWidth(width);
    p.setStyle(style);
    // Wide lines end round, as the map has always drawn them.
    p.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    return p;
}

// A line between two pixel positions; left out when either end cannot be placed.
void drawLine(QPainter& pic, QPointF from, QPointF to) {
    const auto x1 = pixelOf(from.x());
    const auto y1 = pixelOf(from.y());
    const auto x2 = pixelOf(to.x());
    const auto y2 = pixelOf(to.y());
    if (x1 && y1 && x2 && y2)
        pic.drawLine(QLineF(*x1, *y1, *x2, *y2));
}

// Text with its top left corner at (left, top).
void drawTextAt(QPainter& pic, double left, double top, const QString& text) {
    // QPainter places text by its baseline, so the font's ascent is added to turn the wanted top
    // edge into that baseline.
    const auto x = pixelOf(left);
    const auto y = pixelOf(top);
    if (x && y)
        pic.drawText(QPointF(*x, *y + pic.fontMetrics().ascent()), text);
}

// Only the decimal degrees are set here; NormalizeLatLon works from them and has to be told which
// axis the value belongs to.
LatLonClass latitudeOf(double degrees) {
    LatLonClass value;
    value.DecimalDegrees = degrees;
    NormalizeLatLon(value, QStringLiteral("LAT"));
    return value;
}

LatLonClass longitudeOf(double degrees) {
    LatLonClass value;
    value.DecimalDegrees = degrees;
    NormalizeLatLon(value, QStringLiteral("LON"));
    return value;
}

// Pixel row of a latitude and pixel column of a longitude (metres per
// arc-second of longitude taken at the latitude given), measured from the
// current airport's reference point.
double rowOf(const SceneryModelClass& scenery, const WindowClass& w, const LatLonClass& latitude) {
    // Screen rows grow downwards while northing grows upwards, hence the minus here and the plus
    // in columnOf. With yloc 300, a latitude 500 m north and 5 m per pixel, the row is 300 - 100 =
    // 200.
    return w.yloc - LatToY(scenery, latitude) / w.ZoomMPerPixel;
}
double columnOf(const SceneryModelClass& scenery, const WindowClass& w,
                const LatLonClass& longitude, double metersPerSecond) {
    return w.xloc + LonToX(scenery, longitude, metersPerSecond) / w.ZoomMPerPixel;
}
// The longitude scale is taken at the corner's own latitude, so two corners on the same meridian
// but at different latitudes can land in slightly different columns.
QPointF cornerOf(const SceneryModelClass& scenery, const WindowClass& w,
                 const LatLonClass& latitude, const LatLonClass& longitude) {
    return {columnOf(scenery, w, longitude, MetersPerSecondLon(latitude)),
            rowOf(scenery, w, latitude)};
}

// The modulo joins the last corner back to the first. Since drawLine judges every side by itself,
// a corner that cannot be placed costs the two sides meeting there and leaves the others.
void drawClosedOutline(QPainter& pic, const QPointF* corners, int count) {
    for (int k = 0; k < count; ++k)
        drawLine(pic, corners[k], corners[(k + 1) % count]);
}

// Rounds up a / b for b > 0.
int64_t ceilDiv(int64_t a, int64_t b) {
    // Integer division cuts towards zero, which already rounds a negative quotient up: -7 / 3
    // gives -2. A positive one needs the b - 1 added first: (7 + 2) / 3 gives 3.
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The grid lines of one direction: every line origin + k x step (k not 0)
// that falls on the picture, each across the whole picture. The same lines
// the step-by-step walk from the origin would give, without walking through
// the positions that lie off the picture.
void drawGridLines(QPainter& pic, int64_t origin, int64_t step, int extent, int span,
                   bool vertical) {
    if (step <= 0 || extent <= 0)
        return;
    // The picture covers 0 up to but not including extent. With origin 250, step 100 and extent
    // 400, first is -2 and last is ceil(150 / 100) - 1 = 1, so lines stand at 50, 150 and 350,
    // with the axis at 250 passed over. When the origin lies far outside the picture, k simply
    // starts far from 0.
    const int64_t first = ceilDiv(-origin, step);
    const int64_t last = ceilDiv(extent - origin, step) - 1;
    for (int64_t k = first; k <= last; ++k) {
        if (k == 0)
            continue; // the axis line stands there
        const auto at = static_cast<double>(origin + k * step);
        if (vertical)
            pic.drawLine(QLineF(at, 0, at, span));
        else
            pic.drawLine(QLineF(0, at, span, at));
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The grid

namespace {

// The step before the division by zoom: nothing when GridSpaceM does not fit
// the 16-bit step.
std::optional<int32_t> gridStep(const WindowClass& window) {
    // The range is tested on the stored value before anything is replaced or divided, so a spacing
    // that is too large is reported even if zooming in would have made it small enough.
    if (window.GridSpaceM > std::numeric_limits<int16_t>::max() ||
        window.GridSpaceM < std::numeric_limits<int16_t>::min())
        return std::nullopt;
    int32_t step = window.GridSpaceM;
    // Zero, negative and very small spacings fall back to 1000 m.
    if (step <= 10)
        step = 1000;
    // The two divisions add up: 1000 m becomes 100 below 1.5 m per pixel and 10 below 0.15. A
    // spacing of 11 ends at 0 after both, which gridStepPixels passes on as no grid lines.
    if (gDesktop.ZoomGridFlag != 0) {
        if (window.ZoomMPerPixel < 1.5)
            step = cInt(step / 10.0);
        if (window.ZoomMPerPixel < 0.15)
            step = cInt(step / 10.0);
    }
    return step;
}

} // namespace

int32_t gridStepMeters(const WindowClass& window) {
    // Callers get 1000 for a spacing that does not fit and cannot tell it from a real 1000;
    // GraphGrid therefore asks gridStep itself before it draws.
    return gridStep(window).value_or(1000);
}

int64_t gridStepPixels(const WindowClass& window) {
    // With a step of 1000, a scale of 1 and 10 m per pixel this gives 100 pixels. An infinite or
    // NaN result is caught before the conversion to an integer, and 0 tells drawGridLines to draw
    // nothing.
    const double pixels = gridStepMeters(window) * window.ScaleCMper100m / window.ZoomMPerPixel;
    if (!std::isfinite(pixels))
        return 0;
    const int32_t step = cLng(pixels);
    return step > 0 ? step : 0;
}

void GraphGrid(QPainter& pic, const WindowClass& window) {
    const bool gridOn = window.showGrid != 0;
    // Tested before the painter is touched, so an unusable spacing leaves the picture without even
    // the axes. With the grid off the spacing plays no part and the axes are drawn regardless.
    if (gridOn && !gridStep(window)) {
        msgBox(QStringLiteral("Error in GraphGrid: 6 Overflow"), BoxButtons::OK,
               BoxIcon::Exclamation, errorTitle());
        return;
    }
    const int width = pictureWidth(pic);
    const int height = pictureHeight(pic);
    const ColorClass& c = window.Colors;
    pic.save();
    // The axes stay visible when the grid is off, but dotted and in the plain grid colours instead
    // of the main ones.
    const Qt::PenStyle axisStyle = gridOn ? Qt::DashDotLine : Qt::DotLine;
    pic.setPen(pen(gridOn ? c.clrGridYmain : c.clrGridY, 1, axisStyle));
    pic.drawLine(QLineF(window.xloc, 0, window.xloc, height));
    pic.setPen(pen(gridOn ? c.clrGridXmain : c.clrGridX, 1, axisStyle));
    pic.drawLine(QLineF(0, window.yloc, width, window.yloc));
    if (gridOn) {
        // A step of 0 pixels would never move on: then no grid lines at all.
        const int64_t step = gridStepPixels(window);
        pic.setPen(pen(c.clrGridY, 1, Qt::DotLine));
        // Extent is the size across the lines and span their length, so width and height change
        // places between the two calls.
        drawGridLines(pic, window.xloc, step, width, height, true);
        pic.setPen(pen(c.clrGridX, 1, Qt::DotLine));
        drawGridLines(pic, window.yloc, step, height, width, false);
    }
    pic.restore();
}

// ---------------------------------------------------------------------------
// Overlays

void DrawExcludeAreas(QPainter& pic, const SceneryModelClass& scenery, const WindowClass& window,
                      int16_t drawMode, int32_t color) {
    // Without an exclude area the coordinates are not read at all.
    if (scenery.ExcludeFlag == 0)
        return;
    pic.save();
    setDrawMode(pic, drawMode);
    // A positive colour overrides the window's own; 0 or less selects the exclude colour of the
    // window.
    pic.setPen(pen(color > 0 ? color : window.Colors.clrExcludeObject, 3, Qt::SolidLine));
    const LatLonClass& lat1 = scenery.ExclLat[1];
    const LatLonClass& lat2 = scenery.ExclLat[2];
    const LatLonClass& lon1 = scenery.ExclLon[1];
    const LatLonClass& lon2 = scenery.ExclLon[2];
    // The corners go round the rectangle, changing one coordinate at a time. Any other order would
    // make the outline cross itself. The coordinate arrays are used from index 1.
    const QPointF corners[4] = {
        cornerOf(scenery, window, lat1, lon1), cornerOf(scenery, window, lat1, lon2),
        cornerOf(scenery, window, lat2, lon2), cornerOf(scenery, window, lat2, lon1)};
    drawClosedOutline(pic, corners, 4);
    pic.restore();
}

void DrawFlattenArea(QPainter& pic, const SceneryModelClass& scenery, const WindowClass& window) {
    if (scenery.FlattenFlag == 0)
        return;
    pic.save();
    pic.setPen(pen(window.Colors.clrFlattenObject, 3, Qt::SolidLine));
    QPointF corners[4];
    // Each corner has its own latitude and longitude, so the outline need not be a rectangle. The
    // stored corners count from 1 and are joined in their stored order.
    for (int k = 1; k <= 4; ++k)
        corners[k - 1] = cornerOf(scenery, window, scenery.FlatLat[k], scenery.FlatLon[k]);
    drawClosedOutline(pic, corners, 4);
    pic.restore();
}

// The colour argument is ignored: the cell is drawn in red and its areas in green.
void DrawCellGrid(QPainter& pic, const SceneryModelClass& scenery, const WindowClass& window,
                  int16_t drawMode, int32_t /*color*/) {
    pic.save();
    setDrawMode(pic, drawMode);
    const double zoom = window.ZoomMPerPixel;

    // The LOD8 cell holding the current airport.
    const double cellX = std::trunc((gAirportStruct.longitude.DecimalDegrees + 180) / kCellWidth);
    // Rows count southwards from the north pole. Latitude 47.5 gives 42.5 / 0.3515625 = 120.9, so
    // row 120, which reaches from 47.8125 down to 47.4609375.
    const double cellY = std::trunc((90 - gAirportStruct.latitude.DecimalDegrees) / kCellHeight);
    // Columns count eastwards from 180 degrees west. Longitude 8.5 gives 188.5 / 0.46875 = 402.1,
    // so column 402, from 8.4375 to 8.90625.
    const double west = cellX * kCellWidth - 180;
    const double east = (cellX + 1) * kCellWidth - 180;
    const LatLonClass north = latitudeOf(90 - cellY * kCellHeight);
    const LatLonClass south = latitudeOf(90 - (cellY + 1) * kCellHeight);

    const double top = rowOf(scenery, window, north);
    const double bottom = rowOf(scenery, window, south);
    // The left side uses the longitude scale of the north edge and the right side that of the
    // south edge. The box is thus an upright rectangle on screen, although the cell's true width
    // differs between the two edges.
    const double left = columnOf(scenery, window, longitudeOf(west), MetersPerSecondLon(north));
    const double right = columnOf(scenery, window, longitudeOf(east), MetersPerSecondLon(south));
    pic.setPen(pen(rgbColor(255, 0, 0), 2, Qt::DashDotDotLine));
    const QPointF box[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    drawClosedOutline(pic, box, 4);

    // The LOD13 areas: 32 rows with their labels, then 31 column lines.
    const double areaWidth = roundHalfEven(kAreaWidthSeconds * MetersPerSecondLon(south) / zoom);
    QFont bold = pic.font();
    bold.setBold(true);
    pic.setFont(bold);
    pic.setPen(pen(rgbColor(0, 255, 0), 2, Qt::DashDotDotLine));
    const QFontMetrics metrics = pic.fontMetrics();
    // Labels appear only when one with two-digit numbers fits into half an area's width, measured
    // in the bold font set above. If it does not fit, the inner loop below ends before its first
    // pass.
    const bool labelled =
        metrics.horizontalAdvance(QStringLiteral("( 31, 31 )")) < roundHalfEven(areaWidth / 2);
    const QRect picture(0, 0, pictureWidth(pic), pictureHeight(pic));
    const double northDegrees = north.DecimalDegrees;
    double columnMetersPerSecond = MetersPerSecondLon(north);
    for (int i = 0; i <= 31; ++i) {
        // Row 0 is the north edge of the cell itself, so its line falls on the top of the red box.
        const LatLonClass rowLatitude = latitudeOf(northDegrees - i * kAreaHeight);
        const double y = rowOf(scenery, window, rowLatitude);
        drawLine(pic, {left, y}, {right, y});
        for (int j = 0; labelled && j <= 31; ++j) {
            const QString label =
                QStringLiteral("(") + Str(j) + QStringLiteral(",") + Str(i) + QStringLiteral(")");
            const int labelWidth = metrics.horizontalAdvance(label);
            // The label ends at the middle of its area. With left 100, an area width of 200 and j
            // = 2, the right edge is 100 + 400 + 100 = 600.
            const double labelRight = roundHalfEven(left + areaWidth * j + areaWidth / 2);
            // A cell has 1024 labels, and zoomed in most can lie off the picture; this rectangle
            // lets those be skipped.
            const QRectF place(labelRight - labelWidth, y + 10, labelWidth, metrics.height());
            if (place.intersects(picture))
                drawTextAt(pic, labelRight - labelWidth, y + 10, label);
        }
        // Row 15 lies just north of the cell's middle. Its scale replaces the north edge's and
        // serves the column lines below, which must therefore come after this loop.
        if (i == 15)
            columnMetersPerSecond = MetersPerSecondLon(rowLatitude);
    }
    // Columns 0 and 32 are the sides of the box already drawn, so the lines run from 1 to 31.
    for (int j = 1; j <= 31; ++j) {
        const double x =
            columnOf(scenery, window, longitudeOf(west + j * kAreaWidth), columnMetersPerSecond);
        drawLine(pic, {x, top}, {x, bottom});
    }
    pic.restore();
}

// ---------------------------------------------------------------------------
// Symbols

namespace {

// The north arrow, in template units with screen y downwards.
constexpr std::array<QPoint, 10> kArrow = {{{0, -200},
                                            {7, -150},
                                            {0, -150},
                                            {0, -100},
                                            {10, -80},
                                            {10, 20},
                                            {0, 0},
                                            {-10, 20},
                                            {-10, -80},
                                            {0, -100}}};

// The aircraft: wings, fuselage and the arrow head at the nose.
constexpr std::array<QPoint, 9> kAircraft = {
    {{-50, 0}, {50, 0}, {0, 0}, {0, 50}, {0, -50}, {5, -25}, {-5, -25}, {0, -50}, {0, 0}}};

// Pen and brush are left changed, so the caller has to save and restore the painter.
void drawFilledPolygon(QPainter& pic, const QPolygon& polygon, int32_t color) {
    pic.setPen(pen(color, 1, Qt::SolidLine));
    pic.setBrush(QBrush(colorOf(color), Qt::SolidPattern));
    pic.drawPolygon(polygon);
}

} // namespace

void DrawNorthArrow(int x, int y, QPainter& pic, double magneticVariation,
                    const WindowClass& window) {
    const double theta = magneticVariation * kSymbolPi / 180;
    const ColorClass& c = window.Colors;
    pic.save();
    const QFontMetrics metrics = pic.fontMetrics();

    // True north: the template at half size, its flag mirrored for a
    // westerly variation so that the two flags point away from each other.
    const int trueSide = theta < 0 ? -1 : 1;
    QPolygon trueArrow;
    // The flag is the template point at x = 7, the one that mirroring moves to the other side. The
    // tip (0, -200) ends 100 pixels above (x, y).
    for (const QPoint& t : kArrow)
        trueArrow << QPoint(cLng(t.x() * 0.5 * trueSide + x), cLng(t.y() * 0.5 + y));
    drawFilledPolygon(pic, trueArrow, c.clrGridYmain);
    const QString trueLabel = QStringLiteral("TRUE");
    drawTextAt(pic, trueArrow[0].x() - roundHalfEven(metrics.horizontalAdvance(trueLabel) / 2.0),
               trueArrow[0].y() - metrics.height(), trueLabel);

    // Magnetic north: the template turned by the variation.
    const int magSide = theta > 0 ? -1 : 1;
    QPolygon magArrow;
    for (const QPoint& t : kArrow) {
        // Mirror, turn, halve, then move: the turn is about the template's origin, so moving first
        // would swing the arrow away from (x, y). The turned point holds whole numbers, so turning
        // at full size loses less than turning halved values such as 3.5. With no variation both
        // arrows coincide and this one covers the first.
        const QPoint turned = RotateVector(QPoint(t.x() * magSide, t.y()), theta);
        magArrow << QPoint(cLng(turned.x() * 0.5 + x), cLng(turned.y() * 0.5 + y));
    }
    drawFilledPolygon(pic, magArrow, c.clrGridXmain);
    const QString magLabel = QStringLiteral("MAG");
    // The label hangs on point 3, on the shaft below the flag, rather than on the tip. That keeps
    // it lower than TRUE when the two arrows nearly coincide.
    drawTextAt(pic, magArrow[3].x() - roundHalfEven(metrics.horizontalAdvance(magLabel) / 2.0),
               magArrow[3].y() - metrics.height(), magLabel);
    pic.restore();
}

void DrawAircraft(double X, double Y, double heading, QPainter& pic, const WindowClass& window,
                  int16_t drawMode) {
    const QPointF centre = mapToPixelF(window, X, Y);
    // Fifty pixels each way cover the symbol at any heading: its farthest points and the circle
    // both reach 40. The square serves to give up early when the aircraft cannot be placed or lies
    // off the picture.
    const auto left = pixelOf(centre.x() - 50);
    const auto top = pixelOf(centre.y() - 50);
    const auto right = pixelOf(centre.x() + 50);
    const auto bottom = pixelOf(centre.y() + 50);
    if (!left || !top || !right || !bottom)
        return;
    const QRect square(QPoint(*left, *top), QPoint(*right, *bottom));
    if (!square.intersects(QRect(0, 0, pictureWidth(pic), pictureHeight(pic))))
        return;

    const int32_t color = window.Colors.clrGridXmain;
    pic.save();
    setDrawMode(pic, drawMode);
    // The heading is negated for RotateVector, whereas DrawNorthArrow passes the variation with
    // its sign unchanged.
    const double angle = -heading * kSymbolPi / 180;
    QPolygon symbol;
    for (const QPoint& t : kAircraft) {
        const QPoint turned = RotateVector(t, angle);
        // The 0.8 scale brings the 50-unit arms to 40 pixels, so nose, tail and wing tips touch
        // the circle. At heading 0 the nose stands 40 pixels above the centre.
        symbol << QPoint(cLng(turned.x() * 0.8 + centre.x()), cLng(turned.y() * 0.8 + centre.y()));
    }
    // The outline takes the picture's current fill style.
    const Qt::BrushStyle fill = pic.brush().style();
    pic.setPen(pen(color, 1, Qt::SolidLine));
    // The caller's fill pattern is kept but takes the symbol's colour; without a pattern the shape
    // stays an outline.
    pic.setBrush(fill == Qt::NoBrush ? QBrush() : QBrush(colorOf(color), fill));
    pic.drawPolygon(symbol);
    // The brush is cleared first, otherwise the circle would be filled over the symbol.
    pic.setBrush(Qt::NoBrush);
    pic.drawEllipse(QPointF(cLng(centre.x()), cLng(centre.y())), 40, 40);
    // Points 0 and 1 are the wing tips, 3 and 4 the tail and the nose; reordering kAircraft would
    // break these two lines.
    pic.drawLine(symbol[0], symbol[1]);
    pic.drawLine(symbol[3], symbol[4]);
    pic.restore();
}

// ---------------------------------------------------------------------------
// Hidden layers

QStringList hiddenLayerLines(const WindowClass& window) {
    // Layers count from 1 to 10, and a value of 0 means hidden. With layers 3 and 7 hidden the
    // result is "Layer 3 OFF" and "Layer 7 OFF", in that order.
    QStringList lines;
    for (int n = 1; n <= 10; ++n)
        if (window.Layer(n) == 0)
            lines << QStringLiteral("Layer ") + QString::number(n) + QStringLiteral(" OFF");
    return lines;
}

void drawHiddenLayerLines(QPainter& pic, const WindowClass& window) {
    const QStringList lines = hiddenLayerLines(window);
    if (lines.isEmpty())
        return;
    pic.save();
    QFont bold = pic.font();
    bold.setBold(true);
    pic.setFont(bold);
    pic.setPen(QPen(QColor(255, 255, 0)));
    // Taken after the bold font is set, so that the line spacing fits the text actually drawn.
    const QFontMetrics metrics = pic.fontMetrics();
    // The height of a line of text, as the text "1" measures it.
    const int32_t lineStep = cLng(metrics.height() * 1.1);
    // The list starts 180 pixels down. With a font 20 pixels high the step is 22, putting the
    // lines at 180, 202 and 224.
    int32_t top = 180;
    for (const QString& line : lines) {
        drawTextAt(pic, 50, top, line);
        top += lineStep;
    }
    pic.restore();
}

} // namespace vmk

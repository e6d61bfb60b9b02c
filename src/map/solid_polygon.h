#pragma once

#include <QPoint>

class QPainter;

namespace vmk {

// Draws the polygon as the painter's drawPolygon does (odd-even fill).
//
// A map of thousands of buildings fills thousands of small polygons, each
// of which costs the painter more than a microsecond. Where the painter has
// no pen and would copy an opaque solid brush straight onto a 32-bit picture
// (the map's own redraw), a polygon well inside the picture is filled into
// its pixels here instead, pixel for pixel as the painter fills it: on each
// row, the pixels whose centres lie after a crossing of the outline and up
// to the next (the crossings worked out in 16.16 fixed point). Everything
// else goes to the painter.
void drawSolidPolygon(QPainter& pic, const QPoint* points, int count);

} // namespace vmk

#pragma once

#include <QPoint>

class QBrush;
class QPainter;

namespace vmk {

// Fills the polygon in the brush, without an outline, as the painter's
// drawPolygon does with no pen (odd-even fill); the painter's own pen and
// brush are left as they were.
//
// A map of thousands of buildings fills thousands of small polygons, each
// of which costs the painter more than a microsecond. Where the painter
// would copy an opaque solid brush straight onto a 32-bit picture
// (the map's own redraw), a polygon well inside the picture is filled into
// its pixels here instead, pixel for pixel as the painter fills it: on each
// row, the pixels whose centres lie after a crossing of the outline and up
// to the next (the crossings worked out in 16.16 fixed point). Everything
// else goes to the painter.
void fillSolidPolygon(QPainter& pic, const QBrush& brush, const QPoint* points, int count);

} // namespace vmk

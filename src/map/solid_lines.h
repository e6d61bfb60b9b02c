#pragma once

#include <QLineF>

class QPainter;
class QPen;

namespace vmk {

// Draws the lines in the pen, each as a line of its own; the painter's own
// pen is left as it was.
//
// A thin line, solid or broken, is what a map of many thousand symbols
// draws most, and the painter puts one down at some 15 ns a pixel. Where the
// painter would copy an opaque pen straight onto a 32-bit picture (the map's
// own redraw), the lines well inside the picture are written into its pixels
// here instead, pixel for pixel the ones the painter draws. A 1-pixel line
// runs along its longer axis in 26.6 fixed point, its ends stretched half a
// pixel (the pen's square or round cap), one pixel to a step, a broken pen's
// pattern starting afresh at each line's first end; a wider solid line with
// square caps is the band of map/wide_line_rows.h. A thin line over the
// picture's edge is cut there first as the painter cuts it. Everything else
// (a wide broken or round-capped pen, a translucent or flat-capped one, a
// pattern with an offset, another composition mode, antialiasing, a
// transformation, a clip, a wide line near or over the edge) goes to the
// painter.
void drawSolidLines(QPainter& pic, const QPen& pen, const QLineF* lines, int count);

} // namespace vmk

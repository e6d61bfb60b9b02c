#pragma once

#include <QLineF>
#include <QVarLengthArray>

namespace vmk {

// A run of pixels along a row of the picture.
struct PixelRun {
    int x = 0;
    int length = 0;
    int y = 0;
};

// The runs of pixels a solid pen wider than a pixel, with square caps, puts
// down for the line, row by row, as the painter's raster engine does: the
// band of the pen's width about the line, its ends stretched half the width,
// cut at each row through its pixels' centres in 16.16 fixed point from its
// corners on a 64th of a pixel. A line of no length is a square of the width
// about its point. Appended to `runs`.
void wideLineRows(const QLineF& line, double width, QVarLengthArray<PixelRun, 64>& runs);

} // namespace vmk

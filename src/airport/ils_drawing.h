#pragma once

#include <cstdint>

class QPainter;

namespace vmk {

class WindowClass;
struct ILSStruct;

// The map drawing of an ILS: the localizer beam as a long narrow dart behind
// its apex along the approach course, the glide-slope and localizer circles
// and the marker beacons.

// The dart and the circles in window pixels, into DrawOutline, DrawRect and
// DrawCircles. The beam is the range long at the window's scale, cut to
// 10,000 pixels beyond 32,767; its half-angle is a fixed 1.5 degrees. When a
// point of the dart lies beyond 32,767 pixels the outline is one segment of
// four zeros and DrawRect keeps its previous value.
void ComputeBeamOutline(ILSStruct& ils, const WindowClass& window);

// Computes the beam and draws it, unless its rectangle misses the picture:
// the dart unfilled, the glide-slope circle and (when at another pixel) the
// localizer circle filled, and two rings at each marker beacon in the
// marker's colour. Drawn in the window's selection colour when nSelected is
// non-zero, else in the ILS's own colours; the picture's draw mode is kept.
void drawILSFigure(ILSStruct& ils, QPainter& pic, const WindowClass& window, int16_t nSelected);

} // namespace vmk

#pragma once

#include "airport/runway_struct.h"

#include <QPointF>
#include <cstdint>

class QPainter;

namespace vmk {

class WindowClass;

// The map drawing of a runway: its body, centre circle, threshold and centre
// lines, overruns, approach-light figures, VASI bars and the T-VASI of older
// files. The drawing also leaves in the record what other code reads: the
// pixel outline of the body for the hit test (DrawOutline, DrawRect,
// DrawZoom) and the two runway start points (StartX, StartY).
//
// Lengths on the map are drawn at the window's ScaleCMper100m; the VASI
// positions (VasiX, VasiY) must have been computed before.

// The four edges of the runway body in window pixels (secondary end right
// corner, secondary end left, primary end left, primary end right, and back),
// their bounding rectangle and the zoom they were made at. When the view
// cannot place a corner the outline is left empty.
void ComputeRunwayOutline(RunwayStruct& runway, const WindowClass& window);

// The runway start points in map metres, on the axis 15 m inside each end of
// the runway as drawn at the scale (index 0 the primary end).
PerEnd<QPointF> runwayStartPoints(const RunwayStruct& runway, double scale);

// The VASI bars of both ends, drawn 2 pixels wide from VasiX, VasiY.
void DrawVasiSymbols(const RunwayStruct& runway, const WindowClass& window, QPainter& pic);

// Everything of the runway but its two ILS, in the picture's present draw
// mode; writes the outline and the start points into the record. Returns the
// colour the runway was drawn in: the window's selection colour when
// nSelected is non-zero, else the runway's own.
int32_t drawRunwayFigure(RunwayStruct& runway, QPainter& pic, const WindowClass& window,
                         int16_t nSelected);

} // namespace vmk

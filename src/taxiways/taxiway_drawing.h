#pragma once

#include "taxiways/taxi_parking_struct.h"
#include "taxiways/taxi_point_struct.h"
#include "taxiways/taxi_segment_struct.h"

#include <cstdint>

class QPainter;

namespace vmk {

class WindowClass;

// The map symbols of the taxiway kinds. Each sets the draw mode from penmode
// (13 copy, 7 exclusive-or, 0 keep) and leaves the painter's pen and brush as
// it found them. A symbol that lies wholly outside the picture is not drawn.

// A circle of 4 m x the view's scale round the point (at its nearest whole
// pixel), two pixels wide, in
// clrSelected when selected and else the point's colour, filled light cyan for
// NORMAL and yellow for HOLD_SHORT (other types keep the picture's brush).
void DrawTaxiPoint(QPainter& pic, const TaxiPointStruct& point, const WindowClass& nWindow,
                   bool selected, int16_t penmode);

// A segment between its cached ends. TAXI: a solid line as wide as the
// taxiway at the view's scale, a light cyan start marker and, with a centre
// line, a dotted yellow line; PATH, PARKING, RUNWAY and CLOSED: a dash-dot-dot
// line in the type's fixed colour, at most 10 pixels wide; other types nothing.
void DrawTaxiSegment(QPainter& pic, const TaxiSegmentStruct& segment, const WindowClass& nWindow,
                     bool selected, int16_t penmode);
// The segment's line width in pixels before the type's own rule (at least 1).
int32_t TaxiSegmentPixelWidth(const TaxiSegmentStruct& segment, const WindowClass& nWindow);

// A parking spot: a 5 m circle, its radius dotted, its centre pixel and the
// aircraft symbol along its heading, all in the colour.
void DrawTaxiParking(QPainter& pic, const TaxiParkingStruct& spot, const WindowClass& nWindow,
                     int32_t color, int16_t penmode);

} // namespace vmk

#pragma once

#include "taxiways/taxi_parking_struct.h"
#include "taxiways/taxi_point_struct.h"
#include "taxiways/taxi_segment_struct.h"

#include <cstdint>

class QPainter;

namespace vmk {

class SymbolBatch;
class WindowClass;

// The map symbols of the taxiway kinds. Each sets the draw mode from penmode
// (13 copy, 7 exclusive-or, 0 keep) and draws without antialiasing. A symbol
// that lies wholly outside the picture is not drawn.
//
// The rule every routine here keeps: the painter is left as it was found
// (brush, draw mode and render hints are put back; font, transform and clip
// are never touched), whether the symbol is drawn or not, except the pen. The
// pen is set before each thing drawn and never taken over from the painter,
// and is left as the symbol last set it: symbols drawn one after another in
// the same pen (a map's thousands of points) then change no pen at all. The
// taxiway kinds' DrawObject promise it (PainterAfterDraw::AllButPen), and the
// map puts the pen back after them instead of saving and restoring the
// painter round each.
//
// In copy mode the points, the segments' start markers and the parking
// spots' circles are stamped (map/symbol_stamps.h): the same pixels, without
// a pen set at all.

// A circle of 4 m x the view's scale round the point (at its nearest whole
// pixel), two pixels wide, in
// clrSelected when selected and else the point's colour, filled light cyan for
// NORMAL and yellow for HOLD_SHORT (other types keep the picture's brush).
void drawTaxiPoint(QPainter& pic, const TaxiPointStruct& point, const WindowClass& nWindow,
                   bool selected, int16_t penmode);

// What a segment's Type draws as; the words are told apart without comparing
// the whole text against each one, since a map redraws many thousand segments.
enum class TaxiSegmentLook { Taxi, Path, Parking, Runway, Closed, None };
TaxiSegmentLook segmentLook(const QString& type);

// A segment between its cached ends. TAXI: a solid line as wide as the
// taxiway at the view's scale, a light cyan start marker and, with a centre
// line, a dotted yellow line; PATH, PARKING, RUNWAY and CLOSED: a dash-dot-dot
// line in the type's fixed colour, at most 10 pixels wide; other types nothing.
void drawTaxiSegment(QPainter& pic, const TaxiSegmentStruct& segment, const WindowClass& nWindow,
                     bool selected, int16_t penmode);
// The same symbol, unselected, gathered into the batch (map/symbol_batch.h)
// for the batch's painter: the segment's line in stage 0, the marker in
// stage 1, the centre line in stage 2. Copy mode only.
void gatherTaxiSegment(SymbolBatch& batch, const TaxiSegmentStruct& segment,
                       const WindowClass& nWindow);
// The segment's line width in pixels before the type's own rule (at least 1).
int32_t taxiSegmentPixelWidth(const TaxiSegmentStruct& segment, const WindowClass& nWindow);

// A parking spot: a 5 m circle, its radius dotted, its centre pixel and the
// aircraft symbol along its heading, all in the colour.
void drawTaxiParking(QPainter& pic, const TaxiParkingStruct& spot, const WindowClass& nWindow,
                     int32_t color, int16_t penmode);

} // namespace vmk

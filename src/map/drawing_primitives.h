#pragma once

#include "core/coordinate_types.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <cstdint>
#include <optional>
#include <span>

class QPainter;

namespace vmk {

class WindowClass;

// The small drawing routines the map window and the object kinds share. They
// draw on a QPainter (the map picture), so the same call draws into the map
// window's image, a test image or a printer. A map point (X, Y) in metres is
// drawn at pixel (xloc + X / ZoomMPerPixel, yloc - Y / ZoomMPerPixel).

// A colour value (red + 256 x green + 65536 x blue) as a QColor; the top byte is ignored.
QColor colorOf(int32_t value);

// The pixel of a map point, unrounded.
QPointF mapToPixelF(const WindowClass& window, double X, double Y);
// The pixel of a map point, rounded to whole pixels (halves to even). Nothing
// when the view cannot place the point (a zoom of 0, a point beyond the
// 32-bit pixel range).
std::optional<QPoint> mapToPixel(const WindowClass& window, double X, double Y);
// A pixel position rounded to a whole pixel (halves to even); nothing when it
// is not a finite number within the 32-bit range.
std::optional<int> pixelOf(double value);

// The picture's width and height in pixels.
int pictureWidth(const QPainter& pic);
int pictureHeight(const QPainter& pic);

// Turns an integer vector by angle radians. On the map picture, whose y grows
// downwards, a positive angle turns the vector anticlockwise. The result is
// rounded to whole numbers (halves to even).
QPoint RotateVector(QPoint vector, double angle);

// Fills the polygon of the first `count` map points (whole metres) with the
// colour, by the winding rule; its outline is drawn with the picture's pen,
// one pixel wide. Any number of points. The painter is left as it was.
void FillPolygonOnPicture(QPainter& pic, int32_t fillColor, std::span<const QPoint> points,
                          int count, const WindowClass& window);

// Draws the first `count` segments as lines in the picture's current pen.
void DrawLineSegments(QPainter& pic, std::span<const PixelSegment> segments, int count);

// A vertex mark at a map point: a circle of radius 2 pixels and its centre
// pixel, in the colour. The painter is left as it was.
void DrawPointMarker(double X, double Y, int32_t color, QPainter& pic, const WindowClass& window);

} // namespace vmk

#pragma once

#include <QPointF>

namespace vmk {

class WindowClass;

// Pixel position in the map window to map metres.
double PixelToMetersX(double pixelX, const WindowClass& window);
double PixelToMetersY(double pixelY, const WindowClass& window);

// The map point under the window's last click, where new objects are placed.
QPointF cursorMapPosition(const WindowClass& nWindow);

} // namespace vmk

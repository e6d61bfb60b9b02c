/*
 * Turns window pixels into map metres, the reverse of mapToPixelF. With xloc 100 and a zoom of 2,
 * pixel 110 is 20 metres; y is flipped.
 */
#include "map/map_position.h"

#include "map/window_class.h"

namespace vmk {

double PixelToMetersX(double pixelX, const WindowClass& window) {
    return (pixelX - window.xloc) * window.ZoomMPerPixel;
}

double PixelToMetersY(double pixelY, const WindowClass& window) {
    return (window.yloc - pixelY) * window.ZoomMPerPixel;
}

QPointF cursorMapPosition(const WindowClass& nWindow) {
    return {(nWindow.Cursor_X - nWindow.xloc) * nWindow.ZoomMPerPixel,
            -(nWindow.Cursor_Y - nWindow.yloc) * nWindow.ZoomMPerPixel};
}

} // namespace vmk

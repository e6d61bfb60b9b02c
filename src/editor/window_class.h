#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

// The view state of one map window: world-to-pixel transform, zoom, layers,
// display flags and the colours in use.
class WindowClass {
public:
    float Cursor_X = 0;
    float Cursor_Y = 0;
    int32_t xloc = 0;
    int32_t yloc = 0;
    double ZoomMPerPixel = 5;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    double ScaleCMper100m = 1;
    double InverseScale = 1;
};

} // namespace vmk

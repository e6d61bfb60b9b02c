#pragma once

#include "core/color_scheme_values.h"

#include <cstdint>

namespace vmk {

class WindowClass;

// The 36 colours a map window draws with, copied from one colour scheme.
class ColorClass {
public:
    int32_t clrBackground = 0;
    int32_t clrGridX = 0;
    int32_t clrGridY = 0;
    int32_t clrGridXmain = 0;
    int32_t clrGridYmain = 0;
    int32_t clrPolygonPoint = 0;
    int32_t clrSelected = 0;
    int32_t clrObjectsLine = 0;
    int32_t clrPolygonEdge = 0;
    int32_t clrFuelArea = 0;
    int32_t clrTaxiEdge = 0;
    int32_t clrStandardRoad = 0;
    int32_t clrTextureRoad = 0;
    int32_t clrRiver = 0;
    int32_t clrLine = 0;
    int32_t clrBuilding = 0;
    int32_t clrAdvBldgFill = 0;
    int32_t clr3DObject = 0;
    int32_t clrDynamicObject = 0;
    int32_t clrILS = 0;
    int32_t clrNDB = 0;
    int32_t clrVOR = 0;
    int32_t clrATIS = 0;
    int32_t clrInnerMarker = 0;
    int32_t clrMiddleMarker = 0;
    int32_t clrOuterMarker = 0;
    int32_t clrPosition = 0;
    int32_t clrRamp = 0;
    int32_t clrRunwayOutline = 0;
    int32_t clrRunwayFill = 0;
    int32_t clrFlattenObject = 0;
    int32_t clrExcludeObject = 0;
    int32_t clrLWMObject = 0;
    int32_t clrElevPolygon = 0;
    int32_t clrElevPolyFill = 0;
    int32_t clrTaxiwaySign = 0;
};

// Copies the 36 colours of gColorSchemes(window.ColorScheme) into window.Colors.
// A scheme number outside 0..2 takes scheme 0.
void SetWindowColors(WindowClass& window);

} // namespace vmk

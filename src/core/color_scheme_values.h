#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

// A colour is red + 256 x green + 65536 x blue.

// One colour scheme: the same 36 colours, named without the clr prefix
// (an identifier cannot begin with a digit, so "3DObject" is `_3DObject`).
struct ColorSchemeStruct {
    int32_t Background = 0;
    int32_t GridX = 0;
    int32_t GridY = 0;
    int32_t GridXmain = 0;
    int32_t GridYmain = 0;
    int32_t PolygonPoint = 0;
    int32_t Selected = 0;
    int32_t ObjectsLine = 0;
    int32_t PolygonEdge = 0;
    int32_t FuelArea = 0;
    int32_t TaxiEdge = 0;
    int32_t StandardRoad = 0;
    int32_t TextureRoad = 0;
    int32_t River = 0;
    int32_t Line = 0;
    int32_t Building = 0;
    int32_t AdvBldgFill = 0;
    int32_t _3DObject = 0;
    int32_t DynamicObject = 0;
    int32_t ILS = 0;
    int32_t NDB = 0;
    int32_t VOR = 0;
    int32_t ATIS = 0;
    int32_t InnerMarker = 0;
    int32_t MiddleMarker = 0;
    int32_t OuterMarker = 0;
    int32_t Position = 0;
    int32_t Ramp = 0;
    int32_t RunwayOutline = 0;
    int32_t RunwayFill = 0;
    int32_t FlattenObject = 0;
    int32_t ExcludeObject = 0;
    int32_t LWMObject = 0;
    int32_t ElevPolygon = 0;
    int32_t ElevPolyFill = 0;
    int32_t TaxiwaySign = 0;
};

// The three colour schemes of the program (0 black, 1 white, 2 blue background).
extern std::array<ColorSchemeStruct, 3> gColorSchemes;

// The colour value of red, green and blue (0..255 each).
int32_t rgbColor(int red, int green, int blue);

// Fills the scheme with the built-in colours of scheme n: 1 white background,
// 2 blue background, any other value black background.
void InitColorScheme(ColorSchemeStruct& scheme, int n);

// The scheme's section "Color" + n of the settings store: 34 keys (the two
// elevation-polygon colours are not stored). A missing key, or one without a
// number, keeps the scheme's current colour.
void loadColorScheme(ColorSchemeStruct& scheme, const QString& section);
// Each colour as decimal text with a leading blank when it is not negative.
void saveColorScheme(const ColorSchemeStruct& scheme, const QString& section);

} // namespace vmk

/*
 * Copies one of the colour schemes into a map window, driven by a table of member pointers instead
 * of one assignment per colour. SetWindowColors picks the scheme from the window's own scheme
 * number, then walks the table and writes each listed colour into window.Colors. The copy is not
 * linked to the scheme, so a changed scheme number shows in the window's colours after the next
 * call.
 */
#include "map/color_schemes.h"

#include "map/window_class.h"

namespace vmk {

namespace {

using SchemeColor = int32_t ColorSchemeStruct::*;
using WindowColor = int32_t ColorClass::*;

// Each scheme colour and the window colour of the same name.
struct ColorPair {
    // Pointers to members, not to values: they name a field, and the scheme and window to use it
    // on are supplied in the loop of SetWindowColors.
    SchemeColor scheme;
    WindowColor window;
};

// A colour added to both types also needs a row here; without one the window keeps whatever value
// it had. Both sides are int32_t, so the compiler cannot notice a row that pairs two different
// colours.
constexpr ColorPair kPairs[] = {
    {&ColorSchemeStruct::Background, &ColorClass::clrBackground},
    {&ColorSchemeStruct::GridX, &ColorClass::clrGridX},
    {&ColorSchemeStruct::GridY, &ColorClass::clrGridY},
    {&ColorSchemeStruct::GridXmain, &ColorClass::clrGridXmain},
    {&ColorSchemeStruct::GridYmain, &ColorClass::clrGridYmain},
    {&ColorSchemeStruct::PolygonPoint, &ColorClass::clrPolygonPoint},
    {&ColorSchemeStruct::Selected, &ColorClass::clrSelected},
    {&ColorSchemeStruct::ObjectsLine, &ColorClass::clrObjectsLine},
    {&ColorSchemeStruct::PolygonEdge, &ColorClass::clrPolygonEdge},
    {&ColorSchemeStruct::FuelArea, &ColorClass::clrFuelArea},
    {&ColorSchemeStruct::TaxiEdge, &ColorClass::clrTaxiEdge},
    {&ColorSchemeStruct::StandardRoad, &ColorClass::clrStandardRoad},
    {&ColorSchemeStruct::TextureRoad, &ColorClass::clrTextureRoad},
    {&ColorSchemeStruct::River, &ColorClass::clrRiver},
    {&ColorSchemeStruct::Line, &ColorClass::clrLine},
    {&ColorSchemeStruct::Building, &ColorClass::clrBuilding},
    {&ColorSchemeStruct::AdvBldgFill, &ColorClass::clrAdvBldgFill},
    {&ColorSchemeStruct::_3DObject, &ColorClass::clr3DObject},
    {&ColorSchemeStruct::DynamicObject, &ColorClass::clrDynamicObject},
    {&ColorSchemeStruct::ILS, &ColorClass::clrILS},
    {&ColorSchemeStruct::NDB, &ColorClass::clrNDB},
    {&ColorSchemeStruct::VOR, &ColorClass::clrVOR},
    {&ColorSchemeStruct::ATIS, &ColorClass::clrATIS},
    {&ColorSchemeStruct::InnerMarker, &ColorClass::clrInnerMarker},
    {&ColorSchemeStruct::MiddleMarker, &ColorClass::clrMiddleMarker},
    {&ColorSchemeStruct::OuterMarker, &ColorClass::clrOuterMarker},
    {&ColorSchemeStruct::Position, &ColorClass::clrPosition},
    {&ColorSchemeStruct::Ramp, &ColorClass::clrRamp},
    {&ColorSchemeStruct::RunwayOutline, &ColorClass::clrRunwayOutline},
    {&ColorSchemeStruct::RunwayFill, &ColorClass::clrRunwayFill},
    {&ColorSchemeStruct::FlattenObject, &ColorClass::clrFlattenObject},
    {&ColorSchemeStruct::ExcludeObject, &ColorClass::clrExcludeObject},
    {&ColorSchemeStruct::LWMObject, &ColorClass::clrLWMObject},
    {&ColorSchemeStruct::ElevPolygon, &ColorClass::clrElevPolygon},
    {&ColorSchemeStruct::ElevPolyFill, &ColorClass::clrElevPolyFill},
    {&ColorSchemeStruct::TaxiwaySign, &ColorClass::clrTaxiwaySign},
};

} // namespace

void SetWindowColors(WindowClass& window) {
    // A view stored with a scheme number we do not have falls back to the first scheme.
    const int index = (window.ColorScheme >= 0 && window.ColorScheme <= 2) ? window.ColorScheme : 0;
    const ColorSchemeStruct& scheme = gColorSchemes[static_cast<size_t>(index)];
    for (const ColorPair& pair : kPairs)
        window.Colors.*pair.window = scheme.*pair.scheme;
}

} // namespace vmk

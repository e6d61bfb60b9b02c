/*
 * Fills, loads and saves sets of display colours by running over two tables that pair a pointer to
 * a struct member with either its built-in values or its stored key. Both tables reach the fields
 * through member pointers, so a single loop serves all the colours. InitColorScheme has to run
 * before loadColorScheme, because loading keeps the colour already in the scheme wherever the
 * store gives no number. Adding a colour takes a new struct field and a row in kBuiltIn, and also
 * a row in kStored if it is to survive a restart.
 */
#include "core/color_scheme_values.h"

#include "core/numbers.h"
#include "core/setting_values.h"
#include "platform/settings_store.h"

namespace vmk {

// Every field starts at 0, which is black, so a scheme shows nothing distinguishable until
// InitColorScheme has filled it.
std::array<ColorSchemeStruct, 3> gColorSchemes;

namespace {

using SchemeColor = int32_t ColorSchemeStruct::*;

// Components are kept apart here so that the table below stays readable; InitColorScheme packs
// them into one number.
struct Rgb {
    int red, green, blue;
};

// The built-in colours: scheme 0 (black), 1 (white) and 2 (blue background).
struct BuiltInColor {
    SchemeColor member;
    // Indexed by scheme number, so the order of the three triples in each row matters.
    Rgb schemes[3];
};

// Has a row for each of the 36 fields. A field without a row would keep its previous value when
// InitColorScheme runs. The order of the rows is free, since each one writes a different field.
constexpr BuiltInColor kBuiltIn[] = {
    {&ColorSchemeStruct::Background, {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}}},
    {&ColorSchemeStruct::GridX, {{128, 128, 128}, {128, 128, 128}, {128, 128, 128}}},
    {&ColorSchemeStruct::GridY, {{160, 160, 160}, {160, 160, 160}, {160, 160, 160}}},
    {&ColorSchemeStruct::GridXmain, {{200, 200, 200}, {0, 0, 255}, {255, 255, 0}}},
    {&ColorSchemeStruct::GridYmain, {{245, 245, 245}, {0, 0, 255}, {255, 255, 0}}},
    {&ColorSchemeStruct::PolygonPoint, {{255, 255, 255}, {0, 0, 0}, {255, 255, 255}}},
    {&ColorSchemeStruct::Selected, {{255, 0, 0}, {255, 0, 0}, {255, 0, 0}}},
    {&ColorSchemeStruct::ObjectsLine, {{0, 255, 0}, {0, 255, 0}, {0, 255, 0}}},
    {&ColorSchemeStruct::PolygonEdge, {{185, 185, 255}, {185, 185, 255}, {185, 185, 255}}},
    {&ColorSchemeStruct::FuelArea, {{0, 255, 255}, {0, 255, 255}, {0, 255, 255}}},
    {&ColorSchemeStruct::TaxiEdge, {{0, 0, 255}, {0, 0, 255}, {255, 255, 0}}},
    {&ColorSchemeStruct::StandardRoad, {{200, 100, 200}, {200, 100, 200}, {200, 100, 200}}},
    {&ColorSchemeStruct::TextureRoad, {{0, 255, 0}, {0, 255, 0}, {0, 255, 0}}},
    {&ColorSchemeStruct::River, {{0, 0, 200}, {0, 0, 200}, {0, 200, 200}}},
    {&ColorSchemeStruct::Line, {{255, 255, 0}, {255, 255, 0}, {255, 255, 0}}},
    {&ColorSchemeStruct::Building, {{185, 185, 185}, {185, 185, 185}, {185, 185, 185}}},
    {&ColorSchemeStruct::AdvBldgFill, {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}}},
    {&ColorSchemeStruct::_3DObject, {{0, 0, 255}, {0, 0, 255}, {255, 255, 255}}},
    {&ColorSchemeStruct::DynamicObject, {{255, 170, 0}, {255, 170, 0}, {255, 170, 0}}},
    {&ColorSchemeStruct::ILS, {{128, 0, 0}, {128, 0, 0}, {128, 0, 0}}},
    {&ColorSchemeStruct::NDB, {{0, 0, 255}, {0, 0, 255}, {0, 255, 255}}},
    {&ColorSchemeStruct::VOR, {{0, 255, 0}, {0, 255, 0}, {0, 255, 0}}},
    {&ColorSchemeStruct::ATIS, {{255, 255, 0}, {255, 255, 0}, {255, 255, 0}}},
    {&ColorSchemeStruct::InnerMarker, {{255, 255, 255}, {0, 0, 0}, {255, 255, 255}}},
    {&ColorSchemeStruct::MiddleMarker, {{255, 255, 0}, {255, 255, 0}, {255, 255, 0}}},
    {&ColorSchemeStruct::OuterMarker, {{128, 0, 128}, {128, 0, 128}, {128, 0, 128}}},
    {&ColorSchemeStruct::Position, {{255, 255, 0}, {255, 255, 0}, {255, 255, 0}}},
    {&ColorSchemeStruct::Ramp, {{255, 0, 0}, {255, 0, 0}, {255, 0, 0}}},
    {&ColorSchemeStruct::RunwayOutline, {{240, 240, 240}, {0, 0, 0}, {255, 255, 255}}},
    {&ColorSchemeStruct::RunwayFill, {{0, 128, 128}, {0, 128, 128}, {0, 128, 128}}},
    {&ColorSchemeStruct::FlattenObject, {{0, 255, 0}, {0, 255, 0}, {0, 255, 0}}},
    {&ColorSchemeStruct::ExcludeObject, {{255, 255, 0}, {255, 255, 0}, {255, 255, 0}}},
    {&ColorSchemeStruct::LWMObject, {{0, 255, 0}, {0, 255, 0}, {0, 255, 0}}},
    {&ColorSchemeStruct::ElevPolygon, {{185, 185, 255}, {185, 185, 255}, {185, 185, 255}}},
    {&ColorSchemeStruct::ElevPolyFill, {{128, 255, 128}, {128, 255, 128}, {128, 255, 128}}},
    {&ColorSchemeStruct::TaxiwaySign, {{255, 0, 0}, {255, 0, 0}, {255, 0, 0}}},
};

// The stored keys of a "Color" section, in the order they are written.
struct StoredColor {
    // Part of the stored format: after a rename, colours saved under the old key are no longer
    // picked up.
    const char* key;
    SchemeColor member;
};

// ElevPolygon and ElevPolyFill have no row, so loading leaves them as they were and saving drops
// any change made to them.
constexpr StoredColor kStored[] = {
    {"3DObject", &ColorSchemeStruct::_3DObject},
    {"AdvBldgFill", &ColorSchemeStruct::AdvBldgFill},
    {"ATIS", &ColorSchemeStruct::ATIS},
    {"Background", &ColorSchemeStruct::Background},
    {"Building", &ColorSchemeStruct::Building},
    {"DynamicObject", &ColorSchemeStruct::DynamicObject},
    {"FuelArea", &ColorSchemeStruct::FuelArea},
    {"GridX", &ColorSchemeStruct::GridX},
    {"GridXMain", &ColorSchemeStruct::GridXmain},
    {"GridY", &ColorSchemeStruct::GridY},
    {"GridYMain", &ColorSchemeStruct::GridYmain},
    {"ILS", &ColorSchemeStruct::ILS},
    {"InnerMarker", &ColorSchemeStruct::InnerMarker},
    {"Line", &ColorSchemeStruct::Line},
    {"MiddleMarker", &ColorSchemeStruct::MiddleMarker},
    {"NDB", &ColorSchemeStruct::NDB},
    {"ObjectsLine", &ColorSchemeStruct::ObjectsLine},
    {"OuterMarker", &ColorSchemeStruct::OuterMarker},
    {"PolygonEdge", &ColorSchemeStruct::PolygonEdge},
    {"Position", &ColorSchemeStruct::Position},
    {"Ramp", &ColorSchemeStruct::Ramp},
    {"River", &ColorSchemeStruct::River},
    {"RunwayFill", &ColorSchemeStruct::RunwayFill},
    {"RunwayOutline", &ColorSchemeStruct::RunwayOutline},
    {"Selected", &ColorSchemeStruct::Selected},
    {"StandardRoad", &ColorSchemeStruct::StandardRoad},
    {"TaxiEdge", &ColorSchemeStruct::TaxiEdge},
    {"TextureRoad", &ColorSchemeStruct::TextureRoad},
    {"VOR", &ColorSchemeStruct::VOR},
    {"PolygonPoint", &ColorSchemeStruct::PolygonPoint},
    {"ExcludeObject", &ColorSchemeStruct::ExcludeObject},
    {"flattenObject", &ColorSchemeStruct::FlattenObject},
    {"LWMObject", &ColorSchemeStruct::LWMObject},
    {"TaxiwaySign", &ColorSchemeStruct::TaxiwaySign},
};

} // namespace

// The components are neither checked nor clamped. One above 255 spills into the next: red 256
// alone gives 256, the same value as green 1.
int32_t rgbColor(int red, int green, int blue) {
    // For example 255, 170, 0 gives 255 + 43520 + 0 = 43775, and white gives 16777215, which fits
    // easily in 32 bits.
    return red + 256 * green + 65536 * blue;
}

void InitColorScheme(ColorSchemeStruct& scheme, int n) {
    // Keeps the index inside the three triples whatever the caller passes: n = 2 stays 2, while 7
    // or -1 becomes 0.
    const int index = (n == 1 || n == 2) ? n : 0;
    for (const BuiltInColor& color : kBuiltIn) {
        const Rgb& rgb = color.schemes[index];
        // Overwrites the field whatever it held, so calling this on a customised scheme resets it
        // completely.
        scheme.*color.member = rgbColor(rgb.red, rgb.green, rgb.blue);
    }
}

void loadColorScheme(ColorSchemeStruct& scheme, const QString& section) {
    for (const StoredColor& color : kStored) {
        // The current colour goes in as the fallback text, in the same form that saving writes, so
        // a missing key reads back as the value already held.
        const QString text =
            ReadSetting(section, QLatin1String(color.key), Str(scheme.*color.member));
        // Text without a leading number gives no value, and the field is then left alone. The
        // number is not checked against the colour range.
        if (const auto value = leadingInt32FromText(text))
            scheme.*color.member = *value;
    }
}

void saveColorScheme(const ColorSchemeStruct& scheme, const QString& section) {
    // Writes all the rows, including colours that still equal the built-in ones, so later changes
    // to kBuiltIn do not reach a section that has been saved.
    for (const StoredColor& color : kStored)
        WriteSetting(section, QLatin1String(color.key), Str(scheme.*color.member));
}

} // namespace vmk

#pragma once

#include "map/color_schemes.h"
#include "map/select_menu_state.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

// The view state of one map window: world-to-pixel transform, zoom, layers,
// display flags and the colours in use. Flags hold -1 for true, 0 for false.
// A map point (X, Y) in metres is drawn at pixel
// (xloc + X / ZoomMPerPixel, yloc - Y / ZoomMPerPixel).
class WindowClass {
public:
    int16_t StatusBar = -1;
    int16_t ColorScheme = 0; // 0..2
    int16_t showGrid = -1;
    int32_t GridSpaceM = 1000;
    int16_t Scrollbars = -1;
    int16_t ShowLatLong = -1;
    int16_t ShowNav = 0;
    int16_t ShowRoads = 0;
    int16_t showTexture = -1;
    int16_t ShowPoints = -1;
    int16_t ShowPolygons = 0;
    int16_t showExclude = 0;
    int16_t showFlatten = 0;
    int16_t showCornerIndex = 0;
    int16_t showColoration = -1;
    int16_t ShowNorthArrow = -1;
    int16_t ShowCellArea = 0;
    float Cursor_X = 0;
    float Cursor_Y = 0;
    int32_t xloc = 0;
    int32_t yloc = 0;
    double ZoomMPerPixel = 5;
    QString FileBGLDirectory;
    int16_t UseFileBGLDirectory = 0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    double ScaleCMper100m = 1;
    double InverseScale = 1;
    ColorClass Colors;
    std::array<int16_t, 10> LayerList{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int16_t, 10> LockedList{};
    // What the selection allows on the frame; its SetSelectMenuOptions fills it.
    SelectMenuState SelectMenu;

    // Layers and their locks, index 1..10. An index outside that range reads as
    // a visible, unlocked layer and is not stored.
    int16_t Layer(int index) const;
    void setLayer(int index, int16_t visible);
    int16_t Locked(int index) const;
    void setLocked(int index, int16_t locked);

    // Copies the colours of gColorSchemes(ColorScheme) into Colors.
    void SetWindowColors();
};

} // namespace vmk

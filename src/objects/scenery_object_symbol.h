#pragma once

#include <cstdint>

class QPainter;

namespace vmk {

class WindowClass;
struct SceneryObjectStruct;

// The map symbol of a generic scenery object: an outline of pixel segments
// built anew for every drawing from the position, the heading, the symbol
// kind and the display size (or the MDL box). The object's scale never
// changes it.

// Completes a zero display size for the symbol: the rectangle 10 by 20, the
// windsock 8 by 2, every other symbol 10 by 10; the MDL-defined symbol takes
// the model's box first (a flat box still gets 10).
void completeDisplaySize(SceneryObjectStruct& s, int16_t symbol);

// Builds the outline in s.drawn for the window. A symbol kind outside 0..7
// (only a project file can hold one) is drawn as the square.
// False, with the outline emptied, when the view cannot place a point.
bool buildSymbolOutline(SceneryObjectStruct& s, const WindowClass& window);

// Draws the symbol: the position marker in markerColor, the hatch in the
// fill colour unless it is the window's background, and the outline in the
// object's colour or, when selected, the window's selection colour. Nothing
// is drawn when the outline lies wholly off the picture.
void drawSceneryObjectSymbol(QPainter& pic, SceneryObjectStruct& s, const WindowClass& window,
                             int32_t markerColor, bool selected);

} // namespace vmk

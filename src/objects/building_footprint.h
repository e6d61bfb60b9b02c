#pragma once

#include <cstdint>

class QPainter;

namespace vmk {

class WindowClass;
struct BuildingStruct;

// The building's footprint at the window's view: the length x width rectangle
// turned by the heading, its corners in whole pixels (halves to even), kept
// in the record's outline (corner 1 to 2, 2 to 3, 3 to 4, 4 to 1) and
// boundRect. Heading 0 lays the length east-west; corner 1 is then the
// south-east corner.
void buildBuildingFootprint(BuildingStruct& s, const WindowClass& nWindow);

// The building's own fill colour for its kind: the window's plain-building
// colour for the older plain building, the generic-building fill otherwise.
int32_t defaultBuildingFill(const BuildingStruct& s, const WindowClass& nWindow);

// Builds the footprint and draws it: the centre marker in markerColor, the
// polygon outlined in the display colour and filled in the fill colour (both
// the selection colour when selected; a fill of the background colour, which
// would not show, in the kind's own fill), hatched for the older plain
// building.
// Under a copying pen the outline is the four edges drawn as lines; under
// any other, the polygon's outline, and a solid fill draws edges 0 and 1
// once more, which under the XOR pen takes them out of the drag outline.
// False, with nothing drawn, when the footprint lies outside the picture.
bool drawBuildingFootprint(QPainter& pic, BuildingStruct& s, const WindowClass& nWindow,
                           int32_t markerColor, bool selected, int16_t penmode);

// Whether the pixel lies inside the footprint last built; before any
// drawing the footprint is empty and nothing is inside.
bool pixelInFootprint(const BuildingStruct& s, double x, double y);

} // namespace vmk

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QPainter;

namespace vmk {

class SceneryModelClass;
class WindowClass;

// The map window's own drawing: the metric grid, the overlays of the
// document's exclusion rectangle and flatten area, the terrain cell grid, the
// north arrow, the aircraft symbol and the lines naming hidden layers. Each
// routine draws on a QPainter through the view transform of the window and
// leaves the painter's pen, brush, font and draw mode as it found them.

// The grid step in map metres: GridSpaceM (10 or less, or beyond the 16-bit
// range: 1000), divided by 10 below 1.5 m/pixel and again below 0.15 m/pixel
// when the ZoomGridFlag setting is on (halves to even).
int32_t gridStepMeters(const WindowClass& window);
// The grid step in pixels: the step in metres x ScaleCMper100m / ZoomMPerPixel,
// rounded (halves to even); 0 when the view gives no usable step.
int64_t gridStepPixels(const WindowClass& window);

// The metric grid and the two axis lines through the map origin (showGrid on),
// or the two axis lines alone, dotted (showGrid off). A step that rounds to 0
// pixels draws no grid lines. A GridSpaceM beyond the 16-bit range is
// reported in an error box and nothing is drawn.
void GraphGrid(QPainter& pic, const WindowClass& window);

// The document's exclusion rectangle (when ExcludeFlag is set), 3 pixels wide,
// in the colour, or in clrExcludeObject when the colour is 0 or less. A draw
// mode above 0 is used for the drawing (7 exclusive-or).
void DrawExcludeAreas(QPainter& pic, const SceneryModelClass& scenery, const WindowClass& window,
                      int16_t drawMode, int32_t color);
// The document's flatten area (when FlattenFlag is set), 3 pixels wide, in clrFlattenObject.
void DrawFlattenArea(QPainter& pic, const SceneryModelClass& scenery, const WindowClass& window);
// The LOD8 cell round the current airport in red, with its 32 x 32 LOD13 areas
// in green, each labelled "( j, i)" while the areas are wide enough. The
// colour argument has no effect.
void DrawCellGrid(QPainter& pic, const SceneryModelClass& scenery, const WindowClass& window,
                  int16_t drawMode, int32_t color);

// The true-north and magnetic-north arrows with their labels "TRUE" and "MAG",
// hanging from pixel (x, y); magneticVariation in degrees.
void DrawNorthArrow(int x, int y, QPainter& pic, double magneticVariation,
                    const WindowClass& window);

// The aircraft symbol at map point (X, Y), nose along heading (degrees true:
// 90 points right). Nothing is drawn when the 100 x 100 pixel square round it
// misses the picture. Drawn with draw mode 7 it erases itself when drawn again.
void DrawAircraft(double X, double Y, double heading, QPainter& pic, const WindowClass& window,
                  int16_t drawMode);

// "Layer n OFF" for every hidden layer 1..10, in order.
QStringList hiddenLayerLines(const WindowClass& window);
// Those lines in bold yellow, the first with its top at (50, 180), each next
// one lower by 1.1 times the height of the text "1", rounded.
void drawHiddenLayerLines(QPainter& pic, const WindowClass& window);

} // namespace vmk

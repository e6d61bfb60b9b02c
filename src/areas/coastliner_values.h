#pragma once

#include "core/coordinate_types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace vmk {

// The arithmetic of the coastline tool, apart from its controls: the terrain
// cell and area of a place, the positions under the pointer on a picture of
// one area, and the assembler lines an outline becomes.

// The LOD-8 cell (column 0..767, row 0..511) and the LOD-13 area inside it
// (0..31 each) that hold a latitude and longitude in decimal degrees.
struct TerrainPlace {
    int16_t cellX = 0;
    int16_t cellY = 0;
    int16_t areaX = 0;
    int16_t areaY = 0;
};
TerrainPlace terrainPlaceOf(double latitude, double longitude);

// The number of a box's text (read as every box reads it, "." or ","
// separating the decimals) rounded to a whole number (0 when the text begins
// with none), held to the 16-bit range the record keeps.
int16_t leadingWhole(const QString& text);
// The capture spacing in metres a spacing text gives: 5 at least.
int16_t captureSpacing(const QString& text);
// The most a spacing text may give: the spacing is a whole 16-bit number.
constexpr double kMaxCaptureSpacing = 32767;
// The VTP layer a layer text gives: 0, no number or an empty text mean 6.
int16_t vtpLayerFrom(const QString& text);

// The positions under the pointer on the 256 x 256 picture of one LOD-13
// area: the LWM point (0..255) and the VTP point of the cell (4080..12240).
struct PicturePosition {
    int32_t lwmX = 0;
    int32_t lwmY = 0;
    int32_t vtpX = 0;
    int32_t vtpY = 0;
};
// x, y in the picture's own units, width and height its inner size; areaX,
// areaY the texts of the area boxes. Nothing when an area value is too large
// for the 16-bit arithmetic (or the picture has no size).
std::optional<PicturePosition> picturePosition(double x, double y, double width, double height,
                                               const QString& areaX, const QString& areaY);

// How the VTP list draws the outline.
enum class VTPMode { Line, Polygon };

// The two captions of a VTP point: x and y texts that a point line joins.
struct VTPCaptions {
    QString x;
    QString y;
};
// A point of the list rebuilt from captured points (" 4857, 0 , ", " 5389, 0"
// for a line, " 4857, ", " 5389" for a polygon); flag 1 marks where a line
// starts.
VTPCaptions outlineCaptions(VTPMode mode, int32_t x, int32_t y, int flag = 0);
// A point clicked on the picture (" 4857, 0, " for a line).
VTPCaptions pictureCaptions(VTPMode mode, int32_t x, int32_t y, int flag = 0);
// "VTPWidePoint " or "VTPPointXY2 " and the two captions.
QString vtpPointLine(VTPMode mode, const VTPCaptions& captions);
// The opening lines of a VTP line at a point: the point with its start flag,
// the width 1, the flagged point again and the width typed; the point itself
// follows as a plain point line.
QStringList vtpLineStart(const VTPCaptions& flagged, const QString& widthText);

// The lines of the two lists for a captured outline: one per point but the
// last (where the traced outline closes), none with fewer than 2 points.
struct OutlineLines {
    QStringList lwm;
    QStringList vtp;
};
struct OutlineOptions {
    VTPMode mode = VTPMode::Line;
    QString widthText;
    bool noLWMData = false;
    bool noVTPData = false;
};
OutlineLines outlineLines(const QList<CellPointStruct>& points, const OutlineOptions& options);
// The number the VTP count box shows for a list of that many lines.
int32_t vtpCountShown(VTPMode mode, int32_t lines);

// The count boxes turn red past these numbers.
constexpr int32_t kLWMLinesWarning = 62;
constexpr int32_t kVTPPointsWarning = 31;

} // namespace vmk

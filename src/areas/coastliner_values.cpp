/*
 * Turns places, box texts and pointer positions into the numbers of the terrain grid, and captured
 * points into assembler lines. Numbers typed into boxes pass through typedValue, and results are
 * bounded before they are narrowed to an integer type. For the lists, outlineLines joins captions
 * from outlineCaptions with vtpPointLine and puts the lines of vtpLineStart in front of a line.
 * Nothing here keeps state between calls.
 */
#include "areas/coastliner_values.h"

#include "core/numbers.h"
#include "core/typed_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vmk {

namespace {

// The terrain grid: 768 x 512 cells of 32 x 32 areas.
constexpr double kCellWidth = 360.0 / 768;
constexpr double kCellHeight = 180.0 / 512;
constexpr double kAreaWidth = kCellWidth / 32;
constexpr double kAreaHeight = kCellHeight / 32;
// The VTP grid of a cell starts at 4080 and gives each area 255 steps.
constexpr int32_t kVTPFirst = 4080;
// The far edge of the last area: 4080 + 32 * 255 = 12240.
constexpr int32_t kVTPLast = 12240;
constexpr int32_t kVTPAreaSteps = 255;
constexpr int32_t kPictureSteps = 256;

// The bounds are applied while the value is still a double, because converting a double outside
// the 16-bit range to int16_t is undefined.
int16_t clampedWhole(double value, int low, int high) {
    const double bounded = std::clamp(std::floor(value), double(low), double(high));
    return static_cast<int16_t>(bounded);
}

bool fits16(double value) {
    return value >= std::numeric_limits<int16_t>::min() &&
           value <= std::numeric_limits<int16_t>::max();
}

} // namespace

// The area is counted over the whole grid and the areas before the cell are taken off. Longitude 0
// gives 12288 - 32 * 384 = 0, so area 0 of cell 384. At longitude 180 the column 768 is held to
// 767, the remainder becomes 32 and is held to 31: the last area of the last cell.
TerrainPlace terrainPlaceOf(double latitude, double longitude) {
    TerrainPlace place;
    place.cellX = clampedWhole((longitude + 180) / kCellWidth, 0, 767);
    place.cellY = clampedWhole((90 - latitude) / kCellHeight, 0, 511);
    place.areaX =
        clampedWhole(std::floor((longitude + 180) / kAreaWidth) - 32.0 * place.cellX, 0, 31);
    place.areaY =
        clampedWhole(std::floor((90 - latitude) / kAreaHeight) - 32.0 * place.cellY, 0, 31);
    return place;
}

int16_t leadingWhole(const QString& text) {
    return cInt(typedValue(text));
}

int16_t captureSpacing(const QString& text) {
    return std::max<int16_t>(leadingWhole(text), 5);
}

// Only 0 is replaced; a negative number or one above 100 passes through unchanged.
int16_t vtpLayerFrom(const QString& text) {
    const int16_t layer = leadingWhole(text);
    return layer == 0 ? 6 : layer;
}

std::optional<PicturePosition> picturePosition(double x, double y, double width, double height,
                                               const QString& areaX, const QString& areaY) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // Halfway across the picture lwmX is 128; with "3" in the area box vtpX is 3 * 255 + 4080 +
    // 128 = 4973.
    const double lwmX = roundHalfEven(kPictureSteps * x / width);
    const double lwmY = roundHalfEven(kPictureSteps * y / height);
    const double vtpX = roundHalfEven(typedValue(areaX) * kVTPAreaSteps + kVTPFirst + lwmX);
    const double vtpY = roundHalfEven(typedValue(areaY) * kVTPAreaSteps + kVTPFirst + lwmY);
    // Tested before the casts and the clamping, so an oversized area value yields nothing instead
    // of a point pressed to the edge of the grid.
    if (!fits16(lwmX) || !fits16(lwmY) || !fits16(vtpX) || !fits16(vtpY))
        return std::nullopt;
    PicturePosition p;
    p.vtpX = std::clamp(static_cast<int32_t>(vtpX), kVTPFirst, kVTPLast);
    p.vtpY = std::clamp(static_cast<int32_t>(vtpY), kVTPFirst, kVTPLast);
    // The right edge of the picture rounds to 256, one past the last LWM step, and is held to 255.
    // The VTP value was already formed with the 256.
    p.lwmX = std::clamp(static_cast<int32_t>(lwmX), 0, kPictureSteps - 1);
    p.lwmY = std::clamp(static_cast<int32_t>(lwmY), 0, kPictureSteps - 1);
    return p;
}

// Differs from pictureCaptions for a line only by the blank between the flag and its comma. Str
// supplies the blank in front of each number.
VTPCaptions outlineCaptions(VTPMode mode, int32_t x, int32_t y, int flag) {
    if (mode == VTPMode::Polygon)
        return {Str(x) + QStringLiteral(", "), Str(y)};
    return {Str(x) + QStringLiteral(", ") + QString::number(flag) + QStringLiteral(" , "),
            Str(y) + QStringLiteral(", 0")};
}

VTPCaptions pictureCaptions(VTPMode mode, int32_t x, int32_t y, int flag) {
    if (mode == VTPMode::Polygon)
        return {Str(x) + QStringLiteral(", "), Str(y)};
    return {Str(x) + QStringLiteral(", ") + QString::number(flag) + QStringLiteral(", "),
            Str(y) + QStringLiteral(", 0")};
}

QString vtpPointLine(VTPMode mode, const VTPCaptions& captions) {
    const QString word =
        mode == VTPMode::Line ? QStringLiteral("VTPWidePoint ") : QStringLiteral("VTPPointXY2 ");
    return word + captions.x + captions.y;
}

QStringList vtpLineStart(const VTPCaptions& flagged, const QString& widthText) {
    const QString point = vtpPointLine(VTPMode::Line, flagged);
    return {point, QStringLiteral("VTPWidePointWidth 1"), point,
            QStringLiteral("VTPWidePointWidth ") + widthText};
}

OutlineLines outlineLines(const QList<CellPointStruct>& points, const OutlineOptions& options) {
    OutlineLines lines;
    if (points.size() < 2)
        return lines;
    // The bound is written as i + 1 < size, so the last point is left out: three points give two
    // LWM lines.
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const CellPointStruct& p = points.at(i);
        if (!options.noLWMData)
            lines.lwm.append(QStringLiteral("LWMPoint") + Str(p.SubX) + QLatin1Char(',') +
                             Str(p.SubY));
        if (options.noVTPData)
            continue;
        // True only for the first point, as the list then grows to five lines: four opening lines
        // and the point itself.
        if (options.mode == VTPMode::Line && lines.vtp.size() <= 1)
            lines.vtp.append(vtpLineStart(outlineCaptions(VTPMode::Line, p.PointX, p.PointY, 1),
                                          options.widthText));
        lines.vtp.append(
            vtpPointLine(options.mode, outlineCaptions(options.mode, p.PointX, p.PointY)));
    }
    return lines;
}

// A line's list holds two VTPWidePointWidth lines that are no points: an outline of three points
// makes six lines and shows 4.
int32_t vtpCountShown(VTPMode mode, int32_t lines) {
    return mode == VTPMode::Line ? lines - 2 : lines;
}

} // namespace vmk

#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vmk {

class SceneryModelClass;

// The record of a land/water-mask area: an outline traced on the map, each
// point with its place in the simulator's terrain grid, and the settings of
// the two BGLC sources written for it (the mask and the VTP line or polygon).
// A value: copying it copies the points, the line lists and the coordinate
// objects, so two copies share nothing.
//
// Point i (1-based, capture order) is Points[i - 1]; only points
// 1..NumPoints are in use. The line lists count from 0. The count is 32-bit:
// a traced coastline may hold far more points than a 16-bit count can.
struct LWMSurfaceStruct {
    int16_t active = -1;
    int16_t displaylayer = 2;
    int32_t DisplayColor = 0;
    // Equal to the window's background colour: no fill.
    int32_t FillColor = 0;
    // 1-based; 0 none. Kept in the record so that record copies carry it.
    int16_t SelectedPoint = 0;
    // Map metres of the area's reference point.
    double X = 0;
    double Y = 0;
    LatLonClass Latitude;
    LatLonClass Longitude;
    // Part of the source file names (reduced to a plain file name there).
    QString Name;
    // Check-box values: 1 a source is wanted, 0 not.
    int16_t VTPActive = 1;
    int16_t LWMActive = 1;
    // Written to the project record only.
    double Resolution = 0;
    AirportDistanceClass Range{20, QStringLiteral("KM")};
    AltitudeClass Altitude;
    std::vector<CellPointStruct> Points;
    int32_t NumPoints = 0;
    // LOD-8 cell (column 0..767, row 0..511) and LOD-13 area inside it (0..31).
    int16_t CellX = 0;
    int16_t CellY = 0;
    int16_t AreaX = 0;
    int16_t AreaY = 0;
    // 0 water mask, 1 land mask.
    int16_t LWMask = 0;
    QStringList LWMLines;
    int16_t NumLWMLines = 0;
    QStringList VTPLines;
    int16_t NumVTPLines = 0;
    int16_t VTPLineWidth = 1;
    // 1 line (road, line or shoreline), 0 polygon.
    int16_t VTPLinePoly = 1;
    int16_t VTPLayer = 0;
    // Code texts in double quotes ("1024"); see vtpCodeText.
    QString VTPType;
    QString VTPLandClass;
    QString Comment;
};

// The land/water-mask edit record.
extern LWMSurfaceStruct gLWMSurfaceStruct;

// The RGB value of the fill a new area gets (cyan).
constexpr int32_t kLWMFillColor = 0 + 256 * 255 + 65536 * 255;

// The highest point number a project file may give an area: a broken file
// cannot make the program allocate without bound.
constexpr int32_t kMaxLWMPoints = 2000000;
// The highest line number of the LWM and VTP line lists (their counts are 16-bit).
constexpr int32_t kMaxLWMLines = 32766;

// The points in use (NumPoints, or fewer when the vector is shorter).
int32_t usedCellPoints(const LWMSurfaceStruct& area);

// A VTP type or land-class value as it is stored, saved and written: the code
// alone. The lists offer entries with a comment after ";" ("1024" ;unknown/
// perennial); only the part before the ";" is the code ("1024", with its
// quotes). An entry without quotes gets them; an empty or blank text stays "".
QString vtpCodeText(const QString& text);

// The terrain place of the map point (x, y): LOD-8 cell, LOD-13 area, the
// point's position inside the area on its 256 x 256 grid (bounded to
// 0..255) and the VTP point numbers.
CellPointStruct cellPointAt(SceneryModelClass& nScenery, double x, double y);

} // namespace vmk

#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vmk {

class SceneryModelClass;

// What the records of the areas made of map vertices (exclusion and flatten
// areas) hold alike. Vertex i (1-based) is points[i - 1]; only vertices
// 1..numPoints are in use. A value: copying it copies every vertex with its
// own latitude, longitude and UTM.
struct VertexAreaStruct {
    int16_t active = -1;
    int16_t displaylayer = 2;
    int32_t displayColor = 0;
    int32_t fillColor = 0;
    std::vector<VertexStruct> points;
    int32_t numPoints = 0;
    QString comment;
};

// The highest vertex number a project file may give an area: larger numbers
// are refused, so a broken file cannot make the program allocate without
// bound.
constexpr int32_t kMaxAreaVertices = 32767;

// The vertices in use (numPoints, or fewer when the vector is shorter).
int32_t usedVertices(const VertexAreaStruct& area);

// Latitude, longitude and UTM of vertices 1..count from their map X/Y.
void latLonFromXY(SceneryModelClass& nScenery, VertexAreaStruct& area, int32_t count);
// Map X/Y and UTM of every vertex in use from its latitude and longitude.
void xyFromLatLon(SceneryModelClass& nScenery, VertexAreaStruct& area);

// What the reading of one record has met of its vertex lines so far: which
// vertex numbers came, the count "-MAX" declared, and what was refused.
struct VertexLinesReading {
    std::vector<bool> read; // read[i - 1]: vertex i came
    int32_t declared = -1;  // -1: no "-MAX" line
    QStringList refused;    // one text per refused value
    bool any() const { return !read.empty() || declared >= 0 || !refused.isEmpty(); }
};

// The keys every vertex area reads alike: -ACTIVE, -DISPLAY, -COMMENT, -MAX,
// -POINTLL and the older -POINT. False for any other key. The vertex count is
// the highest vertex number read (whatever -MAX said); a vertex number out of
// 1..kMaxAreaVertices is refused and noted.
bool readVertexAreaKey(SceneryModelClass& nScenery, const QStringList& params,
                       VertexAreaStruct& area, VertexLinesReading& reading);
// Once the record is read: vertices the file never named (gaps) are dropped,
// the rest keep their order, and anything refused, dropped or at odds with
// -MAX is reported in one message line naming the area. The reading is then
// cleared.
void finishVertexLines(VertexAreaStruct& area, VertexLinesReading& reading, const QString& ident);

// The "-ACTIVE" and "-DISPLAY" lines.
void writeVertexAreaHead(QStringList& nfile, const VertexAreaStruct& area);
// The "-COMMENT" line.
void writeVertexAreaComment(QStringList& nfile, const VertexAreaStruct& area);
// "-MAX" and one "-POINTLL" line per vertex in use.
void writeVertexLines(QStringList& nfile, const VertexAreaStruct& area);

} // namespace vmk

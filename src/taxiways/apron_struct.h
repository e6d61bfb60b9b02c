#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vmk {

// The record of one apron: a paved polygon of an airport. Vertices are
// numbered from 1: Points[i - 1] is vertex i; the vector may hold more
// entries than NumPoints (a file may name vertices out of order), only
// vertices 1..NumPoints are in use. A value: copying it copies every vertex.
struct ApronStruct {
    int16_t active = -1;
    int16_t displaylayer = 1;
    int32_t DisplayColor = 0;  // colour of the edges
    int32_t FillColor = 0;     // the scheme's background colour: no fill
    int32_t SelectedPoint = 0; // 1-based; 0 = no vertex selected yet
    QString Comment;
    std::vector<VertexStruct> Points;
    int32_t NumPoints = 0;
    int16_t DrawSurface = 1;
    int16_t DrawDetail = 1;
    QString Surface = QStringLiteral("ASPHALT");
    QString ICAOIdent;
    int32_t Spacing = 0; // metres between edge lights; 0 or less means 3
    // Lights the map's add-edge-light mode appends; held in memory only.
    int32_t NumEdgeLights = 0;
    std::vector<VertexStruct> EdgeLights;
};

// An apron keeps at least this many vertices.
constexpr int32_t kMinApronVertices = 3;
// The highest vertex number a project file may give an apron; larger numbers
// are refused, so a broken file cannot make the program allocate without bound.
constexpr int32_t kMaxApronVertices = 32767;

// The surface words of an apron, in the editor's order.
const QStringList& apronSurfaceWords();

// Vertex i (1-based) of the apron; the vector grows when it is shorter.
VertexStruct& apronVertex(ApronStruct& apron, int32_t i);
// The vertices in use (NumPoints, or fewer when the vector is shorter).
int32_t usedApronVertices(const ApronStruct& apron);

// The apron edit record.
extern ApronStruct gApronStruct;

} // namespace vmk

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vmk {

struct DesignLineStruct;
struct UserAPIStruct;

// The design outline of a macro: the lines that stand for it on the map, in
// the macro's own units.

enum class ReadyShape { Square, Octagon, Cross };

// A closed outline through the corners of a ready shape.
std::vector<DesignLineStruct> readyShapeLines(ReadyShape shape);

// Every coordinate multiplied by factor and rounded to a whole number (halves
// to even).
void scaleLines(std::vector<DesignLineStruct>& lines, double factor);

// The outline a macro's body draws, from the macro lines of a file already
// split into upper-case tokens (";" comments dropped, empty lines skipped):
// the vertex lists ("POINTS(", "VECPOINTS(": x and z of each point), then the
// polygons ("POLY(", "VECPOLY(", "SHADEDPOLY(", then the textured
// "TEXPOLY(", "SHADEDTEXPOLY(", "TEXVECPOLY("), each polygon closed, every
// edge once whichever way round, edges of one point left out. Point numbers
// run from 0 to 255; a larger one stands for point 1. The record's scratch
// fields PointX, PointY and EdgeList receive the points and edges.
std::vector<DesignLineStruct> scanMacroOutline(const std::vector<QStringList>& macroLines,
                                               UserAPIStruct& record);

// The same for a macro file; false when it cannot be read.
bool scanMacroFile(const QString& path, UserAPIStruct& record,
                   std::vector<DesignLineStruct>& lines);

} // namespace vmk

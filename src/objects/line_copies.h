#pragma once

#include <QPointF>
#include <cstdint>
#include <functional>

namespace vmk {

class SceneryModelClass;
struct LineStruct;

// Where the copies of a line's object stand: on every segment the count is
// its length over the spacing, rounded to the nearest whole number (halves to
// the even one), at least 1, evenly spread from the segment's start; one more
// copy stands on the last vertex. So every vertex carries exactly one copy.

// The copies on one segment; never below 1, and no length overflows it.
int64_t copiesOnSegment(double length, double spacing);
// The copies of the whole line (0 without vertices).
int64_t lineCopyCount(const LineStruct& line, double spacing);
// Each copy's map position in order.
void forEachCopyPlace(const LineStruct& line, double spacing,
                      const std::function<void(double x, double y)>& place);
// The spacing in map metres the copies are placed at: the spacing in metres
// times the scenery's scale; 100 when that is not above 0.
double lineSpacingMetres(const LineStruct& line, const SceneryModelClass& scenery);

// A line placing more copies than this is told about before it is generated.
constexpr int64_t kManyLineCopies = 32767;
// A line placing more copies than this is not generated: its text would not
// fit in memory.
constexpr int64_t kMostLineCopies = 1000000;

} // namespace vmk

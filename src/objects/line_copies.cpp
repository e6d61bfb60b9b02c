/*
 * Spreads the copies of a line's repeated object along its vertices. lineCopyCount and
 * forEachCopyPlace walk the same segments and both ask copiesOnSegment, so the count matches the
 * places visited as long as both get the same spacing. Nothing is kept between calls.
 */
#include "objects/line_copies.h"

#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "objects/line_struct.h"

#include <cmath>

namespace vmk {

int64_t copiesOnSegment(double length, double spacing) {
    const double n = roundHalfEven(length / spacing);
    // The negated test also catches a NaN, as from 0 / 0, which would slip past n < 1 and reach
    // the cast.
    if (!(n >= 1))
        return 1;
    // Far beyond anything that can be generated, and still no overflow.
    constexpr double kBound = 1e15;
    return n > kBound ? static_cast<int64_t>(kBound) : static_cast<int64_t>(n);
}

int64_t lineCopyCount(const LineStruct& line, double spacing) {
    const int32_t n = usedLineVertices(line);
    if (n < 1)
        return 0;
    // Starts at 1 for the copy on the last vertex: segments of 250 and 30 at spacing 100 give 1 +
    // 2 + 1 = 4.
    int64_t count = 1;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const VertexStruct& a = line.points[static_cast<size_t>(i)];
        const VertexStruct& b = line.points[static_cast<size_t>(i + 1)];
        count += copiesOnSegment(std::hypot(b.posX - a.posX, b.posY - a.posY), spacing);
    }
    return count;
}

void forEachCopyPlace(const LineStruct& line, double spacing,
                      const std::function<void(double x, double y)>& place) {
    const int32_t n = usedLineVertices(line);
    if (n < 1)
        return;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const VertexStruct& a = line.points[static_cast<size_t>(i)];
        const VertexStruct& b = line.points[static_cast<size_t>(i + 1)];
        const int64_t copies =
            copiesOnSegment(std::hypot(b.posX - a.posX, b.posY - a.posY), spacing);
        const double dx = (b.posX - a.posX) / static_cast<double>(copies);
        const double dy = (b.posY - a.posY) / static_cast<double>(copies);
        // Stops short of the segment's end, which is the start of the next segment or the last
        // vertex placed below.
        for (int64_t k = 0; k < copies; ++k)
            place(a.posX + static_cast<double>(k) * dx, a.posY + static_cast<double>(k) * dy);
    }
    const VertexStruct& last = line.points[static_cast<size_t>(n - 1)];
    place(last.posX, last.posY);
}

double lineSpacingMetres(const LineStruct& line, const SceneryModelClass& scenery) {
    const double spacing =
        ConvertToMeters(line.spacing.Number, line.spacing.unit) * scenery.ScaleCMper100m;
    return spacing > 0 ? spacing : 100;
}

} // namespace vmk

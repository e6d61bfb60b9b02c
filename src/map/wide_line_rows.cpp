#include "map/wide_line_rows.h"

#include <QPointF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vmk {

namespace {

// A value beyond the range of 16.16 fixed point (a level side's endless
// slope, which no row then uses) comes out as the least fixed-point value,
// as the processor's own conversion gives it.
int fixed16Dot16(double value) {
    const double fixed = value * 65536.0;
    if (!(fixed > -2147483649.0 && fixed < 2147483648.0))
        return std::numeric_limits<int>::min();
    return static_cast<int>(fixed);
}

int wholeOf16Dot16(int value) {
    return value >> 16;
}

double onA64thGrid(double value) {
    return std::floor(value * 64.0) / 64.0;
}

QPointF onA64thGrid(const QPointF& p) {
    return {onA64thGrid(p.x()), onA64thGrid(p.y())};
}

// The band from a to b of `across` times its length, stretched along its
// length by `along` times the length at each end.
void bandRows(QPointF a, QPointF b, double across, double along,
              QVarLengthArray<PixelRun, 64>& runs) {
    if (a == b)
        return;
    QPointF from = a - along * (b - a);
    QPointF to = b + along * (b - a);
    // The band's width kept to the stretched length.
    {
        const QPointF before = a - b;
        const QPointF after = from - to;
        const double stretched = after.x() * after.x() + after.y() * after.y();
        if (stretched == 0)
            return;
        across *= std::sqrt((before.x() * before.x() + before.y() * before.y()) / stretched);
    }
    // A level band is walked as the upright one across it.
    if (qFuzzyCompare(from.y(), to.y())) {
        const double x = (from.x() + to.x()) * 0.5;
        const double halfLength = std::abs(to.x() - from.x()) * 0.5;
        const double y = from.y();
        const double halfWidth = across * halfLength;
        from = QPointF(x, y - halfWidth);
        to = QPointF(x, y + halfWidth);
        across = 1 / across;
    }
    if (qFuzzyCompare(from.x(), to.x())) {
        if (from.y() > to.y())
            std::swap(from, to);
        const double halfWidth = 0.5 * across * (to.y() - from.y());
        const int left = static_cast<int>(from.x() - halfWidth + 0.5);
        const int right = static_cast<int>(from.x() + halfWidth + 0.5);
        const int top = static_cast<int>(from.y() + 0.5);
        const int bottom = static_cast<int>(to.y() + 0.5);
        for (int y = top; y < bottom; ++y)
            runs.append({left, right - left, y});
        return;
    }
    if (from.y() > to.y())
        std::swap(from, to);
    const QPointF halfAlong = (to - from) * (0.5 * across);
    const QPointF halfAcross(halfAlong.y(), -halfAlong.x());
    // The corners: the top, the left, the right and the bottom one.
    QPointF top;
    QPointF left;
    QPointF right;
    QPointF bottom;
    if (from.x() < to.x()) {
        top = from + halfAcross;
        left = from - halfAcross;
        right = to + halfAcross;
        bottom = to - halfAcross;
    } else {
        top = from - halfAcross;
        left = to - halfAcross;
        right = from + halfAcross;
        bottom = to + halfAcross;
    }
    top = onA64thGrid(top);
    left = onA64thGrid(left);
    right = onA64thGrid(right);
    bottom = onA64thGrid(bottom);
    const double topLeftSlope = (left.x() - top.x()) / (left.y() - top.y());
    const double topRightSlope = (right.x() - top.x()) / (right.y() - top.y());
    const double bottomLeftSlope = (bottom.x() - left.x()) / (bottom.y() - left.y());
    const double bottomRightSlope = (bottom.x() - right.x()) / (bottom.y() - right.y());
    const int topRow = static_cast<int>(top.y() + 0.5);
    const int leftRow = static_cast<int>(left.y() + 0.5);
    const int rightRow = static_cast<int>(right.y() + 0.5);
    const int bottomRow = static_cast<int>(bottom.y() + 0.5);
    // Where a side crosses the centre line of row y, a half pixel inwards.
    const auto leftCrossing = [](const QPointF& corner, double slope, int y) {
        return fixed16Dot16(corner.x() + 0.5 + (y + 0.5 - corner.y()) * slope);
    };
    const auto rightCrossing = [](const QPointF& corner, double slope, int y) {
        return fixed16Dot16(corner.x() - 0.5 + (y + 0.5 - corner.y()) * slope);
    };
    const auto run = [&](int leftX, int rightX, int y) {
        const int x = wholeOf16Dot16(leftX);
        runs.append({x, wholeOf16Dot16(rightX) - x + 1, y});
    };
    int leftX = leftCrossing(top, topLeftSlope, topRow);
    int rightX = rightCrossing(top, topRightSlope, topRow);
    int leftStep = fixed16Dot16(topLeftSlope);
    int rightStep = fixed16Dot16(topRightSlope);
    int y = topRow;
    // Down to the upper of the left and right corners, both sides from the
    // top corner; then one side turns at its corner, then the other.
    for (; y < std::min(leftRow, rightRow); ++y, leftX += leftStep, rightX += rightStep)
        run(leftX, rightX, y);
    if (leftRow <= rightRow) {
        leftX = leftCrossing(left, bottomLeftSlope, y);
        leftStep = fixed16Dot16(bottomLeftSlope);
        for (; y < rightRow; ++y, leftX += leftStep, rightX += rightStep)
            run(leftX, rightX, y);
        rightX = rightCrossing(right, bottomRightSlope, y);
        rightStep = fixed16Dot16(bottomRightSlope);
    } else {
        rightX = rightCrossing(right, bottomRightSlope, y);
        rightStep = fixed16Dot16(bottomRightSlope);
        for (; y < leftRow; ++y, leftX += leftStep, rightX += rightStep)
            run(leftX, rightX, y);
        leftX = leftCrossing(left, bottomLeftSlope, y);
        leftStep = fixed16Dot16(bottomLeftSlope);
    }
    for (; y < bottomRow; ++y, leftX += leftStep, rightX += rightStep)
        run(leftX, rightX, y);
}

} // namespace

void wideLineRows(const QLineF& line, double width, QVarLengthArray<PixelRun, 64>& runs) {
    if (line.p1() == line.p2()) {
        // The square about the point: a level band as long as the width,
        // without caps.
        const QLineF level(line.x1() - width * 0.5, line.y1(), line.x1() + width * 0.5, line.y1());
        bandRows(level.p1(), level.p2(), width / level.length(), 0.0, runs);
        return;
    }
    const double across = width / line.length();
    bandRows(line.p1(), line.p2(), across, 0.5 * across, runs);
}

} // namespace vmk

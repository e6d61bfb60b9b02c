/*
 * Checks the pixel geometry helpers: which side of a line a point lies on, whether two segments
 * cross, the rectangle around a list of segments, whether a point is inside an outline, and
 * whether a point falls in the band around a heading line. The side and crossing tables are run
 * through both the integer and the double form, so the two must agree, also on points exactly on a
 * line. The polygon test feeds the rectangle from SegmentsBoundingRect into PointInPolygon, so its
 * results depend on both.
 */
#include "core/pixel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vmk {

struct SideCase {
    QPoint p, q, r;
    int side;
};

// The cross product of q - p and r - p is 10 * 5 = 50 in the first row and -50 in the second. In
// the last two rows it is 0, once because r lies on the line and once because p equals q, and both
// must come out as -1.
TEST(PixelGeometryTest, PointSideHasNoZero) {
    for (const SideCase& c : {SideCase{{0, 0}, {10, 0}, {5, 5}, 1},
                              SideCase{{0, 0}, {10, 0}, {5, -5}, -1},
                              SideCase{{0, 0}, {10, 0}, {20, 0}, -1}, // collinear
                              SideCase{{0, 0}, {0, 0}, {3, 4}, -1}}) {
        EXPECT_EQ(PointSide(c.p, c.q, c.r), c.side);
        EXPECT_EQ(PointSideDouble(c.p.toPointF(), c.q.toPointF(), c.r.toPointF()), c.side);
    }
}

struct CrossCase {
    const char* name;
    // One segment runs from p1 to p2, the other from q1 to q2.
    QPoint p1, p2, q1, q2;
    bool crosses;
};

TEST(PixelGeometryTest, SegmentsIntersect) {
    // In "T touching" the end (5, 0) lies on the first segment and counts as -1 while (5, 10)
    // gives 1, so the touch is a crossing. In "short of it" both ends of the second segment lie on
    // the same side of the diagonal, with x - y at 20 and 2. In "far pixels" the side products
    // reach 200000 * 200000 = 4e10, more than 32 bits hold.
    for (const CrossCase& c : {
             CrossCase{"X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
             CrossCase{"T touching", {0, 0}, {10, 0}, {5, 0}, {5, 10}, true},
             CrossCase{"apart", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false},
             CrossCase{"short of it", {0, 0}, {10, 10}, {20, 0}, {11, 9}, false},
             // Collinear overlapping segments: every side test gives -1, so no crossing.
             CrossCase{"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
             CrossCase{"far pixels", {-100000, -100000}, {100000, 100000}, {-100000, 100000},
                       {100000, -100000}, true},
         }) {
        EXPECT_EQ(SegmentsIntersect(c.p1, c.p2, c.q1, c.q2), c.crosses) << c.name;
        EXPECT_EQ(SegmentsIntersectDouble(c.p1.toPointF(), c.p2.toPointF(), c.q1.toPointF(),
                                          c.q2.toPointF()),
                  c.crosses)
            << c.name;
    }
    EXPECT_TRUE(SegmentsIntersectDouble({0, 0}, {1, 1}, {0, 1}, {1, 0}));
    // The first segment stops where x + y is 0.8, while the second lies on x + y = 1, so they stay
    // apart by less than a pixel.
    EXPECT_FALSE(SegmentsIntersectDouble({0, 0}, {0.4, 0.4}, {0.6, 0.4}, {1, 0}));
}

namespace {
// Closed outline through the points.
std::vector<PixelSegment> outline(const std::vector<QPoint>& points) {
    std::vector<PixelSegment> segments;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint a = points[i];
        // The modulo joins the last point back to the first. An empty list skips the loop, so
        // there is no division by zero.
        const QPoint b = points[(i + 1) % points.size()];
        segments.push_back({a.x(), a.y(), b.x(), b.y()});
    }
    return segments;
}
} // namespace

TEST(PixelGeometryTest, PointInPolygon) {
    // An L shape: the notch at the upper right is outside.
    const auto shape = outline({{10, 10}, {60, 10}, {60, 60}, {110, 60}, {110, 110}, {10, 110}});
    // The shape spans 10 to 110, so the rectangle ends at 111 and the point (111, 90) is just
    // outside it. The point (90, 30) lies within the rectangle but in the notch, so the outline
    // itself has to turn it away.
    const PixelRect bounds = SegmentsBoundingRect(shape);
    const int n = static_cast<int>(shape.size());
    struct Case {
        QPoint point;
        bool inside;
    } cases[] = {{{30, 30}, true},   {{90, 90}, true},   {{90, 30}, false}, {{5, 50}, false},
                 {{111, 90}, false}, {{200, 90}, false}, {{50, 35}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(PointInPolygon(shape, n, c.point, bounds), c.inside)
            << c.point.x() << "," << c.point.y();

    // Right and bottom edges of the rectangle are outside without a ray test.
    const PixelRect square{0, 0, 100, 100};
    // The outline is twice as wide as the rectangle. The point (100, 50) is therefore well inside
    // the outline, and it is the rectangle that rejects it, with 99 as the last column let in.
    const auto box = outline({{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    EXPECT_TRUE(PointInPolygon(box, 4, {99, 50}, square));
    EXPECT_FALSE(PointInPolygon(box, 4, {100, 50}, square));
    EXPECT_FALSE(PointInPolygon(box, 4, {50, 100}, square));
    // A count beyond the list reads only the list.
    EXPECT_TRUE(PointInPolygon(box, 99, {50, 50}, square));
}

TEST(PixelGeometryTest, SegmentsBoundingRectHasNo16BitLimit) {
    // The extremes come from different segments: top from the second, the other three sides from
    // the first. Right and bottom are one past the largest coordinate, 100000 + 1 and 45000 + 1.
    const std::vector<PixelSegment> far{{-50000, 40000, 100000, 45000}, {0, -70000, 5, 0}};
    const PixelRect r = SegmentsBoundingRect(far);
    EXPECT_EQ(r.left, -50000);
    EXPECT_EQ(r.top, -70000);
    EXPECT_EQ(r.right, 100001);
    EXPECT_EQ(r.bottom, 45001);

    // A segment of a single point still covers one pixel, so its rectangle is 1 wide and 1 high
    // instead of empty.
    const std::vector<PixelSegment> one{{3, 4, 3, 4}};
    const PixelRect dot = SegmentsBoundingRect(one);
    EXPECT_EQ(dot.left, 3);
    EXPECT_EQ(dot.right, 4);
    EXPECT_EQ(dot.bottom, 5);

    const PixelRect none = SegmentsBoundingRect({});
    EXPECT_EQ(none.left, none.right); // nothing lies inside
}

struct NearCase {
    const char* name;
    double x, y, width, heading, mapX, mapY;
    bool near;
    // Compared when near is true; otherwise the test expects the starting value and this 0 goes
    // unread.
    double distance;
};

class PointNearLineTest : public ::testing::TestWithParam<NearCase> {};

TEST_P(PointNearLineTest, HitBandIsThePerpendicularDistance) {
    const NearCase& c = GetParam();
    // A value no distance can have, so that a write to the output shows when the point is not
    // near.
    double distance = -1;
    EXPECT_EQ(PointNearLine(c.x, c.y, 1000, c.width, c.heading, c.mapX, c.mapY, distance),
              c.near);
    EXPECT_NEAR(distance, c.near ? c.distance : -1, 1e-9); // unchanged when not near
}

// The band reaches half the width to either side, and its edge is outside: with width 60, a point
// 30 away misses and one 25 away hits. In "far" the point lies 2000 along heading 30 and then 20
// to the side in x, which leaves 20 * cos 30°, about 17.3, within the limit of 25.
INSTANTIATE_TEST_SUITE_P(
    Headings, PointNearLineTest,
    ::testing::Values(
        // A north-south line: the old vertical measure had no answer at 0° or 180°.
        NearCase{"north", 100, 100, 60, 0, 120, 500, true, 20},
        NearCase{"south", 100, 100, 60, 180, 70, -400, false, 0},
        NearCase{"south near", 100, 100, 60, 180, 75, -400, true, 25},
        NearCase{"east", 0, 0, 30, 90, 5000, 10, true, 10},
        NearCase{"east edge", 0, 0, 30, 90, 0, 15, false, 0},
        NearCase{"north-east", 0, 0, 30, 45, 10, 0, true, 10 / std::sqrt(2.0)},
        // Close to north the vertical distance grows without bound; the band does not.
        NearCase{"nearly north", 0, 0, 30, 1, 10, 0, true, 10 * std::cos(1 * M_PI / 180)},
        // Far map coordinates, beyond 16-bit offsets.
        NearCase{"far", 400000, -300000, 50, 30, 400000 + 2000 * std::sin(M_PI / 6) + 20,
                 -300000 + 2000 * std::cos(M_PI / 6), true, 20 * std::cos(M_PI / 6)}),
    [](const auto& info) {
        // Google Test accepts letters, digits and underscores in these names and needs them to
        // differ, so "south near" becomes "south_near".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace vmk

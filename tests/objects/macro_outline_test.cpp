/*
 * Checks how the polygons of a macro become the line segments of an outline. The helpers form a
 * short chain: macro splits text into upper-case tokens, scan passes them to scanMacroOutline with
 * a new record, and linesOf turns the result into plain arrays that can be compared and printed.
 * Separate tests look at the fields filled in the record during a scan, and at the ready shapes
 * and scaling, which need no macro text.
 */
#include "objects/macro_outline.h"
#include "objects/user_api.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

namespace vmk {

namespace {

// Macro lines as the macro-line reader hands them over: upper-case tokens.
std::vector<QStringList> macro(const QStringList& lines) {
    std::vector<QStringList> result;
    for (const QString& line : lines)
        result.push_back(line.toUpper().split(' ', Qt::SkipEmptyParts));
    return result;
}

using Lines = std::vector<std::array<int32_t, 4>>;

Lines linesOf(const std::vector<DesignLineStruct>& lines) {
    Lines result;
    for (const DesignLineStruct& l : lines)
        result.push_back({l.X1, l.Y1, l.X2, l.Y2});
    return result;
}

Lines scan(const QStringList& lines) {
    UserAPIStruct record;
    return linesOf(scanMacroOutline(macro(lines), record));
}

// Four points of a square in x and z (y, the height, is not used).
const QStringList kSquarePoints = {"Points( 1", "0 5 0  10 5 0", "10 5 10  0 5 10 )"};

} // namespace

TEST(MacroOutlineTest, PolygonsBecomeClosedOutlines) {
    struct Case {
        const char* what;
        QStringList body;
        Lines expected;
    };
    // The square's points are 1 (0,0), 2 (10,0), 3 (10,10) and 4 (0,10). Poly 1 2 3 gives the
    // edges 1-2, 2-3 and the closing 3-1. When 3 2 4 follows, its edge 3-2 is already there in the
    // other direction, so only 2-4 and 4-3 are added.
    const Case cases[] = {
        {"one polygon",
         kSquarePoints + QStringList{"Poly( a 1 2 3 )"},
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}}},
        {"shared edge once",
         kSquarePoints + QStringList{"Poly( a 1 2 3 )", "Poly( a 3 2 4 )"},
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}, {10, 0, 0, 10}, {0, 10, 10, 10}}},
        {"points on the next lines",
         kSquarePoints + QStringList{"Poly( a", "1 2", "3 4 )"},
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}},
        {"a point above 255 is point 1",
         kSquarePoints + QStringList{"Poly( a 300 2 3 )"},
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}}},
        {"vector polygon skips its normal",
         kSquarePoints + QStringList{"VecPoly( 0 0 1 100 9 1 2 3 )"},
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}}},
        {"textured: the point of each three",
         kSquarePoints + QStringList{"TexPoly( a 1 0 0 2 9 0 3 9 9 )"},
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}}},
        {"vecpoints start after their flag",
         {"VecPoints( x 1 -4 0 -4 4 0 -4 4 0 4 )", "Poly( a 1 2 3 )"},
         {{-4, -4, 4, -4}, {4, -4, 4, 4}, {4, 4, -4, -4}}},
        {"an edge of one place is left out",
         kSquarePoints + QStringList{"Poly( a 1 1 2 )"},
         {{0, 0, 10, 0}}},
        {"nothing after EndA", kSquarePoints + QStringList{"EndA", "Poly( a 1 2 3 )"}, {}},
        {"no polygon", kSquarePoints, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scan(c.body), c.expected);
    }
}

TEST(MacroOutlineTest, ScanFillsTheScratchFields) {
    UserAPIStruct record;
    scanMacroOutline(macro(kSquarePoints + QStringList{"Poly( a 1 2 3 )", "Poly( a 2 1 4 )"}),
                     record);
    // Points are stored under their macro number, which starts at 1, so four points need five
    // slots.
    ASSERT_GE(record.PointX.size(), 5u);
    EXPECT_EQ(record.PointX[3], 10);
    EXPECT_EQ(record.PointY[3], 10);
    // The second polygon runs 2-1, 1-4, 4-2. Its first edge repeats 1-2 backwards and is listed
    // with an x in front.
    EXPECT_EQ(record.EdgeList, "1-2,2-3,3-1,x2-1,1-4,4-2,");
}

TEST(MacroOutlineTest, ReadyShapesAndScaling) {
    EXPECT_EQ(readyShapeLines(ReadyShape::Square).size(), 4u);
    EXPECT_EQ(readyShapeLines(ReadyShape::Octagon).size(), 8u);
    const auto cross = readyShapeLines(ReadyShape::Cross);
    ASSERT_EQ(cross.size(), 12u);
    // The order of the lines is part of the check: the last one must be this one.
    EXPECT_EQ(linesOf(cross).back(), (std::array<int32_t, 4>{-2, -2, -20, -10}));
    std::vector<DesignLineStruct> lines = {{-20, 10, 5, 3}};
    // The ends are whole numbers, so each scaling rounds, and the next starts from the rounded
    // values: -20 becomes -24, then -19.
    scaleLines(lines, 1.2);
    EXPECT_EQ(linesOf(lines), (Lines{{-24, 12, 6, 4}})); // 3.6 -> 4
    scaleLines(lines, 0.8);
    // Plus then minus does not give the start back.
    EXPECT_EQ(linesOf(lines), (Lines{{-19, 10, 5, 3}})); // -19.2, 9.6, 4.8, 3.2
}

} // namespace vmk

// The arithmetic of the coastline tool: the terrain place of a reference
// point, positions on the picture of one area, and the list lines an outline
// becomes.
#include "areas/coastliner_values.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// SubX and SubY end up in the LWM lines of an outline, PointX and PointY in its VTP lines.
CellPointStruct cellPoint(int16_t subX, int16_t subY, int16_t pointX, int16_t pointY) {
    CellPointStruct p;
    p.SubX = subX;
    p.SubY = subY;
    p.PointX = pointX;
    p.PointY = pointY;
    return p;
}

} // namespace

// The world is 768 cells wide and 512 high, counted from the north-west corner, with 32 by 32
// areas in each cell. Longitude -122.3 gives 57.7 / 360 * 768 = 123.09, so cell 123, and 0.09 * 32
// = 2.98, so area 2. The fraction is cut off, not rounded.
TEST(CoastlinerValues, TerrainPlaceOfAReferencePoint) {
    const struct {
        double lat, lon;
        int16_t cellX, cellY, areaX, areaY;
    } cases[] = {
        {0, 0, 384, 256, 0, 0},
        {47.45, -122.3, 123, 121, 2, 0},
        {-33.95, 151.18, 706, 352, 16, 18},
        {90, -180, 0, 0, 0, 0},
        // The far edges of the grid stay in its last cell and area.
        {-90, 180, 767, 511, 31, 31},
        {95, 200, 767, 0, 31, 0},
    };
    for (const auto& c : cases) {
        const TerrainPlace p = terrainPlaceOf(c.lat, c.lon);
        EXPECT_EQ(p.cellX, c.cellX) << c.lat << "," << c.lon;
        EXPECT_EQ(p.cellY, c.cellY) << c.lat << "," << c.lon;
        EXPECT_EQ(p.areaX, c.areaX) << c.lat << "," << c.lon;
        EXPECT_EQ(p.areaY, c.areaY) << c.lat << "," << c.lon;
    }
}

// Both functions read the number at the start of the text and round halves to the even whole
// number, so "7.5" gives 8 and "6.5" gives 6. They differ at the low end: a spacing is at least 5,
// while a layer of 3 stands and only 0 or a text without a number becomes 6.
TEST(CoastlinerValues, SpacingAndLayerTexts) {
    const struct {
        const char* text;
        int16_t spacing, layer;
    } cases[] = {
        {"25", 25, 25}, {"3", 5, 3},      {"", 5, 6},    {"none", 5, 6},
        {"0", 5, 6},    {" 12m", 12, 12}, {"7.5", 8, 8}, {"6.5", 6, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(captureSpacing(QString::fromLatin1(c.text)), c.spacing) << c.text;
        EXPECT_EQ(vtpLayerFrom(QString::fromLatin1(c.text)), c.layer) << c.text;
    }
}

// The VTP value is 4080 + 255 * area + the rounded position. For x = 128 in area 2 that is 4080 +
// 510 + 128 = 4718. The result is then held to 4080 to 12240: area 31 with 256 would give 12241,
// and area -2 with 10 would give 3580. An empty area text counts as 0.
TEST(CoastlinerValues, PicturePositions) {
    const struct {
        double x, y;
        const char *areaX, *areaY;
        int32_t lwmX, lwmY, vtpX, vtpY;
    } cases[] = {
        {0, 0, "0", "0", 0, 0, 4080, 4080},
        {128, 64, "2", "1", 128, 64, 4718, 4399},
        // Halves go to the even whole number.
        {0.5, 1.5, "0", "0", 0, 2, 4080, 4082},
        // The right and bottom edges: 256 is held to 255, the VTP point is not.
        {256, 256, "3", "0", 255, 255, 5101, 4336},
        {256, 256, "31", "31", 255, 255, 12240, 12240},
        {10, 10, "-2", "", 10, 10, 4080, 4090},
    };
    for (const auto& c : cases) {
        const auto p = picturePosition(c.x, c.y, 256, 256, QString::fromLatin1(c.areaX),
                                       QString::fromLatin1(c.areaY));
        // The result is optional, so the assertion must come before it is dereferenced.
        ASSERT_TRUE(p) << c.x << "," << c.y;
        EXPECT_EQ(p->lwmX, c.lwmX) << c.x;
        EXPECT_EQ(p->lwmY, c.lwmY) << c.y;
        EXPECT_EQ(p->vtpX, c.vtpX) << c.x;
        EXPECT_EQ(p->vtpY, c.vtpY) << c.y;
    }
    // An area of 99999 gives no position at all, unlike -2 above, which is only held to the lowest
    // value. A picture without width gives none either.
    EXPECT_FALSE(picturePosition(1, 1, 256, 256, QStringLiteral("99999"), QStringLiteral("0")));
    EXPECT_FALSE(picturePosition(1, 1, 0, 256, QStringLiteral("0"), QStringLiteral("0")));
}

TEST(CoastlinerValues, OutlineOfLineModeStartsWithTheWidthLines) {
    // The last point is left out of both lists, so its distinct values must not show up in the
    // lines expected below.
    const QList<CellPointStruct> points{
        cellPoint(12, 34, 4857, 5389), cellPoint(13, 35, 4858, 5390), cellPoint(-1, 0, 4859, 5391)};
    const OutlineLines lines = outlineLines(points, {VTPMode::Line, QStringLiteral("3")});
    EXPECT_EQ(lines.lwm, (QStringList{"LWMPoint 12, 34", "LWMPoint 13, 35"}));
    // The first point comes twice with a 1 after its x value, followed by width 1 and then by the
    // chosen width 3. After these four lines each kept point follows with a 0, the first one
    // included.
    EXPECT_EQ(lines.vtp, (QStringList{
                             "VTPWidePoint  4857, 1 ,  5389, 0",
                             "VTPWidePointWidth 1",
                             "VTPWidePoint  4857, 1 ,  5389, 0",
                             "VTPWidePointWidth 3",
                             "VTPWidePoint  4857, 0 ,  5389, 0",
                             "VTPWidePoint  4858, 0 ,  5390, 0",
                         }));
    // The two width lines are not counted as points: six lines show as 4.
    EXPECT_EQ(vtpCountShown(VTPMode::Line, int32_t(lines.vtp.size())), 4);
}

TEST(CoastlinerValues, OutlineOfPolygonModeAndSendNoData) {
    const QList<CellPointStruct> points{cellPoint(0, 255, 4857, 5389), cellPoint(1, 2, -3, 12240),
                                        cellPoint(9, 9, 9, 9)};
    OutlineOptions options{VTPMode::Polygon, QStringLiteral("1")};
    OutlineLines lines = outlineLines(points, options);
    EXPECT_EQ(lines.lwm, (QStringList{"LWMPoint 0, 255", "LWMPoint 1, 2"}));
    // A number that is not negative has a space in the place of its sign, so 4857 follows two
    // spaces and -3 only one. The LWM lines have no such space.
    EXPECT_EQ(lines.vtp, (QStringList{"VTPPointXY2  4857,  5389", "VTPPointXY2 -3,  12240"}));
    EXPECT_EQ(vtpCountShown(VTPMode::Polygon, int32_t(lines.vtp.size())), 2);

    // Each switch empties its own list only, so the VTP lines must still be there until the second
    // one is set.
    options.noLWMData = true;
    lines = outlineLines(points, options);
    EXPECT_TRUE(lines.lwm.isEmpty());
    EXPECT_EQ(lines.vtp.size(), 2);
    options.noVTPData = true;
    EXPECT_TRUE(outlineLines(points, options).vtp.isEmpty());
}

TEST(CoastlinerValues, AnOutlineNeedsTwoPoints) {
    // Below two points nothing is written, not even the width lines. Two points give 1 LWM line
    // and 1 + 4 = 5 VTP lines; 70 give 69 and 73.
    for (qsizetype n : {0, 1, 2, 70}) {
        const QList<CellPointStruct> points(n, cellPoint(1, 1, 4100, 4100));
        const OutlineLines lines = outlineLines(points, {VTPMode::Line, QStringLiteral("1")});
        EXPECT_EQ(lines.lwm.size(), n < 2 ? 0 : n - 1) << n;
        EXPECT_EQ(lines.vtp.size(), n < 2 ? 0 : n - 1 + 4) << n;
    }
}

TEST(CoastlinerValues, PictureCaptionsDifferFromTheOutlines) {
    // The caption writes "1," where the outline line has "1 ,". In polygon mode the two forms are
    // the same.
    EXPECT_EQ(vtpPointLine(VTPMode::Line, pictureCaptions(VTPMode::Line, 4857, 5389, 1)),
              "VTPWidePoint  4857, 1,  5389, 0");
    EXPECT_EQ(vtpPointLine(VTPMode::Polygon, pictureCaptions(VTPMode::Polygon, 4857, 5389)),
              "VTPPointXY2  4857,  5389");
}

} // namespace vmk::test

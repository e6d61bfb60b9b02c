/*
 * Checks the bitmap head, the palette and the surface names that InitializeColorTables sets up,
 * which the fixture calls before each test. The head is checked field by field, then colour by
 * colour against simulatorPalette, and at last as a whole, by letting Qt's BMP reader load it with
 * pixels behind it.
 */
#include "support/qstring_print.h"
#include "tables/color_tables.h"

#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

namespace vmk {

namespace {

class ColorTablesTest : public ::testing::Test {
protected:
    void SetUp() override { InitializeColorTables(); }

    quint32 field32(int offset) const {
        return qFromLittleEndian<quint32>(gBMPHeader.constData() + offset);
    }
    quint16 field16(int offset) const {
        return qFromLittleEndian<quint16>(gBMPHeader.constData() + offset);
    }
};

TEST_F(ColorTablesTest, BitmapHeadDescribesA256By256EightBitPicture) {
    // Stops the test here on a wrong size, because the reads below use fixed offsets without a
    // bounds check.
    ASSERT_EQ(gBMPHeader.size(), 1078);
    EXPECT_EQ(gBMPHeader.left(2), "BM");
    struct Field {
        int offset;
        int width;
        quint32 value;
    };
    // The sizes hang together: 14 + 40 bytes of headers and 256 * 4 of colours make 1078, the
    // pixels take 256 * 256 = 65536, and the whole file is 66614.
    const Field fields[] = {{2, 4, 66614},  {6, 2, 0},    {8, 2, 0},  {10, 4, 1078}, {14, 4, 40},
                            {18, 4, 256},   {22, 4, 256}, {26, 2, 1}, {28, 2, 8},    {30, 4, 0},
                            {34, 4, 65536}, {38, 4, 0},   {42, 4, 0}, {46, 4, 0},    {50, 4, 0}};
    for (const Field& f : fields)
        EXPECT_EQ(f.width == 4 ? field32(f.offset) : field16(f.offset), f.value) << f.offset;
}

TEST_F(ColorTablesTest, ColourTableIsStoredBlueGreenRedAndZero) {
    const QList<QRgb> palette = simulatorPalette();
    ASSERT_EQ(palette.size(), 256);
    for (int i = 0; i < 256; ++i) {
        // The colours start after the 54 header bytes, four bytes each, so entry 116 begins at
        // 518.
        const int at = 54 + i * 4;
        // at() gives a char, which may be signed; without the cast a value such as 246 could
        // compare as negative.
        EXPECT_EQ(quint8(gBMPHeader.at(at)), qBlue(palette.at(i))) << i;
        EXPECT_EQ(quint8(gBMPHeader.at(at + 1)), qGreen(palette.at(i))) << i;
        EXPECT_EQ(quint8(gBMPHeader.at(at + 2)), qRed(palette.at(i))) << i;
        EXPECT_EQ(gBMPHeader.at(at + 3), '\0') << i;
    }
    struct Entry {
        int index;
        QRgb colour;
    };
    // The loop above only compares the two tables with each other, so these fixed colours catch a
    // mistake that both share.
    const Entry entries[] = {{0, qRgb(0, 0, 0)},         {30, qRgb(246, 246, 246)},
                             {116, qRgb(255, 0, 0)},     {132, qRgb(17, 66, 248)},
                             {175, qRgb(254, 254, 254)}, {255, qRgb(73, 114, 131)}};
    for (const Entry& e : entries)
        EXPECT_EQ(palette.at(e.index), e.colour) << e.index;
}

TEST_F(ColorTablesTest, HeadAndTextureMakeABitmapFile) {
    QByteArray pixels(65536, '\0');
    // BMP rows with a positive height run from the bottom up, so the first byte shows at (0, 255).
    // Index 116 is pure red, and its neighbour keeps index 0, black.
    pixels[0] = char(116); // bottom-left pixel
    QImage image;
    ASSERT_TRUE(image.loadFromData(gBMPHeader + pixels, "BMP"));
    EXPECT_EQ(image.size(), QSize(256, 256));
    EXPECT_EQ(image.pixel(0, 255), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 255), qRgb(0, 0, 0));
}

TEST_F(ColorTablesTest, SurfaceNamesByCode) {
    EXPECT_EQ(gSurfaceNames[0], "CONCRETE");
    EXPECT_EQ(gSurfaceNames[3], "GRASS - ERY BUMPY GRASS & MUD (CRASHABLE)");
    EXPECT_EQ(gSurfaceNames[23], "TARMAC");
    // These codes have a place in the table but no name.
    for (int code = 24; code <= 30; ++code)
        EXPECT_TRUE(gSurfaceNames[static_cast<size_t>(code)].isEmpty()) << code;
}

} // namespace

} // namespace vmk

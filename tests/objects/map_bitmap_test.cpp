/*
 * Checks background maps from the picture file to the project text. The first tests call the free
 * functions for the target rectangle and the picture header directly; the later ones work on a map
 * filed in a small document, which they draw on a QImage, move, write out and read back. Records
 * are changed by way of the shared gMapStruct, keyboard moves go through the shared gLastDrawnMap,
 * and messages are counted in testPrompts(). After lines are read, InitializeObject has to run
 * before the position in metres matches the latitude and longitude.
 */
#include "objects/map_bitmap.h"

#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/project_line_reader.h"
#include "editor/editor_globals.h"
#include "objects/map_bitmap_fixture.h"
#include "platform/tree_node_keys.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk {

namespace {

using test::testPrompts;

// A micrometre: room for the rounding of a trip from metres to degrees and back, and far less than
// any move made in these tests.
constexpr double kCloseMetres = 1e-6;

// Every key line of a section as the project reader hands it over.
QList<QStringList> tokenLines(const QStringList& lines) {
    TextLineFile file(lines);
    QList<QStringList> out;
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    // A count of 0 from the reader ends the list. The same token list is handed in for the next
    // line, so a copy of it is stored before it is filled again.
    while (true) {
        LectureLigneKrv(tokens, lineCount, count, file);
        if (count == 0)
            return out;
        out.append(tokens);
    }
}

// Does only the reading part of a load. A caller that needs the position worked out from latitude
// and longitude has to call InitializeObject afterwards.
void readLines(MapClass& map, SceneryModelClass& scenery, const QStringList& lines) {
    for (const QStringList& tokens : tokenLines(lines))
        map.ReadKRVFile(scenery, tokens);
}

// A document, its view and a map filed in it, with the view at 1 m per pixel.
class MapBitmapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With both values at 1, a picture of scale 100 covers one canvas pixel per picture pixel,
        // which keeps the expected coordinates below easy to work out.
        window.ZoomMPerPixel = 1;
        window.ScaleCMper100m = 1;
        auto object = std::make_unique<MapClass>();
        object->ConstructObject(*scenery, window, QString());
        // The list takes a pointer to the base type, so ownership moves there first. After the
        // call the document owns the map, and the member map is a plain pointer that is valid only
        // as long as the document keeps the object.
        std::unique_ptr<SceneryObject> filed = std::move(object);
        map = static_cast<MapClass*>(scenery->objects.AddWithIndexBump(filed));
        ASSERT_NE(map, nullptr);
        // Starts from an unmodified document, so a mark found later comes from the test itself.
        scenery->FileModifiedFlag = 0;
    }
    // Runs while the document and its map still exist, so the shared pointer is cleared before
    // they go and is not carried into the next test.
    void TearDown() override { resetLastDrawnMap(); }

    // Changes the map's record through the edit record, as editors do.
    template <typename Change> void edit(Change change) {
        // The shared record must be filled from this map first. Otherwise the fields that the
        // change leaves alone would be overwritten with whatever the last user of gMapStruct left
        // there.
        map->TransferToStruct();
        change(gMapStruct);
        map->TransferFromStruct();
    }
    // The map's position as its latitude and longitude give it back.
    QPointF positionFromLatLon() {
        // Works on a second map, so the tested one keeps the position it got from the move.
        // InitializeObject recalculates the copy's position from latitude and longitude; a move
        // that had changed only the metres would then show as a difference.
        MapClass copy;
        map->TransferToStruct();
        copy.TransferFromStruct();
        copy.InitializeObject(*scenery);
        return {copy.posX(), copy.posY()};
    }
    void expectLatLonInStep() {
        const QPointF back = positionFromLatLon();
        EXPECT_NEAR(back.x(), map->posX(), kCloseMetres);
        EXPECT_NEAR(back.y(), map->posY(), kCloseMetres);
    }

    // Members are built in this order and destroyed in reverse: the flat model is set before
    // flatScenery() builds the document, and it is put back only after the document is gone.
    test::FlatModelGuard flat;
    QTemporaryDir dir;
    std::unique_ptr<SceneryModelClass> scenery = test::flatScenery();
    WindowClass window;
    MapClass* map = nullptr;
};

} // namespace

TEST(MapDestinationTest, PictureCentredAtItsPositionAndScaled) {
    struct Case {
        const char* what;
        int32_t width, height;
        double posX, posY, scale, zoom, windowScale;
        int32_t xloc, yloc;
        QRect expected;
    };
    // In the case that is moved and zoomed out, 640 x 480 at 2 m per pixel becomes 320 x 240. The
    // centre lies at 400 + 100 / 2 = 450 and 300 - 50 / 2 = 275, since y grows upwards on the map
    // and downwards on the screen. Half the size taken off gives the corner 290, 155.
    const Case cases[] = {
        {"scale 100 covers its own size", 640, 480, 0, 0, 100, 1, 1, 0, 0,
         QRect(-320, -240, 640, 480)},
        {"scale 50 covers twice its size", 640, 480, 0, 0, 50, 1, 1, 0, 0,
         QRect(-640, -480, 1280, 960)},
        {"the window scale stretches it", 640, 480, 0, 0, 100, 1, 2, 0, 0,
         QRect(-640, -480, 1280, 960)},
        {"moved and zoomed out", 640, 480, 100, 50, 100, 2, 1, 400, 300, QRect(290, 155, 320, 240)},
        // -0.75 and 1.5 round to -1 and 2; -0.25 and 0.5 to 0 and 0 (halves to even).
        {"edges round halves to even", 3, 1, 0, 0, 100, 2, 1, 0, 0, QRect(-1, 0, 2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowClass window;
        window.ZoomMPerPixel = c.zoom;
        window.ScaleCMper100m = c.windowScale;
        window.xloc = c.xloc;
        window.yloc = c.yloc;
        const QRect rect =
            bitmapDestinationRect(c.width, c.height, c.posX, c.posY, c.scale, window);
        // Left, top, width and height are compared one by one, so a failure tells which of them is
        // off.
        EXPECT_EQ(rect.left(), c.expected.left());
        EXPECT_EQ(rect.top(), c.expected.top());
        EXPECT_EQ(rect.width(), c.expected.width());
        EXPECT_EQ(rect.height(), c.expected.height());
    }
}

TEST(MapHeaderTest, SizeAndColoursOfThePicture) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QImage image;
        const char* format;
        int32_t bits;
        QString colours;
    };
    // One picture is saved in several depths: the size has to stay 40 x 20 while the bits per
    // pixel follow the format.
    const QImage colour = test::testPicture(40, 20);
    const Case cases[] = {
        {"mono.bmp", colour.convertToFormat(QImage::Format_Mono), "BMP", 1, "2"},
        {"palette.bmp", colour.convertToFormat(QImage::Format_Indexed8), "BMP", 8, "256"},
        {"colour.bmp", colour, "BMP", 24, "16.7 million"},
        {"colour.png", colour, "PNG", 24, "16.7 million"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = test::writePicture(dir.filePath(c.name), c.image, c.format);
        BitmapHeader header;
        BitmapError error;
        ASSERT_TRUE(readBitmapHeader(path, header, error));
        EXPECT_EQ(header.width, 40);
        EXPECT_EQ(header.height, 20);
        EXPECT_EQ(header.bitsPerPixel, c.bits);
        EXPECT_EQ(bitmapColorsText(header.bitsPerPixel), c.colours);
    }
    // The text is the number of colours a depth can hold, 2 to the power of 4 being 16. Depths
    // without a text of their own, such as 2 and 0, give an empty string.
    EXPECT_EQ(bitmapColorsText(4), "16");
    EXPECT_EQ(bitmapColorsText(2), "");
    EXPECT_EQ(bitmapColorsText(0), "");
}

// A 41 x 20 picture of 24 bits (rows of 123 bytes and one of padding) as a
// BMP file cut to `size` bytes.
static QString cutBitmap(const QString& path, qint64 size) {
    test::writePicture(path, test::testPicture(41, 20), "BMP");
    QFile file(path);
    // A negative size counts back from the end and a positive one is the new length. So -1 takes
    // away the single padding byte of the last row, while 500 leaves far less than the 20 x 124 =
    // 2480 bytes the rows need.
    if (file.open(QIODevice::ReadWrite))
        file.resize(size < 0 ? file.size() + size : size);
    return path;
}

TEST(MapHeaderTest, ABitmapWithoutThePaddingOfItsLastRowIsRead) {
    QTemporaryDir dir;
    const QString path = cutBitmap(dir.filePath("short.bmp"), -1);
    BitmapHeader header;
    BitmapError error;
    // The missing byte carries no colour: the 123 colour bytes of the last row are still there, so
    // the picture is complete.
    EXPECT_TRUE(readBitmapHeader(path, header, error));
    EXPECT_EQ(header.width, 41);
}

TEST(MapHeaderTest, FilesThatAreNoUsablePictureAreRefused) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString path;
        int32_t number;
        QString description;
    };
    // The number tells the kind of failure: 53 when there is no file to find, 75 when the path is
    // a folder, and 481 when a file is there but its content cannot be used.
    const Case cases[] = {
        {"missing", dir.filePath("none.bmp"), 53, "File not found"},
        {"no name", QString(), 53, "File not found"},
        {"a folder", dir.path(), 75, "Path/File access error"},
        {"text", test::writeNotAPicture(dir.filePath("text.bmp")), 481, "Invalid picture"},
        {"empty file", test::writeBytes(dir.filePath("empty.bmp"), {}), 481, "Invalid picture"},
        {"width 0", test::writeZeroSizeBitmap(dir.filePath("zero.bmp")), 481, "Invalid picture"},
        {"rows cut", cutBitmap(dir.filePath("cut.bmp"), 500), 481, "Invalid picture"},
        // 56 bytes whose header claims 2 x 16,775,423 pixels of 24 bits.
        {"header larger than the file",
         test::writeBytes(dir.filePath("huge.bmp"),
                          QByteArray::fromBase64("Qk1GAAAAAAAAADYAAAAoAAAAAgAAAP8JAP8BABgAAAAAABAA"
                                                 "AAAAAP8AAAD/AAAA/wDA9gDUACQ=")),
         481, "Invalid picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BitmapHeader header;
        BitmapError error;
        EXPECT_FALSE(readBitmapHeader(c.path, header, error));
        EXPECT_EQ(error.number, c.number);
        EXPECT_EQ(error.description, c.description);
        QImage image;
        // Cleared so that the number left by the header check cannot make the next check pass.
        error = {};
        EXPECT_FALSE(loadBitmapImage(c.path, image, error));
        EXPECT_EQ(error.number, c.number);
        // A refused load must leave the image null, not partly filled.
        EXPECT_TRUE(image.isNull());
    }
}

TEST(MapHeaderTest, DamagedPictureDataIsRefusedWhenReadWhole) {
    QTemporaryDir dir;
    const QString path =
        test::writePicture(dir.filePath("cut.png"), test::testPicture(64, 64), "PNG");
    QFile file(path);
    // ReadWrite keeps the bytes already in the file. WriteOnly by itself would empty it, and the
    // resize would then produce 60 zero bytes.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(60)); // the header stays, the pixels are gone
    file.close();
    QImage image;
    BitmapError error;
    // The damage lies in the pixel data, which only a full load has to decode, so this test uses
    // loadBitmapImage and not the header check.
    EXPECT_FALSE(loadBitmapImage(path, image, error));
    EXPECT_EQ(error.number, 481);
}

TEST_F(MapBitmapTest, DrawsThePictureStretchedIntoItsRectangle) {
    const QString path = test::writePicture(dir.filePath("small.bmp"), test::testPicture(4, 2));
    window.xloc = 10;
    window.yloc = 10;
    // The same map is drawn at both scales, so the second pass also shows that a changed record
    // takes effect on the next draw.
    for (const double scale : {100.0, 50.0}) {
        SCOPED_TRACE(scale);
        edit([&](MapStruct& r) {
            r.path = path;
            r.width = 4;
            r.height = 2;
            r.BitmapScale = scale;
            r.posX = 0;
            r.posY = 0;
        });
        QImage canvas(40, 30, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        {
            // The inner block ends the painter before the pixels of the canvas are read.
            QPainter pic(&canvas);
            // The map keeps the painter's mode, yet its pixels are copied as they are.
            setDrawMode(pic, 7);
            map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
        }
        const int n = scale == 100 ? 1 : 2; // map pixels per picture pixel
        // The picture is centred on (10, 10). At scale 50 n is 2, so the 4 x 2 picture covers 8 x
        // 4 pixels from (6, 8).
        const int left = 10 - 2 * n;
        const int top = 10 - 1 * n;
        // Whole-number division leads from a canvas pixel back to its picture pixel: with n = 2,
        // canvas columns 4 and 5 both show picture column 2.
        for (int y = 0; y < 2 * n; ++y)
            for (int x = 0; x < 4 * n; ++x)
                ASSERT_EQ(canvas.pixel(left + x, top + y), test::pictureColour(x / n, y / n))
                    << x << "," << y;
        // The pixels just left of, right of and below the rectangle must still be black, which
        // shows that the stretched picture does not spill over its edges.
        EXPECT_EQ(canvas.pixel(left - 1, top), qRgb(0, 0, 0));
        EXPECT_EQ(canvas.pixel(left + 4 * n, top), qRgb(0, 0, 0));
        EXPECT_EQ(canvas.pixel(left, top + 2 * n), qRgb(0, 0, 0));
    }
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(MapBitmapTest, NeverDrawnAsTheSelection) {
    // The file is a good one, so an empty canvas cannot be put down to a picture that failed to
    // load.
    const QString path = test::writePicture(dir.filePath("small.bmp"), test::testPicture(4, 2));
    edit([&](MapStruct& r) {
        r.path = path;
        r.BitmapScale = 100;
    });
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter pic(&canvas);
    // Here the call passes the selection colour, -1 and 13 where the other tests pass 0. With
    // these the map must leave the canvas untouched.
    map->DrawObject(pic, nullptr, window.Colors.clrSelected, window, -1, *scenery, 13);
    pic.end();
    QImage black(20, 20, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(canvas, black);
}

TEST_F(MapBitmapTest, ZoomedFarInOnlyTheVisiblePartIsDrawn) {
    const QString path = test::writePicture(dir.filePath("small.bmp"), test::testPicture(4, 2));
    // One picture pixel covers 5000 m: the rectangle is far beyond what an int holds.
    edit([&](MapStruct& r) {
        r.path = path;
        r.width = 4;
        r.height = 2;
        r.BitmapScale = 0.02;
    });
    // At 0.01 m per pixel, 5000 m are 500,000 canvas pixels, so the whole picture would measure
    // 2,000,000 x 1,000,000 pixels, of which the canvas shows 20 x 20.
    window.ZoomMPerPixel = 0.01;
    window.xloc = 10;
    window.yloc = 10;
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter pic(&canvas);
    map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
    pic.end();
    // The centre of the picture, where its four middle pixels meet, is at (10, 10).
    EXPECT_EQ(canvas.pixel(9, 9), test::pictureColour(1, 0));
    EXPECT_EQ(canvas.pixel(10, 9), test::pictureColour(2, 0));
    EXPECT_EQ(canvas.pixel(9, 10), test::pictureColour(1, 1));
    EXPECT_EQ(canvas.pixel(10, 10), test::pictureColour(2, 1));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(MapBitmapTest, DrawingFailureIsReportedOnceAndNeverSaved) {
    struct Case {
        const char* what;
        QString path;
        double scale;
        QString reason;
    };
    // The last case uses a picture that can be read, so the scale of 0 is the only thing left to
    // fail. It has to be reported like a bad file and not end in a rectangle of endless size.
    const Case cases[] = {
        {"missing file", dir.filePath("none.bmp"), 100, "53 - File not found"},
        {"not a picture", test::writeNotAPicture(dir.filePath("text.bmp")), 100,
         "481 - Invalid picture"},
        {"width 0", test::writeZeroSizeBitmap(dir.filePath("zero.bmp")), 100,
         "481 - Invalid picture"},
        {"scale 0", test::writePicture(dir.filePath("good.bmp"), test::testPicture(4, 2)), 0,
         "11 - Division by zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the count below covers the two draws of this case alone.
        testPrompts().clear();
        edit([&](MapStruct& r) {
            r.path = c.path;
            r.BitmapScale = c.scale;
        });
        // The cases share one map. Without this call the failure of the case before would keep the
        // map switched off, and the new reason would not be reported.
        map->ResumeDrawing();
        QImage canvas(20, 20, QImage::Format_RGB32);
        QPainter pic(&canvas);
        map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
        // The second draw must stay silent. A map is drawn again with each repaint, and a box each
        // time would make the program unusable.
        map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
        pic.end();
        ASSERT_EQ(testPrompts().boxCount(), 1);
        const BoxRequest box = testPrompts().lastBox();
        EXPECT_EQ(box.title, errorTitle());
        EXPECT_EQ(box.icon, BoxIcon::Information);
        // The text joins the number and the description of the error with the zoom and the scale
        // in use, here 1 from SetUp and the scale of the case.
        EXPECT_EQ(box.text, "Error in showing Bitmap - " + c.reason +
                                "\r\nAPIError Number=0\r\nZoom = 1  mStruct.BitmapScale=" +
                                QString::number(c.scale));
        EXPECT_TRUE(map->DrawingFailed());
        // The map is off for this session only: the project keeps it active.
        EXPECT_TRUE(map->active());
        QStringList lines;
        // The failure is kept apart from the record's active field, so writing the section after a
        // failed draw must not turn the map off in the file.
        map->WriteKRVFile(lines, *scenery, 0);
        EXPECT_TRUE(lines.contains("-ACTIVE = True"));
    }
}

TEST_F(MapBitmapTest, DrawnAgainOnceTakenUpInTheDialog) {
    const QString path = dir.filePath("later.bmp");
    edit([&](MapStruct& r) {
        r.path = path;
        r.BitmapScale = 100;
    });
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter pic(&canvas);
    // The file does not exist yet, so this draw fails and shows the one box that is counted at the
    // end.
    map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
    ASSERT_TRUE(map->DrawingFailed());
    test::writePicture(path, test::testPicture(4, 2));
    // The picture can be read by now, but the failure still stands: the map does not try again by
    // itself, and the canvas stays black.
    map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(0, 0, 0));
    map->ResumeDrawing();
    window.xloc = 10;
    window.yloc = 10;
    map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
    pic.end();
    // The 4 x 2 picture is centred on (10, 10), so its first pixel lands at (10 - 2, 10 - 1).
    EXPECT_EQ(canvas.pixel(8, 9), test::pictureColour(0, 0));
    EXPECT_EQ(testPrompts().boxCount(), 1);
}

TEST_F(MapBitmapTest, ChangedPictureFileIsReadAgain) {
    const QString path = test::writePicture(dir.filePath("map.bmp"), test::testPicture(4, 2));
    edit([&](MapStruct& r) {
        r.path = path;
        r.BitmapScale = 100;
    });
    window.xloc = 10;
    window.yloc = 10;
    QImage canvas(20, 20, QImage::Format_RGB32);
    QPainter pic(&canvas);
    map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
    EXPECT_EQ(canvas.pixel(8, 9), test::pictureColour(0, 0));
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The new picture goes to the same path and has the same size, but it is saved with a palette,
    // so the file differs in depth as well as in colour.
    test::writePicture(path, red.convertToFormat(QImage::Format_Indexed8));
    // Nothing in the map's record has changed since the first draw. The map has to notice from the
    // file alone that a picture it kept would be out of date.
    map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
    pic.end();
    EXPECT_EQ(canvas.pixel(8, 9), qRgb(255, 0, 0));
}

TEST_F(MapBitmapTest, StoredWindowsPathsAreFoundHere) {
    const QString prefix = dir.filePath("prefix");
    // In a Wine prefix the folder drive_c stands for drive C:, so C:\MAPS\AREA.BMP leads to
    // drive_c/Maps/Area.bmp. The names differ in letter case on purpose: Windows ignores case,
    // while many other file systems do not.
    test::ScopedEnv env("WINEPREFIX", prefix);
    test::writePicture(prefix + "/drive_c/Maps/Area.bmp", test::testPicture(4, 2));
    test::writePicture(dir.filePath("project/Maps/Field.bmp"), test::testPicture(4, 2));
    QDir().mkpath(dir.filePath("project/files"));
    // Relative paths start from the document's folder: from project/files, ..\maps\field.bmp leads
    // to project/Maps/Field.bmp, again with other letter case.
    scenery->filepath = dir.filePath("project/files");
    window.xloc = 10;
    window.yloc = 10;
    for (const QString& stored :
         {QStringLiteral("C:\\MAPS\\AREA.BMP"), QStringLiteral("..\\maps\\field.bmp")}) {
        SCOPED_TRACE(stored.toStdString());
        edit([&](MapStruct& r) {
            r.path = stored;
            r.BitmapScale = 100;
        });
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter pic(&canvas);
        map->DrawObject(pic, nullptr, 0, window, 0, *scenery, 0);
        pic.end();
        EXPECT_EQ(canvas.pixel(8, 9), test::pictureColour(0, 0));
        EXPECT_EQ(map->record().path, stored); // the stored text stays as it was
    }
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(MapBitmapTest, NewMapAtTheCursorWithItsDefaults) {
    SceneryModelClass& s = *scenery;
    window.xloc = 100;
    window.yloc = 100;
    window.ZoomMPerPixel = 2;
    // The cursor is 10 pixels right of and 10 above the view's origin. At 2 m per pixel that makes
    // 20 m east and 20 m north, the position expected below.
    window.Cursor_X = 110;
    window.Cursor_Y = 90;
    MapClass second;
    second.ConstructObject(s, window, QString());
    // ConstructObject already counts the map and gives it its number, although this one is not
    // filed in the document's list. The fixture's map holds number 1.
    EXPECT_EQ(s.nMaps, 2);
    EXPECT_EQ(second.Index(), 2);
    EXPECT_EQ(second.keystring(), "Bitmap00002");
    EXPECT_EQ(second.otype(), "Bitmap");
    EXPECT_DOUBLE_EQ(second.posX(), 20);
    EXPECT_DOUBLE_EQ(second.posY(), 20);
    EXPECT_GT(second.record().latitude.DecimalDegrees, 47.5);
    EXPECT_GT(second.record().longitude.DecimalDegrees, -122.3);
    EXPECT_TRUE(second.active());
    EXPECT_EQ(second.displaylayer(), 10);
    EXPECT_DOUBLE_EQ(second.record().BitmapScale, 1.0);
    EXPECT_TRUE(second.record().path.isEmpty());
    // The interface's latitude and longitude of a bitmap read 0.
    EXPECT_EQ(second.latitude(), 0);
    EXPECT_EQ(second.longitude(), 0);
    // The point asked about is the map's own position, yet the answer is 99999, so a background
    // picture does not compete with the objects lying on it when the nearest one is sought.
    EXPECT_EQ(second.DistanceFromPoint(20, 20, 110, 90, 2), 99999);
    EXPECT_FALSE(second.InDragOutline());
    // Constructing a map does not mark the document as modified.
    EXPECT_EQ(s.FileModifiedFlag, 0);
}

TEST_F(MapBitmapTest, IdentTreeNodeAndDelete) {
    edit([](MapStruct& r) {
        r.path = "C:\\Scenery\\Maps\\airfield.bmp";
        r.active = 0;
    });
    // Only the last part of the stored path is shown. It has to be split at backslashes on any
    // platform, because the path is kept in its Windows form.
    EXPECT_EQ(map->Ident(), "Background Bitmap: 1 - airfield.bmp");
    QTreeWidget tree;
    // With no parent node the entry goes to the top level of the tree. Its key is the map's number
    // filled up to five digits, the same form keystring() gives.
    map->ObjectTree(tree, nullptr);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    const QTreeWidgetItem* node = tree.topLevelItem(0);
    EXPECT_EQ(node->text(0), " 1 - airfield.bmp");
    EXPECT_EQ(treeNodeKey(node), "Bitmap00001");
    EXPECT_EQ(node->background(0).color(), QColor(255, 255, 0)); // not active

    // The answer is set before the call that asks. With No, DeleteObject returns false and the
    // count of maps stays as it was.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(map->DeleteObject(*scenery));
    EXPECT_EQ(scenery->nMaps, 1);
    testPrompts().answerBox(BoxResult::Yes);
    // From here on the map pointer is not used again; the remaining checks look only at the
    // document and the recorded box.
    EXPECT_TRUE(map->DeleteObject(*scenery));
    EXPECT_EQ(scenery->nMaps, 0);
    EXPECT_EQ(testPrompts().lastBox().text, "Delete Object: Background Bitmap: 1 - airfield.bmp");
    EXPECT_EQ(testPrompts().lastBox().title, boxTitle(" Delete Confirmation"));
}

TEST_F(MapBitmapTest, MovesKeepLatitudeAndLongitudeInStepAndMarkTheProjectModified) {
    // Alt+click: to a map point; a nudge or a drag step: by an offset.
    map->MoveObject(250, -125, *scenery, 0, 0);
    EXPECT_DOUBLE_EQ(map->posX(), 250);
    EXPECT_DOUBLE_EQ(map->posY(), -125);
    EXPECT_EQ(scenery->FileModifiedFlag, -1);
    expectLatLonInStep();
    scenery->FileModifiedFlag = 0;
    // With an offset given, the first two arguments are not taken as a target: the map goes from
    // 250 to 255 and not to 0. The flag was cleared just before, so this move has to set it by
    // itself.
    map->MoveObject(0, 0, *scenery, 5, 0);
    EXPECT_DOUBLE_EQ(map->posX(), 255);
    EXPECT_DOUBLE_EQ(map->posY(), -125);
    EXPECT_EQ(scenery->FileModifiedFlag, -1);
    expectLatLonInStep();
}

TEST_F(MapBitmapTest, KeyboardMovesOfTheLastDrawnMap) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double dx, dy;
    };
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    const Qt::KeyboardModifiers shiftAlt = Qt::ShiftModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // The pair of modifiers sets the step: 50 m for Shift+Ctrl, 500 m for Shift+Alt and 10 m for
    // Ctrl+Alt. Up adds to y, since y grows to the north.
    const Case cases[] = {
        {Qt::Key_Left, shiftCtrl, -50, 0},
        {Qt::Key_Right, shiftCtrl, 50, 0},
        {Qt::Key_Up, shiftAlt, 0, 500},
        {Qt::Key_Down, shiftAlt, 0, -500},
        {Qt::Key_Left, ctrlAlt, -10, 0},
        // Arrow keys come with the keypad flag on some keyboards.
        {Qt::Key_Up, ctrlAlt | Qt::KeypadModifier, 0, 10},
    };
    // Set by hand, because these moves act on the map drawn last and nothing is drawn in this
    // test.
    gLastDrawnMap = map;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        scenery->FileModifiedFlag = 0;
        // The moves add up over the cases, so the expected place is counted from where the map
        // stands now.
        const double x = map->posX();
        const double y = map->posY();
        EXPECT_TRUE(keyMoveLastDrawnMap(*scenery, c.key, c.modifiers));
        EXPECT_DOUBLE_EQ(map->posX(), x + c.dx);
        EXPECT_DOUBLE_EQ(map->posY(), y + c.dy);
        EXPECT_EQ(scenery->FileModifiedFlag, -1);
        expectLatLonInStep();
    }
    // Other keys held are no map move.
    scenery->FileModifiedFlag = 0;
    const double x = map->posX();
    // A map move needs exactly two of the three modifiers: none, one alone or all three together
    // leave the key to others. Home is refused even with a valid pair.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier})
        EXPECT_FALSE(keyMoveLastDrawnMap(*scenery, Qt::Key_Left, modifiers));
    EXPECT_FALSE(keyMoveLastDrawnMap(*scenery, Qt::Key_Home, shiftCtrl));
    EXPECT_DOUBLE_EQ(map->posX(), x);
    EXPECT_EQ(scenery->FileModifiedFlag, 0);
}

TEST_F(MapBitmapTest, KeyboardMoveWithoutAMapOfThisDocument) {
    // This map is not filed in the document. Being the last one drawn is not enough to be moved:
    // the map must belong to the document passed in.
    MapClass stranger;
    for (SceneryObject* last :
         {static_cast<SceneryObject*>(nullptr), static_cast<SceneryObject*>(&stranger)}) {
        gLastDrawnMap = last;
        // The keys are a map move, but there is nothing here to move.
        EXPECT_TRUE(
            keyMoveLastDrawnMap(*scenery, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier));
        // The two results mean different things: keyMoveLastDrawnMap tells whether the key was a
        // map move, moveLastDrawnMap whether a map was moved.
        EXPECT_FALSE(moveLastDrawnMap(*scenery, 1, 1));
    }
    EXPECT_DOUBLE_EQ(map->posX(), 0);
    EXPECT_DOUBLE_EQ(stranger.posX(), 0);
    EXPECT_EQ(scenery->FileModifiedFlag, 0);
}

TEST_F(MapBitmapTest, SectionWrittenAndReadBack) {
    edit([](MapStruct& r) {
        r.active = 0;
        r.displaylayer = 7;
        r.color = 255;
        r.fillColor = 65280;
        r.BitmapScale = 12.5;
        r.width = 640;
        r.height = 480;
        r.latitude.DecimalDegrees = 47.5012;
        // Assigning DecimalDegrees leaves the other parts of the coordinate as they were, so each
        // one is normalised after the change.
        NormalizeLatLon(r.latitude, "LAT");
        r.longitude.DecimalDegrees = -122.3034;
        NormalizeLatLon(r.longitude, "LON");
        r.path = "/home/pilot/maps/field;v2.bmp";
        r.comment = "Survey 1998; north up\r\nsecond line";
    });
    QStringList lines;
    map->WriteKRVFile(lines, *scenery, 0);
    // A text with a semicolon is written in quotes, while a path without one stays bare, as the
    // test of the older keys shows. The two characters of the line break in the comment become two
    // blanks, which keeps the value on one line.
    const QStringList expected{
        "MAPFILE 1",
        "-ACTIVE = False",
        "-DISPLAY = 7 255 65280",
        "-MAPFILE = \"/home/pilot/maps/field;v2.bmp\"",
        "-MAPSCALE = 12.5 640 480",
        "-LATITUDE = 47.5012",
        "-LONGITUDE = -122.3034",
        "-COMMENT = \"Survey 1998; north up  second line\"",
        " ",
    };
    EXPECT_EQ(lines, expected);

    MapClass back;
    back.ConstructObject(*scenery, window, QString());
    readLines(back, *scenery, lines);
    // The section holds no metres, so the position checked at the end exists only after this call.
    back.InitializeObject(*scenery);
    const MapStruct& r = back.record();
    EXPECT_EQ(r.active, 0);
    EXPECT_EQ(r.displaylayer, 7);
    EXPECT_EQ(r.color, 255);
    EXPECT_EQ(r.fillColor, 65280);
    EXPECT_DOUBLE_EQ(r.BitmapScale, 12.5);
    EXPECT_EQ(r.width, 640);
    EXPECT_EQ(r.height, 480);
    EXPECT_DOUBLE_EQ(r.latitude.DecimalDegrees, 47.5012);
    EXPECT_DOUBLE_EQ(r.longitude.DecimalDegrees, -122.3034);
    EXPECT_EQ(r.latitude.Char, u'N');
    EXPECT_EQ(r.longitude.Char, u'W');
    EXPECT_EQ(r.path, "/home/pilot/maps/field;v2.bmp");
    // The comment is kept; only its line break became blanks, of which the
    // reader keeps one.
    EXPECT_EQ(r.comment, "Survey 1998; north up second line");
    // The position comes back from the latitude and longitude.
    EXPECT_NEAR(r.posY, 0.0012 * 3600 * 30.8696, 1e-6);
    // -122.3034 lies west of the centre at -122.3, so x must be negative.
    EXPECT_LT(r.posX, 0);
}

TEST_F(MapBitmapTest, ReadingFollowsTheLineReader) {
    // Two blanks in a row come back as one; unknown keys and the next
    // section's header line change nothing.
    readLines(*map, *scenery,
              {"-MAPFILE = C:\\My  Maps\\area.bmp", "-UNKNOWN = 5", "VOR 3", "-ROTATION = 45"});
    EXPECT_EQ(map->record().path, "C:\\My Maps\\area.bmp");
    EXPECT_DOUBLE_EQ(map->record().rotation, 0);
    EXPECT_EQ(map->displaylayer(), 10);

    struct Case {
        const char* text;
        int16_t active;
    };
    // The values false, -1 and 0 each turn round what the case before them left, so a line that
    // was skipped would show.
    for (const Case& c :
         {Case{"True", -1}, Case{"false", 0}, Case{"-1", -1}, Case{"0", 0}, Case{"maybe", 0}}) {
        SCOPED_TRACE(c.text);
        readLines(*map, *scenery, {QStringLiteral("-ACTIVE = ") + c.text});
        EXPECT_EQ(map->record().active, c.active);
    }
    // Numbers typed with a decimal comma; sizes rounded halves to even.
    readLines(*map, *scenery, {"-MAPSCALE = 2,5 640.5 479.5", "-DISPLAY = 3,4"});
    EXPECT_DOUBLE_EQ(map->record().BitmapScale, 2.5);
    EXPECT_EQ(map->record().width, 640);
    EXPECT_EQ(map->record().height, 480);
    EXPECT_EQ(map->displaylayer(), 3);
}

TEST_F(MapBitmapTest, OlderGeneralKeysGiveTheMapItsPlaceInMetres) {
    MapClass older;
    older.ConstructObject(*scenery, window, QString());
    // Here the two offsets stand between the scale and the size, whereas MAPSCALE has only the
    // scale and the size. The position is checked once straight after reading and once more after
    // InitializeObject.
    readLines(
        older, *scenery,
        {"-BITMAPFILE = C:\\FS2000\\Maps\\old  field.bmp", "-BITMAPSCALE = 2,5 120 -80 800 600"});
    const MapStruct& r = older.record();
    EXPECT_EQ(r.path, "C:\\FS2000\\Maps\\old field.bmp");
    EXPECT_DOUBLE_EQ(r.BitmapScale, 2.5);
    EXPECT_EQ(r.width, 800);
    EXPECT_EQ(r.height, 600);
    EXPECT_DOUBLE_EQ(r.posX, 120);
    EXPECT_DOUBLE_EQ(r.posY, -80);
    // After the load the latitude and longitude give the same place.
    older.InitializeObject(*scenery);
    EXPECT_NEAR(older.posX(), 120, kCloseMetres);
    EXPECT_NEAR(older.posY(), -80, kCloseMetres);
    // And it is written in the current form.
    QStringList lines;
    older.WriteKRVFile(lines, *scenery, 0);
    // The number is 2 because the fixture's map was constructed first. The decimal comma that was
    // read comes out as a point.
    EXPECT_EQ(lines.first(), "MAPFILE 2");
    EXPECT_TRUE(lines.contains("-MAPFILE = C:\\FS2000\\Maps\\old field.bmp"));
    EXPECT_TRUE(lines.contains("-MAPSCALE = 2.5 800 600"));
}

TEST_F(MapBitmapTest, RecordCopiesAreValues) {
    edit([](MapStruct& r) {
        r.latitude.DecimalDegrees = 47.6;
        r.path = "a.bmp";
    });
    map->TransferToStruct();
    // The shared record is changed but not handed back with TransferFromStruct, so the map must
    // keep its own values. This holds for the nested latitude as well as for the path.
    gMapStruct.latitude.DecimalDegrees = 10;
    gMapStruct.path = "b.bmp";
    EXPECT_DOUBLE_EQ(map->record().latitude.DecimalDegrees, 47.6);
    EXPECT_EQ(map->record().path, "a.bmp");
    // Duplicate gives a new object of the same type, but not a copy of the record: the path set
    // above is empty in it.
    const auto copy = map->Duplicate();
    EXPECT_EQ(copy->otype(), "Bitmap");
    EXPECT_TRUE(static_cast<MapClass&>(*copy).record().path.isEmpty());
}

} // namespace vmk

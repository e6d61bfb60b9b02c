// A background map travels through a project file: read by the loader as a
// map object, written back by the writer, and read again unchanged.
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "core/project_writer.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "map/window_class.h"
#include "objects/map_bitmap.h"
#include "objects/map_bitmap_fixture.h"
#include "support/file_helpers.h"
#include "support/qstring_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk::test {
namespace {

// Walks the whole object list instead of stopping at the first hit, so that a second map is
// noticed. A wrong count fails the test but does not end it: the caller still gets the last map
// found, or null when there is none, and has to check for null before using it. The pointer
// belongs to the document.
const MapClass* onlyMap(SceneryModelClass& scenery) {
    const MapClass* found = nullptr;
    int count = 0;
    scenery.objects.ForEach([&](SceneryObject& object) {
        if (auto* map = dynamic_cast<const MapClass*>(&object)) {
            found = map;
            ++count;
        }
    });
    EXPECT_EQ(count, 1);
    return found;
}

TEST(MapProjectTest, MapSectionRoundTripsThroughTheProjectFile) {
    FlatModelGuard flat;
    QTemporaryDir dir;
    // Both quoted values hold a semicolon, which has to come through as part of the text and not
    // cut it short.
    const QStringList section{
        "MAPFILE 1",
        "-ACTIVE = False",
        "-DISPLAY = 7 255 65280",
        "-MAPFILE = \"C:\\Maps\\field;v2.bmp\"",
        "-MAPSCALE = 50 640 480",
        "-LATITUDE = 47.5012",
        "-LONGITUDE = -122.3034",
        "-COMMENT = \"Survey 1998; north up\"",
    };
    QStringList lines{"GENERAL", "-LATITUDE = 47.5", "-LONGITUDE = -122.3", "-NAME = Maps", " "};
    lines << section << " "
          << "FIN";
    const QString first = dir.filePath("first.vmk");
    writeFile(first, projectBytes(lines));

    SceneryModelClass scenery;
    WindowClass window;
    ASSERT_TRUE(loadProject(scenery, window, first));
    const MapClass* map = onlyMap(scenery);
    ASSERT_NE(map, nullptr);
    const MapStruct read = map->record();
    EXPECT_EQ(read.active, 0);
    EXPECT_EQ(read.displaylayer, 7);
    EXPECT_EQ(read.path, "C:\\Maps\\field;v2.bmp");
    EXPECT_DOUBLE_EQ(read.BitmapScale, 50);
    EXPECT_EQ(read.comment, "Survey 1998; north up");

    setProjectFilePaths(scenery, dir.filePath("second.vmk"));
    ASSERT_TRUE(WriteVellumarkFile(scenery));
    const auto original = sectionsAsRead(lines);
    const auto written = sectionsAsRead(fileLines(scenery.pathfilename));
    // Both files pass through the same reading before their first MAPFILE sections are compared,
    // so the lines given above serve as the expected result.
    EXPECT_EQ(written.value("MAPFILE#1"), original.value("MAPFILE#1"));

    SceneryModelClass again;
    ASSERT_TRUE(loadProject(again, window, scenery.pathfilename));
    const MapClass* back = onlyMap(again);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->record().path, read.path);
    EXPECT_EQ(back->record().comment, read.comment);
    // The section stores no position in metres. Both documents work it out from the same latitude
    // and longitude.
    EXPECT_DOUBLE_EQ(back->record().posX, read.posX);
    EXPECT_DOUBLE_EQ(back->record().posY, read.posY);
    EXPECT_EQ(back->record().width, 640);
    EXPECT_EQ(back->record().height, 480);
    resetLastDrawnMap();
}

// An older file names its map in GENERAL, in metres from a reference point
// that a later section gives: the map keeps that place through load and save.
TEST(MapProjectTest, OlderMapKeepsItsPlaceFromTheReferencePoint) {
    FlatModelGuard flat;
    QTemporaryDir dir;
    const QString older = dir.filePath("older.krv");
    // The five numbers of BITMAPSCALE are the scale, the x and y offsets in metres, the width and
    // the height. GENERAL gives no latitude or longitude here, so the centre has to come from
    // REFERENCE.
    writeFile(older,
              projectBytes({"GENERAL", "-BITMAPFILE = C:\\Maps\\old.bmp",
                            "-BITMAPSCALE = 50 120 -80 320 240", " ", "REFERENCE 1",
                            "-LATITUDE = N 47 d 27 m 0.72 s", "-LONGITUDE = W 122 d 18 m 31.68 s",
                            "-ICAO = KOLD", "-NOM = Old Field", " ", "FIN"}));
    SceneryModelClass scenery;
    WindowClass window;
    ASSERT_TRUE(loadProject(scenery, window, older));
    // 47 degrees + 27 / 60 + 0.72 / 3600 = 47.4502, and in the same way 122 + 18 / 60 + 31.68 /
    // 3600 = 122.3088 to the west.
    ASSERT_NEAR(scenery.centerLat.DecimalDegrees, 47.4502, 1e-9);
    const MapClass* map = onlyMap(scenery);
    ASSERT_NE(map, nullptr);
    EXPECT_NEAR(map->record().posX, 120, 1e-6);
    EXPECT_NEAR(map->record().posY, -80, 1e-6);
    // 120 m east and 80 m south of the reference point.
    EXPECT_LT(map->record().latitude.DecimalDegrees, 47.4502);
    EXPECT_GT(map->record().longitude.DecimalDegrees, -122.3088);

    setProjectFilePaths(scenery, dir.filePath("current.vmk"));
    ASSERT_TRUE(WriteVellumarkFile(scenery));
    SceneryModelClass again;
    ASSERT_TRUE(loadProject(again, window, scenery.pathfilename));
    const MapClass* back = onlyMap(again);
    ASSERT_NE(back, nullptr);
    // A millimetre is allowed here, against a micrometre above, because the place has gone through
    // the latitude and longitude written as text.
    EXPECT_NEAR(back->record().posX, 120, 1e-3);
    EXPECT_NEAR(back->record().posY, -80, 1e-3);
    // Drops the shared last-drawn map before the documents of this test go out of scope.
    resetLastDrawnMap();
}

} // namespace
} // namespace vmk::test

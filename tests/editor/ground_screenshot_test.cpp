// An airport with its ground objects as a user sees it on the map: a runway,
// an apron with lit edges, taxiway signs, a helipad and start positions. The
// picture is saved under the build folder so a change can be looked at.
#include "airport/airport.h"
#include "core/project_loader.h"
#include "core/project_test_support.h"
#include "core/scenery_model.h"
#include "editor/frame_fixture.h"
#include "editor/map_picture.h"
#include "editor/scenery_window.h"
#include "map/color_schemes.h"
#include "taxiways/apron.h"
#include "taxiways/helipad.h"
#include "taxiways/start_position.h"
#include "taxiways/taxi_sign.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>

namespace vmk::test {

namespace {

// Builds an object of the given kind, places it and hands it to the scenery's list. The reference
// returned is to the object in the list, so a caller can still change its record() until the map
// is next drawn.
template <class Kind> Kind& addAt(frmScenery& map, double x, double y) {
    auto made = std::make_unique<Kind>();
    made->ConstructObject(*map.mScenery, map.mWindow, QString());
    made->MoveObject(x, y, *map.mScenery, 0, 0);
    // The plain pointer is taken now because the move on the next line leaves made empty.
    Kind* object = made.get();
    std::unique_ptr<SceneryObject> owned = std::move(made);
    map.mScenery->objects.AddWithIndexBump(owned);
    return *object;
}

// The outline has to be complete in the record before InitializeObject() runs, and the apron joins
// the scenery's list last, when it is ready to be drawn.
void addApron(frmScenery& map, const QList<QPointF>& places) {
    auto apron = std::make_unique<ApronClass>();
    apron->ConstructObject(*map.mScenery, map.mWindow, QString());
    ApronStruct& s = apron->record();
    // assign() drops whatever points the record had and makes one default point per place, so the
    // indexes in the loop are in range.
    s.Points.assign(static_cast<size_t>(places.size()), VertexStruct{});
    for (int i = 0; i < places.size(); ++i) {
        s.Points[i].posX = places[i].x();
        s.Points[i].posY = places[i].y();
        s.Points[i].flag = -1;
    }
    // The count is kept beside the vector and must equal its size, here 5 for the five corners the
    // test passes.
    s.NumPoints = static_cast<int32_t>(places.size());
    apron->InitializeObject(*map.mScenery);
    std::unique_ptr<SceneryObject> owned = std::move(apron);
    map.mScenery->objects.AddWithIndexBump(owned);
}

} // namespace

TEST_F(FrameTest, AnAirportWithItsGroundObjectsShowsOnTheMap) {
    resetCurrentAirport();
    for (int n = 0; n <= 2; ++n)
        InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
    gLoadYieldMs = 0;
    QTemporaryDir dir;
    frame->resize(1280, 800);
    frame->show();
    const QString path = dir.filePath(QStringLiteral("current.vmk"));
    // The project is opened from a copy in the temporary folder, so the fixture file itself is
    // never the open project.
    ASSERT_TRUE(QFile::copy(projectFixture(QStringLiteral("current.vmk")), path));
    frame->OpenRecentProject(path);
    gLoadYieldMs = 25;
    ASSERT_EQ(frame->mdiArea->subWindowList().size(), 1);
    // Maximised, with the events processed, before the map is measured: the middle worked out
    // below comes from the picture area's size at that moment.
    frame->mdiArea->subWindowList().front()->showMaximized();
    QCoreApplication::processEvents();
    auto* map = qobject_cast<frmScenery*>(frame->mdiArea->subWindowList().front()->widget());
    ASSERT_NE(map, nullptr);

    // 0.8 metres a pixel, the runway's middle in the middle of the map.
    map->mWindow.ZoomMPerPixel = 0.8;
    // Half the width and half the height put the reference point in the middle. At 0.8 metres a
    // pixel, 60 metres take up 75 pixels.
    map->mWindow.xloc = map->picScene->width() / 2;
    map->mWindow.yloc = map->picScene->height() / 2;
    map->GraphDraw();
    // A deep copy, taken at the final zoom and position, so the next GraphDraw() cannot change it
    // and a difference can come only from the objects added in between.
    const QImage before = map->MapImage().copy();

    addApron(*map, {{60, 120}, {230, 120}, {230, -40}, {140, -90}, {60, -90}});
    for (const auto& [x, y, label] : {std::tuple{45.0, 60.0, "l:A"}, std::tuple{45.0, -60.0, "m:B"},
                                      std::tuple{250.0, 0.0, "r:A1"}}) {
        // The label and heading are written after the sign is already in the list; this works
        // because nothing is drawn until the GraphDraw() below.
        TaxiSignClass& sign = addAt<TaxiSignClass>(*map, x, y);
        sign.record().Label = QString::fromLatin1(label);
        sign.record().Heading = 90;
    }
    addAt<HelipadClass>(*map, -150, 100).record().Length = {30, QStringLiteral("M")};
    // Both ends of the runway's middle part, facing along it.
    addAt<PositionClass>(*map, 55, 150).record().Heading = 200;
    // The two start positions face each other: 200 - 180 = 20 degrees.
    addAt<PositionClass>(*map, -55, -150).record().Heading = 20;
    map->GraphDraw();
    const QImage after = map->MapImage();
    ASSERT_FALSE(after.isNull());
    EXPECT_NE(after, before) << "the ground objects are drawn";

    const QImage shot = frame->grab().toImage();
    const QString folder = QStringLiteral(VMK_BUILD_DIR) + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    // The platform's name is part of the file name, so a run on one platform does not overwrite
    // the picture from another.
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/airport_ground_objects_") +
                          QGuiApplication::platformName() + QStringLiteral(".png")));
    resetCurrentAirport();
}

} // namespace vmk::test

// The frame as a user sees it after opening two projects: saved as a PNG under
// the build folder so a change of the picture can be looked at. It runs on the
// offscreen platform with the other tests and again in a real X display under
// xvfb-run (the ctest entry FrameScreenshotUnderX).
#include "airport/airport.h"
#include "core/project_loader.h"
#include "core/project_test_support.h"
#include "core/scenery_model.h"
#include "editor/frame_fixture.h"
#include "editor/scenery_window.h"
#include "map/color_schemes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>

namespace vmk::test {

TEST_F(FrameTest, TwoOpenProjectsShowInTheFrame) {
    resetCurrentAirport();
    // The colour schemes as the start-up fills them.
    for (int n = 0; n <= 2; ++n)
        InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
    gLoadYieldMs = 0;
    QTemporaryDir dir;
    frame->resize(1280, 800);
    frame->show();
    for (const QString& name : {QStringLiteral("current.vmk"), QStringLiteral("older.krv")}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(projectFixture(name), path));
        frame->OpenRecentProject(path);
    }
    gLoadYieldMs = 25;
    ASSERT_EQ(frame->mdiArea->subWindowList().size(), 2);
    frame->mdiArea->tileSubWindows();
    QCoreApplication::processEvents();

    for (QMdiSubWindow* window : frame->mdiArea->subWindowList()) {
        auto* map = qobject_cast<frmScenery*>(window->widget());
        ASSERT_NE(map, nullptr);
        EXPECT_GT(map->mScenery->objects.Count(), 0);
        EXPECT_FALSE(map->MapImage().isNull());
    }

    const QImage shot = frame->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString folder = QStringLiteral(VMK_BUILD_DIR) + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    const QString platform = QGuiApplication::platformName();
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/frame_two_projects_") + platform +
                          QStringLiteral(".png")));
    resetCurrentAirport();
}

} // namespace vmk::test

// The program as ./run starts it, with two fixture projects named on its
// command line, photographed from a real X display. It only runs under
// xvfb-run (the ctest entry FrameScreenshotUnderX); on the offscreen platform
// there is no screen to photograph.
#include "core/project_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// Number of distinct colours in a coarse sample of the picture: an empty
// display is one colour, the frame with two drawn maps many.
int sampledColours(const QImage& image) {
    QList<QRgb> seen;
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8) {
            const QRgb pixel = image.pixel(x, y);
            if (!seen.contains(pixel))
                seen << pixel;
            if (seen.size() > 64)
                return static_cast<int>(seen.size());
        }
    return static_cast<int>(seen.size());
}

} // namespace

TEST(ProgramUnderX, OpensTwoProjectsNamedOnItsCommandLine) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs a real X display (run under xvfb-run)";
    QTemporaryDir dir;
    QStringList files;
    for (const QString& name : {QStringLiteral("current.vmk"), QStringLiteral("older.krv")}) {
        files << dir.filePath(name);
        ASSERT_TRUE(QFile::copy(projectFixture(name), files.last()));
    }
    // A settings store and data folder of the test's own, so the user's are
    // never touched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(VMK_PROGRAM), files);
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

    // Wait until the frame has drawn its maps, then a little longer so the
    // last paints are in.
    QImage shot;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(250);
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (sampledColours(shot) > 16)
            break;
    }
    QThread::msleep(1500);
    shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(5000);

    ASSERT_TRUE(stillRunning) << program.readAllStandardError().toStdString();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(sampledColours(shot), 16);
    const QString folder = QStringLiteral(VMK_BUILD_DIR) + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/program_two_projects.png")));
}

} // namespace vmk::test

// The coastline tool and the map window together, driven headless: a new
// land/water-mask area whose outline is traced with real mouse events on an
// offscreen map window, and which joins the project only at the tool's last OK.
#include "airport/editor_test_support.h"
#include "areas/coastliner_capture.h"
#include "areas/coastliner_dialog.h"
#include "areas/coastliner_session.h"
#include "areas/lwm_surface_struct.h"
#include "editor/map_edit_support.h"
#include "editor/outline_capture.h"
#include "editor/scenery_window_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace vmk::test {

// The tool hands its data over in process-wide globals, so SetUp copies them and TearDown puts
// them back; gCancelFlag is simply zeroed on both sides. A test that touches another such global
// needs the same treatment here.
class CoastlinerCaptureTest : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        mSavedRecord = gLWMSurfaceStruct;
        mSavedPoints = gNewPoints;
        mSavedParam = gDialogParam;
        gCancelFlag = 0;
        // One metre per pixel, map origin at pixel (190, 140).
        view().ZoomMPerPixel = 1;
        view().xloc = 190;
        view().yloc = 140;
        // Redrawn only after the zoom and origin are set, so the map on screen agrees with the
        // pixels px() works out.
        window->GraphMain();
        installOutlineCapture();
        installCoastlinerTool();
    }
    void TearDown() override {
        // The capture hook is cleared while the window still exists, so nothing installed in SetUp
        // carries over into the next test.
        setOutlineCapture({});
        gLWMSurfaceStruct = mSavedRecord;
        gNewPoints = mSavedPoints;
        gDialogParam = mSavedParam;
        gCancelFlag = 0;
        MapWindowTest::TearDown();
    }
    // Turns map metres into window pixels for the view set up above. Y is subtracted because
    // pixels count downwards: (100, 60) becomes pixel (290, 80). A change to the zoom or origin in
    // SetUp must be matched here.
    static QPoint px(double X, double Y) { return QPoint(190 + int(X), 140 - int(Y)); }

    // Once the map is in coastline mode, draw does the user's part on it.
    void onceCapturing(std::function<void()> draw) {
        // The poll has to be started before Draw is clicked, since it then waits for the mode to
        // change while the tool is running. As a child of the window it goes away with it, even if
        // the mode never comes.
        auto* poll = new QTimer(window.get());
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [this, poll, draw] {
            if (window->mCoastLineMode == 0)
                return;
            // Stopped before draw() sends its events, so a later tick cannot trace a second time.
            // The deletion is deferred because the timer's own signal is still being handled.
            poll->stop();
            poll->deleteLater();
            // The area is not part of the project while its outline is traced.
            EXPECT_EQ(scenery().objects.Count(), 0);
            draw();
        });
        poll->start();
    }
    // A stroke from (0, 0) east along 100 m, north along 60 m and back.
    void traceOutline() {
        // At one pixel per metre each move is one metre on, so the spacing alone decides which
        // positions become points. The release jumps from (100, 60) straight back to the start.
        Press(*window, px(0, 0));
        for (int x = 1; x <= 100; ++x)
            MoveHeld(*window, px(x, 0));
        for (int y = 1; y <= 60; ++y)
            MoveHeld(*window, px(100, y));
        Release(*window, px(0, 0));
    }
    void createOutline(frmCoastliner& d, const QString& spacing) {
        TypeInto(d.txtPointSpacing, spacing);
        Click(d.cmdDraw);
    }

private:
    LWMSurfaceStruct mSavedRecord;
    NewPointsStruct mSavedPoints;
    int16_t mSavedParam = 0;
};

TEST_F(CoastlinerCaptureTest, ANewAreaJoinsTheProjectAtTheLastOk) {
    ModalDriver driver;
    // The handlers take the showings of the dialog in turn: this one draws, the next sees the tool
    // come back with the outline.
    driver.on(QStringLiteral("frmCoastliner"), [this](QDialog& dialog) {
        auto& d = static_cast<frmCoastliner&>(dialog);
        EXPECT_EQ(d.lstLWM->count(), 0);
        onceCapturing([this] { traceOutline(); });
        createOutline(d, QStringLiteral("25"));
    });
    driver.on(QStringLiteral("frmCoastliner"), [this](QDialog& dialog) {
        auto& d = static_cast<frmCoastliner&>(dialog);
        EXPECT_EQ(window->mCoastLineMode, 0);
        QList<double> xs;
        for (const CellPointStruct& p : gNewPoints.points)
            xs.append(p.X);
        // With a spacing of 25 the stroke gives a point every 26 metres: 26, 52 and 78. From (78,
        // 0) the corner is only 22 away, so no point falls there. The next lies up the east side,
        // where (100, 13) is 25.6 away and (100, 14) is 26.1, hence Y 14 below.
        EXPECT_EQ(xs, (QList<double>{0, 26, 52, 78, 100, 100, 0}));
        EXPECT_EQ(gNewPoints.points.at(4).Y, 14);
        // Seven points joined one to the next make six lines.
        EXPECT_EQ(d.lstLWM->count(), 6);
        EXPECT_EQ(scenery().objects.Count(), 0);
        Click(d.Command3);
    });
    window->mnuCreateCoastliner_Click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
    ASSERT_EQ(scenery().objects.Count(), 1);
    SceneryObject& area = *scenery().objects.begin();
    EXPECT_EQ(window->mSelectedObject, &area);
    // Fills the global record from the stored area, so the checks below read what the project
    // holds.
    area.TransferToStruct();
    EXPECT_EQ(gLWMSurfaceStruct.NumPoints, 7);
    EXPECT_EQ(gLWMSurfaceStruct.NumLWMLines, 6);
    EXPECT_EQ(gLWMSurfaceStruct.Points.at(2).X, 52);
}

TEST_F(CoastlinerCaptureTest, EscReturnsToTheToolWithItsPointsAndCancelDropsTheArea) {
    ModalDriver driver;
    driver.on(QStringLiteral("frmCoastliner"), [this](QDialog& dialog) {
        onceCapturing([this] { traceOutline(); });
        createOutline(static_cast<frmCoastliner&>(dialog), QStringLiteral("25"));
    });
    driver.on(QStringLiteral("frmCoastliner"), [this](QDialog& dialog) {
        // A second stroke with no release: Esc breaks it off halfway. Its finer spacing of 5 would
        // give a different count, so the 7 points found afterwards can only be those of the first
        // outline.
        onceCapturing([this] {
            Press(*window, px(-50, -50));
            for (int x = -49; x <= 0; ++x)
                MoveHeld(*window, px(x, -50));
            Key(*window, Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        });
        createOutline(static_cast<frmCoastliner&>(dialog), QStringLiteral("5"));
    });
    driver.on(QStringLiteral("frmCoastliner"), [this](QDialog& dialog) {
        auto& d = static_cast<frmCoastliner&>(dialog);
        EXPECT_EQ(window->mCoastLineMode, 0);
        EXPECT_EQ(gNewPoints.count(), 7);
        EXPECT_EQ(d.lstLWM->count(), 6);
        Click(d.Command1);
    });
    window->mnuCreateCoastliner_Click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(scenery().objects.Count(), 0);
    EXPECT_TRUE(isNothing(window->mSelectedObject));
}

TEST_F(CoastlinerCaptureTest, OnlyTheMapTakesInputWhileItCaptures) {
    QLineEdit elsewhere;
    elsewhere.show();
    ModalDriver driver;
    driver.on(QStringLiteral("frmCoastliner"), [&](QDialog& dialog) {
        onceCapturing([&] {
            // Typed while the map captures, these keys must be dropped and not held back: the
            // final check finds one "abc", not two.
            QTest::keyClicks(&elsewhere, QStringLiteral("abc"));
            EXPECT_EQ(elsewhere.text(), "");
            traceOutline();
        });
        createOutline(static_cast<frmCoastliner&>(dialog), QStringLiteral("25"));
    });
    driver.on(QStringLiteral("frmCoastliner"),
              [](QDialog& dialog) { Click(static_cast<frmCoastliner&>(dialog).Command1); });
    window->mnuCreateCoastliner_Click();
    EXPECT_TRUE(driver.done());
    QTest::keyClicks(&elsewhere, QStringLiteral("abc"));
    EXPECT_EQ(elsewhere.text(), "abc");
}

} // namespace vmk::test

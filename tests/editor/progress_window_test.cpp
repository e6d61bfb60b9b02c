/*
 * Checks the progress window's caption, its bars and the way it clamps percentages. The opening
 * caption depends on the global gProgressMode, so each test sets or clears the mode before it
 * constructs the window; setting it afterwards would be too late for the caption checked here. The
 * fixture clears the mode after each test, so one test's "load" can't reach the next.
 */
#include "core/globals.h"
#include "editor/editor_globals.h"
#include "editor/progress_window.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace vmk {

namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    void TearDown() override { gProgressMode.clear(); }
};

} // namespace

TEST_F(ProgressWindowTest, LoadModeOpensAtZeroWithTheLoadCaption) {
    gProgressMode = "load";
    ProgressWindow window;
    EXPECT_EQ(window.objectName(), "FrmProg");
    EXPECT_EQ(window.windowTitle(), "Vellumark Version 4.0 Build 0");
    EXPECT_EQ(window.Lib->text(), "Loading KRV ");
    EXPECT_EQ(window.ProgressBar2->value(), 0);
    EXPECT_EQ(window.ProgressBar2->minimum(), 0);
    EXPECT_EQ(window.ProgressBar2->maximum(), 100);
    EXPECT_TRUE(window.Label1->font().bold());
    EXPECT_EQ(window.Label1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // A child widget counts as visible in Qt only once its window is shown, so these checks have
    // to follow show().
    window.show();
    EXPECT_TRUE(window.ProgressBar1->isVisible());
    EXPECT_TRUE(window.ProgressBar2->isVisible());
    EXPECT_FALSE(window.Lib2->isVisible());
    // No close box: the loader ends the window.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ProgressWindowTest, OtherModeKeepsTheStepEmpty) {
    gProgressMode.clear();
    ProgressWindow window;
    EXPECT_EQ(window.Lib->text(), "");
}

TEST_F(ProgressWindowTest, LoaderStepsAndPercentages) {
    gProgressMode = "load";
    ProgressWindow window;
    window.show();
    window.SetFileName("C:/Scenery/Field.VMK");
    window.SetStep("Updating Taxiways....");
    window.Refresh();
    EXPECT_EQ(window.Label1->text(), "C:/Scenery/Field.VMK");
    EXPECT_EQ(window.Lib->text(), "Updating Taxiways....");

    // One window takes the rows in turn. Out-of-range input is clamped to the bar's 0 to 100: 140
    // shows 100 and -5 shows 0.
    const struct {
        int given;
        int shown;
    } cases[] = {{0, 0}, {37, 37}, {37, 37}, {100, 100}, {140, 100}, {-5, 0}};
    for (const auto& c : cases) {
        window.SetPercent(c.given);
        EXPECT_EQ(window.ProgressBar2->value(), c.shown) << c.given;
    }
}

} // namespace vmk

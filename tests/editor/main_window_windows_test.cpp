// Map windows in the frame: numbering, arrangement, the window list, exit and
// the display check.
#include "editor/forward_target.h"
#include "editor/frame_fixture.h"
#include "editor/frame_globals.h"
#include "support/test_prompts.h"

#include <QSignalSpy>

namespace vmk::test {

namespace {

class FrameWindowsTest : public FrameTest {
protected:
    // Opens a window with a recording target and returns that target, or null when the frame makes
    // no window. The numbering test relies on the null to tell the two cases apart.
    ForwardTarget* open(const QString& title = QString()) {
        auto* target = new ForwardTarget;
        QMdiSubWindow* window = frame->NewDocumentWindow([target] { return target; });
        if (window && !title.isEmpty())
            window->setWindowTitle(title);
        return window ? target : nullptr;
    }
    QList<QMdiSubWindow*> windows() const {
        // Creation order keeps an index tied to the same window however the windows are activated
        // or raised. With the other orders windows()[0] could change during a test.
        return frame->mdiArea->subWindowList(QMdiArea::CreationOrder);
    }
    // Arranging needs real geometry: the frame is shown on the offscreen screen.
    void showFrame() {
        // The window state is reset first so that the size set next is the one in force.
        frame->setWindowState(Qt::WindowNoState);
        frame->resize(1000, 800);
        frame->show();
        // The pending layout and resize events have to run before a test reads the viewport's
        // rectangle.
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(FrameWindowsTest, WindowsAreNumberedOnceInARun) {
    open();
    open();
    EXPECT_EQ(windows()[0]->property("Tag").toString(), "1");
    // The number is stored both on the subwindow and on the widget inside it, so one is checked on
    // each.
    EXPECT_EQ(windows()[1]->widget()->property("Tag").toString(), "2");
    windows()[0]->close();
    EXPECT_EQ(frame->HasChildren(), 1);
    open();
    // One window is closed, yet the next gets 3 and not a free number: numbers are not used twice.
    EXPECT_EQ(windows().last()->property("Tag").toString(), "3");
    EXPECT_EQ(gDocumentCount, 3);
    ASSERT_EQ(gDocuments.size(), 3);
    // A closed window is deleted later through the event queue. Sending these events now deletes
    // it, so its pointer in gDocuments turns null while the list keeps three entries and number 3
    // stays at index 2.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // its entry stays
    EXPECT_TRUE(gDocuments[0].isNull());
    EXPECT_EQ(gDocuments[2].data(), windows().last());
    EXPECT_EQ(frame->ActiveDocument(), windows().last());
}

TEST_F(FrameWindowsTest, NoWindowPastTheRunsLastNumber) {
    // This leaves a single number, 32767, the largest a signed 16-bit value can hold.
    gDocumentCount = 32766;
    EXPECT_NE(open(), nullptr);
    EXPECT_EQ(gDocumentCount, 32767);
    bool made = false;
    // The refusal must come before the factory runs. Otherwise a target would be made with no
    // window to belong to.
    EXPECT_EQ(frame->NewDocumentWindow([&made] {
        made = true;
        return new BareTarget;
    }),
              nullptr);
    EXPECT_FALSE(made);
    EXPECT_EQ(gDocumentCount, 32767);
    EXPECT_EQ(frame->HasChildren(), 1);
}

TEST_F(FrameWindowsTest, TileHorizontallyStacksTheWindows) {
    showFrame();
    open();
    open();
    open();
    frame->MenuItem("mnuWindowsTileH")->trigger();
    const QRect area = frame->mdiArea->viewport()->rect();
    // top holds the edge where the next window has to start. QRect's bottom() is the last row
    // inside the rectangle, hence the + 1.
    int top = area.top();
    for (QMdiSubWindow* w : windows()) {
        EXPECT_EQ(w->geometry().left(), area.left());
        EXPECT_EQ(w->geometry().width(), area.width());
        EXPECT_EQ(w->geometry().top(), top);
        top = w->geometry().bottom() + 1;
    }
    // The last window must end exactly at the area's lower edge, so pixels left over when the
    // height does not divide by three may not stay uncovered.
    EXPECT_EQ(top, area.bottom() + 1);
}

TEST_F(FrameWindowsTest, TileVerticallyPutsTheWindowsSideBySide) {
    showFrame();
    open();
    open();
    // A maximised window has to return to its normal state first, or it could not take its share
    // of the width.
    windows()[1]->showMaximized();
    frame->MenuItem("mnuWindowsTileV")->trigger();
    const QRect area = frame->mdiArea->viewport()->rect();
    int left = area.left();
    for (QMdiSubWindow* w : windows()) {
        EXPECT_FALSE(w->isMaximized());
        EXPECT_EQ(w->geometry().top(), area.top());
        EXPECT_EQ(w->geometry().height(), area.height());
        EXPECT_EQ(w->geometry().left(), left);
        left = w->geometry().right() + 1;
    }
    EXPECT_EQ(left, area.right() + 1);
}

TEST_F(FrameWindowsTest, TilingLeavesMinimisedWindowsAlone) {
    showFrame();
    open();
    open();
    windows()[0]->showMinimized();
    frame->MenuItem("mnuWindowsTileV")->trigger();
    EXPECT_TRUE(windows()[0]->isMinimized());
    // The minimised window is left out of the division too: the only other one gets the full width
    // and not half of it.
    EXPECT_EQ(windows()[1]->geometry().width(), frame->mdiArea->viewport()->width());
}

TEST_F(FrameWindowsTest, CascadeOverlapsTheWindowsStepByStep) {
    showFrame();
    open();
    open();
    open();
    frame->MenuItem("mnuWindowsCascade")->trigger();
    // Stacking order runs from the bottom window to the top one, so each window must lie further
    // right and further down than the one beneath it.
    const QList<QMdiSubWindow*> list = frame->mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (int i = 1; i < list.size(); ++i) {
        EXPECT_GT(list[i]->geometry().left(), list[i - 1]->geometry().left());
        EXPECT_GT(list[i]->geometry().top(), list[i - 1]->geometry().top());
    }
}

TEST_F(FrameWindowsTest, MinimiseAllAndRestoreAll) {
    showFrame();
    open();
    open();
    // One window starts out maximised, so restoring is seen to give the normal state and not the
    // state from before minimising.
    windows()[1]->showMaximized();
    frame->MenuItem("mnuWindowsMinimize")->trigger();
    for (QMdiSubWindow* w : windows())
        EXPECT_TRUE(w->isMinimized());
    frame->MenuItem("mnuWindowsRestore")->trigger();
    for (QMdiSubWindow* w : windows()) {
        EXPECT_FALSE(w->isMinimized());
        EXPECT_FALSE(w->isMaximized());
    }
}

TEST_F(FrameWindowsTest, WindowsMenuListsTheOpenWindows) {
    open("Alpha - a.VMK");
    open("B&B - b.VMK");
    QMenu* menu = frame->Menu("mnuWindow");
    // The window list is built when the menu is about to show. The test never opens the menu, so
    // it sends the signal itself.
    emit menu->aboutToShow();
    QAction* first = menu->findChild<QAction*>("mnuWindowList(1)");
    QAction* second = menu->findChild<QAction*>("mnuWindowList(2)");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->iconText(), "1 Alpha - a.VMK");
    // iconText gives the text without its shortcut markers. The ampersand in the title survives
    // only if it was doubled in the action's text.
    EXPECT_EQ(second->iconText(), "2 B&B - b.VMK");
    EXPECT_FALSE(first->isChecked());
    // The window opened last is the active one and carries the check mark.
    EXPECT_TRUE(second->isChecked());
    first->trigger();
    EXPECT_EQ(frame->ActiveDocument(), windows()[0]);

    // Rebuilt each time: a closed window leaves the list.
    windows()[1]->close();
    emit menu->aboutToShow();
    EXPECT_NE(menu->findChild<QAction*>("mnuWindowList(1)"), nullptr);
    // With one window left the numbering starts at 1 again, and the old second entry must be gone
    // and not merely hidden.
    EXPECT_EQ(menu->findChild<QAction*>("mnuWindowList(2)"), nullptr);
}

// ---- Exit ----

TEST_F(FrameWindowsTest, ExitRecordsTheOpenWindowsAndCloses) {
    open();
    open();
    QSignalSpy unloaded(frame.get(), &frmMain::unloaded);
    gDesktop.PanArrowFlag = -1;
    frame->MenuItem("mnuFileExit")->trigger();
    // The count is 2 although no window is left afterwards, so it has to be written before the
    // windows close.
    EXPECT_EQ(ReadSetting("Desktop", "NumberSceneryFiles"), "2");
    EXPECT_EQ(frame->HasChildren(), 0);
    EXPECT_EQ(unloaded.count(), 1);
    // The settings are saved as the frame goes.
    EXPECT_EQ(ReadSetting("Desktop", "PanArrowFlag"), "True");
}

TEST_F(FrameWindowsTest, AWindowThatRefusesToCloseStopsTheExit) {
    open()->refuseClose = true;
    open();
    QSignalSpy unloaded(frame.get(), &frmMain::unloaded);
    // Quit on the toolbar takes the same exit route as the menu item in the test above.
    frame->Toolbar1_ButtonClick("Quit");
    // Written before the windows were asked.
    EXPECT_EQ(ReadSetting("Desktop", "NumberSceneryFiles"), "2");
    // Only the refusing window is left. The other one has closed, but the frame stays and does not
    // report itself unloaded.
    EXPECT_EQ(frame->HasChildren(), 1);
    EXPECT_EQ(unloaded.count(), 0);
}

TEST_F(FrameWindowsTest, ClosingTheFrameOtherwiseKeepsTheRecordedCount) {
    // The value 5 differs from the one open window, so an overwritten count would show.
    WriteSetting("Desktop", "NumberSceneryFiles", "5");
    open();
    frame->close();
    EXPECT_EQ(ReadSetting("Desktop", "NumberSceneryFiles"), "5");
}

// ---- Import XML ----

TEST_F(FrameWindowsTest, ImportXmlGoesToTheOpenWindowAndOpensNoOther) {
    ForwardTarget* target = open();
    frame->MenuItem("mnuImportXML")->trigger();
    EXPECT_EQ(target->calls, QStringList{"ImportXML"});
    EXPECT_EQ(frame->HasChildren(), 1);
}

// ---- Display check ----

TEST_F(FrameWindowsTest, DisplayCheckWarnsOnceForASmallScreen) {
    gCheckDisplayFlag = -1;
    frame->CheckDisplaySize(1280, 1024);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // The request is cleared even when the screen is large enough and no box appears.
    EXPECT_EQ(gCheckDisplayFlag, 0);

    gCheckDisplayFlag = -1;
    frame->CheckDisplaySize(1024, 768);
    // The first call has already cleared the flag, so the second one stays silent.
    frame->CheckDisplaySize(1024, 768);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const BoxRequest box = testPrompts().lastBox();
    EXPECT_EQ(box.title, "Vellumark " + gAppVersion.VersionText + " DISPLAY RESOLUTION WARNING");
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_EQ(box.text,
              "Vellumark  works better at a minimum display size of 1200 x 1024.  Your screen is "
              "set to 1024 x 768.  To change the display size, from the Windows desktop right "
              "click and go to Properties, or in the Control Panel select Display then "
              "Settings.");
}

TEST_F(FrameWindowsTest, DisplayCheckOnlyWhenAskedFor) {
    gCheckDisplayFlag = 0;
    frame->CheckDisplaySize(800, 600);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // Both limits are 1024 pixels.
    gCheckDisplayFlag = -1;
    // The width of 1100 passes and the height is one pixel short, so the height alone brings up
    // the box.
    frame->CheckDisplaySize(1100, 1023);
    EXPECT_EQ(testPrompts().boxCount(), 1);
}

// ---- Creation for the start-up ----

TEST(CreateAndShowFrameTest, ShowsTheFrameMaximisedAsTheProgramsFrame) {
    clearAllSettings();
    frmMain& created = createAndShowFrame();
    // The function returns a plain reference. The test takes ownership so that it can destroy the
    // frame itself further down.
    std::unique_ptr<frmMain> owner(&created);
    EXPECT_EQ(mainFrame(), &created);
    EXPECT_TRUE(created.isVisible());
    // The state is a set of flags and may hold others besides, so a single bit is tested instead
    // of equality.
    EXPECT_TRUE(created.windowState() & Qt::WindowMaximized);
    owner.reset();
    // Destroying the frame must also clear the program-wide pointer, or mainFrame() would point to
    // a deleted object.
    EXPECT_EQ(mainFrame(), nullptr);
    clearAllSettings();
}

} // namespace vmk::test

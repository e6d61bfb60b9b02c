// The frame's own size and place, kept from one run to the next.
#include "editor/frame_fixture.h"
#include "editor/window_placement.h"
#include "support/settings_helpers.h"

#include <QCoreApplication>

namespace vmk::test {

namespace {

class FramePlacementTest : public FrameTest {
protected:
    // The frame as the user leaves it, closed as the program ends.
    void leave(Qt::WindowStates state, const QRect& normal) {
        frame->setWindowState(Qt::WindowNoState);
        frame->show();
        frame->setGeometry(normal);
        QCoreApplication::processEvents();
        // The place is the window's outer corner, as the store keeps it.
        mLeftAt = frame->pos();
        frame->setWindowState(state);
        QCoreApplication::processEvents();
        ASSERT_TRUE(frame->close());
        frame.reset();
    }
    QPoint mLeftAt;
};

} // namespace

TEST_F(FramePlacementTest, FirstRunOpensMaximised) {
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(storedKeys("Forms\\MainForm").isEmpty());
}

TEST_F(FramePlacementTest, NormalFrameComesBackWhereItWasLeft) {
    leave(Qt::WindowNoState, QRect(40, 50, 640, 480));
    EXPECT_EQ(storedKeys("Forms\\MainForm"),
              QStringList({"Height", "Left", "Maximized", "Top", "Width"}));

    frmMain next;
    EXPECT_FALSE(next.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(next.size(), QSize(640, 480));
    EXPECT_EQ(next.pos(), mLeftAt);
}

TEST_F(FramePlacementTest, MaximisedFrameComesBackMaximisedWithItsNormalSize) {
    leave(Qt::WindowNoState, QRect(40, 50, 640, 480));
    const QPoint normalAt = mLeftAt;
    frame = std::make_unique<frmMain>();
    // Only the maximised state is stored: the size it had before is kept.
    leave(Qt::WindowMaximized, QRect(10, 10, 300, 200));

    frmMain next;
    EXPECT_TRUE(next.windowState() & Qt::WindowMaximized);
    next.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(next.size(), QSize(640, 480));
    EXPECT_EQ(next.pos(), normalAt);
}

} // namespace vmk::test

/*
 * Drives a message window through its calls and through simulated keys and clicks, then checks its
 * lines, buttons and stored placement. Each fixture test gets a new window, but the settings
 * section and the XML Code action outlive it, so SetUp clears the first and installs the second.
 * That action only counts its calls in xmlCodeShown, which tells a press of XML Code from a press
 * of Close. The last test uses the shared window of frmMessages() instead and empties it before
 * and after use.
 */
#include "core/twips.h"
#include "editor/messages_window.h"
#include "platform/settings_store.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk {

namespace {

class MessagesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window member already exists when SetUp runs. Clearing the section here is still
        // early enough for the placement, because that is applied when the window is shown.
        removeSettingsSection(QStringLiteral("Forms\\MessagesForm"));
        MessagesWindow::setXmlCodeAction([this] { ++xmlCodeShown; });
    }
    // The installed action holds the fixture's this pointer, so it must be gone before the fixture
    // is destroyed.
    void TearDown() override { MessagesWindow::setXmlCodeAction({}); }

    MessagesWindow window;
    int xmlCodeShown = 0;
};

} // namespace

TEST_F(MessagesWindowTest, DesignTexts) {
    EXPECT_EQ(window.windowTitle(), "MessageList");
    EXPECT_EQ(window.objectName(), "frmMessages");
    EXPECT_EQ(window.lstMessage->headerItem()->text(0), "Runtime Messages");
    EXPECT_EQ(window.lstMessage->columnCount(), 1);
    EXPECT_EQ(window.cmdXML->text(), "XML Code");
    EXPECT_EQ(window.cmdClose->text(), "&Close");
    EXPECT_EQ(window.findChild<QTreeWidget*>("lstMessage"), window.lstMessage);
}

// Each add call returns the index of its new line, counted from 0, and SetBold takes that index. A
// blank line holds one space, not an empty text.
TEST_F(MessagesWindowTest, LinesKeepTheirOrderAndBoldness) {
    EXPECT_EQ(window.AddLine("Creating XML File C:/a.xml"), 0);
    EXPECT_EQ(window.AddBlankLine(), 1);
    EXPECT_EQ(window.AddBoldLine("Scenery BGL File Creation COMPLETE"), 2);
    const int plain = window.AddLine("after");
    window.SetBold(plain);
    window.SetBold(plain, false);

    ASSERT_EQ(window.LineCount(), 4);
    EXPECT_EQ(window.LineText(0), "Creating XML File C:/a.xml");
    EXPECT_EQ(window.LineText(1), " ");
    EXPECT_EQ(window.LineText(2), "Scenery BGL File Creation COMPLETE");
    EXPECT_FALSE(window.IsBold(0));
    EXPECT_FALSE(window.IsBold(1));
    EXPECT_TRUE(window.IsBold(2));
    EXPECT_FALSE(window.IsBold(3));
    // What the user sees, read from the list itself.
    EXPECT_TRUE(window.lstMessage->topLevelItem(2)->font(0).bold());

    // Lines that do not exist are ignored.
    window.SetBold(99);
    window.EnsureVisible(-1);
    EXPECT_EQ(window.LineText(99), "");

    window.ClearLines();
    EXPECT_EQ(window.LineCount(), 0);
    // Clearing restarts the numbering, so indexes kept from before no longer refer to the same
    // lines.
    EXPECT_EQ(window.AddLine("first again"), 0);
}

TEST_F(MessagesWindowTest, BoldLineIsScrolledIntoView) {
    window.resize(400, 200);
    window.show();
    for (int i = 0; i < 200; ++i)
        window.AddLine(QStringLiteral("line %1").arg(i));
    window.EnsureVisible(0);
    const int last = window.AddBoldLine("*** DONE ***");
    QTreeWidgetItem* item = window.lstMessage->topLevelItem(last);
    // The rectangle is in viewport coordinates; a top of at least 0 and a bottom within the
    // viewport mean that the whole line shows.
    const QRect shown = window.lstMessage->visualItemRect(item);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), window.lstMessage->viewport()->rect().bottom());
}

TEST_F(MessagesWindowTest, EscAndEnterPressXmlCode) {
    window.show();
    // The key goes to the window and not to a button, so the window itself has to pass it on to
    // XML Code. The count adds up over the three presses.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(xmlCodeShown, 1);
    EXPECT_TRUE(window.isVisible()); // Esc does not close the list
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(xmlCodeShown, 2);
    QTest::mouseClick(window.cmdXML, Qt::LeftButton);
    EXPECT_EQ(xmlCodeShown, 3);
}

TEST_F(MessagesWindowTest, XmlCodeWithoutCompileDialogDoesNothing) {
    // Replaces the counter from SetUp with an empty action, which the button must recognise as
    // nothing to call.
    MessagesWindow::setXmlCodeAction({});
    window.show();
    QTest::mouseClick(window.cmdXML, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MessagesWindowTest, CloseHidesKeepsLinesAndSavesPlacement) {
    window.AddLine("kept");
    window.AddBoldLine("kept bold");
    window.show();
    window.move(60, 70);
    QTest::mouseClick(window.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Only the presence of a stored value is checked, as a window system may adjust the requested
    // position.
    EXPECT_FALSE(ReadSetting("Forms\\MessagesForm", "Top").isEmpty());
    EXPECT_EQ(xmlCodeShown, 0);

    window.ShowMessages();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(window.LineCount(), 2);
    EXPECT_EQ(window.LineText(0), "kept");
    EXPECT_TRUE(window.IsBold(1));

    // The close box behaves like Close.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.LineCount(), 2);
    EXPECT_EQ(xmlCodeShown, 0);
}

TEST_F(MessagesWindowTest, PlacementComesBackWhenShown) {
    window.resize(500, 300);
    window.show();
    window.close();
    MessagesWindow other;
    // A different size set before show() proves that showing the window applies the stored one.
    other.resize(200, 150);
    other.show();
    EXPECT_EQ(other.size(), QSize(500, 300));
}

TEST_F(MessagesWindowTest, CloseButtonDisabledDuringARun) {
    window.show();
    window.SetCloseEnabled(false);
    EXPECT_FALSE(window.cmdClose->isEnabled());
    // Qt does not deliver mouse clicks to a disabled button, so the window stays open.
    QTest::mouseClick(window.cmdClose, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    window.SetCloseEnabled(true);
    EXPECT_TRUE(window.cmdClose->isEnabled());
}

TEST_F(MessagesWindowTest, ListAndButtonsFollowTheWindowSize) {
    window.show();
    window.resize(600, 400);
    const QRect list = window.lstMessage->geometry();
    // The margins are in twips, 1440 to the inch: at 96 dpi 400 twips are about 27 pixels, which
    // leaves a list about 573 wide.
    EXPECT_EQ(list.width(), 600 - twipsToPixels(400, &window));
    EXPECT_EQ(list.height(), 400 - twipsToPixels(800, &window));
    EXPECT_EQ(window.cmdXML->y(), 400 - twipsToPixels(400, &window));
    EXPECT_EQ(window.cmdClose->y(), window.cmdXML->y());
    EXPECT_EQ(window.lstMessage->columnWidth(0), list.width() - twipsToPixels(200, &window));
    // Too small a window is not an error.
    window.resize(10, 10);
    // Here the same subtraction would give about -17 at 96 dpi, yet the width must not be
    // negative.
    EXPECT_GE(window.lstMessage->width(), 0);
}

TEST(MessagesWindowSingleTest, OneWindowForTheWholeProgram) {
    MessagesWindow& first = frmMessages();
    EXPECT_EQ(&first, &frmMessages());
    first.ClearLines();
    first.AddLine("from the generator");
    EXPECT_EQ(frmMessages().LineText(0), "from the generator");
    first.ClearLines();
}

} // namespace vmk

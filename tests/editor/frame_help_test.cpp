// Help pages, web links, the about box, the message list and the converter
// window, reached through the frame's menus. No browser is started: the
// addresses handed to the desktop are recorded.
#include "core/utm.h"
#include "editor/browser_window.h"
#include "editor/fake_map_window.h"
#include "editor/frame_fixture.h"
#include "editor/help_topics.h"
#include "editor/messages_window.h"
#include "editor/utm_conversion_dialog.h"
#include "editor/web_links.h"
#include "platform/help_viewer.h"
#include "platform/url_opener.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace vmk::test {

namespace {

// prepare() is called from SetUp() before the frame is built, so the recording opener is in force
// for the frame's whole life. openerWorks is the answer the opener gives back: true for a desktop
// that took the address, false for one without a browser.
class FrameHelpTest : public FrameTest {
protected:
    void prepare() override {
        // The lambda holds this fixture's pointer, so it has to be removed before the fixture
        // goes; TearDown() does that with an empty function.
        setUrlOpener([this](const QUrl& url) {
            opened.append(url);
            return openerWorks;
        });
    }
    void TearDown() override {
        // topLevelWidgets() returns its list by value, so deleting a window does not disturb the
        // loop. A window left behind by a failed assertion would otherwise be counted by
        // browserWindows() in the next test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "frmBrowser")
                delete widget;
        setUrlOpener({});
        FrameTest::TearDown();
    }

    // The search covers the whole application, not just this frame, so a count holds only if
    // earlier windows have been deleted.
    QList<BrowserWindow*> browserWindows() const {
        QList<BrowserWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<BrowserWindow*>(widget))
                windows.append(browser);
        return windows;
    }
    QString helpPage(const QString& name) const {
        return QDir(cache.filePath("Vellumark/Vellumark/help")).filePath(name);
    }

    // Declared before cacheHome, which is initialised from cache.path(). Both exist before SetUp()
    // runs, so the frame and the help pages already see the temporary cache folder.
    QTemporaryDir cache;
    ScopedEnv cacheHome{"XDG_CACHE_HOME", cache.path()};
    QList<QUrl> opened;
    bool openerWorks = true;
};

} // namespace

TEST(HelpTopicsTest, ContextNumbersHaveTheirPages) {
    EXPECT_EQ(helpPageFor(kHelpTroubleshooting), "troubleshooting.html");
    EXPECT_EQ(helpPageFor(kHelpHotKeys), "hotkeys.html");
    // A number without a page of its own, zero and negative ones included, falls back to the
    // contents page instead of giving an empty name.
    for (int context : {0, 1, 849, 851, 10000, -1})
        EXPECT_EQ(helpPageFor(context), "contents.html") << context;
    // Only plain page names of the help folder are pages.
    EXPECT_TRUE(helpPageExists("contents.html"));
    // The empty name, the folder itself and names with a folder part are refused along with a page
    // that does not exist.
    for (const char* name : {"", "../help.qrc", "help/contents.html", ".", "missing.html"})
        EXPECT_FALSE(helpPageExists(name)) << name;
}

TEST_F(FrameHelpTest, HelpItemsOpenTheirPagesInTheBrowser) {
    EXPECT_EQ(helpPagesFolder(), cache.filePath("Vellumark/Vellumark/help"));
    struct Case {
        const char* item;
        const char* page;
    } cases[] = {
        {"mnuHelpKeys", "hotkeys.html"},      {"mnuHelpTroubleshooting", "troubleshooting.html"},
        {"mnuHelpContents", "contents.html"}, {"mnuHelpTutorial", "contents.html"},
        {"mnuHelpSearch", "contents.html"},   {"mnuHelpHowTo", "contents.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Cleared in each round, so a size of 1 shows that this one item opened exactly one
        // address, and opened[0] belongs to it.
        opened.clear();
        item(c.item)->trigger();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(helpPage(c.page)));
    }
    // The pages lie beside each other, so their links work.
    for (const char* page : {"contents.html", "hotkeys.html", "troubleshooting.html", "help.css"})
        EXPECT_TRUE(QFile::exists(helpPage(page))) << page;
    // Reading the file back shows that the page on disk has its content, beyond the mere existence
    // checked above.
    QFile keys(helpPage("hotkeys.html"));
    ASSERT_TRUE(keys.open(QIODevice::ReadOnly));
    EXPECT_TRUE(keys.readAll().contains("<h1>Hot Keys</h1>"));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(FrameHelpTest, XMLCommandsReferenceDoesNothing) {
    item("mnuHelpXMLCommands")->trigger();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(browserWindows().isEmpty());
}

TEST_F(FrameHelpTest, HelpWithoutABrowserSaysSo) {
    // The opener now answers false. showHelpTopic() must pass the failure on as its own result and
    // also tell the user in one box; the count is asserted first because lastBox() needs a box to
    // be there.
    openerWorks = false;
    EXPECT_FALSE(showHelpTopic(kHelpHotKeys));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("Help is not available"));
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
}

TEST_F(FrameHelpTest, EveryWebLinkOpensABrowserWindowOnItsAddress) {
    struct Item {
        QString name;
        QString address;
    };
    // Four internet items and link items 2 to 14 make 17 links. Link item 1 is left out because it
    // opens no window, which the next test checks.
    QList<Item> items;
    for (int i = 1; i <= 4; ++i)
        items.append({QStringLiteral("mnuHelpInternetItem(%1)").arg(i), internetHelpAddress(i)});
    for (int i = 2; i <= 14; ++i)
        items.append({QStringLiteral("mnuLinkItem(%1)").arg(i), linkAddress(i)});
    for (const Item& link : items) {
        SCOPED_TRACE(link.name.toStdString());
        const QUrl url(link.address);
        EXPECT_TRUE(url.isValid() && url.scheme() == "https") << link.address.toStdString();
        opened.clear();
        item(link.name)->trigger();
        const QList<BrowserWindow*> windows = browserWindows();
        // One window is the right count because the round before deleted its own at the end of the
        // loop body.
        ASSERT_EQ(windows.size(), 1);
        EXPECT_EQ(windows[0]->StartingAddress, link.address);
        EXPECT_TRUE(windows[0]->isVisible());
        // The window hands its address to the desktop's browser from the event loop.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !opened.isEmpty(); }, 2000));
        EXPECT_EQ(opened, QList<QUrl>({url}));
        delete windows[0];
    }
}

TEST_F(FrameHelpTest, TwoClicksOpenTwoWindowsAndTheFirstLinkNone) {
    item("mnuLinkItem(3)")->trigger();
    item("mnuLinkItem(3)")->trigger();
    // The same link triggered twice gives two windows: an open window is not reused.
    EXPECT_EQ(browserWindows().size(), 2);
    for (BrowserWindow* window : browserWindows())
        delete window;

    item("mnuLinkItem(1)")->trigger();
    EXPECT_TRUE(browserWindows().isEmpty());
    // Numbers outside the lists give an empty address: 0 and 15 lie on either side of links 1 to
    // 14, and 5 is one past the four internet items.
    EXPECT_EQ(linkAddress(0), "");
    EXPECT_EQ(linkAddress(15), "");
    EXPECT_EQ(internetHelpAddress(5), "");
}

TEST_F(FrameHelpTest, AboutIsModal) {
    QString shown;
    // The timer is set before the item is triggered, because a modal box keeps trigger() from
    // returning until it is closed. The timer fires in the box's own event loop, notes its name
    // and closes it. If no modal window is up, shown stays empty and the check fails.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->close();
        }
    });
    item("mnuHelpAbout")->trigger();
    EXPECT_EQ(shown, "frmAbout");
}

TEST_F(FrameHelpTest, MessagesItemShowsTheMessageList) {
    // The list is one window reached through a function and outlives the test, so it is hidden
    // first to make the visibility check mean something, and hidden again at the end.
    frmMessages().hide();
    item("mnuViewMessages")->trigger();
    EXPECT_TRUE(frmMessages().isVisible());
    frmMessages().hide();
}

TEST_F(FrameHelpTest, ConverterTakesTheActiveProjectsDatumAndGrid) {
    InitUTMTables();
    auto* map = new FakeMapWindow;
    // The project keeps both values as text. "3" becomes mDatum 3, shown as OSGB 36, and "2"
    // becomes mGrid 2, shown as UTM_SOUTH.
    map->scenery.Datum = "3";
    map->scenery.UTMGrid = "2";
    QMdiSubWindow* window = frame->NewDocumentWindow([map] { return map; });
    ASSERT_NE(window, nullptr);

    item("mnuToolsUTM")->trigger();
    frmUTMConversion* converter = frame->ConverterWindow();
    ASSERT_NE(converter, nullptr);
    EXPECT_TRUE(converter->isVisible());
    EXPECT_EQ(converter->mDatum, 3);
    EXPECT_EQ(converter->mGrid, 2);
    EXPECT_EQ(converter->findChild<QComboBox*>("cmbGeoid")->currentText(), "OSGB 36");
    EXPECT_EQ(converter->findChild<QComboBox*>("cmbGrid")->currentText(), "UTM_SOUTH");
    converter->close();

    // A value that is no number leaves the converter's own.
    map->scenery.Datum = "abc";
    // The two values are taken independently: "abc" leaves mDatum at 3 while "1" moves mGrid from
    // 2 to 1.
    map->scenery.UTMGrid = "1";
    item("mnuToolsUTM")->trigger();
    EXPECT_EQ(converter->mDatum, 3);
    EXPECT_EQ(converter->mGrid, 1);
    converter->close();

    // Without a map window the previous values stay.
    window->close();
    // Deletion after close() is deferred to the event loop, so the pending deletions are carried
    // out here, before the frame is asked for its active map window. The map pointer must not be
    // used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frame->ActiveMapWindow(), nullptr);
    item("mnuToolsUTM")->trigger();
    // The converter is the same object as before, which is how 3 and 1 survive without a project
    // to read them from.
    EXPECT_EQ(frame->ConverterWindow(), converter);
    EXPECT_EQ(converter->mDatum, 3);
    EXPECT_EQ(converter->mGrid, 1);
    EXPECT_TRUE(converter->isVisible());
}

} // namespace vmk::test

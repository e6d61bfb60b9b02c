/*
 * Follows an address through BrowserWindow, from the starting address, the address box or the
 * toolbar to the URL opener, which a recorder replaces here. A navigation makes the view busy and
 * timTimer runs until that is over; then the title and the address list are up to date. The tests
 * start an action, call waitIdle() and compare the recorded addresses with what the window shows.
 * The opener is set for the whole process, so the fixture resets it after each test.
 */
#include "editor/browser_status_view.h"
#include "editor/browser_window.h"
#include "platform/url_opener.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace vmk {

namespace {

const QString kStart = QStringLiteral("https://www.example.org/docs/faq.html");
const QString kOther = QStringLiteral("https://www.example.com/forum");

// Records what would have gone to the desktop's browser; nothing is started.
class BrowserWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setUrlOpener([this](const QUrl& url) {
            opened.append(url.toString());
            return openerWorks;
        });
    }
    void TearDown() override {
        // A window that was closed has deleted itself, which sets the QPointer to null, and
        // deleting null does nothing. The window goes before the opener is reset, so none of its
        // navigations can reach the desktop.
        delete window;
        // The recorder holds a pointer to this fixture and must not stay installed after it.
        setUrlOpener({});
    }

    // The starting address has to be in place before show(), which begins the navigation.
    BrowserWindow* open(const QString& address) {
        window = new BrowserWindow;
        window->StartingAddress = address;
        window->show();
        return window;
    }
    // Handles events while it waits, for at most two seconds, and returns at once if the timer is
    // not running.
    void waitIdle() { QTRY_VERIFY_WITH_TIMEOUT(!window->timTimer->isActive(), 2000); }
    // The old text is cleared first, since typed keys would be added to it; Return starts the
    // navigation.
    void typeAddress(const QString& address) {
        QLineEdit* edit = window->cboAddress->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, address);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QStringList addressList() const {
        QStringList list;
        for (int i = 0; i < window->cboAddress->count(); ++i)
            list.append(window->cboAddress->itemText(i));
        return list;
    }
    QString statusText() const { return window->brwWebBrowser->StatusText(); }

    QPointer<BrowserWindow> window;
    QStringList opened;
    // What the recorder answers; false plays a browser that cannot be started.
    bool openerWorks = true;
};

} // namespace

TEST_F(BrowserWindowTest, DesignControls) {
    open(QString());
    EXPECT_EQ(window->objectName(), "frmBrowser");
    EXPECT_EQ(window->lblAddress->text(), "&Address:");
    EXPECT_EQ(window->timTimer->interval(), 5);
    for (const char* key : {"Back", "Forward", "Stop", "Refresh", "Home", "Search"})
        EXPECT_NE(window->toolbarButton(key), nullptr) << key;
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(BrowserWindowTest, StartingAddressIsOpenedAndShown) {
    open(kStart);
    // Right after showing: the address is in the box, the timer runs, the view is busy.
    EXPECT_EQ(window->cboAddress->currentText(), kStart);
    EXPECT_TRUE(window->timTimer->isActive());
    // No events have been handled since show(), so the navigation is still pending.
    EXPECT_TRUE(window->brwWebBrowser->Busy());
    waitIdle();
    EXPECT_EQ(opened, QStringList{kStart});
    EXPECT_EQ(window->windowTitle(), kStart);
    EXPECT_EQ(addressList(), QStringList{kStart});
    EXPECT_EQ(window->brwWebBrowser->LocationURL(), kStart);
    EXPECT_EQ(statusText(), "The page was opened in your web browser.");
    EXPECT_EQ(window->brwWebBrowser->findChild<QLabel*>("lblLocation")->text(), kStart);
}

TEST_F(BrowserWindowTest, EmptyStartingAddressShowsAnEmptyPage) {
    open(QString());
    // Four times the timer's interval of 5 ms, enough for a timer started by mistake to act.
    QTest::qWait(20);
    EXPECT_FALSE(window->timTimer->isActive());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(window->cboAddress->count(), 0);
    EXPECT_EQ(statusText(), "");
}

TEST_F(BrowserWindowTest, TimerShowsWorkingWhileBusy) {
    open(QString());
    window->brwWebBrowser->Navigate(kStart);
    window->timTimer->start();
    // Brings the tick on while the view is still busy. QTimer::timeout is a private signal that
    // other code cannot emit, so it is invoked by name.
    QMetaObject::invokeMethod(window->timTimer, "timeout");
    EXPECT_EQ(window->windowTitle(), "Working...");
    EXPECT_TRUE(window->timTimer->isActive());
    waitIdle();
    EXPECT_EQ(window->windowTitle(), kStart);
}

TEST_F(BrowserWindowTest, VisitedAddressesMostRecentFirstWithoutDuplicates) {
    open(kStart);
    waitIdle();
    // The same address again is opened a second time but keeps its single entry in the list.
    typeAddress(kStart);
    waitIdle();
    EXPECT_EQ(addressList(), QStringList{kStart});
    typeAddress(kOther);
    waitIdle();
    EXPECT_EQ(addressList(), (QStringList{kOther, kStart}));
    EXPECT_EQ(window->windowTitle(), kOther);
    // Choosing an entry from the list navigates to it and brings it to the top.
    window->cboAddress->setCurrentIndex(1);
    // Sent by hand, because setCurrentIndex() alone does not count as a choice by the user.
    emit window->cboAddress->activated(1);
    waitIdle();
    EXPECT_EQ(addressList(), (QStringList{kStart, kOther}));
    EXPECT_EQ(window->cboAddress->currentText(), kStart);
    EXPECT_EQ(opened, (QStringList{kStart, kStart, kOther, kStart}));
}

TEST_F(BrowserWindowTest, ToolbarMovesThroughTheHistory) {
    open(kStart);
    waitIdle();
    typeAddress(kOther);
    waitIdle();
    opened.clear();

    // The history holds kStart and kOther, with kOther current. The first Back opens kStart and
    // the second finds nothing earlier; Forward behaves the same at the other end. Refresh opens
    // the current page again, and Search opens nothing.
    const struct {
        const char* key;
        QString opens; // empty: nothing goes to the browser
    } steps[] = {
        {"Back", kStart},    {"Back", QString()}, {"Forward", kOther},   {"Forward", QString()},
        {"Refresh", kOther}, {"Home", kStart},    {"Search", QString()},
    };
    for (const auto& step : steps) {
        opened.clear();
        window->toolbarButton(step.key)->trigger();
        waitIdle();
        if (step.opens.isEmpty())
            EXPECT_TRUE(opened.isEmpty()) << step.key;
        else
            EXPECT_EQ(opened, QStringList{step.opens}) << step.key;
    }
}

TEST_F(BrowserWindowTest, StopDropsThePendingNavigation) {
    open(kStart);
    waitIdle();
    opened.clear();
    window->cboAddress->lineEdit()->setText(kOther);
    QTest::keyClick(window->cboAddress->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(window->brwWebBrowser->Busy());
    // Comes before any event is handled, so the address has not reached the opener yet.
    window->toolbarButton("Stop")->trigger();
    EXPECT_FALSE(window->timTimer->isActive());
    EXPECT_FALSE(window->brwWebBrowser->Busy());
    EXPECT_EQ(window->windowTitle(), kStart);
    // Gives a navigation that was not really dropped the time to arrive.
    QTest::qWait(20);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(statusText(), "Stopped.");
}

TEST_F(BrowserWindowTest, BrowserThatCannotStartIsShownNotListed) {
    // Set before the window opens, as the first navigation already asks the opener.
    openerWorks = false;
    open(kStart);
    waitIdle();
    EXPECT_EQ(statusText(), "Your web browser could not be started for this address.");
    EXPECT_EQ(window->windowTitle(), kStart);
    EXPECT_EQ(addressList(), QStringList{kStart}); // only as put in at the start
}

TEST_F(BrowserWindowTest, OnlyWebAddressesGoToTheDesktop) {
    open(QString());
    for (const char* address : {"file:///etc/passwd", "/usr/bin/xterm", "mailto:a@b.c"}) {
        typeAddress(address);
        QTest::qWait(10);
        EXPECT_EQ(statusText(), "This is not a valid web address.") << address;
    }
    waitIdle();
    EXPECT_TRUE(opened.isEmpty());
    // A typed host name becomes a web address.
    typeAddress("www.example.net");
    waitIdle();
    EXPECT_EQ(opened, QStringList{"http://www.example.net"});
}

TEST_F(BrowserWindowTest, EachWindowIsIndependent) {
    open(kStart);
    // Owned by the unique_ptr, so the test must not close it: WA_DeleteOnClose would delete it a
    // second time.
    auto second = std::make_unique<BrowserWindow>();
    second->StartingAddress = kStart;
    second->show();
    waitIdle();
    // waitIdle() watches only the first window, so the second needs a wait of its own.
    QTRY_VERIFY(!second->timTimer->isActive());
    EXPECT_EQ(opened, (QStringList{kStart, kStart}));
    EXPECT_EQ(second->cboAddress->count(), 1);
}

} // namespace vmk

/*
 * Connects an address box and a toolbar to the view that does the navigating. The toolbar and the
 * box only send requests to the view; the address list is reordered when the view reports a page
 * as opened. Meanwhile timTimer polls the view's Busy() and shows "Working..." in the title until
 * the navigation has ended, then stops itself. StartingAddress is read once, at the first show, so
 * it must be set before that.
 */
#include "editor/browser_window.h"

#include "core/twips.h"
#include "editor/browser_status_view.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The key serves as the button's caption, as its object name for toolbarButton(), and as the text
// tbToolBar_ButtonClick() compares, so a change here has to be made there too.
struct ToolbarKey {
    const char* key;
    QStyle::StandardPixmap icon;
};

const ToolbarKey kToolbarKeys[] = {
    {"Back", QStyle::SP_ArrowBack},   {"Forward", QStyle::SP_ArrowForward},
    {"Stop", QStyle::SP_BrowserStop}, {"Refresh", QStyle::SP_BrowserReload},
    {"Home", QStyle::SP_DirHomeIcon}, {"Search", QStyle::SP_FileDialogContentsView},
};

} // namespace

BrowserWindow::BrowserWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmBrowser"));
    setAttribute(Qt::WA_DeleteOnClose);

    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolbarKey& entry : kToolbarKeys) {
        const QString key = QString::fromLatin1(entry.key);
        QAction* action = tbToolBar->addAction(style()->standardIcon(entry.icon), key);
        action->setObjectName(key);
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }

    lblAddress = new QLabel(QStringLiteral("&Address:"), this);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    cboAddress = new QComboBox(this);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setEditable(true);
    // The box must not add typed text by itself: apart from the starting address, entries come
    // from brwWebBrowser_NavigateComplete2(), which lists only addresses that were opened.
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, Enter navigates to exactly what was typed, not to a longer address
    // filled in from the list.
    cboAddress->setCompleter(nullptr);
    cboAddress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lblAddress->setBuddy(cboAddress);
    // Choosing from the list and Enter in the box both navigate.
    connect(cboAddress, &QComboBox::activated, this, [this] { navigateToAddressBox(); });
    connect(cboAddress->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { navigateToAddressBox(); });

    brwWebBrowser = new BrowserStatusView(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    connect(brwWebBrowser, &BrowserStatusView::NavigateComplete2, this,
            [this](const QString& url) { brwWebBrowser_NavigateComplete2(url); });
    // This signal also follows a failed hand-over, so the title shows the address in that case
    // too.
    connect(brwWebBrowser, &BrowserStatusView::DownloadComplete, this,
            [this] { setWindowTitle(brwWebBrowser->LocationName()); });

    timTimer = new QTimer(this);
    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(5);
    connect(timTimer, &QTimer::timeout, this, [this] { timTimer_Timer(); });

    // The address box sits just below its label; box and view keep 50 twips
    // from each side.
    auto* layout = new QVBoxLayout(this);
    const int side = twipsToPixels(50, this);
    layout->setContentsMargins(side, 0, side, twipsToPixels(100, this));
    layout->setSpacing(twipsToPixels(15, this));
    layout->addWidget(tbToolBar);
    layout->addWidget(lblAddress);
    layout->addWidget(cboAddress);
    layout->addSpacing(twipsToPixels(100, this));
    layout->addWidget(brwWebBrowser, 1);

    resize(twipsToPixels(9000, this), twipsToPixels(6000, this));
}

// The toolbar is the parent of the actions it creates, so the object name set in the constructor
// is enough to find one. An unknown key gives a null pointer.
QAction* BrowserWindow::toolbarButton(const QString& key) const {
    return tbToolBar->findChild<QAction*>(key);
}

void BrowserWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing the window again after it was hidden must not open the starting page a second time.
    if (!mLoaded) {
        mLoaded = true;
        Form_Load();
    }
}

void BrowserWindow::Form_Load() {
    // Without a starting address the window opens blank, and the Home button does nothing because
    // the view has no home address.
    if (StartingAddress.isEmpty())
        return;
    brwWebBrowser->setHomeAddress(StartingAddress);
    mRewritingList = true;
    cboAddress->addItem(StartingAddress);
    cboAddress->setCurrentIndex(cboAddress->count() - 1);
    mRewritingList = false;
    timTimer->start();
    brwWebBrowser->Navigate(StartingAddress);
}

void BrowserWindow::tbToolBar_ButtonClick(const QString& key) {
    // Started for every key, even if no navigation follows: after Back on the first page, the
    // first tick finds the view idle, sets the title and stops the timer.
    timTimer->start();
    if (key == QLatin1String("Back"))
        brwWebBrowser->GoBack();
    else if (key == QLatin1String("Forward"))
        brwWebBrowser->GoForward();
    else if (key == QLatin1String("Refresh"))
        brwWebBrowser->Refresh();
    else if (key == QLatin1String("Home"))
        brwWebBrowser->GoHome();
    else if (key == QLatin1String("Search"))
        brwWebBrowser->GoSearch();
    else if (key == QLatin1String("Stop")) {
        // Stop leaves the view idle at once, so the title is restored here without waiting for
        // another tick.
        timTimer->stop();
        brwWebBrowser->Stop();
        setWindowTitle(brwWebBrowser->LocationName());
    }
}

void BrowserWindow::navigateToAddressBox() {
    if (mRewritingList)
        return;
    brwWebBrowser->Navigate(cboAddress->currentText());
    timTimer->start();
}

// Runs every 5 ms while a navigation is pending. The first tick that finds the view idle ends the
// polling; the next request starts it again.
void BrowserWindow::timTimer_Timer() {
    if (brwWebBrowser->Busy()) {
        setWindowTitle(QStringLiteral("Working..."));
        return;
    }
    timTimer->stop();
    setWindowTitle(brwWebBrowser->LocationName());
}

void BrowserWindow::brwWebBrowser_NavigateComplete2(const QString& url) {
    setWindowTitle(brwWebBrowser->LocationName());
    // Most recent first, each address once.
    mRewritingList = true;
    // Matches the whole text including case, since the path of a web address can be
    // case-sensitive: two addresses that differ only in case keep separate entries.
    const int existing = cboAddress->findText(url, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (existing >= 0)
        cboAddress->removeItem(existing);
    cboAddress->insertItem(0, url);
    // Selecting the new first entry also puts the address as it was opened into the edit field,
    // replacing what the user typed.
    cboAddress->setCurrentIndex(0);
    mRewritingList = false;
}

} // namespace vmk

/*
 * Passes web addresses on in two steps. Navigate, GoBack, GoForward, GoHome and Refresh all lead
 * to start(), which checks the address, marks the view busy and queues finish() on the event loop.
 * finish() does the hand-over, records the location and the history, and emits the signals. The
 * number in mNavigation links the two steps: a queued finish() whose number is no longer current
 * does nothing.
 */
#include "editor/browser_status_view.h"

#include "platform/url_opener.h"

#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kOpening = QStringLiteral("Opening the page in your web browser...");
const QString kOpened = QStringLiteral("The page was opened in your web browser.");
const QString kFailed = QStringLiteral("Your web browser could not be started for this address.");
const QString kInvalid = QStringLiteral("This is not a valid web address.");
const QString kStopped = QStringLiteral("Stopped.");

} // namespace

BrowserStatusView::BrowserStatusView(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    mAddressLabel = new QLabel(this);
    mAddressLabel->setObjectName(QStringLiteral("lblLocation"));
    mAddressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mAddressLabel->setWordWrap(true);
    QFont bold = mAddressLabel->font();
    bold.setBold(true);
    mAddressLabel->setFont(bold);
    mStatusLabel = new QLabel(this);
    mStatusLabel->setObjectName(QStringLiteral("lblStatus"));
    mStatusLabel->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mAddressLabel);
    layout->addWidget(mStatusLabel);
    layout->addStretch(1);
}

QString BrowserStatusView::StatusText() const {
    return mStatusLabel->text();
}

void BrowserStatusView::Navigate(const QString& address) {
    start(address, true);
}

void BrowserStatusView::GoBack() {
    if (mHistoryIndex <= 0)
        return;
    // The index moves before the hand-over and stays moved even if that fails. The entry is
    // already in the list, so start() is told not to add it again.
    --mHistoryIndex;
    start(mHistory.at(mHistoryIndex), false);
}

void BrowserStatusView::GoForward() {
    if (mHistoryIndex + 1 >= mHistory.size())
        return;
    ++mHistoryIndex;
    start(mHistory.at(mHistoryIndex), false);
}

void BrowserStatusView::GoHome() {
    if (!mHome.trimmed().isEmpty())
        Navigate(mHome);
}

void BrowserStatusView::GoSearch() {}

void BrowserStatusView::Refresh() {
    if (!mLocation.isEmpty())
        start(mLocation, false);
}

// Raising the number is what cancels: the queued finish() still runs but finds a different number
// and returns. The status text changes only if something was pending, so the result of a finished
// navigation stays readable.
void BrowserStatusView::Stop() {
    ++mNavigation;
    if (mBusy) {
        mBusy = false;
        mStatusLabel->setText(kStopped);
    }
}

void BrowserStatusView::start(const QString& address, bool addToHistory) {
    const QString typed = address.trimmed();
    if (typed.isEmpty())
        return;
    // fromUserInput() completes what a user types; a bare host name, for example, becomes an http
    // address and passes the scheme check below.
    const QUrl url = QUrl::fromUserInput(typed);
    // Only web pages go to the desktop: a local file or another scheme could
    // start a program through the desktop's file associations.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // A refused address is only shown: location and history stay as they were, and no signal
        // is emitted.
        showState(typed, kInvalid);
        return;
    }
    const QString text = url.toString();
    const int navigation = ++mNavigation;
    mBusy = true;
    showState(text, kOpening);
    // Handed over from the event loop, as a web control loads in the
    // background: the caller sees the view busy until then.
    QTimer::singleShot(0, this, [this, navigation, text, addToHistory] {
        finish(navigation, text, addToHistory);
    });
}

void BrowserStatusView::finish(int navigation, const QString& address, bool addToHistory) {
    if (navigation != mNavigation)
        return;
    const bool opened = openInDesktopBrowser(QUrl(address));
    // The state is updated before the signals go out, because their receivers read LocationName()
    // and would otherwise get the previous address.
    mBusy = false;
    mLocation = address;
    showState(address, opened ? kOpened : kFailed);
    if (opened && addToHistory) {
        // A new page replaces everything ahead of the current one. With A, B, C in the list and
        // the index at 0, opening D removes B and C and leaves A, D with the index at 1.
        while (mHistory.size() > mHistoryIndex + 1)
            mHistory.removeLast();
        mHistory.append(address);
        mHistoryIndex = mHistory.size() - 1;
    }
    if (opened)
        emit NavigateComplete2(address);
    emit DownloadComplete();
}

void BrowserStatusView::showState(const QString& address, const QString& status) {
    mAddressLabel->setText(address);
    mStatusLabel->setText(status);
}

} // namespace vmk

#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;

namespace vmk {

// Stands where the browser window had its embedded web control: each
// navigation hands the address to the desktop's web browser, and the view
// shows the address and how the hand-over went. Like a web control it is
// busy from a navigation until the hand-over is done, keeps a history for
// back and forward, and reports finished navigations.
class BrowserStatusView : public QFrame {
    Q_OBJECT
public:
    explicit BrowserStatusView(QWidget* parent = nullptr);

    void Navigate(const QString& address);
    void GoBack();
    void GoForward();
    void GoHome();
    // There is no search page to go to here; the request is ignored.
    void GoSearch();
    void Refresh();
    void Stop();

    bool Busy() const { return mBusy; }
    // The page's name: with no page of its own here, its address.
    QString LocationName() const { return mLocation; }
    QString LocationURL() const { return mLocation; }
    QString StatusText() const;
    void setHomeAddress(const QString& address) { mHome = address; }

signals:
    // A navigation ended with the page handed to the desktop's browser.
    void NavigateComplete2(const QString& url);
    // A navigation ended, handed over or not.
    void DownloadComplete();

private:
    void start(const QString& address, bool addToHistory);
    void finish(int navigation, const QString& address, bool addToHistory);
    void showState(const QString& address, const QString& status);

    QLabel* mAddressLabel = nullptr;
    QLabel* mStatusLabel = nullptr;
    QStringList mHistory;
    int mHistoryIndex = -1;
    QString mLocation;
    QString mHome;
    bool mBusy = false;
    int mNavigation = 0; // a stop or a newer navigation drops an older pending one
};

} // namespace vmk

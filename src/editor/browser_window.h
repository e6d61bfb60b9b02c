#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QTimer;
class QToolBar;

namespace vmk {

class BrowserStatusView;

// The web-link window (frmBrowser): an address box with the addresses
// visited, a toolbar, and the view that hands each address to the desktop's
// browser and shows how that went. Each window is independent and modeless
// and deletes itself when closed.
class BrowserWindow : public QWidget {
    Q_OBJECT
public:
    explicit BrowserWindow(QWidget* parent = nullptr);

    // The address opened when the window is first shown.
    QString StartingAddress;

    QToolBar* tbToolBar = nullptr;
    QLabel* lblAddress = nullptr;
    QComboBox* cboAddress = nullptr;
    BrowserStatusView* brwWebBrowser = nullptr;
    QTimer* timTimer = nullptr;

    // The toolbar button of a key ("Back", "Forward", "Stop", "Refresh", "Home", "Search").
    QAction* toolbarButton(const QString& key) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void tbToolBar_ButtonClick(const QString& key);
    void navigateToAddressBox();
    void timTimer_Timer();
    void brwWebBrowser_NavigateComplete2(const QString& url);

    bool mLoaded = false;
    bool mRewritingList = false; // rewriting the address list must not navigate
};

} // namespace vmk

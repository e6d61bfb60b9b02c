// The frame's live-position bar: the simulator link opened on request, polled
// twice a second, its values shown in the bar and the aircraft on the map.
#include "core/desktop.h"
#include "core/globals.h"
#include "core/sim_link.h"
#include "editor/live_aircraft.h"
#include "editor/main_window.h"
#include "platform/user_prompts.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

namespace vmk {

void frmMain::mnuViewFSUIPC_Click() {
    gDesktop.ShowFSUIPC = gDesktop.ShowFSUIPC != 0 ? 0 : -1;
    const bool on = gDesktop.ShowFSUIPC != 0;
    MenuItem("mnuViewFSUIPC")->setChecked(on);
    StatusBar2->setVisible(on);
    MenuItem("mnuCreateCenterFSUIPC")->setVisible(on);
    if (!on) {
        timFSUIPC->stop();
        return;
    }
    timFSUIPC->start();
    connectLivePosition(true);
}

void frmMain::StatusBar2_PanelClick() {
    timFSUIPC->start();
    connectLivePosition(true);
}

void frmMain::ResetLivePosition() {
    for (QLabel* panel : mPanels)
        panel->clear();
    connectLivePosition(false);
}

void frmMain::connectLivePosition(bool userAsked) {
    Panel(1)->setText(ConnectSimLink());
    if (!userAsked || gSimConnected != 0)
        return;
    // Told here, once for each request; the timer's ticks stay silent while
    // no link is open.
    msgBox(QStringLiteral("Flight Simulator Not Running: ") +
               simStatusText(simLinkStatus().result) +
               QStringLiteral(".\n\nThe live aircraft position is read through FSUIPC or "
                              "WideClient from a running simulator, and none answers. Click "
                              "the position bar to try again."),
           BoxButtons::OK, BoxIcon::Information, boxTitle());
}

void frmMain::timFSUIPC_Timer() {
    if (gSimConnected == 0)
        return;
    const LiveReading reading = readLiveAircraft(simLink());
    if (!reading.read) {
        showLiveFailure(reading.result);
        return;
    }
    for (int i = 2; i <= 7; ++i)
        Panel(i)->setText(reading.panels[i - 2]);
    // Without a map window the bar alone shows the aircraft.
    Forward(QStringLiteral("ShowFSUIPC"));
}

void frmMain::showLiveFailure(int32_t result) {
    Panel(1)->setText(QStringLiteral("ERROR Reading FSUIPC"));
    Panel(2)->setText(simStatusText(result));
    for (int i = 3; i <= 7; ++i)
        Panel(i)->clear();
    // The link closed itself on a peer that hangs or is gone: polling it
    // again would only fail again, so the user reconnects with a click.
    if (!simLink().isOpen()) {
        gSimConnected = 0;
        timFSUIPC->stop();
    }
}

void frmMain::CloseSimLink() {
    simLink().CloseSimLink();
    gSimConnected = 0;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto* panel = qobject_cast<QLabel*>(watched); panel && mPanels.contains(panel))
            StatusBar2_PanelClick();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vmk

#include "core/startup.h"

#include "core/globals.h"
#include "editor/messages_window.h"
#include "editor/splash_window.h"

#include <QCoreApplication>

namespace vmk {

bool Main() {
    // The splash comes first and paints before anything else is prepared.
    auto* splash = new SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QCoreApplication::processEvents();

    InitAppVersion();

    // Until the frame window exists, the message list is the program's window.
    MessagesWindow& messages = frmMessages();
    messages.AddLine(QStringLiteral("Vellumark ") + gAppVersion.VersionText);
    messages.ShowMessages();

    splash->close();
    return true;
}

} // namespace vmk

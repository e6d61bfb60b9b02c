#include "core/startup.h"

#include "core/globals.h"

#include <QMainWindow>

namespace vmk {

bool Main() {
    InitAppVersion();
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Vellumark ") + gAppVersion.VersionText);
    window->resize(800, 600);
    window->show();
    return true;
}

} // namespace vmk

#include <QApplication>

#include "core/startup.h"

// vellumark [project file ...]: the files named are opened once the frame is up.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vellumark"));
    QApplication::setApplicationName(QStringLiteral("Vellumark"));
    vmk::StartupPlan plan = vmk::DefaultStartupPlan();
    plan.projectFiles = QApplication::arguments().mid(1);
    if (!vmk::Main(plan))
        return 1;
    return QApplication::exec();
}

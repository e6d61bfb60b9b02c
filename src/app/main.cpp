#include <QApplication>

#include "app/startup.h"
#include "kinds/every_kind.h"

// vellumark [project file ...]: the files named are opened once the frame is up.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vellumark"));
    QApplication::setApplicationName(QStringLiteral("Vellumark"));
    // Every kind makes itself known to the document core before anything is read.
    vmk::registerEveryKind();
    vmk::StartupPlan plan = vmk::defaultStartupPlan();
    plan.projectFiles = QApplication::arguments().mid(1);
    if (!vmk::Main(plan))
        return 1;
    return QApplication::exec();
}

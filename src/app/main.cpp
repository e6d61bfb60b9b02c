#include <QApplication>

#include "core/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vellumark"));
    QApplication::setApplicationName(QStringLiteral("Vellumark"));
    if (!vmk::Main())
        return 1;
    return QApplication::exec();
}

/*
 * Shows the wait cursor through Qt's stack of override cursors, so nested objects each take back
 * only their own.
 */
#include "core/busy_pointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace vmk {

BusyPointer::BusyPointer()
    : mShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (mShown)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyPointer::~BusyPointer() {
    if (mShown)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace vmk

/*
 * Filters the events of the whole application for as long as the object lives. User input is
 * swallowed unless its receiver, or an ancestor of it, is in the list given at construction; other
 * events pass untouched. With two blockers alive at once, input has to be let through by both.
 */
#include "platform/input_blocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace vmk {

namespace {

bool isUserInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        // Only a close that comes from the window system counts as user input; a close() called by
        // the program still works.
        return event->spontaneous();
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(const QList<QPointer<QWidget>>& allowed) : mAllowed(allowed) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

InputBlocker::~InputBlocker() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event))
        return false;
    // Window-system events pass on to the widget they are meant for, which
    // is where the decision is made.
    if (watched->isWindowType())
        return false;
    return !isAllowed(watched);
}

bool InputBlocker::isAllowed(QObject* watched) const {
    for (QObject* o = watched; o; o = o->parent()) {
        if (!o->isWidgetType())
            continue;
        // The pointers turn null when their widget is deleted, so a dead entry matches nothing.
        // The parent chain also crosses window borders: a dialog whose parent is allowed is
        // allowed too.
        for (const QPointer<QWidget>& allowed : mAllowed)
            if (allowed && allowed == o)
                return true;
    }
    return false;
}

} // namespace vmk

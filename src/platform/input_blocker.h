#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace vmk {

// Holds back user input to every widget but the allowed ones (and their
// children) for its lifetime: the windows keep painting and their timers keep
// running, but nothing else can be clicked, typed or closed in the meantime.
// Used while a local event loop waits on an outside program or on the map.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(const QList<QPointer<QWidget>>& allowed);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isAllowed(QObject* watched) const;

    QList<QPointer<QWidget>> mAllowed;
};

} // namespace vmk

#pragma once

// Answers the missing-macro dialog while a test's code shows it modally: each
// time the dialog is up, the next queued button is clicked through its object
// name. An unexpected dialog (nothing queued) is answered "cmdOK" and counted,
// so a test never hangs on it.
#include "objects/missing_macro_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <deque>

namespace vmk::test {

class MissingMacroDriver {
public:
    MissingMacroDriver() {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
        mTimer.start();
    }

    // Queues a click on the button with that object name ("cmdOK", "cmdCancel", "cmdBrowse").
    void click(const QString& button) { mClicks.push_back(button); }

    // Label1 of each dialog shown, in order.
    const QStringList& shownPaths() const { return mShown; }
    int unexpected() const { return mUnexpected; }

private:
    void poll() {
        auto* dialog = qobject_cast<MissingMacroDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!dialog->property("seenByDriver").toBool()) {
            dialog->setProperty("seenByDriver", true);
            mShown.append(dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text());
        }
        QString name = QStringLiteral("cmdOK");
        if (mClicks.empty()) {
            ++mUnexpected;
        } else {
            name = mClicks.front();
            mClicks.pop_front();
        }
        dialog->findChild<QPushButton*>(name)->click();
    }

    QTimer mTimer;
    std::deque<QString> mClicks;
    QStringList mShown;
    int mUnexpected = 0;
};

} // namespace vmk::test

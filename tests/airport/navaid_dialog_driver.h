#pragma once

// Drives the navigation-aid editors headless: finds their controls by name,
// types and clicks as a user does, and runs code inside a modal showing.
#include "airport/navaid_dialog_support.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vmk::test {

template <typename T> T* Control(QWidget* dialog, const QString& name) {
    T* found = dialog->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Clicks a button; an option button or a check box on its box, which takes
// the click.
inline void Click(QWidget* dialog, const QString& name) {
    auto* button = Control<QAbstractButton>(dialog, name);
    if (!button)
        return;
    const bool option = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(6, button->height() / 2) : QPoint());
}

// Replaces a box's text by typing.
inline void Type(QWidget* dialog, const QString& name, const QString& text) {
    auto* box = Control<QLineEdit>(dialog, name);
    if (!box)
        return;
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Shows the dialog modelessly for the test and makes it the active window.
inline void ShowForTest(QDialog* dialog) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}

// Runs the action on the modal dialog of that class as soon as it shows.
// Should it not be there, every modal dialog is rejected so the test goes on.
template <typename Dialog> void WhileModal(std::function<void(Dialog&)> action) {
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog of the expected class";
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            return;
        }
        action(*dialog);
    });
}

// Collects the previews of the XML buttons while it lives.
class XMLPreviews {
public:
    XMLPreviews() {
        setXMLCodeViewer([this](const QString& text, QWidget*) { mTexts.append(text); });
    }
    ~XMLPreviews() { setXMLCodeViewer({}); }
    const QStringList& texts() const { return mTexts; }

private:
    QStringList mTexts;
};

} // namespace vmk::test

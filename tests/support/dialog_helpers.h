#pragma once

// Small drivers for the tests of modal dialogs, shown modelessly for the test.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vmk::test {

// Replaces the box's text at once, as a paste does: one user edit.
inline void replaceText(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->selectAll();
    box->insert(text);
}

// Gives each named box of a shown dialog the focus and checks that its whole
// text is selected then.
inline void expectBoxesSelectOnFocus(QWidget* dialog, const QStringList& names) {
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    for (const QString& name : names) {
        auto* box = dialog->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        if (box->text().isEmpty())
            box->setText(QStringLiteral("12.5"));
        box->deselect();
        box->clearFocus(); // a box that has the focus already gets no new focus event
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        EXPECT_TRUE(box->hasFocus()) << name.toStdString();
        EXPECT_EQ(box->selectedText(), box->text()) << name.toStdString();
    }
}

} // namespace vmk::test

#include "platform/text_box_selection.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace vmk {

TEST(SelectAllTextTest, BoxesSelectTheirTextOnFocus) {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QLineEdit("12.5", &dialog);
    auto* second = new QLineEdit("Runway 09", &dialog);
    auto* spin = new QSpinBox(&dialog);
    spin->setValue(42);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(spin);
    selectAllTextOnFocus(&dialog);
    selectAllTextOnFocus(&dialog); // a second call does no harm
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // A click puts the cursor where it lands; the whole text is selected all the same.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    QTest::qWait(50);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), "Runway 09");
    first->setFocus(Qt::OtherFocusReason);
    QTest::qWait(50);
    EXPECT_EQ(first->selectedText(), "12.5");
    spin->setFocus(Qt::OtherFocusReason);
    QTest::qWait(50);
    EXPECT_EQ(spin->findChild<QLineEdit*>()->selectedText(), "42");
}

} // namespace vmk

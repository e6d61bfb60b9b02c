/*
 * Drives the dialog that edits one or two points held in gEditPoint and gEditPoint2. The fixture
 * fills those globals with known values, sets gDialogParam and opens the dialog; a test then types
 * into the boxes, presses a button and reads the globals back. gOKFlag carries the outcome: -1
 * after OK, 0 after a cancel, and untouched while the dialog refuses the input. The parameter must
 * be set before the dialog is built, and the last test goes through showEditPoint() instead of the
 * fixture's own dialog.
 */
#include "editor/edit_point_dialog.h"

#include "core/globals.h"
#include "editor/editor_globals.h"
#include "support/dialog_helpers.h"
#include "support/qstring_print.h"
#include "support/settings_helpers.h"
#include "support/test_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace vmk {

namespace {

using test::testPrompts;

class EditPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSaved = {gEditPoint, gEditPoint2};
        mSavedParam = gDialogParam;
        resetPoints();
    }
    // Also called inside the loops of the tests, so that each case starts from the same points and
    // an empty list of message boxes.
    void resetPoints() {
        testPrompts().clear();
        gEditPoint = VertexStruct{};
        // The values are picked for display with one decimal: 123.456 shows as 123.5, -7.25 as
        // -7.3, 0.04 as 0.0 and 99999.94 as 99999.9. A dialog that wrote its rounded labels back
        // would therefore be noticed.
        gEditPoint.posX = 123.456;
        gEditPoint.posY = -7.25;
        gEditPoint.flag = -1;
        gEditPoint2 = VertexStruct{};
        gEditPoint2.posX = 0.04;
        gEditPoint2.posY = 99999.94;
        // Neither the -1 of OK nor the 0 of Cancel, so a 7 found later proves that the dialog did
        // not set the flag.
        gOKFlag = 7;
    }
    void TearDown() override {
        // The dialog goes first, while the globals still hold the values of the test, and only
        // then are the saved ones restored.
        mDialog.reset();
        gEditPoint = mSaved.first;
        gEditPoint2 = mSaved.second;
        gDialogParam = mSavedParam;
        gOKFlag = 0;
    }
    frmEditPoint& open(int16_t param) {
        gDialogParam = param;
        // On a repeated call the new dialog is built before the assignment destroys the old one,
        // and shown after that, so two are never visible together. References to controls of the
        // earlier dialog are invalid from here on.
        mDialog = std::make_unique<frmEditPoint>();
        mDialog->show();
        return *mDialog;
    }
    template <typename T> T* control(const char* name) const {
        auto* widget = mDialog->findChild<T*>(QString::fromLatin1(name));
        // EXPECT is used because gtest's ASSERT macros need a function returning void. The name
        // tells which control was not found.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void type(const char* name, const QString& text) {
        test::replaceText(control<QLineEdit>(name), text);
    }
    // Mirrors resetPoints(): a value changed there must be changed here too. Exact comparison is
    // right because an untouched double still equals the literal it was set from.
    void expectPointsAsGiven() {
        EXPECT_EQ(gEditPoint.posX, 123.456);
        EXPECT_EQ(gEditPoint.posY, -7.25);
        EXPECT_EQ(gEditPoint.flag, -1);
        EXPECT_EQ(gEditPoint2.posX, 0.04);
        EXPECT_EQ(gEditPoint2.posY, 99999.94);
    }

    std::unique_ptr<frmEditPoint> mDialog;
    std::pair<VertexStruct, VertexStruct> mSaved;
    int16_t mSavedParam = 0;
};

} // namespace

TEST_F(EditPointTest, OnePointShowsOnlyTheFirstPoint) {
    open(1);
    EXPECT_EQ(mDialog->windowTitle(), "Edit Poly/Route Point");
    EXPECT_TRUE(mDialog->isModal());
    EXPECT_EQ(control<QLabel>("lblOldX")->text(), "123.5");
    EXPECT_EQ(control<QLabel>("lblOldY")->text(), "-7.3");
    for (const char* name : {"txtNewX", "txtNewY"}) {
        EXPECT_TRUE(control<QLineEdit>(name)->isVisible()) << name;
        EXPECT_TRUE(control<QLineEdit>(name)->text().isEmpty()) << name;
    }
    for (const char* name : {"lblOldX2", "lblOldY2", "txtNewX2", "txtNewY2"})
        EXPECT_FALSE(control<QWidget>(name)->isVisible()) << name;
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&OK");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "&Cancel");
    // Cancel is the default button, which is why Enter counts as a way to cancel further down.
    EXPECT_TRUE(control<QPushButton>("Command2")->isDefault());
}

TEST_F(EditPointTest, AnyOtherParameterShowsBothPoints) {
    // Only 1 means a single point; zero, a larger number and a negative one all give the two-point
    // form.
    for (const int16_t param : {0, 2, -1}) {
        open(param);
        for (const char* name : {"lblOldX2", "lblOldY2", "txtNewX2", "txtNewY2"})
            EXPECT_TRUE(control<QWidget>(name)->isVisible()) << name << " " << param;
        EXPECT_EQ(control<QLabel>("lblOldX2")->text(), "0.0");
        EXPECT_EQ(control<QLabel>("lblOldY2")->text(), "99999.9");
    }
}

TEST_F(EditPointTest, OKWithEveryBoxBlankKeepsThePoints) {
    open(0);
    // A box holding only spaces counts as blank, so X stays 123.456 and does not become 0.
    type("txtNewX", "   ");
    control<QPushButton>("Command1")->click();
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_FALSE(mDialog->isVisible());
    expectPointsAsGiven();
}

// Comma and point both serve as the decimal sign, and spaces around the number are ignored. A
// typed 0 is a real value, unlike a blank box. The expected numbers, such as 12.5 and -0.25, are
// exact in binary, so they can be compared with ==.
TEST_F(EditPointTest, TypedNumbers) {
    const struct {
        const char* box;
        const char* typed;
        // A pointer to member lets one table cover X and Y; the flag after it picks which of the
        // two points is read.
        double VertexStruct::*field;
        bool second;
        double stored;
    } cases[] = {{"txtNewX", "12,5", &VertexStruct::posX, false, 12.5},
                 {"txtNewX", "12.5", &VertexStruct::posX, false, 12.5},
                 {"txtNewY", " -0,25 ", &VertexStruct::posY, false, -0.25},
                 {"txtNewX2", "1500", &VertexStruct::posX, true, 1500},
                 {"txtNewY2", "-3,75", &VertexStruct::posY, true, -3.75},
                 {"txtNewY", "0", &VertexStruct::posY, false, 0}};
    for (const auto& c : cases) {
        resetPoints();
        open(0);
        type(c.box, QString::fromLatin1(c.typed));
        control<QPushButton>("Command1")->click();
        EXPECT_EQ(gOKFlag, -1) << c.box;
        const VertexStruct& point = c.second ? gEditPoint2 : gEditPoint;
        EXPECT_EQ(point.*c.field, c.stored) << c.box << " " << c.typed;
    }
}

TEST_F(EditPointTest, TextThatIsNotANumberStoresNothing) {
    for (const char* bad : {"abc", "12a", "1.234,5", "--1", "1e"}) {
        resetPoints();
        open(0);
        // The first box is valid and the last is not. X must still be 123.456 afterwards, so OK
        // has to check the boxes before it stores any of them.
        type("txtNewX", "50");
        type("txtNewY2", QString::fromLatin1(bad));
        control<QPushButton>("Command1")->click();
        ASSERT_EQ(testPrompts().boxCount(), 1) << bad;
        const BoxRequest box = testPrompts().lastBox();
        EXPECT_EQ(box.icon, BoxIcon::Exclamation);
        EXPECT_TRUE(box.text.contains(QLatin1String(bad))) << box.text.toStdString();
        EXPECT_TRUE(mDialog->isVisible()) << bad;
        EXPECT_EQ(gOKFlag, 7) << bad;
        expectPointsAsGiven();
        // The focus lands on the box at fault, ready for correction.
        EXPECT_EQ(mDialog->focusWidget(), control<QLineEdit>("txtNewY2"));
    }
}

TEST_F(EditPointTest, AHiddenSecondPointIsNotRead) {
    open(1);
    // Set directly, as a user could not type into a hidden box. With the parameter at 1 the text
    // must neither raise a message nor reach the second point.
    control<QLineEdit>("txtNewX2")->setText("rubbish");
    type("txtNewY", "8");
    control<QPushButton>("Command1")->click();
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(gEditPoint.posY, 8);
    EXPECT_EQ(gEditPoint2.posX, 0.04);
}

TEST_F(EditPointTest, CancelEscEnterAndCloseBoxChangeNothing) {
    enum class Way { Button, Esc, Enter, CloseBox };
    for (const Way way : {Way::Button, Way::Esc, Way::Enter, Way::CloseBox}) {
        resetPoints();
        open(0);
        // Key presses are sent to a box below, so the dialog is made the active window first.
        QApplication::setActiveWindow(mDialog.get());
        type("txtNewX", "1");
        type("txtNewY2", "2");
        auto* box = control<QLineEdit>("txtNewX");
        switch (way) {
        case Way::Button:
            control<QPushButton>("Command2")->click();
            break;
        case Way::Esc:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Way::Enter:
            // Enter goes to the default button, which here is Cancel, so the typed 1 and 2 are
            // discarded.
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Way::CloseBox:
            mDialog->close();
            break;
        }
        EXPECT_FALSE(mDialog->isVisible()) << int(way);
        EXPECT_EQ(gOKFlag, 0) << int(way);
        expectPointsAsGiven();
    }
}

TEST_F(EditPointTest, EveryBoxSelectsItsTextOnFocus) {
    open(0);
    test::expectBoxesSelectOnFocus(mDialog.get(), {"txtNewX", "txtNewY", "txtNewX2", "txtNewY2"});
}

TEST_F(EditPointTest, PlacementIsKept) {
    open(1);
    // Leaving by Cancel is enough for the placement to be stored.
    control<QPushButton>("Command2")->click();
    EXPECT_EQ(test::storedKeys("Forms\\EditPointForm"),
              (QStringList{"Height", "Left", "Top", "Width"}));
}

TEST_F(EditPointTest, ShownModallyByItsOpener) {
    gDialogParam = 1;
    // Queued beforehand because showEditPoint() blocks until the dialog closes; the timer fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmEditPoint*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        test::replaceText(dialog->txtNewX, "-40,5");
        dialog->Command1->click();
    });
    showEditPoint();
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gEditPoint.posX, -40.5);
}

} // namespace vmk

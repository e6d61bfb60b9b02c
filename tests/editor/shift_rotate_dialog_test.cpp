/*
 * Drives the shift-and-rotate dialog over a scenery that holds one runway and one VOR, and reads
 * the result from those two objects. SetUp files the objects and puts the shared globals into a
 * known state; a test then types a shift or an angle, leaves the dialog, and compares the records
 * and gRedrawFlag. The last test goes through the map window's menu handler instead of building
 * the dialog itself, since marking the project as modified is checked there.
 */
#include "airport/navaid_dialog_driver.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "core/coordinates.h"
#include "editor/scenery_window_fixture.h"
#include "editor/shift_rotate_dialog.h"
#include "support/test_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vmk::test {

// The shift-and-rotate dialog on the project of a map window holding a
// runway 35/17 (heading 355) and a VOR east of the reference point.
class ShiftRotateDialog : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        // These globals outlive a single test, so their values are kept here and put back in
        // TearDown.
        mSavedRunway = gRunwayStruct;
        mSavedVOR = gVORStruct;
        mSavedILS = gILSStruct;
        testPrompts().clear();
        gRedrawFlag = 0;

        auto runwayObject = std::make_unique<RunwayClass>();
        RunwayStruct& r = runwayObject->record();
        r.ICAOIdent = QStringLiteral("LSZH");
        r.Heading = 355;
        r.PrimaryNumber = QStringLiteral("35");
        r.SecondaryNumber = QStringLiteral("17");
        runway = static_cast<RunwayClass*>(file(std::move(runwayObject)));
        auto vorObject = std::make_unique<VORClass>();
        VORStruct& v = vorObject->record();
        v.posX = 100;
        // The geographic position is worked out from x and y, so that both describe the same place
        // before the dialog moves it.
        XYToLatLon(scenery(), v.posX, v.posY, v.latitude, v.longitude, v.utm);
        vor = static_cast<VORClass*>(file(std::move(vorObject)));
    }
    void TearDown() override {
        gRunwayStruct = mSavedRunway;
        gVORStruct = mSavedVOR;
        gILSStruct = mSavedILS;
        gRedrawFlag = 0;
        MapWindowTest::TearDown();
    }

    // Gives the object its index and initialises it before it is filed. The tests keep the
    // returned raw pointer, so the object has to stay in the scenery until the test ends.
    SceneryObject* file(std::unique_ptr<SceneryObject> object) {
        object->setIndex(1);
        object->InitializeObject(scenery());
        return scenery().objects.AddWithIndexBump(object);
    }

    RunwayClass* runway = nullptr;
    VORClass* vor = nullptr;

private:
    RunwayStruct mSavedRunway;
    VORStruct mSavedVOR;
    ILSStruct mSavedILS;
};

TEST_F(ShiftRotateDialog, StartsWithItsDesignTexts) {
    frmShiftRotate dialog(&scenery());
    ShowForTest(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Scenery Global Shift and Rotate"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtXShift")->text(), QStringLiteral(" "));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtYShift")->text(), QString());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtRotate")->text(), QStringLiteral(" "));
    EXPECT_EQ(dialog.findChild<QPushButton*>("cmdExecute")->text(), QStringLiteral("Execute"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("cmdCancel")->text(), QStringLiteral("Cancel"));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("+/- degrees around 0,0")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Shift Scenery:")));
}

TEST_F(ShiftRotateDialog, ExecuteTurnsTheRunwayAndRenumbersIt) {
    frmShiftRotate dialog(&scenery());
    ShowForTest(&dialog);
    Type(&dialog, QStringLiteral("txtRotate"), QStringLiteral("10"));
    Click(&dialog, QStringLiteral("cmdExecute"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(gRedrawFlag, -1);
    // 355 + 10 = 365 wraps round to 5, and both runway numbers go up by one for the ten degrees.
    EXPECT_NEAR(runway->record().Heading, 5, 1e-9);
    EXPECT_EQ(runway->record().PrimaryNumber, QStringLiteral("36"));
    EXPECT_EQ(runway->record().SecondaryNumber, QStringLiteral("18"));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(ShiftRotateDialog, ExecuteShiftsByTypedMetresWithEitherDecimalPoint) {
    frmShiftRotate dialog(&scenery());
    ShowForTest(&dialog);
    Type(&dialog, QStringLiteral("txtXShift"), QStringLiteral("12,5"));
    Type(&dialog, QStringLiteral("txtYShift"), QStringLiteral("-20"));
    Click(&dialog, QStringLiteral("cmdExecute"));
    // The VOR starts at (100, 0): 100 + 12.5 = 112.5 and 0 - 20 = -20. The rotation box still
    // holds its blank, which counts as no turn, so the runway keeps its heading and number.
    EXPECT_NEAR(vor->posX(), 112.5, 0.01);
    EXPECT_NEAR(vor->posY(), -20, 0.01);
    EXPECT_NEAR(runway->record().Heading, 355, 1e-9);
    EXPECT_EQ(runway->record().PrimaryNumber, QStringLiteral("35"));
}

TEST_F(ShiftRotateDialog, CancelChangesNothing) {
    // Both rounds work on the same scenery, so a change let through by the button would also show
    // in the Esc round.
    for (bool byEsc : {false, true}) {
        frmShiftRotate dialog(&scenery());
        ShowForTest(&dialog);
        Type(&dialog, QStringLiteral("txtXShift"), QStringLiteral("500"));
        if (byEsc)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            Click(&dialog, QStringLiteral("cmdCancel"));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(gRedrawFlag, 0);
        EXPECT_NEAR(vor->posX(), 100, 1e-9);
    }
}

TEST_F(ShiftRotateDialog, TheMapWindowMarksTheProjectModifiedWhateverTheOutcome) {
    // Cancel has to come first: its round expects the VOR at its starting place, which Execute
    // then changes.
    for (bool execute : {false, true}) {
        scenery().FileModifiedFlag = 0;
        // The action is set up before the menu handler is called, because it works on the dialog
        // which that handler opens.
        WhileModal<frmShiftRotate>([execute](frmShiftRotate& dialog) {
            dialog.txtRotate->setText(QStringLiteral("90"));
            (execute ? dialog.cmdExecute : dialog.cmdCancel)->click();
        });
        window->mnuEditShiftRotate_Click();
        EXPECT_EQ(scenery().FileModifiedFlag, -1);
        // A positive angle turns clockwise, as a heading does: 90 degrees take the point (100, 0)
        // to (0, -100).
        EXPECT_NEAR(vor->posY(), execute ? -100 : 0, 0.01);
    }
}

} // namespace vmk::test

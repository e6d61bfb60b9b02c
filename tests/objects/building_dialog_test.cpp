// The generic building editor, driven headless through EditObject and its
// named controls.
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "core/desktop.h"
#include "objects/building_dialog.h"
#include "objects/building_fixture.h"
#include "support/test_prompts.h"
#include "taxiways/helipad_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace vmk::test {

namespace {

// Types with key events, as a user would, so the box's own input handling and signals run.
// ASSERT_NE leaves only this helper, and the calling test goes on.
void TypeText(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // With the old text selected, the first key replaces it.
    box->selectAll();
    // An empty string sends no keys at all, so Delete has to remove the selected text.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

void ClickOn(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    // Check boxes and radio buttons react over their mark and label only, and the middle of a wide
    // one can lie beyond both. The click therefore goes half the height in from the left: 10, 10
    // on a button 20 pixels high. Push buttons are clicked in the middle.
    const bool indicator = button->isCheckable() && !button->inherits("QPushButton");
    const QPoint at =
        indicator ? QPoint(button->height() / 2, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Adds to the building fixture what an editor on the screen needs: English texts, recorded
// prompts, a hook for the code window, and edit, which opens the editor and answers it from a
// timer.
class BuildingDialog : public BuildingTest {
protected:
    void SetUp() override {
        // The base goes first because model is used further down.
        BuildingTest::SetUp();
        mSavedLanguage = gDesktop.language;
        // The tests compare titles and messages with the English wording, so the language is fixed
        // and put back afterwards.
        gDesktop.language = 0;
        model->filename = QStringLiteral("test.VMK");
        testPrompts().clear();
        // The hook holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        setCodeWindowHook([this](const QString& text) { codeTexts.append(text); });
    }
    void TearDown() override {
        setCodeWindowHook({});
        // Cleared for each test, since answerPositioner may have set it and the hook would
        // otherwise stay for later tests.
        setPositionerHook({});
        testPrompts().clear();
        gDesktop.language = mSavedLanguage;
        BuildingTest::TearDown();
    }

    // Edits the building through EditObject; action answers the editor once
    // it is on the screen. Dialogs opened over it are answered by over.
    void edit(BuildingClass& building, const std::function<void(frmGenericBuilding&)>& action,
              const std::function<void(QDialog&)>& over = {}) {
        bool answered = false;
        // EditObject does not return while the editor is open, so the answer has to come from a
        // timer that fires inside the dialog's own event loop.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Too early: the next tick, 5 milliseconds on, looks again.
            if (!modal || !modal->isVisible())
                return;
            auto* dialog = qobject_cast<frmGenericBuilding*>(modal);
            // Another dialog lies on top. It goes to over when one was given, and is rejected if
            // that left it open, so an unexpected dialog cannot hang the test.
            if (!dialog) {
                if (over)
                    over(*modal);
                if (modal->isVisible())
                    modal->reject();
                return;
            }
            if (answered)
                return;
            // Set before the action runs, so a tick that finds the editor again does not answer it
            // twice.
            answered = true;
            action(*dialog);
            // An action that ends without OK or Cancel, or whose OK was refused, leaves the editor
            // open; rejecting it lets EditObject return.
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        building.EditObject(*model, window);
        // Without this check a building whose editor never opened would pass, as no expectation
        // inside the action would have run.
        EXPECT_TRUE(answered);
    }

    // A building whose values the editor shows with fewer digits or not at
    // all: a heading of many decimals, kilometres, a texture no list offers.
    BuildingClass& unusual() {
        return add([](BuildingStruct& s) {
            // Fills the record first; the lines below then replace single values, so this call
            // must stay on top.
            distinctBuilding(s);
            s.buildingType = kRectangularBuilding;
            s.roofType = kRidgeRoof;
            s.altitude = {1, QStringLiteral("KM"), QStringLiteral("AGL")};
            s.heading = 12.3456789012345;
            s.levels[kBottomLevel].texture = 5; // not among "08".."83"
            s.levels[kRoofLevel].texture = 99;  // not among "04".."33"
            s.levels[kWindowLevel].texture = 20;
            s.levels[kWindowLevel].height = 3.14159F;
        });
    }

    // The positioner answers with another place.
    static void answerPositioner() {
        // Stands in for the positioner window: it writes 47.6 and 8.6 into the coordinate and
        // returns true. TearDown takes the hook away again.
        setPositionerHook([](SceneryModelClass&, WindowClass&, const UTMCoordClass&, int16_t,
                             CoordinateClass& coordinate) {
            coordinate.lat = Degrees(47.6, "LAT");
            coordinate.lon = Degrees(8.6, "LON");
            return true;
        });
    }

    // Collects the texts sent to the code window, in order; it starts empty because each test has
    // its own fixture object.
    QStringList codeTexts;

private:
    int16_t mSavedLanguage = 0;
};

TEST_F(BuildingDialog, ANewBuildingOpensAsDesigned) {
    BuildingClass& building = add();
    edit(building, [](frmGenericBuilding& d) {
        EXPECT_EQ(d.windowTitle(), "Building  1 in test.VMK");
        EXPECT_TRUE(d.optAdvBldg[0]->isChecked());
        EXPECT_TRUE(d.optRoof[0]->isChecked());
        EXPECT_EQ(d.ComboAltitude->currentText(), "Meters");
        EXPECT_TRUE(d.optAGL->isChecked());
        EXPECT_TRUE(d.OptionDet[1]->isChecked());
        EXPECT_EQ(d.display.lstDisplayLayer->currentText(), "5");
        // A flat roof has no height to enter, so its box is hidden.
        EXPECT_TRUE(d.TextLvlHeight[kRoofLevel]->isHidden());
        EXPECT_FALSE(d.chkHelipad->isHidden());
        EXPECT_FALSE(d.chkHelipad->isChecked());
        // The button for editing the pad appears only once the check box is ticked.
        EXPECT_TRUE(d.cmdEditHelipad->isHidden());
        EXPECT_EQ(d.TextLongueur->text(), "100");
        EXPECT_EQ(d.FrameDimension->title(), "Size and heading");
        EXPECT_EQ(d.LabelOrientation->text(), "Heading :");
        EXPECT_EQ(d.lstTexture[kWindowLevel]->count(), 81);
        EXPECT_EQ(d.lblCoord[0]->text(), "Centered at:  0.0000 , 0.0000");
    });
}

TEST_F(BuildingDialog, OkWithoutEditsChangesNothing) {
    BuildingClass& building = unusual();
    // The pad is part of the written text, so the comparison at the end covers it as well.
    putPadOnRoof(building, *model);
    const QStringList before = written(building);
    edit(building, [](frmGenericBuilding& d) {
        EXPECT_EQ(d.ComboAltitude->currentText(), "Kilometers");
        // Texture 5 is not in the list, so no row is selected, and OK must take that as no change
        // and not as an empty choice.
        EXPECT_EQ(d.lstTexture[kBottomLevel]->currentItem(), nullptr);
        EXPECT_EQ(d.lstTexture[kWindowLevel]->currentItem()->text(), "20");
        ClickOn(d.Command3);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
    // The heading has more decimals than its box shows, so reading untouched boxes back would
    // already lose digits. OK may store only what was edited.
    EXPECT_EQ(written(building), before);
}

TEST_F(BuildingDialog, CancelLeavesTheBuildingAsItWas) {
    BuildingClass& building = unusual();
    const QStringList before = written(building);
    answerPositioner();
    edit(building, [](frmGenericBuilding& d) {
        // One edit of each kind, namely text, check box, shape and place, so that none of them
        // reaches the building before OK.
        TypeText(d.TextLongueur, "12");
        ClickOn(d.chkHelipad);
        ClickOn(d.optAdvBldg[kPyramidalBuilding]);
        ClickOn(d.cmdPosition);
        ClickOn(d.Command1);
    });
    // Tells the caller that the edit was cancelled; OK leaves 0 here.
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(written(building), before);
    EXPECT_FALSE(building.hasActiveRoofHelipad());
}

TEST_F(BuildingDialog, OkStoresTheEdits) {
    BuildingClass& building = unusual();
    edit(building, [](frmGenericBuilding& d) {
        // A comma counts as the decimal point, so this is 12.
        TypeText(d.TextLongueur, "12,0");
        TypeText(d.TextOrientation, "359");
        TypeText(d.TextAltitude, "2.5");
        d.ComboAltitude->setCurrentIndex(1);
        ClickOn(d.optMSL);
        ClickOn(d.OptionDet[4]);
        ClickOn(d.optRoof[kPeakedRoof]);
        // Choosing a peaked roof fills in a height of 10 by itself, and that value is stored below
        // although nobody typed it.
        EXPECT_EQ(d.TextLvlHeight[kRoofLevel]->text(), "10");
        // The list starts at "08", so row 1 is texture 9.
        d.lstTexture[kBottomLevel]->setCurrentRow(1); // "09"
        TypeText(d.TextX[kWindowLevel], "128");
        ClickOn(d.Command3);
        EXPECT_FALSE(d.isVisible());
    });
    const BuildingStruct& s = building.record();
    EXPECT_EQ(s.length, 12);
    EXPECT_EQ(s.heading, 359);
    EXPECT_EQ(s.altitude.Number, 2.5F);
    EXPECT_EQ(s.altitude.unit, "FT");
    EXPECT_EQ(s.altitude.ref, "MSL");
    EXPECT_EQ(s.detail, 4);
    EXPECT_EQ(s.roofType, kPeakedRoof);
    EXPECT_EQ(s.levels[kRoofLevel].height, 10);
    EXPECT_EQ(s.levels[kBottomLevel].texture, 9);
    // Texture 99 is in no list and was not touched, so it outlives the edits around it.
    EXPECT_EQ(s.levels[kRoofLevel].texture, 99);
    EXPECT_EQ(s.levels[kWindowLevel].X, 128);
}

TEST_F(BuildingDialog, ChecksTheSizeAndHeading) {
    const struct {
        // A pointer to member, so one table can name boxes of an editor that does not exist yet;
        // d.*(c.box) picks the box out of the open one.
        QLineEdit* frmGenericBuilding::*box;
        const char* typed;
        const char* message; // empty: accepted
    } cases[] = {
        {&frmGenericBuilding::TextLongueur, "0",
         "Length must be numeric, greater than zero and less than 1000 tenths of mm."},
        {&frmGenericBuilding::TextLongueur, "abc",
         "Length must be numeric, greater than zero and less than 1000 tenths of mm."},
        {&frmGenericBuilding::TextLargeur, "10000",
         "Width must be numeric, greater than zero and less than 1000 tenths of mm."},
        {&frmGenericBuilding::TextHauteur, "100",
         "Height must be numeric, greater than zero and less than 99 floors."},
        {&frmGenericBuilding::TextHauteur, "99", ""},
        {&frmGenericBuilding::TextOrientation, "359.5",
         "Heading must be numeric, greater or equal than zero and less than 360 degrees."},
        {&frmGenericBuilding::TextOrientation, "east",
         "Heading must be numeric, greater or equal than zero and less than 360 degrees."},
        {&frmGenericBuilding::TextAltitude, "1x", "Altitude must be numeric."},
        {&frmGenericBuilding::TextPolySides, "six", "Sides must be numeric."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new building for each case keeps an accepted value out of the next one.
        BuildingClass& building = add();
        const QStringList before = written(building);
        testPrompts().clear();
        const bool accepted = QString(c.message).isEmpty();
        edit(building, [&](frmGenericBuilding& d) {
            // The box for the number of sides is shown for this shape only, so the shape has to be
            // chosen before typing.
            if (c.box == &frmGenericBuilding::TextPolySides)
                ClickOn(d.optAdvBldg[kMultiSidedBuilding]);
            TypeText(d.*(c.box), QLatin1String(c.typed));
            ClickOn(d.Command3);
            // A refused value keeps the editor open with the focus on the faulty box; an accepted
            // one closes it.
            EXPECT_EQ(d.isVisible(), !accepted);
            if (!accepted) {
                EXPECT_EQ(d.focusWidget(), d.*(c.box));
            }
        });
        if (accepted) {
            EXPECT_EQ(testPrompts().boxCount(), 0);
            continue;
        }
        // Exactly one message: checking stops at the first fault.
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, c.message);
        // OK was pressed, yet no field was stored, not even those that were valid.
        EXPECT_EQ(written(building), before);
    }
}

TEST_F(BuildingDialog, ShapesShowTheirBoxes) {
    BuildingClass& building = add();
    // All steps run in one open editor, so each shape must also undo what the one before it
    // showed. isHidden asks for the widget's own state and does not depend on its parents.
    edit(building, [](frmGenericBuilding& d) {
        ClickOn(d.optRoof[kSlantRoof]);
        EXPECT_FALSE(d.TextY[kFaceLevel]->isHidden());
        EXPECT_FALSE(d.Texttexture[kGableLevel]->isHidden());
        EXPECT_TRUE(d.chkHelipad->isHidden());
        ClickOn(d.optRoof[kFlatRoof]);
        // Going back to a flat roof resets the height to 0 as well as hiding the boxes of the
        // slanted one.
        EXPECT_EQ(d.TextLvlHeight[kRoofLevel]->text(), "0");
        EXPECT_TRUE(d.TextY[kFaceLevel]->isHidden());
        ClickOn(d.optAdvBldg[kMultiSidedBuilding]);
        EXPECT_TRUE(d.frameRoof->isHidden());
        EXPECT_FALSE(d.TextPolySides->isHidden());
        EXPECT_FALSE(d.TextLvlHeight[kRoofLevel]->isHidden());
        EXPECT_TRUE(d.TextZ[kTopLevel]->isHidden());
        ClickOn(d.optAdvBldg[kPyramidalBuilding]);
        EXPECT_TRUE(d.chkHelipad->isHidden());
        // The box for the sides, shown by the shape chosen before, has to go again.
        EXPECT_TRUE(d.TextPolySides->isHidden());
        EXPECT_TRUE(d.Textrwidth->isHidden());
    });
}

TEST_F(BuildingDialog, HelipadOnRoofOnlyOnARectangularBuilding) {
    BuildingClass& building =
        add([](BuildingStruct& s) { s.comment = QStringLiteral("Hospital"); });
    edit(building, [](frmGenericBuilding& d) {
        ClickOn(d.chkHelipad);
        EXPECT_FALSE(d.cmdEditHelipad->isHidden());
        ClickOn(d.Command3);
    });
    // ASSERT and not EXPECT, because the next line uses the pad.
    ASSERT_TRUE(building.hasActiveRoofHelipad());
    // The pad's comment is made of fixed words and the comment of its building.
    EXPECT_EQ(building.roofHelipad()->record().Comment, "Top of Building Hospital");

    edit(building, [](frmGenericBuilding& d) {
        EXPECT_FALSE(d.cmdEditHelipad->isHidden());
        // The pad is not unticked here; changing the shape and pressing OK is enough to end it.
        ClickOn(d.optAdvBldg[kPyramidalBuilding]);
        ClickOn(d.Command3);
    });
    EXPECT_FALSE(building.hasActiveRoofHelipad());
}

TEST_F(BuildingDialog, XmlShowsTheValuesInTheDialog) {
    BuildingClass& building = add();
    edit(building, [](frmGenericBuilding& d) {
        // OK would refuse a length of 0, but the code window shows the boxes as they stand,
        // without that check.
        TypeText(d.TextLongueur, "0");
        ClickOn(d.cmdXML);
    });
    ASSERT_EQ(codeTexts.size(), 1);
    EXPECT_TRUE(codeTexts.first().contains("sizeX = \"0\""));
    // The text was made without storing anything, and edit closes the editor by rejecting it, so
    // the length is still 100.
    EXPECT_EQ(building.record().length, 100);
}

} // namespace

} // namespace vmk::test

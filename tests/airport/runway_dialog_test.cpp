/*
 * Drives the runway editor through its widgets and checks what it shows, refuses and stores. Most
 * tests put a record into gRunwayStruct, build the dialog on it with open(), type or click, press
 * OK (Command3) and read gRunwayStruct again. The others go through RunwayClass::EditObject, which
 * runs the dialog modally on the object's own record, so their ModalDriver handlers are registered
 * before the call. The record, the airport, the language and the result flags are globals: a test
 * sets them before opening the dialog, and loops set them again for each round.
 */
#include "airport/editor_test_support.h"
#include "airport/runway.h"
#include "airport/runway_dialog.h"
#include "airport/runway_ils.h"
#include "core/lat_lon.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vmk::test {

namespace {

// The box loses the focus, as when the user tabs on.
void Leave(QLineEdit* box) {
    // Only the event is delivered; the application's focus widget is not moved. sendEvent returns
    // after the handlers have run, so a test can check their effect on the next line, and the
    // event may live on the stack.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// The base of the fixtures below. It keeps an untouched copy of the record beside the global one
// that the dialog writes to.
class RunwayDialogTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A variation other than zero, so that the heading label has something to show: the first
        // test expects "( Airport: -1.500)".
        gAirportStruct.MagVar = -1.5;
        sample = SampleRunway(*model);
        gRunwayStruct = sample;
    }

    // The dialog holds on to the fixture's model and window, so it must be gone before the fixture
    // is. Without an object it works on gRunwayStruct alone.
    std::unique_ptr<frmRunway> open(SceneryObject* object = nullptr) {
        auto dialog = std::make_unique<frmRunway>(*model, window, object);
        ShowDialog(*dialog);
        return dialog;
    }

    // A runway of 1000 m at the map's centre, heading 90, no magnetic
    // variation, number 09 with the given designator, its ILS derived.
    RunwayStruct plainRunway(const QString& designator = "L") {
        // This changes the shared airport for the rest of the test, not just for the record being
        // built. With no variation the expected ILS headings are the plain 90 and 270.
        gAirportStruct.MagVar = 0;
        RunwayStruct r;
        r.ICAOIdent = gAirportStruct.ICAOIdent;
        r.PrimaryNumber = "09";
        r.PrimaryDesignator = designator;
        r.SecondaryNumber = "27";
        r.SecondaryDesignator = designator == "L" ? "R" : designator;
        r.Elevation.unit = "M";
        XYToLatLon(*model, 0, 0, r.latitude, r.longitude, r.utm);
        // The ILS records written here lie inside r itself. The position has to be set first,
        // because both ILS are placed from the runway's centre.
        MakeRunwayILS(r, r.PrimaryILS.record(), r.SecondaryILS.record(), *model);
        return r;
    }

    // What gRunwayStruct is compared with after an edit. A test that needs other values changes
    // this copy and assigns it to gRunwayStruct before opening.
    RunwayStruct sample;
};

// Each expected text belongs to a value of the sample record, so a change to SampleRunway has to
// be followed here. The two ends differ on purpose: the first has its VASI and ILS switched on,
// the second has both off, which covers the filled and the disabled state in one pass.
TEST_F(RunwayDialogTest, FillsEveryTabFromTheRecord) {
    RunwayClass runway;
    runway.setIndex(3);
    auto d = open(&runway);
    EXPECT_EQ(d->windowTitle(), boxTitle(" Runway  3 in test.VMK"));
    EXPECT_EQ(d->lblAirport->text(), "Airport: LSZH");
    EXPECT_EQ(d->TextLongueur->text(), "3300");
    EXPECT_EQ(d->ComboLongueur->currentText(), "Meters");
    EXPECT_EQ(d->textorientation->text(), "137.25");
    EXPECT_EQ(d->TextId1->text(), "14");
    EXPECT_EQ(d->ComboId2->currentText(), "LEFT");
    EXPECT_EQ(d->LabelDebut->text(), "Runway 14");
    EXPECT_EQ(d->LabelFin->text(), "Runway 32");
    EXPECT_EQ(d->SSTab1->tabText(2), "ILS 14L");
    EXPECT_EQ(d->SSTab1->tabText(3), "ILS 32R");
    EXPECT_EQ(d->lstSurface->currentText(), "CONCRETE");
    EXPECT_EQ(d->cmbCenter->currentText(), "HIGH");
    EXPECT_TRUE(d->optAGL->isChecked());
    EXPECT_TRUE(d->optSecondaryPattern[0]->isChecked());
    EXPECT_TRUE(d->optPrimaryPattern[1]->isChecked());
    EXPECT_EQ(d->Label12->text(), "( Airport: -1.500)");
    EXPECT_EQ(d->mEnd[1].textStrobes->text(), " 0");
    EXPECT_EQ(d->mEnd[0].cmbThreshhold->currentText(), "Feet");
    EXPECT_EQ(d->mVasi[0].CheckVasi->text(), "VASI 14 :");
    EXPECT_TRUE(d->mVasi[0].CheckVasi->isChecked());
    EXPECT_EQ(d->mVasi[0].lstVASI->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(d->mVasi[0].txtVASIDist->text(), "900");
    EXPECT_EQ(d->mVasi[0].cmbVASIDist->currentText(), "Feet");
    EXPECT_EQ(d->mVasi[0].ComboVASISide->currentText(), "RIGHT");
    // A VASI that is not present leaves its distance blank and its type list disabled, instead of
    // showing a zero.
    EXPECT_FALSE(d->mVasi[1].CheckVasi->isChecked());
    EXPECT_TRUE(d->mVasi[1].txtVASIDist->text().isEmpty());
    EXPECT_FALSE(d->mVasi[1].lstVASI->isEnabled());
    const frmRunway::ILSTab& primary = d->mTab[0];
    EXPECT_EQ(primary.lblILS->text(), "ILS Runway 14 L");
    EXPECT_TRUE(primary.LabelInactive->isHidden()); // active held as 1
    EXPECT_FALSE(d->mTab[1].LabelInactive->isHidden());
    EXPECT_TRUE(primary.optNoDME->isChecked());
    EXPECT_TRUE(d->mTab[1].optDMETDZ->isChecked());
    EXPECT_TRUE(primary.chkMarker[2]->isChecked());
    EXPECT_EQ(primary.textMarker[2]->text(), "4.2");
    EXPECT_EQ(primary.ComboMarker[2]->currentText(), "Nautical miles");
    EXPECT_EQ(primary.textfreq->text(), "110.500");
    EXPECT_EQ(primary.labelFreq->text(), "Frequency");
    EXPECT_EQ(primary.lblLocCoords->text(),
              coordsText(sample.PrimaryILS.record().LocX, sample.PrimaryILS.record().LocY));
}

// Both ways add one entry to helpContexts, so the list must hold the same topic twice; a single
// entry would mean that one of them did nothing.
TEST_F(RunwayDialogTest, HelpButtonAndF1OpenTheRunwayTopic) {
    auto d = open();
    Click(d->Command2);
    QTest::keyClick(d.get(), Qt::Key_F1);
    EXPECT_EQ(helpContexts, (std::vector<int32_t>{740, 740}));
}

TEST_F(RunwayDialogTest, DesignatorLettersShowTheirWords) {
    // The record holds the letter and the list shows the word. NONE is the same on both sides, and
    // L is covered by the sample, which shows LEFT.
    const std::pair<const char*, const char*> cases[] = {
        {"W", "WATER"}, {"C", "CENTER"}, {"R", "RIGHT"}, {"NONE", "NONE"}};
    for (const auto& [letter, word] : cases) {
        sample.PrimaryDesignator = letter;
        gRunwayStruct = sample;
        auto d = open();
        EXPECT_EQ(d->ComboId2->currentText(), word) << letter;
    }
}

// Showing a record and storing it again must be lossless: a unit word translated for display or a
// rounded number would show up as a difference. OK raises gOKFlag and gRedrawFlag to -1 even when
// nothing was edited.
TEST_F(RunwayDialogTest, OkWithoutEditsLeavesTheRecordUnchangedInEitherLanguage) {
    for (const int16_t language : {int16_t{0}, int16_t{1}}) {
        gDesktop.language = language;
        gRunwayStruct = sample;
        auto d = open();
        Click(d->Command3);
        EXPECT_EQ(testPrompts().boxCount(), 0);
        EXPECT_EQ(d->result(), QDialog::Accepted);
        ExpectSameRunway(gRunwayStruct, sample);
        EXPECT_EQ(gCancelFlag, 0);
        EXPECT_EQ(gOKFlag, -1);
        EXPECT_EQ(gRedrawFlag, -1);
    }
}

// The feet words of both languages show as feet and come back unchanged.
TEST_F(RunwayDialogTest, VasiDistancesKeepTheirUnitWords) {
    // Two spellings that select the same entry, "Feet". OK has to return the spelling of the
    // record and not the text of the entry, or opening and closing the dialog would alter the
    // file.
    sample.VasiDistance[0] = {1000, "Pieds"};
    sample.VasiSpacing[0] = {60, "FT"};
    gRunwayStruct = sample;
    auto d = open();
    EXPECT_EQ(d->mVasi[0].cmbVASIDist->currentText(), "Feet");
    EXPECT_EQ(d->mVasi[0].cmbVASISpace->currentText(), "Feet");
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.VasiDistance[0].unit, "Pieds");
    EXPECT_EQ(gRunwayStruct.VasiSpacing[0].unit, "FT");
}

TEST_F(RunwayDialogTest, FrenchShowsItsUnitWordsAndStoresThem) {
    // The language is read when the dialog is built, so it is set before open().
    gDesktop.language = 1;
    auto d = open();
    EXPECT_EQ(d->ComboLongueur->itemText(1), "Pieds");
    EXPECT_EQ(d->mTab[0].labelFreq->text(), "Fréquence");
    EXPECT_EQ(d->Command1->text(), "&Annuler");
    // Entry 0 is metres and entry 1 feet. The sample holds feet here, so this is a real change of
    // unit, and the word stored is then the one of the current language, "Mètres".
    d->mVasi[0].cmbVASIDist->setCurrentIndex(0);
    TypeInto(d->mVasi[0].txtVASIDist, "300");
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.VasiDistance[0].Number, 300);
    EXPECT_EQ(gRunwayStruct.VasiDistance[0].unit, "Mètres");
}

// One box, what is typed into it and the outcome. The box is given by its object name, and a null
// message means that OK must accept the value.
struct RunwayCheck {
    const char* box;
    const char* text;
    const char* message; // nullptr: passes
};

class RunwayValidationTest : public RunwayDialogTest,
                             public ::testing::WithParamInterface<RunwayCheck> {};

TEST_P(RunwayValidationTest, ChecksInOrderAndARefusedOkStoresNothing) {
    const RunwayCheck& c = GetParam();
    auto d = open();
    // A second edit that is valid by itself. When OK passes, it proves that the record was
    // written; when OK is refused, it must not slip into the record ahead of the failing box.
    TypeInto(d->textcomment, "changed");
    TypeInto(Child<QLineEdit>(*d, c.box), c.text);
    Click(d->Command3);
    if (!c.message) {
        EXPECT_EQ(testPrompts().boxCount(), 0);
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(gRunwayStruct.Comment, "changed");
        return;
    }
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, c.message);
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    // A refusal leads the user back to the box at fault and keeps the dialog open, with the record
    // still equal to the sample.
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(*d, c.box));
    EXPECT_TRUE(d->isVisible());
    ExpectSameRunway(gRunwayStruct, sample);
}

const char* const kLength = "Length must be numeric and greater than zero.";
const char* const kWidth = "Width must be numeric and greater than zero.";
const char* const kHeading =
    "Heading must be numeric, greater or equal than zero and less than 360 degrees.";
const char* const kNumber =
    "Runway ID must be numeric, greater or equal than 01 and less or equal than 36.";
// The width keeps whole metres or feet: a fraction is refused, not cut.
const char* const kWholeWidth = "Width must be a whole number.";

// The rows sit on the limits: a length of 1 passes and 0 does not, a heading of 359,9 passes and
// 360 does not, number 36 passes and 37 does not. For the width, 0,5 gets the message about zero,
// while 12,5 gets the one about whole numbers.
INSTANTIATE_TEST_SUITE_P(Table, RunwayValidationTest,
                         ::testing::Values(RunwayCheck{"TextLongueur", "0", kLength},
                                           RunwayCheck{"TextLongueur", "abc", kLength},
                                           RunwayCheck{"TextLongueur", "1", nullptr},
                                           RunwayCheck{"TextLargeur", "0,5", kWidth},
                                           RunwayCheck{"TextLargeur", "12,5", kWholeWidth},
                                           RunwayCheck{"TextLargeur", "", kWidth},
                                           RunwayCheck{"textorientation", "360", kHeading},
                                           RunwayCheck{"textorientation", "-1", kHeading},
                                           RunwayCheck{"textorientation", "359,9", nullptr},
                                           RunwayCheck{"TextId1", "0", kNumber},
                                           RunwayCheck{"TextId1", "37", kNumber},
                                           RunwayCheck{"TextId1", "36", nullptr}));

// Both boxes hold a fraction but only one message appears, the one for the length, so the length
// is checked first and the first failure ends the checks. The typed text stays in the box to be
// corrected.
TEST_F(RunwayDialogTest, LengthAndWidthTakeOnlyWholeNumbers) {
    auto d = open();
    TypeInto(d->TextLongueur, "1500,7");
    TypeInto(d->TextLargeur, "45.9");
    Click(d->Command3);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "Length must be a whole number.");
    EXPECT_EQ(d->TextLongueur->text(), "1500,7");
    ExpectSameRunway(gRunwayStruct, sample);
    // A fraction of zero still counts as whole, so "1500,0" is stored as 1500. The box count is a
    // running total: staying at 1 means that the second OK raised no message.
    TypeInto(d->TextLongueur, "1500,0");
    TypeInto(d->TextLargeur, "45");
    Click(d->Command3);
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(gRunwayStruct.Length.Number, 1500);
    EXPECT_EQ(gRunwayStruct.Width.Number, 45);
}

// The comma must work as a decimal separator in boxes on several tabs. 12.5 and 1200.5 are exact
// as float, but 110.3 is not, so the frequency only compares equal if it stays a double from the
// box to the record.
TEST_F(RunwayDialogTest, StoresTypedValuesWithEitherDecimalSeparator) {
    auto d = open();
    TypeInto(d->TextAltitude, "12,5");
    TypeInto(d->mVasi[0].txtVasiAngle, "2,5");
    TypeInto(d->mTab[0].textfreq, "110,3");
    TypeInto(d->mTab[1].textrange, "25,5");
    TypeInto(d->txtPatternAlt, "1200,5");
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.Elevation.Number, 12.5f);
    EXPECT_EQ(gRunwayStruct.VasiPitch[0], 2.5);
    EXPECT_EQ(gRunwayStruct.PrimaryILS.record().Frequency, 110.3);
    EXPECT_EQ(gRunwayStruct.SecondaryILS.record().Range.Number, 25.5);
    EXPECT_EQ(gRunwayStruct.PatternAltitude.Number, 1200.5f);
}

TEST_F(RunwayDialogTest, HeadingProposesTheNumber) {
    // The number is the heading divided by ten, with halves going to the even neighbour: 95 gives
    // 9.5 and so 10, but 85 gives 8.5 and so 8. A result of zero becomes 36, as for 4 and 0. A
    // heading past a full turn wraps, so 375 proposes 2 like 15 would.
    const std::pair<const char*, const char*> cases[] = {
        {"95", "10"}, {"85", "8"}, {"4", "36"}, {"375", "2"}, {"0", "36"}, {"184,9", "18"}};
    auto d = open();
    for (const auto& [heading, number] : cases) {
        TypeInto(d->textorientation, heading);
        EXPECT_EQ(d->TextId1->text(), number) << heading;
    }
    TypeInto(d->textorientation, "95");
    // The proposal has to reach the labels as if the number had been typed: 10 at this end and 10
    // + 18 = 28 at the other.
    EXPECT_EQ(d->LabelDebut->text(), "Runway 10");
    EXPECT_EQ(d->LabelFin->text(), "Runway 28");
    EXPECT_TRUE(d->Command3->isDefault());
}

TEST_F(RunwayDialogTest, NumberNamesBothEndsAndTheILSTabs) {
    auto d = open();
    d->ComboId2->setCurrentIndex(2); // LEFT
    TypeInto(d->TextId1, "9");
    // Labels and tab titles pad the number to two digits while one types, but the box itself is
    // only padded on leaving it; padding it earlier would get in the way of typing a second digit.
    EXPECT_EQ(d->LabelDebut->text(), "Runway 09");
    EXPECT_EQ(d->LabelFin->text(), "Runway 27");
    EXPECT_EQ(d->SSTab1->tabText(2), "ILS 09L");
    EXPECT_EQ(d->SSTab1->tabText(3), "ILS 27R");
    Leave(d->TextId1);
    EXPECT_EQ(d->TextId1->text(), "09");
    // Entry 0 is no designator, so the tab title ends after the number. From 27 the other end is
    // found by subtracting: 27 - 18 = 9, shown as 09.
    d->ComboId2->setCurrentIndex(0);
    TypeInto(d->TextId1, "27");
    EXPECT_EQ(d->LabelFin->text(), "Runway 09");
    EXPECT_EQ(d->SSTab1->tabText(2), "ILS 27");
}

// What is entered and the four values OK must derive. The designator is an entry of ComboId2: 0
// none, 1 right, 2 left, 3 centre, 4 water.
struct EndCase {
    const char* number;
    int designator; // ComboId2 entry
    const char* primaryNumber;
    const char* primaryDesignator;
    const char* secondaryNumber;
    const char* secondaryDesignator;
};

class RunwayEndsTest : public RunwayDialogTest, public ::testing::WithParamInterface<EndCase> {};

// The other end's number and designator, and the names of the two ILS ends.
TEST_P(RunwayEndsTest, OkDerivesTheSecondEndAndTheILSNames) {
    const EndCase& c = GetParam();
    auto d = open();
    d->ComboId2->setCurrentIndex(c.designator);
    TypeInto(d->TextId1, c.number);
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.PrimaryNumber, c.primaryNumber);
    EXPECT_EQ(gRunwayStruct.PrimaryDesignator, c.primaryDesignator);
    EXPECT_EQ(gRunwayStruct.SecondaryNumber, c.secondaryNumber);
    EXPECT_EQ(gRunwayStruct.SecondaryDesignator, c.secondaryDesignator);
    EXPECT_EQ(gRunwayStruct.PrimaryILS.record().RunwayName,
              runwayEndName(c.primaryNumber, c.primaryDesignator));
    EXPECT_EQ(gRunwayStruct.SecondaryILS.record().RunwayName,
              runwayEndName(c.secondaryNumber, c.secondaryDesignator));
}

// The far end is 18 away, up from 9 to 27 and down from 27 to 9; 18 and 36 are each other's far
// end. L and R swap, while C, W and NONE stay. Only the typed number is padded: 9 is stored as
// "09", but a derived 9 stays "9".
INSTANTIATE_TEST_SUITE_P(Table, RunwayEndsTest,
                         ::testing::Values(EndCase{"27", 1, "27", "R", "9", "L"},
                                           EndCase{"9", 2, "09", "L", "27", "R"},
                                           EndCase{"18", 0, "18", "NONE", "36", "NONE"},
                                           EndCase{"36", 0, "36", "NONE", "18", "NONE"},
                                           EndCase{"5", 3, "05", "C", "23", "C"},
                                           EndCase{"5", 4, "05", "W", "23", "W"}));

// Both ILS stand on the runway axis: each glide slope towards its own
// threshold, each localizer towards the far end.
TEST_F(RunwayDialogTest, OkPlacesBothILSEnds) {
    // The runway reaches from -500 to 500 in x. Each glide slope lies 125 m inside its own
    // threshold, so the first is at -500 + 125 = -375, and each localizer 25 m inside the far end,
    // at 500 - 25 = 475. The second end mirrors both.
    gRunwayStruct = plainRunway();
    auto d = open();
    Click(d->Command3);
    const ILSStruct& primary = gRunwayStruct.PrimaryILS.record();
    const ILSStruct& secondary = gRunwayStruct.SecondaryILS.record();
    EXPECT_EQ(primary.RunwayName, "09L");
    EXPECT_EQ(primary.Heading, 90);
    EXPECT_EQ(primary.GSX, -375);
    EXPECT_EQ(primary.GSY, 0);
    EXPECT_EQ(primary.LocX, 475);
    EXPECT_EQ(secondary.RunwayName, "27R");
    EXPECT_EQ(secondary.Heading, 270);
    EXPECT_EQ(secondary.GSX, 375);
    EXPECT_EQ(secondary.LocX, -475);

    gRunwayStruct = plainRunway();
    auto turned = open();
    // Typing the heading also replaces the number, so 09L becomes 27L. The first threshold is now
    // the eastern one, which turns the glide slope's x from -375 to 375, and the second end is
    // named "9R" without padding.
    TypeInto(turned->textorientation, "270");
    Click(turned->Command3);
    EXPECT_EQ(gRunwayStruct.PrimaryNumber, "27");
    EXPECT_EQ(gRunwayStruct.PrimaryILS.record().GSX, 375);
    EXPECT_EQ(gRunwayStruct.PrimaryILS.record().Heading, 270);
    EXPECT_EQ(gRunwayStruct.SecondaryILS.record().RunwayName, "9R");
}

TEST_F(RunwayDialogTest, ShowingAnILSTabAfterTypingDerivesItAgain) {
    gRunwayStruct = plainRunway();
    auto d = open();
    TypeInto(d->TextLongueur, "2000");
    EXPECT_TRUE(d->mRunwayChanged);
    // Typing only marks the runway as changed; showing an ILS tab does the work. The distances
    // scale with the length: for 2000 m the localizer is at 1000 - 50 = 950 and the other end's
    // glide slope at 1000 - 250 = 750. Both tabs are refreshed at once, which is why the mark can
    // be cleared.
    d->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(d->mTab[0].lblLocCoords->text(), "( 950.000,0.000 )");
    EXPECT_EQ(d->mTab[1].lblGSCoords->text(), "( 750.000,0.000 )");
    EXPECT_FALSE(d->mRunwayChanged);
}

TEST_F(RunwayDialogTest, ILSDefaultsClearTheOffset) {
    auto d = open();
    const ILSStruct& before = sample.PrimaryILS.record();
    EXPECT_EQ(d->mTab[0].lblLocCoords->text(), coordsText(before.LocX, before.LocY));
    // The sample's localizer carries an offset of 5 in x, so clearing it moves the shown point
    // back by exactly that. The dialog's own copy in mILS changes at once, and the record is
    // checked after OK.
    Click(d->mTab[0].cmdLocDefault);
    EXPECT_EQ(d->mILS[0].LocOffsetX, 0);
    EXPECT_EQ(d->mTab[0].lblLocCoords->text(), coordsText(before.LocX - 5, before.LocY));
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.PrimaryILS.record().LocOffsetX, 0);
}

// A point moved twice ends where it was put last, also once the runway
// derives its ILS again.
TEST_F(RunwayDialogTest, ILSPointMovedTwiceKeepsItsPlace) {
    RunwayClass runway;
    runway.record() = plainRunway();
    // One answer is queued for each click on the position button, to be taken in this order.
    for (double x : {100.0, 120.0}) {
        CoordinateClass point;
        point.CoordX = x;
        point.CoordY = 10;
        positionerAnswers.push_back(point);
    }
    ModalDriver driver;
    driver.on("frmRunway", [](QDialog& d) {
        Click(Child<QPushButton>(d, "cmdLocPosition(0)"));
        Click(Child<QPushButton>(d, "cmdLocPosition(0)"));
        EXPECT_EQ(Child<QLabel>(d, "lblLocCoords(0)")->text(), "( 120.000,10.000 )");
        Click(Child<QPushButton>(d, "Command3"));
    });
    runway.EditObject(*model, window);
    EXPECT_EQ(gCancelFlag, 0);
    const ILSStruct& primary = runway.record().PrimaryILS.record();
    EXPECT_EQ(primary.LocX, 120);
    EXPECT_EQ(primary.LocY, 10);
    // The offset counts from the derived place, 475, and not from where the point stood before:
    // 120 - 475 = -355. Measured from the first move it would be 20, and the next derivation would
    // put the localizer at 495.
    EXPECT_EQ(primary.LocOffsetX, 120 - 475);
}

TEST_F(RunwayDialogTest, CentrePositionMovesTheRunwayAndItsILS) {
    gRunwayStruct = plainRunway();
    CoordinateClass centre;
    centre.CoordX = 100;
    centre.CoordY = 50;
    positionerAnswers.push_back(centre);
    auto d = open();
    Click(d->cmdPosition);
    // Already before OK the box and the shared record have to agree on the new centre.
    EXPECT_EQ(d->txtLatitude->text(), latLonDMText(gRunwayStruct.latitude));
    // The ILS moves along with the centre: -375 + 100 = -275 in x, and 50 in y.
    EXPECT_EQ(d->mTab[0].lblGSCoords->text(), "( -275.000,50.000 )");
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.posX, 100);
    EXPECT_EQ(gRunwayStruct.posY, 50);
    EXPECT_EQ(gRunwayStruct.PrimaryILS.record().GSX, -275);
}

class VasiDefaultsTest : public RunwayDialogTest {};

// The defaults come when a VASI is first switched on; leaving a box without
// a real change never overwrites typed distances.
TEST_F(VasiDefaultsTest, OnlyFirstSwitchingOnOrARealSizeChangeAppliesThem) {
    // The second end starts without a VASI and the first with a distance of its own, so the test
    // can follow fresh defaults and existing values side by side.
    auto d = open();
    const frmRunway::VasiControls& v = d->mVasi[1];
    Click(v.CheckVasi);
    EXPECT_TRUE(v.lstVASI->isEnabled());
    EXPECT_EQ(v.txtVASIDist->text(), "285");
    EXPECT_EQ(v.txtVASISide->text(), "36"); // 60 m / 2 x 1.2
    EXPECT_EQ(v.txtVASISpace->text(), "20");
    EXPECT_EQ(v.txtVasiAngle->text(), "3.0");

    TypeInto(v.txtVASIDist, "300");
    TypeInto(d->mVasi[0].txtVASIDist, "950");
    // These boxes lose the focus with their text unchanged, which must not count as a new size.
    for (QLineEdit* box : {d->TextLongueur, d->TextLargeur, d->mEnd[1].TextDisplaced})
        Leave(box);
    EXPECT_EQ(v.txtVASIDist->text(), "300");
    EXPECT_EQ(d->mVasi[0].txtVASIDist->text(), "950");

    // Switching off and on again is no first time: the distance of 300 is still there and must
    // survive.
    Click(v.CheckVasi);
    EXPECT_FALSE(v.lstVASI->isEnabled());
    Click(v.CheckVasi);
    EXPECT_EQ(v.txtVASIDist->text(), "300");

    // A real change of width brings the defaults back for both ends, over the typed 300 and 950.
    // The side distance becomes 45 / 2 x 1.2 = 27. The unit of the first end has to go from feet
    // to entry 0, metres, together with the number, or 285 would be read as feet.
    TypeInto(d->TextLargeur, "45");
    Leave(d->TextLargeur);
    EXPECT_EQ(v.txtVASISide->text(), "27");
    EXPECT_EQ(v.txtVASIDist->text(), "285");
    EXPECT_EQ(d->mVasi[0].txtVASIDist->text(), "285");
    EXPECT_EQ(d->mVasi[0].cmbVASIDist->currentIndex(), 0);

    TypeInto(v.txtVASIDist, "310");
    // A displaced threshold counts as a size too, so leaving its box after a real edit replaces
    // the typed 310.
    TypeInto(d->mEnd[1].TextDisplaced, "150");
    Leave(d->mEnd[1].TextDisplaced);
    EXPECT_EQ(v.txtVASIDist->text(), "285");
}

TEST_F(VasiDefaultsTest, AVasiWhoseDistanceWasNeverSetOpensWithDefaults) {
    // A record may say that a VASI is present and yet hold no distances. The defaults then fill in
    // on opening, without a click, but they keep the type and leave the other end's 900 alone.
    sample.VasiPresent[1] = 1;
    sample.VasiType[1] = "VASI22";
    gRunwayStruct = sample;
    auto d = open();
    EXPECT_EQ(d->mVasi[1].txtVASIDist->text(), "285");
    EXPECT_EQ(d->mVasi[1].txtVASISide->text(), "36");
    EXPECT_EQ(d->mVasi[0].txtVASIDist->text(), "900");
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.VasiDistance[1].Number, 285);
    EXPECT_EQ(gRunwayStruct.VasiDistance[1].unit, "Meters");
    EXPECT_EQ(gRunwayStruct.VasiType[1], "VASI22");
}

TEST_F(VasiDefaultsTest, OneTypePerEnd) {
    auto d = open();
    QTreeWidget* list = d->mVasi[0].lstVASI;
    // The sample opens with row 1 ticked, so ticking row 5 has to clear it. The record holds a
    // single type word per end, hence the count over all rows before the stored word is checked.
    list->topLevelItem(5)->setCheckState(0, Qt::Checked);
    int checked = 0;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        checked += list->topLevelItem(r)->checkState(0) == Qt::Checked ? 1 : 0;
    EXPECT_EQ(checked, 1);
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.VasiType[0], "VASI21");
}

// A list left without a selection keeps the record's word, so that no empty
// word shifts the values after it on its project-file line.
TEST_F(RunwayDialogTest, ListsWithoutSelectionKeepTheirValues) {
    auto d = open();
    // Lists from several tabs, for both ends and the ILS, since each has its own word to preserve.
    // ComboId2 matters twice: the second end's designator is derived from it.
    for (QComboBox* list : {d->lstSurface, d->cmbCenter, d->cmbEdge, d->mEnd[0].comboApproachLights,
                            d->mEnd[1].cmbBlastSurface, d->mVasi[0].ComboVASISide,
                            d->mVasi[0].cmbVASIDist, d->ComboId2, d->mTab[1].ComboRange})
        list->setCurrentIndex(-1);
    TypeInto(d->textcomment, "edited");
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.Surface, "CONCRETE");
    EXPECT_EQ(gRunwayStruct.LightsCenter, "HIGH");
    EXPECT_EQ(gRunwayStruct.LightsEdge, "MEDIUM");
    EXPECT_EQ(gRunwayStruct.ApproachSystem[0], "ALSF2");
    EXPECT_EQ(gRunwayStruct.BlastPadSurface[1], "CONCRETE");
    EXPECT_EQ(gRunwayStruct.VasiSide[0], "RIGHT");
    EXPECT_EQ(gRunwayStruct.VasiDistance[0].unit, "Feet");
    EXPECT_EQ(gRunwayStruct.PrimaryDesignator, "L");
    EXPECT_EQ(gRunwayStruct.SecondaryILS.record().Range.unit, "KM");
}

TEST_F(RunwayDialogTest, ILSTabsStoreActiveMarkersAndElevation) {
    auto d = open();
    const frmRunway::ILSTab& second = d->mTab[1];
    Click(second.chkActive);
    EXPECT_TRUE(second.LabelInactive->isHidden());
    // Unticking a marker stores a distance of 0 in KM, whatever the boxes showed before; here that
    // was 4.2 nautical miles.
    Click(d->mTab[0].chkMarker[2]);
    Click(second.chkMarker[0]);
    TypeInto(second.textMarker[0], "0,8");
    second.ComboMarker[0]->setCurrentIndex(1);
    // An elevation of 0 means none of its own, so the localizer takes over number, reference and
    // unit from the runway: 12.5 M AGL. The 1500 typed for the other end stays as typed, in feet
    // and against MSL.
    TypeInto(second.textLocAltitude, "0");
    Click(second.optNoDME);
    TypeInto(d->mTab[0].textLocAltitude, "1500");
    d->mTab[0].ComboLocAltitude->setCurrentIndex(1);
    Click(d->Command3);
    const ILSStruct& p = gRunwayStruct.PrimaryILS.record();
    const ILSStruct& s = gRunwayStruct.SecondaryILS.record();
    // The flags do not share one value for true: active is held as 1, NoDME as -1. Code that
    // compares them with a fixed value has to respect this.
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(p.Beacons[2].Number, 0);
    EXPECT_EQ(p.Beacons[2].unit, "KM");
    EXPECT_EQ(s.Beacons[0].Number, 0.8);
    EXPECT_EQ(s.Beacons[0].unit, "NM");
    // No elevation of its own: the runway's, with its reference and unit.
    EXPECT_EQ(s.LocElevation.Number, 12.5f);
    EXPECT_EQ(s.LocElevation.ref, "AGL");
    EXPECT_EQ(s.LocElevation.unit, "M");
    EXPECT_EQ(s.NoDME, -1);
    EXPECT_EQ(s.DMEAtLoc, 0);
    EXPECT_EQ(p.LocElevation.Number, 1500);
    EXPECT_EQ(p.LocElevation.unit, "FT");
    EXPECT_EQ(p.LocElevation.ref, "MSL");
}

// Editing a runway of another airport leaves it with that airport; one
// without an airport joins the current one.
TEST_F(RunwayDialogTest, RunwayKeepsItsOwnAirport) {
    // The two idents give the two outcomes: LSGG stays although the current airport is LSZH, and
    // an empty ident is filled with LSZH.
    for (const QString& ident : {QStringLiteral("LSGG"), QString()}) {
        sample.ICAOIdent = ident;
        gRunwayStruct = sample;
        auto d = open();
        Click(d->Command3);
        EXPECT_EQ(gRunwayStruct.ICAOIdent, ident.isEmpty() ? QStringLiteral("LSZH") : ident);
    }
}

// Picking the map's background colour means no fill. The box then says NONE on white, but the
// record still stores the background's colour value and no special marker.
TEST_F(RunwayDialogTest, FillColourOfTheBackgroundIsNone) {
    setColorChooser(
        [this](int32_t) { return std::optional<int32_t>(window.Colors.clrBackground); });
    auto d = open();
    QTest::mouseDClick(d->txtFillColor, Qt::LeftButton);
    EXPECT_EQ(d->txtFillColor->text(), "NONE");
    EXPECT_EQ(d->txtFillColor->palette().color(QPalette::Base), QColor(255, 255, 255));
    Click(d->Command3);
    EXPECT_EQ(gRunwayStruct.FillColor, window.Colors.clrBackground);
}

class RunwayEditTest : public RunwayDialogTest {
protected:
    void SetUp() override {
        RunwayDialogTest::SetUp();
        runway.setIndex(3);
        runway.record() = sample;
        // The shared record is blanked, so the sample's values are not in it until EditObject runs
        // on the runway's own record.
        gRunwayStruct = RunwayStruct();
    }
    RunwayClass runway;
};

// Cancel, Esc, the close box, and an XML preview followed by Cancel leave
// the runway and its ILS exactly as they were.
TEST_F(RunwayEditTest, CancelEscAndCloseBoxLeaveTheRunwayAsItWas) {
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& d) { Click(Child<QPushButton>(d, "Command1")); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, [](QDialog& d) { d.close(); },
        [](QDialog& d) {
            Click(Child<QPushButton>(d, "cmdXML"));
            Click(Child<QPushButton>(d, "Command1"));
        }};
    for (const auto& close : ways) {
        // Cleared for each round, so that the values checked below come from this way of closing
        // and not from the one before.
        gOKFlag = 0;
        gRedrawFlag = 0;
        ModalDriver driver;
        // Registered first, because EditObject does not return until the dialog is closed. One
        // edit is to the runway and one to its ILS, so both parts have something to discard.
        driver.on("frmRunway", [&](QDialog& d) {
            TypeInto(Child<QLineEdit>(d, "TextLongueur"), "2000");
            TypeInto(Child<QLineEdit>(d, "textfreq(0)"), "111");
            close(d);
        });
        runway.EditObject(*model, window);
        // Without this the round could pass even though no dialog had come up, as the runway would
        // be unchanged then as well.
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gRedrawFlag, -1);
        EXPECT_EQ(gOKFlag, 0);
        ExpectSameRunway(runway.record(), sample);
    }
    // Just one of the four ways presses the XML button, so one preview text is expected over the
    // whole loop.
    EXPECT_EQ(codeWindowTexts.size(), 1);
}

TEST_F(RunwayEditTest, OkTakesTheRecordBackAndDerivesTheILS) {
    ModalDriver driver;
    driver.on("frmRunway", [](QDialog& d) {
        TypeInto(Child<QLineEdit>(d, "TextLongueur"), "2000");
        TypeInto(Child<QLineEdit>(d, "textfreq(0)"), "111");
        Click(Child<QPushButton>(d, "Command3"));
    });
    runway.EditObject(*model, window);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(runway.record().Length.Number, 2000);
    EXPECT_EQ(runway.record().PrimaryILS.record().Frequency, 111);
    // Deriving the ILS again from the stored record must change nothing. If OK had kept an ILS
    // placed for the old length of 3300, the new derivation for 2000 would differ from it.
    RunwayStruct expected = runway.record();
    MakeRunwayILS(expected, expected.PrimaryILS.record(), expected.SecondaryILS.record(), *model);
    ExpectSameILS(runway.record().PrimaryILS.record(), expected.PrimaryILS.record());
}

} // namespace

} // namespace vmk::test

/*
 * Drives the ILS dialog through its widgets and compares what it shows, stores and reports with a
 * sample record. The global gILSStruct is the channel between test and dialog: it is filled before
 * the dialog opens, and OK writes the typed values back to it. gCancelFlag and gRedrawFlag tell
 * how the dialog ended, -1 for yes and 0 for no, while testPrompts() records the message boxes.
 * The last fixture works one level up, where ILSClass::EditObject carries an object's record into
 * the global and back.
 */
#include "airport/editor_test_support.h"
#include "airport/ils.h"
#include "airport/ils_dialog.h"
#include "core/lat_lon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vmk::test {

namespace {

class ILSDialogTest : public EditorTest {
protected:
    // The base set-up runs first so that the model handed to SampleILS is ready.
    void SetUp() override {
        EditorTest::SetUp();
        sample = SampleILS(*model);
        gILSStruct = sample;
    }

    // The record is not passed in: the dialog takes it from gILSStruct, so a test that needs other
    // starting values assigns the global before calling this.
    std::unique_ptr<frmILS> open() {
        auto dialog = std::make_unique<frmILS>(*model, window, nullptr);
        ShowDialog(*dialog);
        return dialog;
    }

    // Reference copy: OK writes to gILSStruct, so comparing the two shows what a dialog changed. A
    // test that alters this one must copy it to gILSStruct again.
    ILSStruct sample;
};

TEST_F(ILSDialogTest, FillsTheControlsFromTheRecord) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "ILS Runway 14 in test.VMK");
    EXPECT_EQ(d->lblRwy->text(), "Rwy 14");
    EXPECT_EQ(d->textfreq->text(), "110.350");
    EXPECT_EQ(d->textrange->text(), "27");
    EXPECT_EQ(d->ComboRange->currentText(), "NM");
    EXPECT_EQ(d->TextNomDebut1->text(), "IKL");
    EXPECT_EQ(d->TextOrientation->text(), "137.5");
    EXPECT_EQ(d->ComboLocAltitude->currentText(), "FT");
    EXPECT_TRUE(d->optDME[2]->isChecked()); // DME at the localizer
    EXPECT_TRUE(d->chkActive->isChecked());
    EXPECT_EQ(d->lstDisplayLayer->currentIndex(), 6);
    EXPECT_EQ(d->LabelFreqDebut->text(), "Frequency");
    EXPECT_EQ(d->Command1->text(), "&Cancel");
    EXPECT_EQ(d->mPosition[0].latHemisphere->currentText(), "North");
    EXPECT_EQ(d->lblCoords[0]->text(), "( 812.250,-1204.500 )");
    EXPECT_EQ(d->lblEquivLat[1]->text(), latLonDMSText(sample.GSLatitude));
    EXPECT_EQ(d->lblFSMagDec->text(), "Magnetic Declination in FS is: not available");
}

TEST_F(ILSDialogTest, HelpButtonAndF1OpenTheILSTopic) {
    auto d = open();
    Click(d->Command2);
    QTest::keyClick(d.get(), Qt::Key_F1);
    // Button and key report into the same list, so both must ask for the same topic.
    EXPECT_EQ(helpContexts, (std::vector<int32_t>{742, 742}));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(ILSDialogTest, FrenchKeepsTheDesignCaptions) {
    gDesktop.language = 1;
    auto d = open();
    EXPECT_EQ(d->LabelFreqDebut->text(), "Fréquence");
    EXPECT_EQ(d->LabelRangeDebut->text(), "Portée");
    EXPECT_EQ(d->FrameReference[0]->title(), "Point de référence Localizer");
    EXPECT_EQ(d->Command1->text(), "&Annuler");
    EXPECT_EQ(d->Command2->text(), "A&ide");
}

TEST_F(ILSDialogTest, OkWithoutEditsLeavesTheRecordUnchanged) {
    auto d = open();
    Click(d->Command3);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The values have gone to text and back, so this catches a digit lost to rounding or a unit or
    // flag that is not put back.
    ExpectSameILS(gILSStruct, sample);
    EXPECT_EQ(gCancelFlag, 0);
    // An accepted dialog asks for a redraw even when nothing was edited.
    EXPECT_EQ(gRedrawFlag, -1);
}

// Each row types one text into one box and presses OK. The other boxes keep the sample's values,
// so the outcome belongs to the box named.
struct ValidationCase {
    // Object name of the line edit, which Child<QLineEdit> looks up; it must match the name the
    // dialog gives the widget.
    const char* box;
    const char* text;
    const char* rangeUnit; // nullptr: the list is left as it is
    const char* message;   // nullptr: the check passes
};

class ILSValidationTest : public ILSDialogTest,
                          public ::testing::WithParamInterface<ValidationCase> {};

// A refused OK stores nothing, says why, puts the focus on the box and keeps
// the dialog open.
TEST_P(ILSValidationTest, ChecksInOrder) {
    const ValidationCase& c = GetParam();
    auto d = open();
    TypeInto(Child<QLineEdit>(*d, c.box), QString::fromUtf8(c.text));
    if (c.rangeUnit)
        d->ComboRange->setCurrentText(c.rangeUnit);
    Click(d->Command3);
    if (!c.message) {
        EXPECT_EQ(testPrompts().boxCount(), 0);
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(gCancelFlag, 0);
        return;
    }
    // ASSERT rather than EXPECT, because without a box lastBox() has nothing to compare.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, c.message);
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(*d, c.box));
    // A refusal leaves both flags as a cancel does, so closing the dialog afterwards counts as
    // cancelled.
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(gRedrawFlag, 0);
    ExpectSameILS(gILSStruct, sample);
}

const char* const kFrequency = "Frequency must be numeric, from 108.00 to 117.95 Mhz.";
const char* const kAngle = "Glide angle must be numeric, from 1 to 25 degrees.";
const char* const kRange =
    "Range must be numeric, greater or equal than 1 km and less than 255 km.";

// The frequency limits belong to the valid range: 108 and 117,95 pass, 107.99 and 117.96 do not,
// and a comma works as the decimal sign. An angle of 25 passes and 25.5 fails; an empty box fails
// like a number that is too small. In kilometres 254 is the last whole range accepted. 0,5 NM is
// both too short and not whole, yet it gets the limits message, so the limits are checked before
// wholeness. An ID made of blanks counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Table, ILSValidationTest,
    ::testing::Values(ValidationCase{"textfreq", "107.99", nullptr, kFrequency},
                      ValidationCase{"textfreq", "117.96", nullptr, kFrequency},
                      ValidationCase{"textfreq", "117,95", nullptr, nullptr},
                      ValidationCase{"textfreq", "108", nullptr, nullptr},
                      ValidationCase{"textfreq", "ILS", nullptr, kFrequency},
                      ValidationCase{"TextAngle", "0,5", nullptr, kAngle},
                      ValidationCase{"TextAngle", "", nullptr, kAngle},
                      ValidationCase{"TextAngle", "25", nullptr, nullptr},
                      ValidationCase{"TextAngle", "25.5", nullptr, kAngle},
                      ValidationCase{"textrange", "255", "KM", kRange},
                      ValidationCase{"textrange", "254", "KM", nullptr},
                      ValidationCase{"textrange", "0,5", "NM", kRange},
                      ValidationCase{"textrange", "1", "KM", nullptr},
                      ValidationCase{"TextNomDebut1", "   ", nullptr, "ILS ID is mandatory."},
                      ValidationCase{"TextNomDebut2", "", nullptr, "ILS name is mandatory."}));

TEST_F(ILSDialogTest, EmptyAngleBoxIsSetToZeroAndRangeTakesOnlyWholeNumbers) {
    auto d = open();
    TypeInto(d->TextAngle, "");
    Click(d->Command3);
    // Empty counts as 0, which is under the minimum of 1, and the refusal leaves that 0 in the
    // box.
    EXPECT_EQ(d->TextAngle->text(), "0");
    // boxCount() adds up over attempts, so it is cleared before the next one is counted.
    testPrompts().clear();
    TypeInto(d->TextAngle, "3");
    // 25,7 NM is about 47.6 km and within the limits, which leaves wholeness as the reason for
    // refusal.
    TypeInto(d->textrange, "25,7");
    Click(d->Command3);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "Range must be a whole number.");
    testPrompts().clear();
    TypeInto(d->textrange, "25");
    Click(d->Command3);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(gILSStruct.Range.Number, 25);
}

TEST_F(ILSDialogTest, InactiveILSClosesWithoutChecks) {
    auto d = open();
    // The sample is active, so one click switches it off. On an active ILS both texts typed next
    // would be refused: 50 is below 108, and the ID is mandatory.
    Click(d->chkActive);
    TypeInto(d->textfreq, "50");
    TypeInto(d->TextNomDebut1, "");
    Click(d->Command3);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(gILSStruct.active, 0);
    // Skipping the checks does not skip the storing: the values go into the record as typed.
    EXPECT_EQ(gILSStruct.Frequency, 50);
    EXPECT_TRUE(gILSStruct.Ident.isEmpty());
}

TEST_F(ILSDialogTest, StoresTypedValuesWithEitherDecimalSeparator) {
    auto d = open();
    TypeInto(d->textfreq, "110,5");
    TypeInto(d->TextOrientation, "12,5");
    TypeInto(d->TextAltitude, "402,5");
    d->ComboLocAltitude->setCurrentText("M");
    TypeInto(d->TxtWidth, "3,5");
    Click(d->Command3);
    EXPECT_EQ(gILSStruct.Frequency, 110.5);
    EXPECT_EQ(gILSStruct.Heading, 12.5);
    EXPECT_EQ(gILSStruct.LocElevation.Number, 402.5f);
    EXPECT_EQ(gILSStruct.LocElevation.unit, "M");
    EXPECT_EQ(gILSStruct.LocElevation.ref, "MSL");
    EXPECT_EQ(gILSStruct.Width, 3.5);
}

// A variation of 0 in the record counts as not given, and the airport's takes its place. OK stores
// the value shown, so the record goes from 0 to 2.5 although nothing was typed.
TEST_F(ILSDialogTest, ZeroMagVarShowsAndStoresTheAirports) {
    sample.MagVar = 0;
    gILSStruct = sample;
    gAirportStruct.MagVar = 2.5;
    auto d = open();
    EXPECT_EQ(d->TextCormag->text(), "2.500");
    Click(d->Command3);
    EXPECT_EQ(gILSStruct.MagVar, 2.5);
}

TEST_F(ILSDialogTest, DmeChoicesAndBackCourse) {
    auto d = open();
    // The three buttons map to two flags: 0 sets NoDME, 2 stands for DME at the localizer, and 1
    // leaves both flags at 0.
    Click(d->optDME[1]);
    Click(d->checkBackCourse);
    Click(d->Command3);
    EXPECT_EQ(gILSStruct.NoDME, 0);
    EXPECT_EQ(gILSStruct.DMEAtLoc, 0);
    EXPECT_EQ(gILSStruct.BackCourse, sample.BackCourse); // never read
    // Without this reset DMEAtLoc would still be 0 from the first dialog, and the last check would
    // say nothing about the second.
    gILSStruct = sample;
    auto again = open();
    Click(again->optDME[0]);
    Click(again->Command3);
    EXPECT_EQ(gILSStruct.NoDME, -1);
    EXPECT_EQ(gILSStruct.DMEAtLoc, 0);
}

TEST_F(ILSDialogTest, RangeUnitInAnyCaseIsTheListsWord) {
    for (const char* unit : {"km", "nm"}) {
        sample.Range = {20, QString::fromLatin1(unit)};
        gILSStruct = sample;
        auto d = open();
        // The unit is matched to the list without regard to case, and OK stores the list's
        // spelling, so km comes back as KM.
        EXPECT_EQ(d->ComboRange->currentText(), QString::fromLatin1(unit).toUpper());
        Click(d->Command3);
        EXPECT_EQ(gILSStruct.Range.unit, QString::fromLatin1(unit).toUpper());
    }
}

TEST_F(ILSDialogTest, TypedDegreesAndMinutesPlaceThePoint) {
    auto d = open();
    // Element 1 is the glide slope's position and element 0 the localizer's.
    d->mPosition[1].latHemisphere->setCurrentIndex(0);
    TypeInto(d->mPosition[1].latDegrees, "47");
    TypeInto(d->mPosition[1].latMinutes, "30,6");
    Click(d->Command3);
    // 30.6 minutes are 0.51 degrees, which gives 47.51.
    EXPECT_DOUBLE_EQ(gILSStruct.GSLatitude.DecimalDegrees, 47.51);
    EXPECT_EQ(gILSStruct.GSLatitude.Char, u'N');
    // The reference point lies at 47.5 north, so 0.01 degrees, or 36 seconds of arc, remain to be
    // turned into metres.
    EXPECT_NEAR(gILSStruct.GSY, 0.01 * 3600 * model->MetersPerSecLat, 1e-6);
    // The localizer, untouched, stays exactly where it was.
    EXPECT_EQ(gILSStruct.LocX, sample.LocX);
    EXPECT_EQ(gILSStruct.LocY, sample.LocY);
}

TEST_F(ILSDialogTest, PositionButtonPlacesThePointFromTheMap) {
    CoordinateClass point;
    point.CoordX = 10;
    point.CoordY = 20;
    // Queued before the click, because the position button takes its answer from this list.
    positionerAnswers.push_back(point);
    auto d = open();
    Click(d->cmdPosition[0]);
    ASSERT_EQ(positionerModes.size(), 1u);
    EXPECT_EQ(positionerModes[0], 1);
    EXPECT_EQ(d->lblCoords[0]->text(), "( 10.000,20.000 )");
    Click(d->Command3);
    EXPECT_EQ(gILSStruct.LocX, 10);
    EXPECT_EQ(gILSStruct.LocY, 20);
    LatLonClass lat;
    LatLonClass lon;
    UTMCoordClass utm;
    XYToLatLon(*model, 10, 20, lat, lon, utm);
    // Latitude and longitude must follow the picked point. The same conversion of the same input
    // allows exact equality.
    EXPECT_EQ(gILSStruct.LocLatitude.DecimalDegrees, lat.DecimalDegrees);
}

TEST_F(ILSDialogTest, ColoursAndTheirDefaults) {
    // Answers in place of the colour picker. The map's background colour is shown as NONE on a
    // white box but is still stored as a number.
    setColorChooser(
        [this](int32_t) { return std::optional<int32_t>(window.Colors.clrBackground); });
    auto d = open();
    QTest::mouseDClick(d->txtFillColor, Qt::LeftButton);
    EXPECT_EQ(d->txtFillColor->text(), "NONE");
    EXPECT_EQ(d->txtFillColor->palette().color(QPalette::Base), QColor(255, 255, 255));
    setColorChooser([](int32_t) { return std::optional<int32_t>(0x0000FF); });
    QTest::mouseDClick(d->txtDisplayColor, Qt::LeftButton);
    EXPECT_EQ(d->txtDisplayColor->text(), " 255");
    Click(d->Command3);
    EXPECT_EQ(gILSStruct.FillColor, window.Colors.clrBackground);
    EXPECT_EQ(gILSStruct.DisplayColor, 0x0000FF);

    // The first dialog stored new colours, so the second starts from the sample again to test the
    // defaults by themselves.
    gILSStruct = sample;
    auto again = open();
    Click(again->cmdDefault);
    Click(again->Command3);
    EXPECT_EQ(gILSStruct.displaylayer, 5);
    EXPECT_EQ(gILSStruct.DisplayColor, window.Colors.clrILS);
    EXPECT_EQ(gILSStruct.FillColor, window.Colors.clrILS);
}

TEST_F(ILSDialogTest, ColourTextThatIsNoNumberKeepsTheColour) {
    auto d = open();
    TypeInto(d->txtDisplayColor, "red");
    Click(d->Command3);
    EXPECT_EQ(gILSStruct.DisplayColor, sample.DisplayColor);
}

// EditObject does not return until its dialog has closed, so these tests script the typing and
// clicking in a ModalDriver before calling it.
class ILSEditTest : public ILSDialogTest {
protected:
    void SetUp() override {
        ILSDialogTest::SetUp();
        ils.record() = sample;
        // Left blank so that the sample's values can reach the dialog only if EditObject loads
        // them from the object.
        gILSStruct = ILSStruct();
    }
    ILSClass ils;
};

TEST_F(ILSEditTest, CancelEscCloseBoxAndARefusedOkLeaveTheILSAsItWas) {
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& d) { Click(Child<QPushButton>(d, "Command1")); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, [](QDialog& d) { d.close(); },
        [](QDialog& d) {
            // The preview stores into the edit record only.
            Click(Child<QPushButton>(d, "cmdSCASM"));
            TypeInto(Child<QLineEdit>(d, "textfreq"), "200");
            Click(Child<QPushButton>(d, "Command3"));
            d.close();
        }};
    for (const auto& close : ways) {
        // Set beforehand, so that the 0 expected below shows a real reset.
        gRedrawFlag = -1;
        ModalDriver driver;
        driver.on("frmILS", [&](QDialog& d) {
            TypeInto(Child<QLineEdit>(d, "textfreq"), "111,1");
            close(d);
        });
        ils.EditObject(*model, window);
        // Had the dialog not appeared, an unchanged record would prove nothing.
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gRedrawFlag, 0);
        ExpectSameILS(ils.record(), sample);
    }
}

TEST_F(ILSEditTest, OkTakesTheRecordBack) {
    ModalDriver driver;
    driver.on("frmILS", [](QDialog& d) {
        TypeInto(Child<QLineEdit>(d, "textfreq"), "111,1");
        Click(Child<QPushButton>(d, "Command3"));
    });
    ils.EditObject(*model, window);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(ils.record().Frequency, 111.1);
    // Not edited, so it must survive the way from the object through the dialog and back.
    EXPECT_EQ(ils.record().Ident, "IKL");
}

} // namespace

} // namespace vmk::test

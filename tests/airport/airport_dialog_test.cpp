/*
 * Drives the airport dialog, its frequency and services dialogs and the airport's EditObject by
 * simulated typing and clicking, then checks the stored records. The dialog works on the global
 * gAirportStruct, so a test sets that record before opening and reads it after OK. Whatever would
 * wait for a user is prepared beforehand: handlers for modal dialogs, answers for message boxes
 * and coordinates for the positioner. Requested object moves are collected in a list for checking.
 * The last fixture adds an airport to the model and goes through EditObject, which copies the
 * record in and out and refiles renamed objects.
 */
#include "airport/airport.h"
#include "airport/airport_dialog.h"
#include "airport/editor_test_support.h"
#include "airport/runway.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/utm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

namespace vmk::test {

namespace {

class AirportDialogTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The sample stays as the reference copy while the dialog changes the global record. Tests
        // that need other values change the sample first and assign it again, so the comparison
        // still holds.
        sample = SampleAirport(*model);
        gAirportStruct = sample;
    }

    // The dialog is shown and control returns to the test, which can then work its controls and
    // still read them after OK. The global record must be ready before this call.
    std::unique_ptr<frmAirportData> open() {
        auto dialog = std::make_unique<frmAirportData>(*model, window, nullptr);
        ShowDialog(*dialog);
        return dialog;
    }

    // The "<new>" row counts too: with the four frequencies of the sample it is row 4.
    QTreeWidgetItem* radioRow(frmAirportData& dialog, int row) {
        return dialog.lvwRadio->topLevelItem(row);
    }

    AirportStruct sample;
};

TEST_F(AirportDialogTest, FillsEveryControlFromTheRecord) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), boxTitle(" Vellumark Airport Dialog in test.VMK"));
    EXPECT_TRUE(d->chkAirportActive->isChecked());
    EXPECT_EQ(d->txtICAO->text(), "LSZH");
    EXPECT_EQ(d->txtAirport->text(), "Zurich");
    EXPECT_EQ(d->ComboLat->currentText(), "North");
    EXPECT_EQ(d->TextLatDeg->text(), "47");
    EXPECT_EQ(d->ComboLon->currentText(), "East");
    EXPECT_EQ(d->TextSceneCormag->text(), "-1.235");
    EXPECT_EQ(d->TxtSceneAltitude->text(), "1416");
    EXPECT_EQ(d->ComboSceneAltitude->currentText(), "Feet");
    // This fixture sets up no simulator declination table, so no value can be shown.
    EXPECT_EQ(d->lblFSMagDec->text(), "Magnetic Declination in FS is: not available");
    // Every frequency, two of one type too, and the "<new>" row last.
    ASSERT_EQ(d->lvwRadio->topLevelItemCount(), 5);
    EXPECT_EQ(radioRow(*d, 0)->text(0), "TOWER");
    EXPECT_EQ(radioRow(*d, 0)->text(1), "118.100");
    EXPECT_EQ(radioRow(*d, 1)->text(1), "120.225");
    // Frequencies show at least three decimals, but a fourth digit is kept rather than rounded
    // away.
    EXPECT_EQ(radioRow(*d, 2)->text(1), "121.9123");
    EXPECT_EQ(radioRow(*d, 4)->text(0), "<new>");
    // The two services of the sample are followed by a "<new>" row, as in the frequency list.
    ASSERT_EQ(d->lvwServices->topLevelItemCount(), 3);
    EXPECT_EQ(d->lvwServices->topLevelItem(0)->text(1), "JETA1");
    ASSERT_EQ(d->lvwTaxiNames->topLevelItemCount(), 2);
    EXPECT_EQ(d->lvwTaxiNames->topLevelItem(1)->text(1), "2");
    EXPECT_EQ(d->TxtTowerAltitude->text(), "1520");
    EXPECT_EQ(d->ComboAltitude->currentText(), "Feet");
    EXPECT_EQ(d->txtTowerLatitude->text(), latLonDMText(sample.TowerLatitude));
    EXPECT_TRUE(d->chkDeleteRunways->isChecked());
    EXPECT_TRUE(d->chkDeleteApronLights->isChecked());
    EXPECT_FALSE(d->chkDeleteAprons->isChecked());
}

// No elevation and no tower show empty boxes; OK keeps them as they were
// (a tower altitude of 0 is no tower), and a typed tower altitude is in the
// unit the list shows.
TEST_F(AirportDialogTest, ZeroElevationAndNoTowerShowEmptyBoxes) {
    sample.altitude = {0, "FT", "MSL"};
    // The two zero altitudes carry different units on purpose: neither unit is visible in the
    // dialog, yet both must survive OK.
    sample.TowerAltitude = {0, "M", "MSL"};
    gAirportStruct = sample;
    auto d = open();
    EXPECT_TRUE(d->TxtSceneAltitude->text().isEmpty());
    EXPECT_EQ(d->ComboSceneAltitude->currentIndex(), -1);
    EXPECT_TRUE(d->TxtTowerAltitude->text().isEmpty());
    EXPECT_TRUE(d->txtTowerLatitude->text().isEmpty());
    EXPECT_EQ(d->ComboAltitude->currentIndex(), -1);
    Click(d->Command3);
    ExpectSameAirport(gAirportStruct, sample);

    gAirportStruct = sample;
    auto again = open();
    TypeInto(again->TxtTowerAltitude, "30");
    // Entry 0 of the unit list is metres and entry 1 is feet, so the 30 is stored as feet although
    // the record held "M" before.
    again->ComboAltitude->setCurrentIndex(1);
    Click(again->Command3);
    EXPECT_EQ(gAirportStruct.TowerAltitude.Number, 30);
    EXPECT_EQ(gAirportStruct.TowerAltitude.unit, "FT");
}

// An airport below sea level shows its elevation.
TEST_F(AirportDialogTest, NegativeElevationIsShown) {
    // Only an altitude of exactly 0 counts as missing; a test for values above 0 would hide this
    // one.
    sample.altitude = {-7, "M", "MSL"};
    gAirportStruct = sample;
    auto d = open();
    EXPECT_EQ(d->TxtSceneAltitude->text(), "-7");
    EXPECT_EQ(d->ComboSceneAltitude->currentText(), "Meters");
}

TEST_F(AirportDialogTest, OkWithoutEditsLeavesTheRecordUnchanged) {
    auto d = open();
    Click(d->Command3);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // OK reads the controls back, so a value that was only formatted for display must not replace
    // the stored one when its box was not touched.
    ExpectSameAirport(gAirportStruct, sample);
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
    // The flags use -1 for true and 0 for false. An OK that changed nothing asks for no redraw.
    EXPECT_EQ(gRedrawFlag, 0);
    EXPECT_TRUE(moves.empty());
}

TEST_F(AirportDialogTest, BlankIdentIsRefusedAndNothingIsStored) {
    // An empty ident and one of blanks alone are refused alike.
    for (const QString& ident : {QString(), QStringLiteral("   ")}) {
        gAirportStruct = sample;
        testPrompts().clear();
        auto d = open();
        // The city is changed as well, to show that a refusal stores none of the other fields
        // either.
        TypeInto(d->txtCity, "Elsewhere");
        TypeInto(d->txtICAO, ident);
        Click(d->Command3);
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, "ERROR - ICAO Identifyer cannot be blank!");
        EXPECT_EQ(testPrompts().lastBox().title, "Vellumark Error Message");
        // The dialog stays open so that the ident can be corrected.
        EXPECT_TRUE(d->isVisible());
        ExpectSameAirport(gAirportStruct, sample);
    }
}

TEST_F(AirportDialogTest, StoresTypedValuesWithEitherDecimalSeparator) {
    auto d = open();
    // The ident is trimmed and put in upper case before it is compared, so " lszh " equals the
    // stored LSZH and raises no question.
    TypeInto(d->txtICAO, " lszh ");
    TypeInto(d->TextSceneCormag, "12,5");
    TypeInto(d->TxtSceneAltitude, "432,5");
    d->ComboSceneAltitude->setCurrentIndex(0);
    // The unit list of the tower is left alone, so the typed 1.5 keeps the feet of the sample.
    TypeInto(d->TxtTowerAltitude, "1,5");
    Click(d->Command3);
    EXPECT_EQ(testPrompts().boxCount(), 0); // the ident is the same once trimmed
    EXPECT_EQ(gAirportStruct.ICAOIdent, "LSZH");
    EXPECT_EQ(gAirportStruct.MagVar, 12.5);
    EXPECT_EQ(gAirportStruct.altitude.Number, 432.5f);
    EXPECT_EQ(gAirportStruct.altitude.unit, "M");
    EXPECT_EQ(gAirportStruct.altitude.ref, "MSL");
    EXPECT_EQ(gAirportStruct.TowerAltitude.Number, 1.5f);
    EXPECT_EQ(gAirportStruct.TowerAltitude.unit, "FT");
}

TEST_F(AirportDialogTest, ChangedIdentIsConfirmedAndNoKeepsTheOldOne) {
    for (const BoxResult answer : {BoxResult::No, BoxResult::Yes}) {
        gAirportStruct = sample;
        testPrompts().clear();
        // The answer has to be queued before the click on OK, because the question is asked and
        // answered within that click.
        testPrompts().answerBox(answer);
        auto d = open();
        TypeInto(d->txtICAO, "LSZX");
        TypeInto(d->txtCity, "Zurich-Kloten");
        Click(d->Command3);
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text,
                  "CONFIRM - Do you want to change the ICAO Identifier for this airport from "
                  "LSZH to LSZX ?");
        EXPECT_EQ(testPrompts().lastBox().title, "Vellumark Confirmation Dialog");
        // No rejects only the new ident. The rest of the edit is stored with either answer, as the
        // city shows.
        EXPECT_EQ(gAirportStruct.ICAOIdent, answer == BoxResult::No ? "LSZH" : "LSZX");
        EXPECT_EQ(gAirportStruct.City, "Zurich-Kloten");
    }
}

TEST_F(AirportDialogTest, ClearingActiveHidesTheFramesAndKeepsTheirValues) {
    auto d = open();
    Click(d->chkAirportActive);
    EXPECT_TRUE(d->fraTower->isHidden());
    EXPECT_TRUE(d->fraRadio->isHidden());
    EXPECT_TRUE(d->fraDeletions->isHidden());
    Click(d->Command3);
    EXPECT_EQ(gAirportStruct.active, 0);
    // Hidden controls are still stored: the four frequencies and the ticked runway deletion must
    // not be lost because the airport is inactive.
    EXPECT_EQ(gAirportStruct.Frequencies.size(), 4);
    EXPECT_EQ(gAirportStruct.DeleteRunways, -1);
}

TEST_F(AirportDialogTest, DeletionFlagsSetTheMasterFlag) {
    auto d = open();
    // A click toggles a box, so these two clear flags that the sample has set and leave the apron
    // lights ticked.
    for (QCheckBox* box : {d->chkDeleteRunways, d->chkDeleteTaxiways})
        Click(box);
    Click(d->Command3);
    // The apron-lights flag alone still counts.
    EXPECT_EQ(gAirportStruct.DeleteAirport, -1);
    gAirportStruct = sample;
    auto again = open();
    // Clearing the apron lights too leaves no deletion flag, so the master flag, which OK works
    // out from the boxes, falls to 0.
    Click(again->chkDeleteApronLights);
    Click(again->chkDeleteRunways);
    Click(again->chkDeleteTaxiways);
    Click(again->Command3);
    EXPECT_EQ(gAirportStruct.DeleteAirport, 0);
}

// A second frequency of a type already listed is kept, as every other one.
TEST_F(AirportDialogTest, FrequencyDialogAddsASecondOfOneType) {
    auto d = open();
    ModalDriver driver;
    // Handlers are found by the dialog's name and must be registered before the click that opens
    // it, since that click does not return until the modal dialog has closed.
    driver.on("dlgComm", [](QDialog& comm) {
        Child<QComboBox>(comm, "cmbCommType")->setCurrentText("GROUND");
        TypeInto(Child<QLineEdit>(comm, "txtCommFreq"), "121,75");
        TypeInto(Child<QLineEdit>(comm, "txtCommName"), "Apron");
        Click(Child<QPushButton>(comm, "cmdOK"));
    });
    ClickRow(d->lvwRadio, radioRow(*d, 4));
    EXPECT_TRUE(driver.done());
    // The five rows grow to six: five frequencies and "<new>", which is selected again and stays
    // last.
    ASSERT_EQ(d->lvwRadio->topLevelItemCount(), 6);
    EXPECT_EQ(d->lvwRadio->currentItem()->text(0), "<new>");
    Click(d->Command3);
    ASSERT_EQ(gAirportStruct.Frequencies.size(), 5);
    // The new entry is appended at index 4; the GROUND entry at index 2 is neither replaced nor
    // merged with it.
    EXPECT_EQ(gAirportStruct.Frequencies[4].ctype, "GROUND");
    EXPECT_EQ(gAirportStruct.Frequencies[4].freq, 121.75);
    EXPECT_EQ(gAirportStruct.Frequencies[4].name, "Apron");
    EXPECT_EQ(gAirportStruct.Frequencies[2].ctype, "GROUND");
    // This confirms that no dialog opened without a handler waiting for it.
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(AirportDialogTest, NewFrequencyUnchangedIsAsos118) {
    auto d = open();
    ModalDriver driver;
    driver.on("dlgComm", [](QDialog& comm) {
        EXPECT_EQ(comm.windowTitle(), "Communication Dialog");
        EXPECT_EQ(Child<QComboBox>(comm, "cmbCommType")->currentText(), "ASOS");
        EXPECT_EQ(Child<QLineEdit>(comm, "txtCommFreq")->text(), "118.000");
        Click(Child<QPushButton>(comm, "cmdOK"));
    });
    ClickRow(d->lvwRadio, radioRow(*d, 4));
    // The frequency is in the record although OK of the airport dialog was not clicked: the small
    // dialog writes straight into gAirportStruct. That is why cancelling the airport dialog has to
    // bring back the whole record.
    ASSERT_EQ(gAirportStruct.Frequencies.size(), 5);
    EXPECT_EQ(gAirportStruct.Frequencies.last().ctype, "ASOS");
    EXPECT_EQ(gAirportStruct.Frequencies.last().freq, 118);
    EXPECT_TRUE(gAirportStruct.Frequencies.last().name.isEmpty());
}

TEST_F(AirportDialogTest, RemoveOnTheNewRowRemovesNothingAndOnARowRemovesIt) {
    auto d = open();
    ModalDriver driver;
    // Handlers of one name are used in the order they were added, one for each dialog opened.
    driver.on("dlgComm", [](QDialog& comm) { Click(Child<QPushButton>(comm, "cmdRemove")); });
    driver.on("dlgComm", [](QDialog& comm) { Click(Child<QPushButton>(comm, "cmdRemove")); });
    ClickRow(d->lvwRadio, radioRow(*d, 4));
    // Remove ends the dialog like an OK even on the "<new>" row, where there is no entry to take
    // out, so the flag alone does not tell whether the list changed.
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gAirportStruct.Frequencies.size(), 4);
    ClickRow(d->lvwRadio, radioRow(*d, 0));
    ASSERT_EQ(gAirportStruct.Frequencies.size(), 3);
    // The later entries move up: 120.225 goes from index 1 to 0, and the list shows three
    // frequencies and "<new>".
    EXPECT_EQ(gAirportStruct.Frequencies[0].freq, 120.225);
    EXPECT_EQ(d->lvwRadio->topLevelItemCount(), 4);
}

// A type the list does not know is no selection: it stays as it was instead
// of becoming an empty word that would shift the values of its file line.
TEST_F(AirportDialogTest, FrequencyTypeNotInTheListIsKept) {
    sample.Frequencies[0].ctype = "GND";
    gAirportStruct = sample;
    auto d = open();
    ModalDriver driver;
    driver.on("dlgComm", [](QDialog& comm) {
        // The other fields of such an entry can still be edited; only the type is left out of the
        // store when nothing is selected.
        EXPECT_EQ(Child<QComboBox>(comm, "cmbCommType")->currentIndex(), -1);
        TypeInto(Child<QLineEdit>(comm, "txtCommName"), "Ground");
        Click(Child<QPushButton>(comm, "cmdOK"));
    });
    ClickRow(d->lvwRadio, radioRow(*d, 0));
    EXPECT_EQ(gAirportStruct.Frequencies[0].ctype, "GND");
    EXPECT_EQ(gAirportStruct.Frequencies[0].name, "Ground");
    EXPECT_EQ(gAirportStruct.Frequencies[0].freq, 118.1);
}

TEST_F(AirportDialogTest, FrequencyDialogCancelAndEscChangeNothing) {
    auto d = open();
    ModalDriver driver;
    driver.on("dlgComm", [](QDialog& comm) {
        TypeInto(Child<QLineEdit>(comm, "txtCommFreq"), "130");
        Click(Child<QPushButton>(comm, "cmdCancel"));
    });
    driver.on("dlgComm", [](QDialog& comm) {
        TypeInto(Child<QLineEdit>(comm, "txtCommFreq"), "130");
        QTest::keyClick(&comm, Qt::Key_Escape);
    });
    for (int i = 0; i < 2; ++i) {
        // The flag is set to the opposite value first, so the 0 afterwards must come from the
        // dialog. The typed 130 shows that both ways out drop an edit already made.
        gOKFlag = -1;
        ClickRow(d->lvwRadio, radioRow(*d, 0));
        EXPECT_EQ(gOKFlag, 0);
        EXPECT_EQ(gAirportStruct.Frequencies[0].freq, 118.1);
    }
}

TEST_F(AirportDialogTest, ServicesDialogEditsAddsAndRemoves) {
    auto d = open();
    ModalDriver driver;
    driver.on("dlgServices", [](QDialog& fuel) {
        EXPECT_EQ(Child<QComboBox>(fuel, "cmbFuelType")->currentText(), "JETA1");
        Child<QComboBox>(fuel, "cmbAvailability")->setCurrentText("NO");
        Click(Child<QPushButton>(fuel, "cmdOK"));
    });
    driver.on("dlgServices", [](QDialog& fuel) {
        // These are the defaults of a new service, accepted here without a change.
        EXPECT_EQ(Child<QComboBox>(fuel, "cmbFuelType")->currentText(), "73");
        EXPECT_EQ(Child<QComboBox>(fuel, "cmbAvailability")->currentText(), "YES");
        Click(Child<QPushButton>(fuel, "cmdOK"));
    });
    driver.on("dlgServices", [](QDialog& fuel) { Click(Child<QPushButton>(fuel, "cmdRemove")); });
    // The clicks follow the order of the handlers: row 0 is edited, row 2 is "<new>" and adds "73"
    // at index 2, then row 1 is removed. The added service thereby moves from index 2 to 1, where
    // it is checked below.
    ClickRow(d->lvwServices, d->lvwServices->topLevelItem(0));
    ClickRow(d->lvwServices, d->lvwServices->topLevelItem(2));
    ClickRow(d->lvwServices, d->lvwServices->topLevelItem(1));
    Click(d->Command3);
    ASSERT_EQ(gAirportStruct.Services.size(), 2);
    EXPECT_EQ(gAirportStruct.Services[0].availability, "NO");
    EXPECT_EQ(gAirportStruct.Services[1].fType, "73");
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(AirportDialogTest, TowerPositionComesFromThePositioner) {
    CoordinateClass tower;
    tower.lat = Degrees(47.47, "LAT");
    tower.lon = Degrees(8.56, "LON");
    // The positioner takes its answer from this queue, so it must be filled before the button is
    // clicked.
    positionerAnswers.push_back(tower);
    auto d = open();
    Click(d->cmdPosition);
    ASSERT_EQ(positionerModes.size(), 1u);
    // The tower button opens the positioner in mode 2.
    EXPECT_EQ(positionerModes[0], 2);
    EXPECT_EQ(d->txtTowerLatitude->text(), latLonDMText(tower.lat));
    Click(d->Command3);
    // The exact decimal degrees are stored, not a value read back from the degrees and minutes
    // shown in the box.
    EXPECT_EQ(gAirportStruct.TowerLatitude.DecimalDegrees, 47.47);
    EXPECT_EQ(gAirportStruct.TowerLongitude.DecimalDegrees, 8.56);
}

// A simulator folder whose declination table gives -1.000 at 47 N 9 E,
// the whole degrees of the sample airport.
class AirportMagVarTest : public AirportDialogTest {
protected:
    void SetUp() override {
        AirportDialogTest::SetUp();
        // The configuration is global, so it is saved here and put back in TearDown; otherwise
        // later tests would look for the simulator in a temporary folder that no longer exists.
        saved = gDesktop.ActiveConfig();
        gDesktop.ActiveConfig().FSDirectory = dir.path();
        gDesktop.ActiveConfig().fsVersion = 7;
        // The table has a header of 136 bytes and then 360 columns, one for each whole degree of
        // longitude. A column holds 181 two-byte values for the latitudes -90 to 90, so it takes
        // 362 bytes and the file 136 + 360 x 362 = 130456.
        const qint64 header = 136;
        const qint64 column = 181 * 2;
        QByteArray table(header + 360 * column, '\0');
        // East is negative in the program: 182 x 360 / 65536 is 0.99976.
        qToLittleEndian<qint16>(182, table.data() + header + 9 * column + (47 + 90) * 2);
        const QString folder = dir.filePath("scenery/Base/Scenery");
        QDir().mkpath(folder);
        // The file is a local, so it is closed and fully written when SetUp ends, before a dialog
        // reads it.
        QFile file(folder + "/magdec.bgl");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(table);
    }
    void TearDown() override {
        gDesktop.ActiveConfig() = saved;
        AirportDialogTest::TearDown();
    }
    QTemporaryDir dir;
    ConfigurationClass saved;
};

TEST_F(AirportMagVarTest, OkOffersTheSimulatorsVariationWhenTheyDifferByMoreThanATenth) {
    // Against the table's value of about -1.000 the differences are 0.05, 0.2 and 0.2. Only the
    // last two exceed a tenth, and they lie on either side, so the sign of the difference does not
    // matter.
    const std::pair<const char*, int> cases[] = {{"-1,05", 0}, {"-1,2", 1}, {"-0,8", 1}};
    for (const auto& [typed, questions] : cases) {
        gAirportStruct = sample;
        // This also sets the box count back to 0, so each case counts only its own questions.
        testPrompts().clear();
        auto d = open();
        EXPECT_EQ(d->lblFSMagDec->text(),
                  "Magnetic Declination in FS is: -1.000 (East is Negative)");
        TypeInto(d->TextSceneCormag, typed);
        Click(d->Command3);
        ASSERT_EQ(testPrompts().boxCount(), questions) << typed;
        if (questions) {
            EXPECT_EQ(testPrompts().lastBox().title, boxTitle(" Warning Message"));
            EXPECT_TRUE(testPrompts().lastBox().text.endsWith("\r\nMake these values the same?"));
            // The value taken over is exactly -1, the rounded one the label shows, not the 0.99976
            // of the table.
            EXPECT_EQ(gAirportStruct.MagVar, -1); // answered Yes
        } else {
            EXPECT_EQ(gAirportStruct.MagVar, -1.05);
        }
    }
}

class AirportMoveTest : public AirportDialogTest {
protected:
    // Moves the reference point through "Change Airport Position".
    void moveReferencePoint(frmAirportData& d) {
        CoordinateClass moved;
        moved.lat = Degrees(47.468215, "LAT");
        moved.lon = Degrees(8.558055, "LON");
        // The answer is queued for the click that follows. The expected UTM positions are worked
        // out from the same two points with the same model, so the dialog's shift can be compared
        // with their difference.
        positionerAnswers.push_back(moved);
        Click(d.cmdAirportPosition);
        expectedUTMBefore = utmOf(sample.latitude, sample.longitude);
        expectedUTMAfter = utmOf(moved.lat, moved.lon);
    }
    UTMCoordClass utmOf(LatLonClass lat, LatLonClass lon) {
        UTMCoordClass utm;
        LatLonToUTM(lat, lon, utm, *model);
        return utm;
    }
    UTMCoordClass expectedUTMBefore;
    UTMCoordClass expectedUTMAfter;
};

TEST_F(AirportMoveTest, PreviewThenOkAsksOnceAndMovesTheObjectsOnce) {
    auto d = open();
    moveReferencePoint(*d);
    EXPECT_EQ(d->TextLatMin->text(), numText(Degrees(47.468215, "LAT").decimalMinutesSeconds()));
    // The declination follows only when a position box loses the focus.
    EXPECT_EQ(d->lblFSMagDec->text(), "Magnetic Declination in FS is: not available");
    // The preview already raises the question about the move, and the dialog remembers the answer:
    // the later OK must neither ask again nor move the objects twice.
    Click(d->cmdXML);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().title, "Airport Object Update");
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("Airport Position was moved from UTM: "));
    EXPECT_TRUE(
        testPrompts().lastBox().text.endsWith("\r\nUpdate all Airport Scenery Object Positions?"));
    EXPECT_EQ(codeWindowTexts.size(), 1);
    EXPECT_TRUE(moves.empty()); // nothing moves before OK
    Click(d->Command3);
    EXPECT_EQ(testPrompts().boxCount(), 1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].ident, "LSZH");
    // The shift is the new UTM position minus the old one in metres, dx from the easting and dy
    // from the northing.
    EXPECT_DOUBLE_EQ(moves[0].dx, expectedUTMAfter.Easting - expectedUTMBefore.Easting);
    EXPECT_DOUBLE_EQ(moves[0].dy, expectedUTMAfter.Northing - expectedUTMBefore.Northing);
    EXPECT_NE(moves[0].dx, 0);
    EXPECT_EQ(gAirportStruct.latitude.DecimalDegrees, 47.468215);
    // The map position has to follow the new latitude and longitude, or the airport would be drawn
    // at its old place.
    EXPECT_NE(gAirportStruct.posY, sample.posY);
}

TEST_F(AirportMoveTest, NoMovesNothingAndCancelAfterAPreviewMovesNothing) {
    // Only the objects stay behind on No; the question itself is still asked once.
    testPrompts().answerBox(BoxResult::No);
    auto d = open();
    moveReferencePoint(*d);
    Click(d->Command3);
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(moves.empty());

    gAirportStruct = sample;
    auto again = open();
    moveReferencePoint(*again);
    // The preview only settles the question. The move belongs to OK, so leaving with Cancel
    // afterwards must send none.
    Click(again->cmdXML);
    Click(again->Command1);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(gOKFlag, 0);
}

// Objects follow the airport as it was opened, even when its ident changes
// in the same edit.
TEST_F(AirportMoveTest, ObjectsOfTheOpenedIdentMoveWhenTheIdentChangesToo) {
    auto d = open();
    moveReferencePoint(*d);
    TypeInto(d->txtICAO, "LSZX");
    Click(d->Command3);
    ASSERT_EQ(moves.size(), 1u);
    // The move has to name the old ident, since at this point the objects are still filed under
    // it. Giving them the new ident is left to EditObject.
    EXPECT_EQ(moves[0].ident, "LSZH");
    EXPECT_EQ(gAirportStruct.ICAOIdent, "LSZX");
}

// ---- The airport's EditObject ----

class AirportEditTest : public AirportDialogTest {
protected:
    // The airport in the model holds the sample and the global record a different airport, so a
    // test can tell whether EditObject loads the one and brings back the other.
    void SetUp() override {
        AirportDialogTest::SetUp();
        auto owned = std::make_unique<AirportClass>();
        owned->setIndex(1);
        owned->record() = sample;
        std::unique_ptr<SceneryObject> object = std::move(owned);
        airport = static_cast<AirportClass*>(model->objects.Add(object->keystring(), object));
        // The current airport record holds another airport before the edit.
        gAirportStruct = AirportStruct();
        gAirportStruct.ICAOIdent = "LSGG";
        before = gAirportStruct;
    }

    // The key is made of the kind, the ident and the index in five digits, such as
    // RunwayLSZH00001, so ident and index are set before Add. With member false the runway shares
    // the airport's ident but is missing from its object list.
    RunwayClass* addRunway(const QString& ident, int32_t index, bool member) {
        auto owned = std::make_unique<RunwayClass>();
        owned->record().ICAOIdent = ident;
        owned->setIndex(index);
        std::unique_ptr<SceneryObject> object = std::move(owned);
        auto* runway = static_cast<RunwayClass*>(model->objects.Add(object->keystring(), object));
        if (member)
            airport->record().AirportObjects.Add(runway);
        return runway;
    }

    AirportClass* airport = nullptr;
    AirportStruct before;
};

// Cancel, Esc and the close box: the airport and the current airport record
// stay exactly as they were, although a frequency was added meanwhile.
TEST_F(AirportEditTest, CancelEscAndCloseBoxLeaveEverythingAsItWas) {
    // The ways are the Cancel button, the Escape key and closing the window; all three have to end
    // as a cancel.
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& d) { Click(Child<QPushButton>(d, "Command1")); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, [](QDialog& d) { d.close(); }};
    for (const auto& close : ways) {
        gAirportStruct = before;
        // Both flags start at the opposite of what a cancel leaves, so stale values cannot pass
        // the checks.
        gOKFlag = -1;
        gCancelFlag = 0;
        ModalDriver driver;
        driver.on("frmAirportData", [&](QDialog& d) {
            TypeInto(Child<QLineEdit>(d, "txtICAO"), "XXXX");
            auto* radio = Child<QTreeWidget>(d, "lvwRadio");
            // Row 4 is "<new>". The frequency dialog opens inside this click and is accepted by
            // the other handler, so the global record has already changed when the airport dialog
            // is closed.
            ClickRow(radio, radio->topLevelItem(4));
            close(d);
        });
        driver.on("dlgComm", [](QDialog& comm) { Click(Child<QPushButton>(comm, "cmdOK")); });
        airport->EditObject(*model, window);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gOKFlag, 0);
        ExpectSameAirport(airport->record(), sample);
        ExpectSameAirport(gAirportStruct, before);
    }
}

TEST_F(AirportEditTest, OkTakesTheRecordBack) {
    ModalDriver driver;
    driver.on("frmAirportData", [](QDialog& d) {
        TypeInto(Child<QLineEdit>(d, "txtAirport"), "Zurich Kloten");
        Click(Child<QPushButton>(d, "Command3"));
    });
    airport->EditObject(*model, window);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(airport->record().Name, "Zurich Kloten");
    // After OK the global record keeps the edited airport; the one it held before comes back only
    // on a cancel.
    EXPECT_EQ(gAirportStruct.Name, "Zurich Kloten");
}

// A new ident reaches every object of the airport, listed or not, and files
// each under its new key; another airport of the same ident and the objects
// of other airports keep theirs.
TEST_F(AirportEditTest, RenamedIdentRefilesEveryObjectOfTheAirport) {
    RunwayClass* listed = addRunway("LSZH", 1, true);
    RunwayClass* unlisted = addRunway("LSZH", 2, false);
    RunwayClass* other = addRunway("LSGG", 1, false);
    // This airport has the same ident but is an airport of its own, so the search for objects by
    // ident must pass over it.
    auto second = std::make_unique<AirportClass>();
    second->setIndex(2);
    second->record().ICAOIdent = "LSZH";
    std::unique_ptr<SceneryObject> secondObject = std::move(second);
    SceneryObject* secondAirport = model->objects.Add(secondObject->keystring(), secondObject);

    ModalDriver driver;
    driver.on("frmAirportData", [](QDialog& d) {
        // The new ident is stored as LSZX, trimmed and in upper case, and the new keys are built
        // from that form.
        TypeInto(Child<QLineEdit>(d, "txtICAO"), "lszx ");
        Click(Child<QPushButton>(d, "Command3"));
    });
    airport->EditObject(*model, window); // the confirmation is answered Yes
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(airport->ICAOIdent(), "LSZX");
    for (RunwayClass* runway : {listed, unlisted}) {
        EXPECT_EQ(runway->ICAOIdent(), "LSZX");
        // The lookup is checked both ways, from key to object and from object to key. Changing the
        // ident without refiling would leave the object under a key that no longer matches its
        // own.
        EXPECT_EQ(model->objects.Item(runway->keystring()), runway);
        EXPECT_EQ(model->objects.KeyOf(runway), runway->keystring());
    }
    EXPECT_EQ(model->objects.Item("RunwayLSZX00001"), listed);
    // Only the ident part of the key changes; the index stays 2.
    EXPECT_EQ(model->objects.Item("RunwayLSZX00002"), unlisted);
    EXPECT_FALSE(model->objects.Contains(QStringLiteral("RunwayLSZH00001")));
    EXPECT_EQ(other->ICAOIdent(), "LSGG");
    EXPECT_EQ(model->objects.Item("RunwayLSGG00001"), other);
    EXPECT_EQ(secondAirport->ICAOIdent(), "LSZH");
}

TEST_F(AirportEditTest, IdentKeptOnNoRenamesNothing) {
    RunwayClass* listed = addRunway("LSZH", 1, true);
    testPrompts().answerBox(BoxResult::No);
    ModalDriver driver;
    driver.on("frmAirportData", [](QDialog& d) {
        TypeInto(Child<QLineEdit>(d, "txtICAO"), "LSZX");
        Click(Child<QPushButton>(d, "Command3"));
    });
    airport->EditObject(*model, window);
    // The dialog still ends with OK here, so the renaming must depend on whether the ident really
    // changed, not on the OK alone.
    EXPECT_EQ(airport->ICAOIdent(), "LSZH");
    EXPECT_EQ(listed->ICAOIdent(), "LSZH");
    EXPECT_EQ(model->objects.Item("RunwayLSZH00001"), listed);
}

} // namespace

} // namespace vmk::test

/*
 * Drives the VOR editor through its controls and compares what it shows and stores with the VOR's
 * record. Data passes through the global gVORStruct: TransferToStruct fills it from the object,
 * the dialog completes it while opening and writes to it on OK, and the object takes it back
 * afterwards. Tests that call open() stop short of that last step, so gVORStruct can be examined.
 * Those that call edit() run the whole EditObject, with its modal loop, and check the VOR itself.
 */
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_driver.h"
#include "airport/navaid_test_support.h"
#include "airport/vor.h"
#include "airport/vor_dialog.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "editor/position_dialog.h"
#include "platform/color_picker.h"
#include "support/dialog_helpers.h"
#include "support/settings_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace vmk::test {

namespace {

class VorDialog : public NavaidTest {
protected:
    void SetUp() override {
        NavaidTest::SetUp();
        gDesktop.language = 0;
        // The real positioner, as the program installs it.
        setPositionerHook(editPosition);
        vor.record() = editedVOR();
        vor.setIndex(1);
        // Runs after the record and the index are in place, because it derives the map position
        // and the DME from the values just copied in.
        vor.InitializeObject(*model);
    }
    void TearDown() override {
        // The dialog holds plain pointers to the model, the window and the VOR, so it goes before
        // the base class clears up. The hooks are globals and would otherwise stay installed for
        // later tests.
        dialog.reset();
        gDesktop.language = 0;
        setPositionerHook({});
        setColorPicker({});
        NavaidTest::TearDown();
    }
    // Opens the editor as EditObject does, on the VOR's record.
    void open() {
        // Must come before the dialog is shown, since the form is filled from gVORStruct.
        vor.TransferToStruct();
        dialog = std::make_unique<frmVOR>();
        dialog->mScenery = model.get();
        dialog->mWindow = &window;
        dialog->mObject = &vor;
        ShowForTest(dialog.get());
        // Taken after showing, because the fill itself may change gVORStruct: a magnetic variation
        // of 0, for one, becomes 2.5. A later comparison then sees what OK did and nothing else.
        opening = gVORStruct;
    }
    // Looks in the dialog of the latest open(); a pointer kept from before is dangling once open()
    // has replaced the dialog.
    template <typename T> T* control(const char* name) {
        return Control<T>(dialog.get(), QString::fromLatin1(name));
    }
    void click(const char* name) { Click(dialog.get(), QString::fromLatin1(name)); }
    void type(const char* name, const QString& text) {
        Type(dialog.get(), QString::fromLatin1(name), text);
    }
    QString text(const char* name) { return control<QLineEdit>(name)->text(); }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    bool checked(const char* name) { return control<QAbstractButton>(name)->isChecked(); }
    // Runs EditObject with the action inside the showing editor.
    void edit(std::function<void(frmVOR&)> action) {
        // The action is handed over first because EditObject blocks in the modal loop until the
        // editor closes. An action must therefore close the dialog itself.
        WhileModal<frmVOR>(std::move(action));
        vor.EditObject(*model, window);
    }

    VORClass vor;
    std::unique_ptr<frmVOR> dialog;
    VORStruct opening;
};

} // namespace

TEST_F(VorDialog, ShowsTheRecord) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "VOR  1");
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(control<QGroupBox>("FrameEmetteur")->title(), "Transmitter");
    EXPECT_EQ(label("LabelFrequence"), "Frequency :");
    EXPECT_EQ(label("LabelRange"), "Range :");
    EXPECT_EQ(label("LabelNom"), "ID && name :");
    EXPECT_EQ(label("LabelMagVar"), "&Mag. Var. :");
    EXPECT_EQ(control<QCheckBox>("CheckVisible")->text(), "Visible :");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Cancel");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "&Help");
    EXPECT_FALSE(control<QPushButton>("Command2")->isVisible());
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Ok");

    EXPECT_EQ(text("TextFrequence"), "114.85");
    EXPECT_EQ(text("TextRange"), " 40");
    EXPECT_EQ(control<QComboBox>("ComboRange")->currentText(), "Nautical miles");
    EXPECT_EQ(control<QComboBox>("ComboRange")->count(), 4);
    // Ident and name are padded with spaces to 5 and 24 characters, and the boxes show the
    // padding.
    EXPECT_EQ(text("TextNom1"), "ZUE  ");
    EXPECT_EQ(text("TextNom2"), "ZURICH EAST             ");
    EXPECT_EQ(text("txtRegion"), "LS");
    EXPECT_EQ(text("TextSceneCormag"), "-2.25");
    EXPECT_TRUE(checked("CheckVisible"));
    // The optVOR buttons are numbered by stationKind, which is 3 in the edited record.
    EXPECT_TRUE(checked("optVOR(3)"));
    EXPECT_EQ(control<QListWidget>("lstType")->currentItem()->text(), "TERMINAL");
    EXPECT_EQ(text("TextAltitude"), "432");
    EXPECT_EQ(control<QComboBox>("ComboAltitude")->currentText(), "Meters");
    // The airport's altitude without a reference is generated above sea level.
    EXPECT_TRUE(checked("optMSL"));
    EXPECT_EQ(label("lblSceneAltitude"), "Scenery Altitude = 432 M");
    EXPECT_TRUE(label("lblFSMagDec").startsWith("Magnetic Declination in FS is: "));
    EXPECT_EQ(label("lblCoord(0)"), centeredAtText(vor.record().posX, vor.record().posY));
    EXPECT_EQ(label("lblCoord(1)"), "              [ Lat: " + latLonDMText(vor.record().latitude) +
                                        "   Lon: " + latLonDMText(vor.record().longitude) + " ]");
    EXPECT_TRUE(checked("optVisible(0)"));
    EXPECT_EQ(control<QComboBox>("lstDisplayLayer")->currentText(), "6");
    EXPECT_EQ(text("txtDisplayColor"), " 255");
    // The stored colour carries red in its lowest byte, so 255 is pure red and 65280 would be
    // green.
    EXPECT_EQ(control<QLineEdit>("txtDisplayColor")->palette().color(QPalette::Base),
              QColor(255, 0, 0));
    EXPECT_EQ(text("txtFillColor"), " 12345");
    EXPECT_EQ(text("TextComment"), "Kloten; east side");
}

TEST_F(VorDialog, FrenchKeepsItsDesignTexts) {
    gDesktop.language = 1;
    open();
    EXPECT_EQ(dialog->windowTitle(), "VOR");
    EXPECT_EQ(control<QGroupBox>("FrameEmetteur")->title(), "Emetteur");
    EXPECT_EQ(label("LabelFrequence"), "Fréquence :");
    EXPECT_EQ(label("LabelRange"), "Portée :");
    EXPECT_EQ(label("LabelNom"), "Indicatif && nom :");
    EXPECT_EQ(label("LabelMagVar"), "Cor. ma&g. :");
    EXPECT_EQ(control<QCheckBox>("CheckVisible")->text(), "VOR Visible");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Annuler");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "A&ide");
    EXPECT_EQ(control<QComboBox>("ComboRange")->currentText(), "Miles nautiques");
    EXPECT_EQ(control<QComboBox>("ComboAltitude")->itemText(1), "Pieds");
}

// A record the editor keeps: opening and OK without a change store it as it was.
TEST_F(VorDialog, FillThenStoreLeavesTheRecordUnchanged) {
    open();
    click("Command3");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(testPrompts().boxCount(), 0);
    ExpectSameVOR(gVORStruct, vor.record());
    EXPECT_EQ(gCancelFlag, 0);
    // -1 stands for true in these flags. OK asks for a redraw and sets ShowNav.
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(gOKFlag, 0);
    EXPECT_EQ(window.ShowNav, -1);
}

// A comment longer than the box takes stays whole; typing is limited.
TEST_F(VorDialog, LongTextsFromAFileStayWhole) {
    // QLineEdit cuts text set by code at its maxLength too, so a fixed limit of 80 would drop 20
    // of these 100 characters on opening. The limit has to act on typing alone.
    const QString comment(100, QLatin1Char('c'));
    vor.record().comment = comment;
    open();
    EXPECT_EQ(text("TextComment"), comment);
    dialog->FormToStruct(gVORStruct);
    EXPECT_EQ(gVORStruct.comment, comment);
    type("TextComment", QString(90, QLatin1Char('d')));
    EXPECT_EQ(text("TextComment"), QString(80, QLatin1Char('d')));
    type("TextNom1", "ABCDEFG");
    EXPECT_EQ(text("TextNom1"), "ABCDE");
}

TEST_F(VorDialog, ShowsTheReferenceTheStationIsGeneratedWith) {
    const struct {
        const char* ref;
        const char* shown;
    } cases[] = {{"", "optMSL"}, {"MSL", "optMSL"}, {"AGL", "optAGL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        gAirportStruct.altitude = {130, QStringLiteral("M"), QLatin1String(c.ref)};
        vor.record().altitude = gAirportStruct.altitude;
        open();
        EXPECT_EQ(text("TextAltitude"), "130");
        EXPECT_TRUE(checked(c.shown));
        // An empty reference is shown as above sea level but is not turned into MSL in the struct.
        EXPECT_EQ(gVORStruct.altitude.ref, c.ref);
        // OK keeps the reference, and the station opens again as it was shown.
        click("Command3");
        // open() copies from the VOR again, so without this step the second opening would not test
        // what OK stored.
        vor.TransferFromStruct();
        EXPECT_EQ(vor.record().altitude.ref, c.ref);
        open();
        EXPECT_TRUE(checked(c.shown));
        click("Command1");
    }
}

TEST_F(VorDialog, TheFillCompletesTheRecord) {
    // A magnetic variation of 0 counts as unset and is filled with 2.5.
    vor.record().magvar = 0;
    // An altitude of 0 gets the reference AGL even though the record says MSL, while its unit FT
    // is kept.
    vor.record().altitude = {0, QStringLiteral("FT"), QStringLiteral("MSL")};
    // The window's background colour means no fill, shown as NONE on a white box.
    vor.record().fillColor = window.Colors.clrBackground;
    vor.record().range.unit = QStringLiteral("Kilometers");
    open();
    EXPECT_EQ(text("TextSceneCormag"), "2.5");
    EXPECT_DOUBLE_EQ(gVORStruct.magvar, 2.5);
    EXPECT_EQ(gVORStruct.altitude.ref, "AGL");
    EXPECT_TRUE(checked("optAGL"));
    EXPECT_EQ(control<QComboBox>("ComboAltitude")->currentText(), "Feet");
    EXPECT_EQ(text("txtFillColor"), "NONE");
    EXPECT_EQ(control<QLineEdit>("txtFillColor")->palette().color(QPalette::Base),
              QColor(255, 255, 255));
    EXPECT_EQ(control<QComboBox>("ComboRange")->currentText(), "Kilometers");
    // Cancel gives the object nothing of it.
    click("Command1");
    EXPECT_DOUBLE_EQ(vor.record().magvar, 0);
}

TEST_F(VorDialog, RangeUnitWordsChooseTheirEntry) {
    // Units are matched without regard to case, as abbreviation or as full word; the word miles,
    // which names no entry, ends at Meters.
    const char* cases[][2] = {{"M", "Meters"},          {"FT", "Feet"},   {"km", "Kilometers"},
                              {"Nm", "Nautical miles"}, {"Feet", "Feet"}, {"miles", "Meters"}};
    for (const auto& c : cases) {
        vor.record().range.unit = QString::fromLatin1(c[0]);
        open();
        EXPECT_EQ(control<QComboBox>("ComboRange")->currentText(), c[1]) << c[0];
        dialog->FormToStruct(gVORStruct);
        // Same order as the entries of the box, so its index picks the abbreviation expected. For
        // km the index is 2 and the stored unit KM: the spelling in the record is normalised.
        const char* stored[] = {"M", "FT", "KM", "NM"};
        EXPECT_EQ(gVORStruct.range.unit, stored[control<QComboBox>("ComboRange")->currentIndex()]);
    }
}

TEST_F(VorDialog, StationKindsAndTheirFlags) {
    struct Case {
        int16_t stored;
        const char* shown; // empty: no option
        int16_t kept, dme, dmeOnly;
    };
    // Kinds 1 to 3 set dmeFlag alone and kind 4 sets both flags. The 9 is shown and stored as 4,
    // whereas 7 checks no option and comes back as 7 with both flags cleared.
    const Case cases[] = {
        {0, "optVOR(0)", 0, 0, 0},  {1, "optVOR(1)", 1, -1, 0},  {2, "optVOR(2)", 2, -1, 0},
        {3, "optVOR(3)", 3, -1, 0}, {4, "optVOR(4)", 4, -1, -1}, {9, "optVOR(4)", 4, -1, -1},
        {7, "", 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        vor.record().stationKind = c.stored;
        open();
        for (int i = 0; i < 5; ++i) {
            const QString name = QStringLiteral("optVOR(%1)").arg(i);
            EXPECT_EQ(control<QRadioButton>(name.toLatin1())->isChecked(),
                      name == QLatin1String(c.shown));
        }
        click("Command3");
        EXPECT_EQ(gVORStruct.stationKind, c.kept);
        EXPECT_EQ(gVORStruct.dmeFlag, c.dme);
        EXPECT_EQ(gVORStruct.dmeOnlyFlag, c.dmeOnly);
    }
    vor.record().stationKind = 1;
    open();
    click("optVOR(0)");
    click("Command3");
    EXPECT_EQ(gVORStruct.stationKind, 0);
    EXPECT_EQ(gVORStruct.dmeFlag, 0);
}

TEST_F(VorDialog, StoresWhatIsTyped) {
    open();
    // A decimal comma is read like a point: 112,5 becomes 112.5.
    type("TextFrequence", "112,5");
    type("TextSceneCormag", "12,5");
    type("TextRange", "12");
    control<QComboBox>("ComboRange")->setCurrentIndex(2);
    type("TextNom1", "ab");
    type("TextNom2", "New name");
    // The region is cut to two characters and put in capitals, while the ident typed as ab keeps
    // its case and is padded to five.
    type("txtRegion", "edsb");
    control<QListWidget>("lstType")->setCurrentRow(3);
    // Two separate flags: CheckVisible sets visible, and the optVisible pair sets active.
    click("CheckVisible");
    click("optVisible(1)");
    // Layers start at 1, so index 0 stores layer 1.
    control<QComboBox>("lstDisplayLayer")->setCurrentIndex(0);
    type("txtDisplayColor", "65280");
    type("txtFillColor", "NONE");
    type("TextComment", "typed");
    // The altitude frame is shown only: the airport's altitude is stored.
    type("TextAltitude", "999");
    click("optMSL");
    click("Command3");
    const VORStruct& s = gVORStruct;
    EXPECT_DOUBLE_EQ(s.frequency, 112.5);
    EXPECT_DOUBLE_EQ(s.magvar, 12.5);
    EXPECT_DOUBLE_EQ(s.range.Number, 12);
    EXPECT_EQ(s.range.unit, "KM");
    EXPECT_EQ(s.ident, "ab   ");
    EXPECT_EQ(s.name, "New name                ");
    EXPECT_EQ(s.region, "ED");
    EXPECT_EQ(s.type, "VOT");
    EXPECT_EQ(s.visible, 0);
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.displaylayer, 1);
    EXPECT_EQ(s.color, 65280);
    EXPECT_EQ(s.fillColor, window.Colors.clrBackground);
    EXPECT_EQ(s.comment, "typed");
    ExpectSameAltitude(s.altitude, gAirportStruct.altitude, "altitude");
    // The DME copies the station's altitude and range, so a range typed for the station must
    // arrive in both.
    ExpectSameAltitude(s.dme.altitude, gAirportStruct.altitude, "DME altitude");
    EXPECT_DOUBLE_EQ(s.dme.range.Number, 12);
    EXPECT_EQ(s.dme.range.unit, "KM");
    EXPECT_DOUBLE_EQ(s.angle, 0);
}

// What the record holds and the lists cannot show is kept.
TEST_F(VorDialog, ValuesTheListsCannotShowAreKept) {
    // The word in small letters matches no row, and with no selection OK keeps the stored type.
    vor.record().type = QStringLiteral("high");
    // Layer 12 leaves the box at index -1. Storing index plus one would turn it into 0.
    vor.record().displaylayer = 12;
    vor.record().color = 77;
    open();
    EXPECT_EQ(control<QListWidget>("lstType")->selectedItems().size(), 0);
    EXPECT_EQ(control<QComboBox>("lstDisplayLayer")->currentIndex(), -1);
    type("txtDisplayColor", "red");
    click("Command3");
    EXPECT_EQ(gVORStruct.type, "high");
    EXPECT_EQ(gVORStruct.displaylayer, 12);
    EXPECT_EQ(gVORStruct.color, 77);
}

// Each check in its order: the message, the focus on the control, the dialog
// open, and nothing stored.
TEST_F(VorDialog, OkChecksOneControlAtATimeAndStoresNothingOnFailure) {
    struct Case {
        std::vector<std::pair<const char*, QString>> typed;
        QString message; // empty: the checks pass
        const char* focus;
    };
    const QString frequency = "Frequency must be numeric, from 108.00 to 117.95 Mhz.";
    const QString range = "Range must be numeric, greater or equal than 1 km and less than 510 km.";
    // The rows also fix the order of the checks. With a bad frequency and an empty name the
    // frequency is reported, and with ident and name both empty the ident. For the range the
    // bounds come before the whole-number check: 0.9 gets the bounds message and 1.9 the other.
    const Case cases[] = {
        {{{"TextFrequence", "107.99"}}, frequency, "TextFrequence"},
        {{{"TextFrequence", "117.951"}}, frequency, "TextFrequence"},
        {{{"TextFrequence", ""}}, frequency, "TextFrequence"},
        {{{"TextFrequence", "abc"}, {"TextNom2", ""}}, frequency, "TextFrequence"},
        {{{"TextFrequence", "117.95"}}, "", ""},
        {{{"TextFrequence", "108"}}, "", ""},
        {{{"TextRange", "0.9"}}, range, "TextRange"},
        {{{"TextRange", "523"}}, range, "TextRange"},
        {{{"TextRange", "abc"}}, range, "TextRange"},
        {{{"TextRange", ""}}, range, "TextRange"},
        // A fraction within the bounds is refused, not cut: the range keeps
        // whole numbers.
        {{{"TextRange", "1.9"}}, "Range must be a whole number.", "TextRange"},
        {{{"TextRange", "2"}}, "", ""},
        {{{"TextRange", "522"}}, "", ""},
        {{{"TextNom1", "   "}}, "VOR ID is mandatory.", "TextNom1"},
        {{{"TextNom1", ""}, {"TextNom2", ""}}, "VOR ID is mandatory.", "TextNom1"},
        {{{"TextNom2", "  "}}, "VOR name is mandatory.", "TextNom2"},
    };
    // A typed range counts in the unit of the record, so the unit is fixed to KM for the numbers
    // in the table.
    vor.record().range.unit = QStringLiteral("KM");
    for (const Case& c : cases) {
        SCOPED_TRACE((c.message + " / " + c.typed.front().second).toStdString());
        testPrompts().clear();
        // A passing row sets ShowNav to -1, so it is cleared to make the 0 expected after a
        // failing row meaningful.
        window.ShowNav = 0;
        open();
        for (const auto& [box, value] : c.typed)
            type(box, value);
        click("Command3");
        if (c.message.isEmpty()) {
            EXPECT_EQ(testPrompts().boxCount(), 0);
            EXPECT_FALSE(dialog->isVisible());
            continue;
        }
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, c.message);
        EXPECT_EQ(testPrompts().lastBox().title, "Vellumark");
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
        EXPECT_EQ(testPrompts().lastBox().buttons, BoxButtons::OK);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(control<QLineEdit>(c.focus)->hasFocus());
        ExpectSameVOR(gVORStruct, opening);
        EXPECT_EQ(gCancelFlag, 0);
        EXPECT_EQ(window.ShowNav, 0);
    }
}

// The range keeps whole numbers: a fraction is refused instead of cut.
TEST_F(VorDialog, AFractionalRangeIsRefused) {
    vor.record().range.unit = QStringLiteral("KM");
    open();
    type("TextRange", "1.9");
    click("Command3");
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "Range must be a whole number.");
    // The refused text stays in the box as typed, and correcting it lets the next OK pass without
    // another message.
    EXPECT_EQ(text("TextRange"), "1.9");
    type("TextRange", "2");
    click("Command3");
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_DOUBLE_EQ(gVORStruct.range.Number, 2);
}

// Cancel, Esc and the close box leave the VOR exactly as it was, whatever was
// typed, previewed or positioned meanwhile.
TEST_F(VorDialog, CancelLeavesTheVorAsItWas) {
    const VORStruct before = vor.record();
    XMLPreviews previews;
    const std::function<void(frmVOR&)> closers[] = {
        [](frmVOR& d) { d.Command1->click(); },
        [](frmVOR& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmVOR& d) { d.close(); },
    };
    for (const auto& close : closers) {
        gCancelFlag = 0;
        gRedrawFlag = 0;
        edit([&close](frmVOR& d) {
            Type(&d, "TextFrequence", "116.5");
            Type(&d, "TextNom2", "Changed");
            Click(&d, "optVOR(4)");
            // Set up before the click on cmdPosition, which blocks until the positioner closes.
            // The positioner is confirmed, not cancelled, so gVORStruct does move and closing the
            // editor has to discard it.
            WhileModal<frmPosition>([](frmPosition& p) {
                Type(&p, "txtXCoord", "500");
                Type(&p, "txtYCoord", "-250");
                p.Command3->click();
            });
            d.cmdPosition->click();
            d.cmdXML->click();
            close(d);
        });
        EXPECT_EQ(gCancelFlag, -1);
        // Cancelling asks for a redraw as well.
        EXPECT_EQ(gRedrawFlag, -1);
        // The positioner and the XML preview have already written to gVORStruct by now; the record
        // must show none of it.
        ExpectSameVOR(vor.record(), before);
    }
    // One preview from each of the three rounds, which shows that cmdXML did its work before the
    // editor was closed.
    EXPECT_EQ(previews.texts().size(), 3);
}

TEST_F(VorDialog, OkGivesTheVorTheStoredForm) {
    edit([](frmVOR& d) {
        Type(&d, "TextFrequence", "116.5");
        d.Command3->click();
    });
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_DOUBLE_EQ(vor.record().frequency, 116.5);
}

// A failed OK stores nothing: Cancel after it gives the VOR nothing either.
TEST_F(VorDialog, AFailedOkThenCancelChangesNothing) {
    const VORStruct before = vor.record();
    edit([](frmVOR& d) {
        // This frequency is valid and is checked before the ident. If boxes were stored one by one
        // as they passed, it would survive the failed OK.
        Type(&d, "TextFrequence", "116.5");
        Type(&d, "TextNom1", "");
        d.Command3->click();
        EXPECT_TRUE(d.isVisible());
        d.Command1->click();
    });
    ExpectSameVOR(vor.record(), before);
}

TEST_F(VorDialog, ThePositionerMovesTheStation) {
    edit([](frmVOR& d) {
        WhileModal<frmPosition>([](frmPosition& p) {
            EXPECT_EQ(gPositionMode, 2);
            Type(&p, "txtXCoord", "500");
            Type(&p, "txtYCoord", "-250");
            p.Command3->click();
        });
        d.cmdPosition->click();
        // Confirming the positioner writes to gVORStruct at once, before the editor's own OK; the
        // record follows when the editor closes.
        EXPECT_NEAR(gVORStruct.posX, 500, 0.01);
        EXPECT_NEAR(gVORStruct.posY, -250, 0.01);
        EXPECT_EQ(d.lblCoord[0]->text(), centeredAtText(gVORStruct.posX, gVORStruct.posY));
        EXPECT_EQ(d.lblCoord[1]->text(), "              [ " + latLonDMText(gVORStruct.latitude) +
                                             " " + latLonDMText(gVORStruct.longitude) + " ]");
        d.Command3->click();
    });
    EXPECT_NEAR(vor.record().posX, 500, 0.01);
    EXPECT_DOUBLE_EQ(vor.record().dme.latitude.DecimalDegrees,
                     vor.record().latitude.DecimalDegrees);
}

TEST_F(VorDialog, TheXmlButtonPreviewsTheStoredForm) {
    XMLPreviews previews;
    open();
    type("TextNom1", "XML");
    click("cmdXML");
    ASSERT_EQ(previews.texts().size(), 1);
    EXPECT_TRUE(previews.texts().front().contains("ident = \"XML\""));
    // Pass 1 generates from gVORStruct. The button therefore has to store the form there first,
    // and the preview carries the new ident although OK was never pressed.
    EXPECT_EQ(previews.texts().front(), vor.CreateXML(*model, 1));
    EXPECT_EQ(gVORStruct.ident, "XML  ");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(VorDialog, ColourBoxesPickColours) {
    // The picker below captures this by reference, so assigning to it sets the next answer. An
    // empty optional stands for a cancelled picker and must leave the box as it was.
    std::optional<int32_t> answer = 4210752;
    setColorPicker([&](int32_t, QWidget*) { return answer; });
    open();
    QTest::mouseDClick(control<QLineEdit>("txtDisplayColor"), Qt::LeftButton);
    EXPECT_EQ(text("txtDisplayColor"), " 4210752");
    answer = window.Colors.clrBackground;
    QTest::mouseDClick(control<QLineEdit>("txtFillColor"), Qt::LeftButton);
    EXPECT_EQ(text("txtFillColor"), "NONE");
    answer.reset();
    QTest::mouseDClick(control<QLineEdit>("txtDisplayColor"), Qt::LeftButton);
    EXPECT_EQ(text("txtDisplayColor"), " 4210752");
    click("Command3");
    EXPECT_EQ(gVORStruct.color, 4210752);
    EXPECT_EQ(gVORStruct.fillColor, window.Colors.clrBackground);
}

TEST_F(VorDialog, TypingMakesOkTheDefaultAndBoxesSelectTheirText) {
    open();
    // The default button answers the Enter key, so from the first edit on Enter confirms the form.
    EXPECT_FALSE(dialog->Command3->isDefault());
    type("TextNom2", "x");
    EXPECT_TRUE(dialog->Command3->isDefault());
    expectBoxesSelectOnFocus(dialog.get(), {"TextFrequence", "TextRange", "TextNom1", "TextNom2",
                                            "txtRegion", "TextSceneCormag", "TextComment"});
}

TEST_F(VorDialog, PlacementIsKept) {
    open();
    click("Command1");
    EXPECT_EQ(storedKeys("Forms\\VORForm"), (QStringList{"Height", "Left", "Top", "Width"}));
}

} // namespace vmk::test

/*
 * Drives the NDB edit dialog through its named controls and checks what it shows, stores and
 * refuses. Data runs from the beacon's record into gNDBStruct, from there into the controls, and
 * back into gNDBStruct when Command3 accepts the input. Most tests show the dialog by itself and
 * look at gNDBStruct; those that need the result back in the beacon go through EditObject, which
 * runs the dialog modally. The language, the positioner hook and gNDBStruct are globals, so the
 * fixture sets the first two before each test and puts them back after it.
 */
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_driver.h"
#include "airport/navaid_test_support.h"
#include "airport/ndb.h"
#include "airport/ndb_dialog.h"
#include "core/desktop.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "editor/position_dialog.h"
#include "support/dialog_helpers.h"
#include "support/settings_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace vmk::test {

namespace {

// Offers two ways in: open() shows the dialog without a modal loop, so a test can go on inspecting
// it, while edit() takes the whole EditObject path. After open() an accepted change stops at
// gNDBStruct, and ndb.record() keeps its old values.
class NdbDialog : public NavaidTest {
protected:
    void SetUp() override {
        NavaidTest::SetUp();
        gDesktop.language = 0;
        // The real positioner, as the program installs it.
        setPositionerHook(editPosition);
        // Record and index have to be in place before InitializeObject, which works out posX and
        // posY from the record's latitude and longitude. The index 2 is the number the window
        // title shows.
        ndb.record() = editedNDB();
        ndb.setIndex(2);
        ndb.InitializeObject(*model);
    }
    void TearDown() override {
        // The dialog holds bare pointers to the model, the window and the beacon, so it goes
        // before the base class tears its part down.
        dialog.reset();
        gDesktop.language = 0;
        setPositionerHook({});
        NavaidTest::TearDown();
    }
    // Can be called repeatedly in one test: the struct is filled again from the record, so values
    // stored by an earlier dialog are dropped, and the new dialog replaces the old one.
    void open() {
        ndb.TransferToStruct();
        dialog = std::make_unique<frmNDB>();
        dialog->mScenery = model.get();
        dialog->mWindow = &window;
        dialog->mObject = &ndb;
        ShowForTest(dialog.get());
        // Taken after the dialog is shown, because showing can itself change the struct: an
        // altitude of 0 gets the reference AGL.
        opening = gNDBStruct;
    }
    // Members of a control array carry their index in the object name, as in "optNDB(2)".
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
    // The action has to be handed to WhileModal first, since EditObject does not return until the
    // dialog has closed. The action must therefore close the dialog itself.
    void edit(std::function<void(frmNDB&)> action) {
        WhileModal<frmNDB>(std::move(action));
        ndb.EditObject(*model, window);
    }

    NDBClass ndb;
    std::unique_ptr<frmNDB> dialog;
    // gNDBStruct as it stood once the dialog was up, the reference for checks that a refused OK
    // stores nothing.
    NDBStruct opening;
};

} // namespace

TEST_F(NdbDialog, ShowsTheRecord) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "NDB  2");
    EXPECT_EQ(control<QGroupBox>("FrameEmetteur")->title(), "Transmitter");
    EXPECT_EQ(label("LabelFrequence"), "Frequency :");
    EXPECT_EQ(label("LabelRange"), "Range :");
    // In a Qt caption a double ampersand shows as one, and a single one marks the shortcut letter,
    // as in "&Cancel".
    EXPECT_EQ(label("LabelNom"), "ID && name :");
    EXPECT_EQ(control<QCheckBox>("CheckVisible")->text(), "Visible :");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Cancel");
    EXPECT_EQ(control<QGroupBox>("fraType")->title(), "Type:");
    EXPECT_EQ(control<QRadioButton>("optNDB(0)")->text(), "COMPASS POINT");

    EXPECT_EQ(text("TextFrequence"), "370.500");
    EXPECT_EQ(text("TextRange"), "25");
    EXPECT_EQ(control<QComboBox>("ComboRange")->currentText(), "Nautical miles");
    // Ident and name keep the padding they have in the record; the ident is five characters wide,
    // so "ZH" is followed by three spaces.
    EXPECT_EQ(text("TextNom1"), "ZH   ");
    EXPECT_EQ(text("TextNom2"), "ZURICH                  ");
    EXPECT_EQ(text("txtRegion"), "LS");
    EXPECT_TRUE(checked("optNDB(2)"));
    EXPECT_EQ(text("txtMagVar"), "2.125");
    EXPECT_TRUE(checked("CheckVisible"));
    EXPECT_TRUE(checked("optVisible(1)"));
    EXPECT_EQ(control<QComboBox>("lstDisplayLayer")->currentText(), "9");
    // The leading space is part of the expected text.
    EXPECT_EQ(text("txtDisplayColor"), " 65280");
    // The record's fill colour is 16777215, which the box shows as a word instead of a number.
    EXPECT_EQ(text("txtFillColor"), "NONE");
    EXPECT_EQ(text("TextAltitude"), "432");
    EXPECT_EQ(label("lblSceneAltitude"), "Scenery Altitude = 432 M");
    EXPECT_EQ(label("lblCoord(0)"), centeredAtText(ndb.record().posX, ndb.record().posY));
    EXPECT_EQ(text("TextComment"), "outer locator");
}

TEST_F(NdbDialog, FrenchCaptions) {
    // Has to be set before open(), so that the dialog is built and shown in French.
    gDesktop.language = 1;
    open();
    EXPECT_EQ(dialog->windowTitle(), "Ndb");
    EXPECT_EQ(control<QGroupBox>("FrameEmetteur")->title(), "Emetteur");
    EXPECT_EQ(label("LabelFrequence"), "Fréquence :");
    EXPECT_EQ(label("LabelRange"), "Portée :");
    EXPECT_EQ(label("LabelNom"), "Indicatif && nom :");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Annuler");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "A&ide");
    EXPECT_EQ(control<QComboBox>("ComboRange")->itemText(0), "Mètres");
}

TEST_F(NdbDialog, FillThenStoreLeavesTheRecordUnchanged) {
    open();
    click("Command3");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // Shown text must read back to the same values: 370.5 appears as "370.500" and has to return
    // as 370.5, and the padded names must keep their width.
    ExpectSameNDB(gNDBStruct, ndb.record());
    // Accepting leaves 0 here where cancelling sets -1; the redraw flag is -1 either way.
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(window.ShowNav, -1);
}

TEST_F(NdbDialog, ClassesShowAndStoreTheirWords) {
    // Each row holds the word in the record, the button it must check and the word stored on OK.
    // The unknown "XYZ" falls back to the first button, so storing it untouched turns it into
    // COMPASS_POINT.
    const char* cases[][3] = {{"COMPASS_POINT", "optNDB(0)", "COMPASS_POINT"},
                              {"H", "optNDB(1)", "H"},
                              {"HH", "optNDB(2)", "HH"},
                              {"MH", "optNDB(3)", "MH"},
                              {"XYZ", "optNDB(0)", "COMPASS_POINT"}};
    for (const auto& c : cases) {
        ndb.record().type = QString::fromLatin1(c[0]);
        open();
        EXPECT_TRUE(checked(c[1])) << c[0];
        click("Command3");
        EXPECT_EQ(gNDBStruct.type, c[2]);
    }
    // The record still says "XYZ" after the loop, as Command3 wrote to gNDBStruct alone. The
    // dialog therefore opens on optNDB(0), and the click on optNDB(3) is a real change.
    open();
    click("optNDB(3)");
    click("Command3");
    EXPECT_EQ(gNDBStruct.type, "MH");
}

TEST_F(NdbDialog, StoresWhatIsTypedAndTheAirportsAltitude) {
    ndb.record().altitude = {0, QString(), QString()};
    open();
    // An altitude of 0 shows above ground and the record says so.
    EXPECT_TRUE(checked("optAGL"));
    EXPECT_EQ(gNDBStruct.altitude.ref, "AGL");
    // A comma counts as the decimal separator, so this reads as 1699.9, the highest frequency
    // accepted.
    type("TextFrequence", "1699,9");
    type("txtMagVar", "12,5");
    type("TextRange", "30");
    control<QComboBox>("ComboRange")->setCurrentIndex(2);
    // The region is stored in capitals and cut to two characters: "abcd" becomes "AB".
    type("txtRegion", "abcd");
    type("TextNom1", "N");
    type("TextAltitude", "77");
    click("optMSL");
    // The box opens checked, so one click clears it and 0 is stored.
    click("CheckVisible");
    click("Command3");
    const NDBStruct& s = gNDBStruct;
    EXPECT_DOUBLE_EQ(s.frequency, 1699.9);
    EXPECT_DOUBLE_EQ(s.magvar, 12.5);
    EXPECT_DOUBLE_EQ(s.range.Number, 30);
    EXPECT_EQ(s.range.unit, "KM");
    EXPECT_EQ(s.region, "AB");
    EXPECT_EQ(s.ident, "N    ");
    EXPECT_EQ(s.visible, 0);
    // The typed 77 and the MSL choice do not end up in the struct; the stored altitude is the
    // airport's own.
    ExpectSameAltitude(s.altitude, gAirportStruct.altitude, "altitude");
}

TEST_F(NdbDialog, OkChecksOneControlAtATimeAndStoresNothingOnFailure) {
    struct Case {
        const char* box;
        QString value;
        QString message; // empty: the checks pass
    };
    const QString frequency = "Frequency must be numeric, from 200 to 1699.9 Khz.";
    const QString range = "Range must be numeric, greater or equal than 1 km and less than 510 km.";
    // Both ends of the frequency range are allowed: 200 and 1699.9 pass, 199.99 and 1700 fail. The
    // range "0,5" is in the record's nautical miles, about 0.93 km, and so falls short of 1 km.
    const Case cases[] = {
        {"TextFrequence", "199.99", frequency},
        {"TextFrequence", "1700", frequency},
        {"TextFrequence", "1699.9", ""},
        {"TextFrequence", "200", ""},
        {"TextRange", "0,5", range},
        {"TextRange", "x", range},
        {"TextNom1", " ", "Ndb ID is mandatory."},
        {"TextNom2", "", "Ndb name is mandatory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.box) + " " + c.value).toStdString());
        // A passing case sets ShowNav to -1, so it is reset along with the prompts; otherwise a
        // later failing case would see the leftovers of an earlier one.
        testPrompts().clear();
        window.ShowNav = 0;
        open();
        type(c.box, c.value);
        click("Command3");
        if (c.message.isEmpty()) {
            EXPECT_EQ(testPrompts().boxCount(), 0);
            EXPECT_FALSE(dialog->isVisible());
            continue;
        }
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, c.message);
        EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
        EXPECT_TRUE(dialog->isVisible());
        // After a refusal the dialog stays open with the focus in the box at fault.
        EXPECT_TRUE(control<QLineEdit>(c.box)->hasFocus());
        // Compared with the snapshot and not with the record, because opening may already have
        // changed the struct.
        ExpectSameNDB(gNDBStruct, opening);
        EXPECT_EQ(window.ShowNav, 0);
    }
}

TEST_F(NdbDialog, CancelLeavesTheBeaconAsItWas) {
    const NDBStruct before = ndb.record();
    // Has to exist before the first preview is asked for, as it collects the texts; one per way of
    // closing makes three.
    XMLPreviews previews;
    const std::function<void(frmNDB&)> closers[] = {
        [](frmNDB& d) { d.Command1->click(); },
        [](frmNDB& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmNDB& d) { d.close(); },
    };
    for (const auto& close : closers) {
        // Cleared in each round so that the -1 below comes from this way of closing and not from
        // the one before.
        gCancelFlag = 0;
        edit([&close](frmNDB& d) {
            Type(&d, "TextFrequence", "300");
            Click(&d, "optNDB(0)");
            // Queued before cmdPosition is clicked, because that click opens the positioner
            // modally. Its move is accepted there, yet it must still be dropped when the beacon's
            // own dialog is cancelled.
            WhileModal<frmPosition>([](frmPosition& p) {
                Type(&p, "txtXCoord", "-800");
                p.Command3->click();
            });
            d.cmdPosition->click();
            d.cmdXML->click();
            close(d);
        });
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gRedrawFlag, -1);
        ExpectSameNDB(ndb.record(), before);
    }
    ASSERT_EQ(previews.texts().size(), 3);
    // The record's class is HH, so this word shows that the preview is made from the unsaved
    // choices in the dialog.
    EXPECT_TRUE(previews.texts().front().contains("type = \"COMPASS_POINT\""));
}

TEST_F(NdbDialog, ThePositionerMovesTheBeacon) {
    edit([](frmNDB& d) {
        WhileModal<frmPosition>([](frmPosition& p) {
            EXPECT_EQ(gPositionMode, 1);
            // The positioner starts from the position in gNDBStruct, passed to it through
            // gCoordinate.
            EXPECT_DOUBLE_EQ(gCoordinate.CoordX, gNDBStruct.posX);
            Type(&p, "txtXCoord", "-800");
            Type(&p, "txtYCoord", "640");
            p.Command3->click();
        });
        d.cmdPosition->click();
        // Accepting the positioner is not enough; the beacon takes the new position once its own
        // dialog is accepted too.
        d.Command3->click();
    });
    EXPECT_NEAR(ndb.record().posX, -800, 0.01);
    EXPECT_NEAR(ndb.record().posY, 640, 0.01);
    // The saved latitude and longitude moved with it.
    NDBClass copy = ndb;
    // InitializeObject works the position out again from latitude and longitude, so stale
    // coordinates would bring back the old place here.
    copy.InitializeObject(*model);
    EXPECT_NEAR(copy.record().posX, -800, 0.01);
}

TEST_F(NdbDialog, PlacementIsKept) {
    open();
    // Cancelling is enough to save the window's placement.
    click("Command1");
    EXPECT_EQ(storedKeys("Forms\\NDBForm"), (QStringList{"Height", "Left", "Top", "Width"}));
}

TEST_F(NdbDialog, TypingMakesOkTheDefault) {
    open();
    EXPECT_FALSE(dialog->Command3->isDefault());
    // Typing into a box is what makes Command3 the default button, so Enter does not accept a
    // dialog nobody has changed.
    type("TextFrequence", "300");
    EXPECT_TRUE(dialog->Command3->isDefault());
    expectBoxesSelectOnFocus(dialog.get(),
                             {"TextFrequence", "TextRange", "TextNom1", "TextNom2", "TextComment"});
}

} // namespace vmk::test

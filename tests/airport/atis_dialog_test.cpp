/*
 * Drives the ATIS editor dialog through its named widgets and checks what reaches the shared edit
 * record, the message boxes and the shared flags. The fixture fills one marker; open() copies it
 * into gATISStruct and shows a dialog bound to the model, window and marker, after which a test
 * types, clicks and compares. A test that needs other starting values must change the marker or
 * the language before it calls open(). The cancel test takes another path: it lets EditObject run
 * the dialog and reads the result from the marker itself.
 */
#include "airport/airport.h"
#include "airport/atis.h"
#include "airport/atis_dialog.h"
#include "airport/navaid_dialog_driver.h"
#include "airport/navaid_test_support.h"
#include "core/desktop.h"
#include "core/scenery_model.h"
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

// The marker's values pass the checks behind the OK button, so when OK fails, the cause is the one
// box a test has altered.
class AtisDialog : public NavaidTest {
protected:
    void SetUp() override {
        NavaidTest::SetUp();
        gDesktop.language = 0;
        ATISStruct& s = atis.record();
        s.frequency = 127.25;
        s.range = {30, QStringLiteral("NM")};
        // Runway ids are held in three characters, filled up with blanks on the right, so "14" has
        // to be written and compared as "14 ".
        s.runway1 = QStringLiteral("14 ");
        s.runway2 = QStringLiteral("16 ");
        s.runway3 = QStringLiteral("28 ");
        s.runway4 = QStringLiteral("34 ");
        s.message = QStringLiteral("Information");
        s.comment = QStringLiteral("old marker");
        s.visible = 1;
        atis.setIndex(1);
    }
    void TearDown() override {
        // The dialog was handed pointers to the base fixture's model and window, so it has to go
        // before the base class tears them down.
        dialog.reset();
        // The language is global and would otherwise carry over from the French test into the next
        // one.
        gDesktop.language = 0;
        NavaidTest::TearDown();
    }
    // The three members are set before the dialog is shown. A second call replaces the dialog of
    // the first, which lets a loop reopen it. The copy in opening is taken last, so it holds the
    // record as the user first sees it and can be compared after a refused OK.
    void open() {
        atis.TransferToStruct();
        dialog = std::make_unique<frmATI>();
        dialog->mScenery = model.get();
        dialog->mWindow = &window;
        dialog->mObject = &atis;
        ShowForTest(dialog.get());
        opening = gATISStruct;
    }
    template <typename T> T* control(const char* name) {
        return Control<T>(dialog.get(), QString::fromLatin1(name));
    }
    void click(const char* name) { Click(dialog.get(), QString::fromLatin1(name)); }
    void type(const char* name, const QString& text) {
        Type(dialog.get(), QString::fromLatin1(name), text);
    }
    QString text(const char* name) { return control<QLineEdit>(name)->text(); }
    QString label(const char* name) { return control<QLabel>(name)->text(); }

    ATISClass atis;
    std::unique_ptr<frmATI> dialog;
    ATISStruct opening;
};

} // namespace

TEST_F(AtisDialog, ShowsTheMarker) {
    // A one-digit id carries two blanks, and the box is expected to show them rather than trim
    // them.
    atis.record().runway4 = QStringLiteral("9  ");
    open();
    EXPECT_EQ(dialog->windowTitle(), "ATIS  1");
    EXPECT_EQ(control<QGroupBox>("FrameEmetteur")->title(), "Transmitter");
    EXPECT_EQ(label("LabelFrequence"), "Frequency :");
    EXPECT_EQ(label("LabelRange"), "Range :");
    EXPECT_EQ(label("LabelPiste"), "Active runways :");
    EXPECT_EQ(label("LabelPistes(2)"), "(180 to 269 deg. winds)");
    EXPECT_EQ(label("LabelTexte"), "Message :");
    EXPECT_EQ(control<QGroupBox>("FrameComment")->title(), "Comment");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "&Help");
    EXPECT_TRUE(control<QPushButton>("Command2")->isVisible());
    // The frequency is shown with three decimals, so 127.25 becomes 127.250, while the range of 30
    // appears without any.
    EXPECT_EQ(text("TextFrequence"), "127.250");
    EXPECT_EQ(text("TextRange"), "30");
    EXPECT_EQ(control<QComboBox>("ComboRange")->currentText(), "Nautical miles");
    EXPECT_EQ(text("TextPistes(0)"), "14 ");
    EXPECT_EQ(text("TextPistes(3)"), "9  ");
    EXPECT_EQ(text("TextTexte"), "Information");
    EXPECT_TRUE(control<QCheckBox>("CheckVisible")->isChecked());
    EXPECT_EQ(text("TextComment"), "old marker");
}

TEST_F(AtisDialog, FrenchKeepsItsDesignTexts) {
    gDesktop.language = 1;
    open();
    EXPECT_EQ(dialog->windowTitle(), "ATIS");
    EXPECT_EQ(label("LabelPiste"), "Active Runways:");
    EXPECT_EQ(control<QGroupBox>("FrameComment")->title(), "Description");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Annuler");
    EXPECT_EQ(control<QComboBox>("ComboRange")->currentText(), "Miles nautiques");
}

TEST_F(AtisDialog, FillThenStoreLeavesTheMarkerUnchanged) {
    // Starts from -1 instead of the fixture's 1, so the round trip also covers the other nonzero
    // value of this field.
    atis.record().visible = -1;
    atis.TransferToStruct();
    open();
    click("Command3");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(testPrompts().boxCount(), 0);
    ExpectSameATIS(gATISStruct, atis.record());
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(window.ShowNav, -1);
}

TEST_F(AtisDialog, StoresWhatIsTypedButNotTheAirportsFrequency) {
    AirportClass airport;
    // With a current airport set, a frequency passed on by the dialog would show up in its list;
    // the two checks at the end expect none.
    gCurrentAirport = &airport;
    open();
    // A decimal comma is accepted: "118,5" is stored as 118.5.
    type("TextFrequence", "118,5");
    type("TextRange", "12");
    // The box lists units by their full names, but the record gets the short code, here KM.
    control<QComboBox>("ComboRange")->setCurrentIndex(2);
    // The id is stored as a number without its leading zero and then padded, so "09" and "9" both
    // end up as "9  ".
    type("TextPistes(0)", "09");
    type("TextPistes(1)", "9");
    type("TextTexte", "Two words");
    // The marker starts out visible, so one click clears the box and 0 is stored.
    click("CheckVisible");
    type("TextComment", "typed");
    click("Command3");
    const ATISStruct& s = gATISStruct;
    EXPECT_DOUBLE_EQ(s.frequency, 118.5);
    EXPECT_DOUBLE_EQ(s.range.Number, 12);
    EXPECT_EQ(s.range.unit, "KM");
    EXPECT_EQ(s.runway1, "9  ");
    EXPECT_EQ(s.runway2, "9  ");
    EXPECT_EQ(s.message, "Two words");
    EXPECT_EQ(s.visible, 0);
    EXPECT_EQ(s.comment, "typed");
    EXPECT_TRUE(gAirportStruct.Frequencies.isEmpty());
    EXPECT_TRUE(airport.record().Frequencies.isEmpty());
}

// An empty message in the table means that OK must succeed. Each pass reopens the dialog from the
// same marker, so no case sees what an earlier one typed.
TEST_F(AtisDialog, OkChecksOneControlAtATimeAndStoresNothingOnFailure) {
    struct Case {
        const char* box;
        QString value;
        QString message;
    };
    const QString frequency = "Frequency must be numeric, from 113.50 to 135.95 Mhz.";
    const QString range = "Range must be numeric, greater or equal than 1 km and less than 255 km.";
    const QString runway = "Runway ID must be numeric, from 01 to 36.";
    // The values sit on both sides of each limit: 113.49 is refused and 113.5 accepted, 135.95
    // accepted and 135.96 refused.
    const Case cases[] = {
        {"TextFrequence", "113.49", frequency},
        {"TextFrequence", "135.96", frequency},
        {"TextFrequence", "113.5", ""},
        {"TextFrequence", "135.95", ""},
        {"TextRange", "0.99", range},
        {"TextRange", "1", ""},
        {"TextRange", "256", range},
        {"TextRange", "255", ""},
        {"TextPistes(0)", "0", runway},
        {"TextPistes(1)", "37", runway},
        {"TextPistes(2)", "27L", runway},
        {"TextPistes(3)", "", runway},
        {"TextPistes(3)", "36", ""},
        {"TextTexte", "  ", "Atis message is mandatory."},
    };
    // In kilometres the typed number is compared with the limits as it stands; with the fixture's
    // nautical miles, 255 would be about 472 km and fail.
    atis.record().range.unit = QStringLiteral("KM");
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.box) + " " + c.value).toStdString());
        testPrompts().clear();
        // A successful OK sets this to -1, so starting from 0 shows that a refused one left it
        // alone.
        window.ShowNav = 0;
        atis.TransferToStruct();
        open();
        // Typing would be cut after two characters, so the three characters of "27L" are put in
        // directly.
        if (QString::fromLatin1(c.box) == "TextPistes(2)")
            dialog->TextPistes[2]->setText(c.value); // as a record from a file shows it
        else
            type(c.box, c.value);
        click("Command3");
        if (c.message.isEmpty()) {
            EXPECT_EQ(testPrompts().boxCount(), 0);
            EXPECT_FALSE(dialog->isVisible());
            continue;
        }
        // Stops the test here if no box came up, since the lines below read the last one.
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, c.message);
        EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(control<QLineEdit>(c.box)->hasFocus());
        ExpectSameATIS(gATISStruct, opening);
        EXPECT_EQ(window.ShowNav, 0);
        // A failed OK leaves the other boxes as they were.
        if (QString::fromLatin1(c.box) != "TextPistes(0)") {
            EXPECT_EQ(text("TextPistes(0)"), "14 ");
        }
    }
}

TEST_F(AtisDialog, CancelLeavesTheMarkerAsItWas) {
    const ATISStruct before = atis.record();
    const std::function<void(frmATI&)> closers[] = {
        [](frmATI& d) { d.Command1->click(); },
        [](frmATI& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmATI& d) { d.close(); },
    };
    for (const auto& close : closers) {
        gCancelFlag = 0;
        WhileModal<frmATI>([&close](frmATI& d) {
            Type(&d, "TextFrequence", "120");
            // The empty message makes OK fail although the frequency is valid, so the dialog is
            // still open for the closer to act on.
            Type(&d, "TextTexte", "");
            d.Command3->click();
            close(d);
        });
        atis.EditObject(*model, window);
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gRedrawFlag, -1);
        ExpectSameATIS(atis.record(), before);
    }
    // The counterpart to the loop: with an accepted OK the same frequency does reach the marker,
    // so the unchanged record above is due to cancelling.
    WhileModal<frmATI>([](frmATI& d) {
        Type(&d, "TextFrequence", "120");
        d.Command3->click();
    });
    atis.EditObject(*model, window);
    EXPECT_DOUBLE_EQ(atis.record().frequency, 120);
}

TEST_F(AtisDialog, RunwayBoxesTakeTwoTypedCharacters) {
    open();
    // The third keystroke is dropped. Below, a box may also be emptied while typing; a missing
    // runway is refused only on OK.
    type("TextPistes(0)", "123");
    EXPECT_EQ(text("TextPistes(0)"), "12");
    type("TextPistes(1)", "");
    EXPECT_EQ(text("TextPistes(1)"), "");
    expectBoxesSelectOnFocus(
        dialog.get(), {"TextFrequence", "TextRange", "TextPistes(0)", "TextTexte", "TextComment"});
}

} // namespace vmk::test

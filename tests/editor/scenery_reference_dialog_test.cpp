/*
 * Drives the scenery reference dialog through its own widgets and checks what it shows, what it
 * stores and when it asks. The fixture builds one document near Seattle and writes a declination
 * table to a temporary folder; open() shows a fresh dialog over that document, and the tests find
 * controls by object name, fill them and press a button. Where nothing may be stored, a snapshot
 * taken before open() is compared with the document afterwards. Message boxes take their answers
 * from testPrompts(), so an answer is queued before ok() is pressed. The configuration and the OK,
 * Cancel and redraw flags are program-wide, so TearDown puts them back.
 */
#include "editor/scenery_reference_dialog.h"

#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/simulator_environment.h"
#include "core/utm.h"
#include "editor/main_window.h"
#include "support/dialog_helpers.h"
#include "support/magdec_table.h"
#include "support/qstring_print.h"
#include "support/settings_helpers.h"
#include "support/test_prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace vmk {

namespace {

using test::MagDecTable;
using test::testPrompts;

// Only the decimal degrees are set here; NormalizeLatLon derives the other fields for the kind,
// "LAT" or "LON". The sign carries the hemisphere: -122.25 as "LON" is shown by the dialog as
// W122:15:0.
LatLonClass coordinate(double decimal, const char* kind) {
    LatLonClass v;
    v.DecimalDegrees = decimal;
    NormalizeLatLon(v, QString::fromLatin1(kind));
    return v;
}

// The document values the dialog edits, to tell whether anything changed.
struct SceneryValues {
    // The members are copies, not references into the document, so a snapshot keeps the old values
    // while the dialog writes new ones. It has to be taken before the dialog can store anything.
    explicit SceneryValues(const SceneryModelClass& s)
        : lat(s.centerLat), lon(s.centerLon), utm(s.utm), altitude(s.altitude), magVar(s.MagVar),
          author(s.Author), name(s.name), description(s.description), datum(s.Datum),
          grid(s.UTMGrid) {}
    LatLonClass lat, lon;
    UTMCoordClass utm;
    AltitudeClass altitude;
    double magVar;
    QString author, name, description, datum, grid;
};

// Exact comparison, even for the doubles, so that a coordinate rebuilt from its rounded text is
// noticed. The text form is compared as well as the fields it can be made from.
void expectSameCoordinate(const LatLonClass& a, const LatLonClass& b) {
    EXPECT_EQ(a.Char, b.Char);
    EXPECT_EQ(a.DecimalDegrees, b.DecimalDegrees);
    EXPECT_EQ(a.Degrees, b.Degrees);
    EXPECT_EQ(a.Minutes, b.Minutes);
    EXPECT_EQ(a.Seconds, b.Seconds);
    EXPECT_EQ(latLonEquivalentText(a), latLonEquivalentText(b));
}

// Checks just the fields that SceneryValues holds. A field the dialog comes to edit later must be
// added both to the snapshot and here, or a change to it goes unnoticed.
void expectUnchanged(const SceneryValues& before, const SceneryModelClass& s) {
    expectSameCoordinate(s.centerLat, before.lat);
    expectSameCoordinate(s.centerLon, before.lon);
    EXPECT_EQ(s.utm.Northing, before.utm.Northing);
    EXPECT_EQ(s.utm.Easting, before.utm.Easting);
    EXPECT_EQ(s.utm.Zone, before.utm.Zone);
    EXPECT_EQ(s.altitude.Number, before.altitude.Number);
    EXPECT_EQ(s.altitude.unit, before.altitude.unit);
    EXPECT_EQ(s.altitude.ref, before.altitude.ref);
    EXPECT_EQ(s.MagVar, before.magVar);
    EXPECT_EQ(s.Author, before.author);
    EXPECT_EQ(s.name, before.name);
    EXPECT_EQ(s.description, before.description);
    EXPECT_EQ(s.Datum, before.datum);
    EXPECT_EQ(s.UTMGrid, before.grid);
}

// A document near Seattle and a simulator folder with a declination table.
class SceneryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The active configuration belongs to the whole program, so a full copy is kept for
        // TearDown.
        mSavedConfig = gDesktop.ActiveConfig();
        config().FSDirectory = mDir.filePath("FS9");
        config().fsVersion = 7;
        initAppVersion();
        mTable.set(46, -122, -1000);
        mTable.set(47, -122, -2000);
        // The cell for 48, -122, which the document's centre rounds to. It reads back as 20.001 in
        // the dialog, so a negative entry shows as a positive number. The neighbouring cells hold
        // clearly different values, so reading the wrong one shows.
        mTable.set(48, -122, -3641);
        mTable.set(-34, 151, 1234);
        // Has to follow the setting of FSDirectory, since the path of the table is made from it.
        writeTable();

        mScenery = std::make_unique<SceneryModelClass>();
        SceneryModelClass& s = *mScenery;
        // 47 + 30.5 / 60 is 47.50833 degrees, just over the half, so the declination is looked up
        // at 48 and not at 47.
        s.centerLat = coordinate(47 + 30.5 / 60, "LAT");
        s.centerLon = coordinate(-122.25, "LON");
        LatLonToUTM(s.centerLat, s.centerLon, s.utm, s);
        s.altitude = AltitudeClass{433, QStringLiteral("FT"), QStringLiteral("MSL")};
        // Has more decimals than the dialog shows: the box reads 20.000. If the shown text were
        // stored back, the document would hold 20 and the test for an OK without edits would fail.
        s.MagVar = 20.0004;
        s.Author = QStringLiteral("Jane Doe");
        s.name = QStringLiteral("Seattle");
        s.description = QStringLiteral("First line\nSecond line");
        s.filename = QStringLiteral("KSEA.vmk");
        s.pathfilename = QStringLiteral("/home/pilot/KSEA.vmk");
        // The dialog sets these flags to -1 or 0, so a 7 found later proves that it did not touch
        // them.
        gOKFlag = 7;
        gCancelFlag = 7;
        gRedrawFlag = 7;
    }
    void TearDown() override {
        // The dialog goes first, while the document it points at and the test's configuration are
        // still in place.
        mDialog.reset();
        config() = mSavedConfig;
        gOKFlag = 0;
        gCancelFlag = 0;
        gRedrawFlag = 0;
    }
    // Returns a reference, so an assignment through config() changes the program's own
    // configuration.
    static ConfigurationClass& config() { return gDesktop.ActiveConfig(); }
    // Writes the table as it stands now. A test that changes a cell afterwards must call this
    // again before it opens the dialog.
    void writeTable() { mTable.write(config().FSDirectory + "/scenery/Base/Scenery/magdec.bgl"); }

    // May be called again within a test: the new dialog replaces and destroys the one before. The
    // document is set before show(), because the constructor is not given one and the callers read
    // filled controls as soon as this returns. show() does not block, unlike a modal run, so the
    // test can go on to type.
    dlgScenery& open() {
        mDialog = std::make_unique<dlgScenery>();
        mDialog->mScenery = mScenery.get();
        mDialog->show();
        return *mDialog;
    }
    template <typename T> T* control(const char* name) const {
        auto* widget = mDialog->findChild<T*>(QString::fromLatin1(name));
        // ASSERT_NE cannot be used in a function that returns a value. The failure therefore only
        // names the control, and the null pointer still goes back to the caller.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Tries a line edit, then a list, then a label. The first two lookups are silent, so a
    // misspelt name is reported by the last one, as a label that was not found.
    QString text(const char* name) const {
        if (auto* edit = mDialog->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        if (auto* list = mDialog->findChild<QComboBox*>(QString::fromLatin1(name)))
            return list->currentText();
        return control<QLabel>(name)->text();
    }
    // For line edits only. The description is a QPlainTextEdit and is set directly by the tests.
    void type(const char* name, const QString& value) {
        test::replaceText(control<QLineEdit>(name), value);
    }
    void choose(const char* name, const QString& item) {
        QComboBox* list = control<QComboBox>(name);
        // findText gives -1 for an unknown item, and that index clears the selection. The item
        // must be the displayed text, such as "Meters", not the stored unit "M".
        list->setCurrentIndex(list->findText(item));
    }
    void ok() { control<QPushButton>("Command3")->click(); }
    // Builds the expected label from the table on disk. The result of GetMagDec is dereferenced,
    // so a readable table must be in place.
    static QString declinationText(int lat, int lon) {
        return "Magnetic Declination in FS is: " +
               formatNumber(*GetMagDec(int16_t(lat), int16_t(lon)), "#.000") +
               " (East is Negative)";
    }

    QTemporaryDir mDir;
    ConfigurationClass mSavedConfig;
    MagDecTable mTable;
    std::unique_ptr<SceneryModelClass> mScenery;
    // Declared after the document it points at, so it is also destroyed before it.
    std::unique_ptr<dlgScenery> mDialog;
};

} // namespace

TEST_F(SceneryDialogTest, OpeningFillsEveryControl) {
    open();
    EXPECT_EQ(mDialog->objectName(), "dlgScenery");
    EXPECT_TRUE(mDialog->isModal());
    EXPECT_EQ(mDialog->windowTitle(),
              "Vellumark Version 4.0 Build 0 Scenery Reference Data Dialog in KSEA.vmk");
    EXPECT_EQ(text("ComboLat"), "North");
    EXPECT_EQ(text("TextLatDeg"), "47");
    EXPECT_EQ(text("TextLatMin"), numText(mScenery->centerLat.decimalMinutesSeconds()));
    // The line above takes its expected text from the same helpers the program has, so this one
    // checks the number independently: 0.50833 degrees is 30.5 minutes.
    EXPECT_NEAR(text("TextLatMin").toDouble(), 30.5, 1e-9);
    EXPECT_EQ(text("lblEquivLat"), latLonEquivalentText(mScenery->centerLat));
    EXPECT_EQ(text("ComboLon"), "West");
    EXPECT_EQ(text("TextLonDeg"), "122");
    EXPECT_EQ(text("TextLonMin"), "15");
    EXPECT_EQ(text("lblEquivLong"), "W122:15:0");
    EXPECT_EQ(text("lblNorthing"),
              "Northing: " + FormatDecimal(mScenery->utm.Northing, "0.0#####") + " m");
    EXPECT_EQ(text("lblEasting"),
              " Easting: " + FormatDecimal(mScenery->utm.Easting, "0.0#####") + " m");
    EXPECT_EQ(text("lblZone"), "  Zone: " + utmZoneText(mScenery->utm.Zone));
    EXPECT_EQ(text("TxtSceneAltitude"), "433");
    EXPECT_EQ(text("ComboSceneAltitude"), "Feet");
    EXPECT_EQ(text("TextSceneCormag"), "20.000");
    EXPECT_EQ(text("lblFSMagDec"), declinationText(48, -122));
    // The full text is spelled out once, because declinationText() relies on GetMagDec and would
    // hide an error made there.
    EXPECT_EQ(text("lblFSMagDec"), "Magnetic Declination in FS is: 20.001 (East is Negative)");
    EXPECT_EQ(text("txtAuthor"), "Jane Doe");
    EXPECT_EQ(text("txtName"), "Seattle");
    EXPECT_EQ(control<QPlainTextEdit>("txtDescription")->toPlainText(), "First line\nSecond line");
    EXPECT_EQ(control<QComboBox>("cmbGeoid")->count(), 28);
    EXPECT_EQ(control<QComboBox>("cmbGrid")->count(), 51);
    EXPECT_EQ(text("cmbGeoid"), "WGS 84");
    EXPECT_EQ(text("cmbGrid"), "UTM_NORTH");
    // The datum and the grid are shown for information; the user cannot change either of them
    // here.
    EXPECT_FALSE(control<QComboBox>("cmbGeoid")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("cmbGrid")->isEnabled());
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Ok");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Cancel");
    EXPECT_FALSE(control<QPushButton>("cmdHelp")->isVisible());
    // Gathers the items of the three lists in order, so an item that is missing, added, moved or
    // listed in the wrong box makes the comparison fail.
    QStringList lists;
    for (const char* name : {"ComboLat", "ComboLon", "ComboSceneAltitude"})
        for (int i = 0; i < control<QComboBox>(name)->count(); ++i)
            lists << control<QComboBox>(name)->itemText(i);
    EXPECT_EQ(lists, (QStringList{"North", "South", "East", "West", "Meters", "Feet"}));
}

TEST_F(SceneryDialogTest, OKWithoutEditsChangesNothing) {
    const SceneryValues before(*mScenery);
    open();
    ok();
    EXPECT_EQ(testPrompts().boxCount(), 0); // 20.0004 and 20.001 agree within 0.1
    EXPECT_FALSE(mDialog->isVisible());
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
    // The comparison is exact, so boxes left alone must not lose digits: MagVar has to stay
    // 20.0004 although its box reads 20.000.
    expectUnchanged(before, *mScenery);
}

TEST_F(SceneryDialogTest, ZeroAltitudeShowsNothingAndStoresMetres) {
    // Feet and AGL are chosen to differ from the metres and MSL expected below, so the test passes
    // only if OK really writes the unit and the reference.
    mScenery->altitude = AltitudeClass{0, QStringLiteral("FT"), QStringLiteral("AGL")};
    open();
    EXPECT_EQ(text("TxtSceneAltitude"), "");
    EXPECT_EQ(control<QComboBox>("ComboSceneAltitude")->currentIndex(), -1);
    ok();
    EXPECT_EQ(mScenery->altitude.Number, 0);
    EXPECT_EQ(mScenery->altitude.unit, "M");
    EXPECT_EQ(mScenery->altitude.ref, "MSL");
}

TEST_F(SceneryDialogTest, TypedValuesAreStored) {
    // The dialog opens on a point that rounds to the cell 46, 9, whose declination is set to 0.
    // The variation of 0.05 typed later is within 0.1 of that, so no question is due.
    mScenery->MagVar = 0;
    mTable.set(46, 9, 0);
    writeTable();
    mScenery->centerLat = coordinate(45.9, "LAT");
    mScenery->centerLon = coordinate(8.9, "LON");
    open();
    choose("ComboLat", "North");
    type("TextLatDeg", "47");
    // A comma is accepted as the decimal sign here, and a point in the longitude below. 30,5
    // minutes must come out as 30 minutes 30 seconds.
    type("TextLatMin", "30,5");
    choose("ComboLon", "West");
    type("TextLonDeg", "122");
    type("TextLonMin", "15.25");
    type("TxtSceneAltitude", "12,5");
    choose("ComboSceneAltitude", "Meters");
    type("TextSceneCormag", "0,05");
    type("txtAuthor", "Jean Dupont");
    type("txtName", "Boeing Field");
    control<QPlainTextEdit>("txtDescription")->setPlainText("Nouvelle description");
    ok();
    // The typed point rounds to the cell 48, -122 with 20.001, far from 0.05, and still nothing is
    // asked. The comparison is with the declination of the centre the dialog was opened on.
    EXPECT_EQ(testPrompts().boxCount(), 0);
    const SceneryModelClass& s = *mScenery;
    EXPECT_EQ(s.centerLat.Char, u'N');
    EXPECT_EQ(s.centerLat.Degrees, 47);
    EXPECT_EQ(s.centerLat.Minutes, 30);
    EXPECT_NEAR(s.centerLat.Seconds, 30, 1e-9);
    EXPECT_NEAR(s.centerLat.DecimalDegrees, 47.508333333333333, 1e-12);
    EXPECT_EQ(s.centerLon.Char, u'W');
    EXPECT_NEAR(s.centerLon.DecimalDegrees, -(122 + 15.25 / 60), 1e-12);
    EXPECT_EQ(s.centerLon.Minutes, 15);
    EXPECT_NEAR(s.centerLon.Seconds, 15, 1e-9);
    // The UTM position is that of the new reference point.
    LatLonClass lat = s.centerLat, lon = s.centerLon;
    UTMCoordClass utm;
    // LatLonToUTM needs a document to work with. A separate one is passed, so the document under
    // test stays as the dialog left it.
    SceneryModelClass scratch;
    LatLonToUTM(lat, lon, utm, scratch);
    EXPECT_NEAR(s.utm.Northing, utm.Northing, 1e-6);
    EXPECT_NEAR(s.utm.Easting, utm.Easting, 1e-6);
    EXPECT_EQ(s.utm.Zone, utm.Zone);
    EXPECT_EQ(s.altitude.Number, 12.5f);
    EXPECT_EQ(s.altitude.unit, "M");
    EXPECT_DOUBLE_EQ(s.MagVar, 0.05);
    EXPECT_EQ(s.Author, "Jean Dupont");
    EXPECT_EQ(s.name, "Boeing Field");
    EXPECT_EQ(s.description, "Nouvelle description");
}

TEST_F(SceneryDialogTest, ValidationTable) {
    // One wrong entry to a row, with the other boxes left valid, so the message and the focus can
    // be traced to that entry. "1.234,5" is refused because it mixes both separators.
    const struct {
        const char* box;
        const char* typed;
        const char* focus; // the box that gets the focus back
        const char* message;
    } refused[] = {
        {"TextLatDeg", "abc", "TextLatDeg", "The latitude"},
        {"TextLatDeg", "-1", "TextLatDeg", "The latitude"},
        {"TextLatDeg", "91", "TextLatDeg", "The latitude"},
        {"TextLatDeg", "1.234,5", "TextLatDeg", "The latitude"},
        {"TextLatMin", "x", "TextLatMin", "The latitude"},
        {"TextLatMin", "-0,5", "TextLatMin", "The latitude"},
        {"TextLonDeg", "181", "TextLonDeg", "The longitude"},
        {"TextLonDeg", "12x", "TextLonDeg", "The longitude"},
        {"TextLonMin", "61e", "TextLonMin", "The longitude"},
        {"TxtSceneAltitude", "433 ft", "TxtSceneAltitude", "The altitude"},
        {"TextSceneCormag", "east", "TextSceneCormag", "The magnetic variation"},
    };
    for (const auto& c : refused) {
        // Boxes are counted over the whole test, so the count starts afresh for each row.
        testPrompts().clear();
        const SceneryValues before(*mScenery);
        open();
        // Keyboard focus belongs to the active window, so the dialog is made active before the
        // focus is looked at.
        QApplication::setActiveWindow(mDialog.get());
        type(c.box, QString::fromLatin1(c.typed));
        ok();
        ASSERT_EQ(testPrompts().boxCount(), 1) << c.box << " " << c.typed;
        EXPECT_TRUE(testPrompts().lastBox().text.startsWith(QLatin1String(c.message)))
            << testPrompts().lastBox().text.toStdString();
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Exclamation);
        EXPECT_TRUE(mDialog->isVisible()) << c.box;
        EXPECT_EQ(mDialog->focusWidget(), control<QLineEdit>(c.focus)) << c.box << " " << c.typed;
        // Still the value from SetUp: a refused OK leaves the flag alone and the dialog open.
        EXPECT_EQ(gOKFlag, 7);
        expectUnchanged(before, *mScenery);
    }

    // 90 degrees in all and an empty box (read as 0) are taken.
    const struct {
        const char* lat;
        const char* min;
        double decimal;
    } accepted[] = {{"90", "0", 90}, {"89", "60", 90}, {"", "30", 0.5}};
    // These rounds do store, so each opens on what the last one left. 89 degrees and 60 minutes
    // make 89 + 60 / 60 = 90, and an empty degree box with 30 minutes makes 0 + 30 / 60 = 0.5.
    for (const auto& c : accepted) {
        testPrompts().clear();
        open();
        type("TextLatDeg", QString::fromLatin1(c.lat));
        type("TextLatMin", QString::fromLatin1(c.min));
        type("TextSceneCormag", "");
        testPrompts().answerBox(BoxResult::No); // the declination differs now
        ok();
        EXPECT_FALSE(mDialog->isVisible()) << c.lat << " " << c.min;
        EXPECT_NEAR(mScenery->centerLat.DecimalDegrees, c.decimal, 1e-12);
    }
}

// A difference of 0.05 or 0.09 passes silently, while 0.2 and 2 bring up the question. No keeps
// the typed value; Yes stores the simulator's. The centre is never edited, so each round compares
// with the same cell.
TEST_F(SceneryDialogTest, DeclinationQuestion) {
    const double simulator = *GetMagDec(48, -122);
    const struct {
        double typed;
        bool asks;
        BoxResult answer;
        double stored;
    } cases[] = {{simulator + 0.05, false, BoxResult::No, simulator + 0.05},
                 {simulator - 0.09, false, BoxResult::No, simulator - 0.09},
                 {simulator + 0.2, true, BoxResult::No, simulator + 0.2},
                 {simulator - 2, true, BoxResult::Yes, simulator}};
    for (const auto& c : cases) {
        testPrompts().clear();
        open();
        type("TextSceneCormag", numText(c.typed));
        testPrompts().answerBox(c.answer);
        ok();
        ASSERT_EQ(testPrompts().boxCount(), c.asks ? 1 : 0) << c.typed;
        if (c.asks) {
            const BoxRequest box = testPrompts().lastBox();
            EXPECT_EQ(box.title, "Vellumark Version 4.0 Build 0 Warning Message");
            EXPECT_EQ(box.text,
                      "WARNING - The entered Magnetic Variation is not the same as Flight "
                      "Simulator Magnetic Variation for this location.\r\nMake these values the "
                      "same?");
            EXPECT_EQ(box.icon, BoxIcon::Information);
            EXPECT_EQ(box.buttons, BoxButtons::YesNo);
        }
        // The typed text may have lost the last digits of the double, so a tiny tolerance is
        // allowed.
        EXPECT_NEAR(mScenery->MagVar, c.stored, 1e-12) << c.typed;
        EXPECT_EQ(gOKFlag, -1);
    }
}

// 46.5 goes down to 46 and 47.5 goes up to 48, each time to the even neighbour. Rounding halves
// upwards would read cell 47 for the first row and show another declination.
TEST_F(SceneryDialogTest, DeclinationIsReadAtWholeDegreesHalvesToEven) {
    const struct {
        double lat, lon;
        int cellLat, cellLon;
    } cases[] = {{46.5, -122.25, 46, -122},
                 {47.5, -122.25, 48, -122},
                 {47.4, -122.25, 47, -122},
                 {-33.875, 151 + 10.0 / 60, -34, 151}};
    for (const auto& c : cases) {
        mScenery->centerLat = coordinate(c.lat, "LAT");
        mScenery->centerLon = coordinate(c.lon, "LON");
        open();
        EXPECT_EQ(text("lblFSMagDec"), declinationText(c.cellLat, c.cellLon)) << c.lat;
        EXPECT_EQ(mDialog->FSMagDec(), GetMagDec(int16_t(c.cellLat), int16_t(c.cellLon)));
    }
    // The last row lies in the south and east, and its dialog is still open. A row added after it
    // would change what these two lines see.
    EXPECT_EQ(text("ComboLat"), "South");
    EXPECT_EQ(text("ComboLon"), "East");
}

TEST_F(SceneryDialogTest, WithoutTheSimulatorsTableNothingIsAsked) {
    config().FSDirectory = mDir.filePath("nowhere");
    // Far from 0, so the question would appear if a table that cannot be read were taken as a
    // declination of 0.
    mScenery->MagVar = -45;
    open();
    EXPECT_EQ(text("lblFSMagDec"), "Magnetic Declination in FS is: not available");
    ok();
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(mScenery->MagVar, -45);
}

TEST_F(SceneryDialogTest, CancelEscAndCloseBoxStoreNothing) {
    enum class Way { Button, Esc, CloseBox };
    for (const Way way : {Way::Button, Way::Esc, Way::CloseBox}) {
        const SceneryValues before(*mScenery);
        gOKFlag = 7;
        gRedrawFlag = 7;
        open();
        QApplication::setActiveWindow(mDialog.get());
        type("TextLatDeg", "10");
        type("TxtSceneAltitude", "1");
        type("txtName", "Changed");
        switch (way) {
        case Way::Button:
            control<QPushButton>("Command1")->click();
            break;
        case Way::Esc:
            // The key goes to a line edit, where the user would be typing, and must still reach
            // the dialog from there.
            QTest::keyClick(control<QLineEdit>("txtName"), Qt::Key_Escape);
            break;
        case Way::CloseBox:
            mDialog->close();
            break;
        }
        EXPECT_FALSE(mDialog->isVisible()) << int(way);
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gOKFlag, 0);
        EXPECT_EQ(gRedrawFlag, 0);
        expectUnchanged(before, *mScenery);
    }
}

TEST_F(SceneryDialogTest, EveryBoxSelectsItsTextOnFocus) {
    open();
    // Lists the line edits by object name; a new one has to be added by hand to be covered.
    test::expectBoxesSelectOnFocus(mDialog.get(),
                                   {"TextLatDeg", "TextLatMin", "TextLonDeg", "TextLonMin",
                                    "TxtSceneAltitude", "TextSceneCormag", "txtAuthor", "txtName"});
}

TEST_F(SceneryDialogTest, OKRetitlesTheFrame) {
    // The frame works on the program-wide desktop settings, so they are saved whole. The inner
    // block makes sure the frame is gone before they are put back.
    const DesktopClass savedDesktop = gDesktop;
    {
        frmMain frame;
        open();
        type("txtName", "Boeing Field");
        ok();
        EXPECT_EQ(frame.windowTitle(), "Version 4.0 Build 0 - Boeing Field - /home/pilot/KSEA.vmk");
    }
    gDesktop = savedDesktop;
}

TEST_F(SceneryDialogTest, PlacementAndModalShowing) {
    // showSceneryReferenceDialog blocks until the dialog closes. The timer fires inside the
    // dialog's own event loop, where it can type and press OK; set up after the call, it would
    // come too late.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<dlgScenery*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        test::replaceText(dialog->txtAuthor, "Modal");
        dialog->Command3->click();
    });
    showSceneryReferenceDialog(*mScenery);
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(mScenery->Author, "Modal");
    // Closing the dialog stores its placement, and these four keys are expected and no others.
    EXPECT_EQ(test::storedKeys("Forms\\SceneryDataForm"),
              (QStringList{"Height", "Left", "Top", "Width"}));
}

} // namespace vmk

namespace vmk {

// A centre split from decimal degrees is shown without the noise of the split
// (122 deg 18.25 min is 18.2499999999996 minutes and 14.9999999999762 seconds).
TEST_F(SceneryDialogTest, TheCentreIsShownWithoutConversionNoise) {
    mScenery->centerLon = coordinate(-(122 + 18.25 / 60), "LON");
    // Makes sure the raw split really carries the noise. If it did not, the checks below would
    // pass without proving anything.
    ASSERT_EQ(numText(mScenery->centerLon.decimalMinutesSeconds()), "18.2499999999996");
    open();
    EXPECT_EQ(text("TextLonMin"), "18.25");
    EXPECT_EQ(text("lblEquivLong"), "W122:18:15");
}

} // namespace vmk

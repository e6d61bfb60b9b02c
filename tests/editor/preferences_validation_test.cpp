/*
 * Checks how the preferences dialog treats typed grid spacings, editor paths and numbers when OK
 * is pressed. An accepted entry closes the dialog and is compared in the globals. A refused one
 * must raise a single message box, keep the dialog open, bring back the page of the offending box
 * with the focus on it, and leave the stored settings alone. To prove the last point, the tests
 * take describe() or storedSettings() before open() and compare again after the refusal. Prompts
 * are cleared for each row of a table, so boxCount() counts that row only.
 */
#include "editor/preferences_fixture.h"

#include "core/globals.h"

#include <QPushButton>
#include <functional>
#include <vector>

namespace vmk {

namespace {

using test::describe;
using test::PreferencesTest;
using test::storedSettings;
using test::testPrompts;

// Compared as a whole by two tests, so a change to the dialog's wording has to be made here too.
const QString kGridMessage = QStringLiteral(
    "Grid distance value must be numeric, greater or equal than 100 and less than 10000 meters.");

} // namespace

// The grid spacing is refused below 100 m and from 10000 m on; the box then
// shows the number it was read as, and the dialog stays open on it.
TEST_F(PreferencesTest, GridSpacingIsChecked) {
    // A comma counts as a decimal point: "1500,5" is shown as 1500.5 and stored as 1500. Text that
    // is no number, or no text at all, is read as 0 and refused. The stored column is not looked
    // at in refused rows, where it is 0.
    const struct {
        const char* typed;
        bool accepted;
        const char* shown;
        int32_t stored;
    } cases[] = {
        {"100", true, "100", 100},        {"9999", true, "9999", 9999},
        {"1500,5", true, "1500.5", 1500}, {"2500.5", true, "2500.5", 2500},
        {"99.5", false, "99.5", 0},       {"10000", false, "10000", 0},
        {"abc", false, "0", 0},           {"", false, "0", 0},
        {"-200", false, "-200", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        testPrompts().clear();
        // An arbitrary mark: a refused OK must not ask for a redraw, so the 7 has to be still
        // there afterwards.
        gRedrawFlag = 7;
        // Set anew for each row, because an accepted row leaves its own spacing in the window.
        mWindow.GridSpaceM = 1000;
        const QStringList window = describe(mWindow);
        const auto stored = storedSettings();
        open();
        type("TextGrille", c.typed);
        // OK pressed from another page brings the box back into view.
        mDialog->tabOptions->setCurrentIndex(3);
        pressOK();
        EXPECT_EQ(text("TextGrille"), c.shown);
        if (c.accepted) {
            EXPECT_EQ(testPrompts().boxCount(), 0);
            EXPECT_FALSE(mDialog->isVisible());
            EXPECT_EQ(mWindow.GridSpaceM, c.stored);
            // Accepted rows end here; the checks below describe a refusal.
            continue;
        }
        ASSERT_EQ(testPrompts().boxCount(), 1);
        const BoxRequest box = testPrompts().lastBox();
        EXPECT_EQ(box.text, kGridMessage);
        EXPECT_EQ(box.icon, BoxIcon::Critical);
        EXPECT_EQ(box.title, errorTitle());
        EXPECT_TRUE(mDialog->isVisible());
        EXPECT_EQ(mDialog->tabOptions->currentIndex(), 0);
        EXPECT_EQ(mDialog->focusWidget(), control<QWidget>("TextGrille"));
        EXPECT_EQ(gRedrawFlag, 7);
        EXPECT_EQ(describe(mWindow), window);
        EXPECT_EQ(storedSettings(), stored);
    }
}

TEST_F(PreferencesTest, AnUncheckedGridIsNotChecked) {
    open();
    type("TextGrille", "5");
    // Switches the grid off, so the typed 5, far below the limit of 100, is neither refused nor
    // kept; the spacing is stored as 0.
    click("CheckGrille");
    pressOK();
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(mWindow.showGrid, 0);
    EXPECT_EQ(mWindow.GridSpaceM, 0);
}

TEST_F(PreferencesTest, TheTextEditorMustExist) {
    // The last row names a folder that exists, which still does not count as an editor. The
    // message quotes the path exactly as typed.
    const struct {
        QString typed;
        QString message;
    } cases[] = {
        {"C:\\Windows\\Notepad.exe", "C:\\Windows\\Notepad.exe : this file doesn't exist."},
        {path("bin/nothing"), path("bin/nothing") + " : this file doesn't exist."},
        {path("bin"), path("bin") + " : this file doesn't exist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        testPrompts().clear();
        const QStringList desktop = describe(gDesktop);
        open();
        type("Editor", c.typed);
        // Leaves the editor's page before OK, so that the index 1 expected below can only come
        // from the refusal.
        mDialog->tabOptions->setCurrentIndex(3);
        pressOK();
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, c.message);
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
        EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
        EXPECT_TRUE(mDialog->isVisible());
        EXPECT_EQ(mDialog->tabOptions->currentIndex(), 1);
        EXPECT_EQ(mDialog->focusWidget(), control<QWidget>("Editor"));
        EXPECT_EQ(describe(gDesktop), desktop);
    }
    // The empty box was given the desktop's editor.
    testPrompts().clear();
    open();
    type("Editor", "");
    pressOK();
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(gDesktop.TextEditor, path("bin/desktop-editor"));
}

TEST_F(PreferencesTest, AWindowsEditorStoredEarlierIsFoundUnderWine) {
    qputenv("WINEPREFIX", path("wine").toLocal8Bit());
    // The file is made with small letters while the typed path has capitals, so the search below
    // drive_c must ignore case.
    makeFile("wine/drive_c/windows/notepad.exe");
    open();
    type("Editor", "C:\\Windows\\Notepad.exe");
    pressOK();
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // The path is kept in its Windows form; the translated one serves only to find the file.
    EXPECT_EQ(gDesktop.TextEditor, "C:\\Windows\\Notepad.exe");
}

TEST_F(PreferencesTest, TheGridIsCheckedBeforeTheEditor) {
    open();
    type("TextGrille", "50");
    type("Editor", path("bin/nothing"));
    pressOK();
    // Both entries are wrong, yet only one box may appear: checking stops at the first refusal,
    // and the grid comes first.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, kGridMessage);
    EXPECT_EQ(mDialog->focusWidget(), control<QWidget>("TextGrille"));
}

// Numbers that are too small, unreadable or too large take their floors and
// fallbacks. Each box has its own list of typed texts; one OK stores the n-th
// text of every box.
TEST_F(PreferencesTest, TypedNumbersAreStoredByTheirRules) {
    struct Case {
        const char* typed;
        int32_t stored;
    };
    // The three increments are typed in metres and held in hundredths: 2.5 gives 250, and 1.239 is
    // cut to 123. 0.29 must give 29, although 0.29 * 100 in floating point falls just under 29, so
    // a plain cut would give 28. 327.66 gives 32766 and is the largest value taken; from 327.67
    // on, the box's own fallback applies: 100, 500 or 2000.
    const struct {
        const char* box;
        // A function and not a value, because the field has to be read after the OK of each round.
        std::function<int32_t()> field;
        // In the pixel and pan boxes a half goes to the even neighbour: 12.5 gives 12 and 13,5
        // gives 14. Text after the number is ignored, as in "75 px". For the pan step 20 is a
        // fallback and not a floor, since 12 is accepted.
        std::vector<Case> cases;
    } boxes[] = {
        {"txtPanStep",
         [] { return gDesktop.PanStep; },
         {{"-5", 20}, {"0", 20}, {"abc", 20}, {"12.5", 12}, {"13,5", 14}}},
        {"txtSelectPixels",
         [] { return gDesktop.SelectPixels; },
         {{"10", 50}, {"", 50}, {"75 px", 75}, {"60.5", 60}, {"49.6", 50}}},
        {"txtDragPixels", [] { return gDesktop.DragPixels; }, {{"2", 5}, {"x", 5}, {"7", 7}}},
        {"txtShiftIncr",
         [] { return gDesktop.shiftincr; },
         {{"2.5", 250}, {"0.29", 29}, {"1.239", 123}, {"400", 100}}},
        {"txtCtrlIncr", [] { return gDesktop.ctrlincr; }, {{"400", 500}, {"3", 300}}},
        {"txtAltIncr",
         [] { return gDesktop.altincr; },
         {{"400", 2000}, {"327.66", 32766}, {"327.67", 2000}, {"1e30", 2000}}},
    };
    // Five is the length of the longest list. A box whose list has run out keeps what open() put
    // into it, and a longer list would need a higher bound.
    for (size_t round = 0; round < 5; ++round) {
        open();
        for (const auto& box : boxes)
            if (round < box.cases.size())
                type(box.box, box.cases[round].typed);
        pressOK();
        // Stops at once if OK was refused, since the fields would then still hold the values of
        // the round before.
        ASSERT_FALSE(mDialog->isVisible());
        for (const auto& box : boxes) {
            if (round >= box.cases.size())
                continue;
            SCOPED_TRACE(std::string(box.box) + " " + box.cases[round].typed);
            EXPECT_EQ(box.field(), box.cases[round].stored);
        }
    }
}

// A small pan step or radius, or a text that is no number, keeps its rule;
// a number the setting cannot hold is refused with the box named, the dialog
// open on it and nothing stored.
TEST_F(PreferencesTest, ANumberTooLargeForItsSettingIsRefused) {
    // Unlike the increments, these boxes have no fallback for large numbers: 40000 is refused
    // here, while a shift increment of 400, which is also 40000 in hundredths, quietly becomes
    // 100.
    const struct {
        const char* box;
        const char* typed;
        const char* field;
    } cases[] = {
        {"txtPanStep", "1e30", "Panning step"},
        {"txtPanStep", "3000000000", "Panning step"},
        {"txtSelectPixels", "40000", "Select Search Radius"},
        {"txtDragPixels", "1e30", "Drag Pickup Radius"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        testPrompts().clear();
        const auto stored = storedSettings();
        open();
        type(c.box, c.typed);
        mDialog->tabOptions->setCurrentIndex(3);
        pressOK();
        ASSERT_EQ(testPrompts().boxCount(), 1);
        // Only the field's name is looked for, so the rest of the message may change freely.
        EXPECT_TRUE(testPrompts().lastBox().text.contains(QLatin1String(c.field)))
            << testPrompts().lastBox().text.toStdString();
        EXPECT_TRUE(mDialog->isVisible());
        EXPECT_EQ(mDialog->tabOptions->currentIndex(), 0);
        EXPECT_EQ(mDialog->focusWidget(), control<QWidget>(c.box));
        EXPECT_EQ(storedSettings(), stored);
    }
}

TEST_F(PreferencesTest, AStepSizeIsShownAgainInMetres) {
    open();
    type("txtShiftIncr", "2.5");
    pressOK();
    EXPECT_EQ(ReadSetting("Desktop", "ShiftIncr"), "250");
    // Opening again makes the dialog fill the box from the stored 250, which has to come back as
    // 2.5 and not as hundredths.
    open();
    EXPECT_EQ(text("txtShiftIncr"), "2.5");
}

} // namespace vmk

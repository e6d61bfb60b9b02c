/*
 * Runs the preferences dialog the way a user would, by clicks and key presses, and compares what
 * its controls show with the settings in memory and in the store. A typical test puts values into
 * gDesktop, mWindow or the store, calls open(), works the controls by object name, and leaves
 * through OK or Cancel before it checks the results. The order matters, because open() builds a
 * new dialog from the settings as they stand at that moment. Flags use -1 for on and 0 for off,
 * and gRedrawFlag and mApplied tell whether closing the dialog led to a redraw.
 */
#include "editor/preferences_fixture.h"

#include "core/numbers.h"
#include "editor/preferences_display_page.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace vmk {

namespace {

using test::describe;
using test::PreferencesTest;
using test::storedSettings;
using test::testPrompts;

} // namespace

TEST_F(PreferencesTest, OpensAtThePageTheCallerAsksFor) {
    // Parameters 1 to 4 open page param - 1, so 3 gives page 2. The values 0, 9 and -1 lie outside
    // that range and fall back to the first page.
    const struct {
        int16_t param;
        int page;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {9, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        // Has to be set before open(), which replaces the dialog of the previous round with a new
        // one.
        gDialogParam = c.param;
        open();
        EXPECT_EQ(mDialog->tabOptions->currentIndex(), c.page);
    }
    EXPECT_EQ(mDialog->tabOptions->tabText(0), "Display Options");
    EXPECT_EQ(mDialog->tabOptions->tabText(1), "&Program Directories");
    EXPECT_EQ(mDialog->tabOptions->tabText(2), "Compile Configuration");
    EXPECT_EQ(mDialog->tabOptions->tabText(3), "Color Schemes");
}

TEST_F(PreferencesTest, CaptionsFollowTheLanguage) {
    open();
    EXPECT_EQ(mDialog->objectName(), "frmPreferences");
    // The argument starts with a space because boxTitle() puts the program's name and version in
    // front of it.
    EXPECT_EQ(mDialog->windowTitle(), boxTitle(" Preferences"));
    EXPECT_TRUE(mDialog->windowTitle().startsWith("Vellumark Version "));
    // The group title carries the document's file name, which the fixture sets to Test.vmk.
    EXPECT_EQ(control<QGroupBox>("frmFileOptions")->title(), "Test.vmk Window Options");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Ok");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "&Cancel");
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Help");
    EXPECT_EQ(control<QPushButton>("cmdDefaults")->text(), "Defaults");
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Default BGL path :");
    EXPECT_EQ(control<QLabel>("Label3")->text(), "FS path :");
    EXPECT_EQ(control<QLabel>("Label12")->text(), "Command line :");
    EXPECT_EQ(control<QLabel>("Grille1")->text(), "meters");
    EXPECT_EQ(control<QAbstractButton>("CheckAirToolBar")->text(), "&Tool bar");
    EXPECT_EQ(control<QAbstractButton>("chkEditScenerycfg")->text(),
              "Edit FS2K Scenery.CFG File when BGL is installed");
    EXPECT_EQ(control<QGroupBox>("fraTextEditor")->title(), "Text editor");

    // Language 1 is French. The captions are looked at in a second dialog, built after the change.
    gDesktop.language = 1;
    open();
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Ok");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "&Annuler");
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "A&ide");
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Chemin fichiers BGL :");
    EXPECT_EQ(control<QLabel>("Label21")->text(), "Chemin fichiers BGL :");
    // The accented letter is compared as UTF-8, so this source has to stay in that encoding.
    EXPECT_EQ(control<QLabel>("Grille1")->text(), "mètres");
    EXPECT_EQ(control<QAbstractButton>("CheckAirToolBar")->text(), "&Barre d'&outils");
    EXPECT_EQ(control<QAbstractButton>("checkColor")->text(), "Afficher &Coleur objets");
    // This caption stays English in language 1 and differs from the one above just in its capital
    // E.
    EXPECT_EQ(control<QGroupBox>("fraTextEditor")->title(), "Text Editor");
}

TEST_F(PreferencesTest, ControlsShowTheSettings) {
    // The increments are kept in hundredths and shown with one decimal: 250 becomes 2.5, and 1234
    // becomes 12.34 and is shown as 12.3.
    gDesktop.shiftincr = 250;
    gDesktop.ctrlincr = 1234;
    gDesktop.PanStep = 35;
    gDesktop.SelectPixels = 120;
    // On is 1 here and -1 for UseFileBGLDirectory below. Both tick their box, so the dialog has to
    // accept either value as on.
    gDesktop.XMLWindowFlag = 1;
    gDesktop.CoordinateSystem = 1;
    mWindow.GridSpaceM = 2500;
    mWindow.ColorScheme = 2;
    mWindow.UseFileBGLDirectory = -1;
    open();
    EXPECT_EQ(text("txtShiftIncr"), "2.5");
    EXPECT_EQ(text("txtCtrlIncr"), "12.3");
    // The Alt increment and the drag distance are not set above, so these two boxes show the
    // defaults that SetUp loaded.
    EXPECT_EQ(text("txtAltIncr"), "20.0");
    EXPECT_EQ(text("txtPanStep"), "35");
    EXPECT_EQ(text("txtSelectPixels"), "120");
    EXPECT_EQ(text("txtDragPixels"), "8");
    EXPECT_EQ(text("TextGrille"), "2500");
    EXPECT_TRUE(checked("chkXMLWindow"));
    EXPECT_TRUE(checked("optConversion(1)"));
    // Both groups of colour options start at the window's scheme, so ColorScheme 2 selects the
    // third button in each.
    EXPECT_TRUE(checked("optFileColor(2)"));
    EXPECT_TRUE(checked("optColor(2)"));
    EXPECT_TRUE(checked("chkSaveBGLDirectory"));
    // The folder shown is the one held by the document, not the FileBGLDirectory field of the
    // window.
    EXPECT_EQ(text("txtFileBGLPath"), mScenery->BGLDirectory);
    EXPECT_EQ(text("Editor"), gDesktop.TextEditor);
    // Configuration 0 is both the one on display and the active one at the start. Its folder FS0
    // and version 7 come from SetUp.
    EXPECT_EQ(text("txtFSPath"), path("FS0"));
    EXPECT_TRUE(checked("optConfig(0)"));
    EXPECT_TRUE(checked("optActiveConfig(0)"));
    EXPECT_TRUE(checked("fsVersion(7)"));
}

TEST_F(PreferencesTest, OptionsThatAreOffShowNoValue) {
    // The steps of 35 and 2500 stay in memory while their options are off, which shows that the
    // blank boxes follow the flags and not the numbers.
    gDesktop.PanArrowFlag = 0;
    gDesktop.PanStep = 35;
    mWindow.showGrid = 0;
    mWindow.GridSpaceM = 2500;
    mWindow.ShowPolygons = 0;
    // Points depend on polygons: with polygons off, the box for points is clear and disabled
    // although its own flag is on.
    mWindow.ShowPoints = -1;
    open();
    auto* pan = control<QLineEdit>("txtPanStep");
    auto* grid = control<QLineEdit>("TextGrille");
    EXPECT_TRUE(pan->text().isEmpty());
    EXPECT_FALSE(pan->isEnabled());
    EXPECT_TRUE(grid->text().isEmpty());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(control<QLabel>("Grille1")->isEnabled());
    EXPECT_FALSE(checked("CheckAirPolPoint"));
    EXPECT_FALSE(control<QWidget>("CheckAirPolPoint")->isEnabled());

    // Ticking proposes 50 m of panning and a 1000 m grid.
    click("chkPanArrows");
    EXPECT_TRUE(pan->isEnabled());
    // The proposal wins over the 35 still held in gDesktop.
    EXPECT_EQ(pan->text(), "50");
    click("CheckGrille");
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(grid->text(), "1000");
    // A second click takes the proposal away again, so an unticked option has a blank, disabled
    // box however it got there.
    click("CheckGrille");
    EXPECT_TRUE(grid->text().isEmpty());
    EXPECT_FALSE(grid->isEnabled());
}

TEST_F(PreferencesTest, ASmallGridIsShownAsAThousandMetres) {
    // The grid itself is left on, as it is by default. With showGrid at 0 the box would be blank
    // instead of showing 1000.
    mWindow.GridSpaceM = 50;
    open();
    EXPECT_EQ(text("TextGrille"), "1000");
    // Opening changed nothing yet.
    EXPECT_EQ(mWindow.GridSpaceM, 50);
}

TEST_F(PreferencesTest, TypingAGridSpacingMakesOKTheDefaultButton) {
    open();
    auto* ok = control<QPushButton>("Command1");
    EXPECT_FALSE(ok->isDefault());
    // The text arrives as key events and not through setText(), so handlers that react to a user's
    // edit run too.
    type("TextGrille", "1500");
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(PreferencesTest, OKStoresEveryPage) {
    gDialogParam = 1;
    open();
    // Display page
    type("txtPanStep", "35");
    type("txtSelectPixels", "120");
    type("txtDragPixels", "9");
    // Goes the opposite way to the display: 2.5 typed here is stored as 250.
    type("txtShiftIncr", "2.5");
    // A click toggles, so the expected flags depend on the starting state. ShowFSUIPC starts off
    // and ends at -1, while XMLWindowFlag starts on and ends at 0.
    click("chkFSUIPC");
    click("chkZoomGrid");
    click("chkXMLWindow");
    click("optConversion(1)");
    click("CheckAirStatusBar");
    type("TextGrille", "2500");
    click("chkShowExclude");
    click("chkSaveBGLDirectory");
    // The blanks around the path and the slash at its end have to be gone from the stored folder,
    // so this becomes out/bgl under the temporary folder.
    type("txtFileBGLPath", " " + path("out/bgl") + "/ ");
    click("optFileColor(1)");
    // Folders page
    type("txtMDLTexture", path("textures") + "/");
    type("txtCompiler", path("bin/bglcomp.exe"));
    // Configuration page: C becomes the active one; A gets a new simulator folder.
    type("txtFSPath", "  " + path("NewFS") + "/ ");
    click("fsVersion(6)");
    click("chkFSRunning");
    click("chkEditScenerycfg");
    // The active configuration and the one being edited are separate choices. optConfig still
    // stands at 0, so the folder and version entered above go to configuration 0 while ConfigIndex
    // becomes 2.
    click("optActiveConfig(2)");
    pressOK();

    EXPECT_EQ(mDialog->result(), QDialog::Accepted);
    EXPECT_FALSE(mDialog->isVisible());
    // SetUp left 7 in this flag, so -1 can have come from nowhere but the dialog.
    EXPECT_EQ(gRedrawFlag, -1);
    // The open windows are told once, not once for each page or setting.
    EXPECT_EQ(mApplied, 1);

    EXPECT_EQ(gDesktop.PanStep, 35);
    EXPECT_EQ(gDesktop.SelectPixels, 120);
    EXPECT_EQ(gDesktop.DragPixels, 9);
    EXPECT_EQ(gDesktop.shiftincr, 250);
    EXPECT_EQ(gDesktop.ShowFSUIPC, -1);
    EXPECT_EQ(gDesktop.ZoomGridFlag, -1);
    EXPECT_EQ(gDesktop.XMLWindowFlag, 0);
    EXPECT_EQ(gDesktop.CoordinateSystem, 1);
    EXPECT_EQ(gDesktop.MDLTextureDirectory, path("textures"));
    EXPECT_EQ(gDesktop.CompilerDirectory, path("bin/bglcomp.exe"));
    EXPECT_EQ(gDesktop.AutoEditScenery, 0);
    EXPECT_EQ(gDesktop.ConfigIndex, 2);
    // Compares addresses: ActiveConfig() has to refer to the entry in gConfigurations itself, not
    // to a copy.
    EXPECT_EQ(&gDesktop.ActiveConfig(), &gConfigurations[2]);

    EXPECT_EQ(mWindow.StatusBar, 0);
    EXPECT_EQ(mWindow.GridSpaceM, 2500);
    EXPECT_EQ(mWindow.showExclude, -1);
    EXPECT_EQ(mWindow.UseFileBGLDirectory, -1);
    EXPECT_EQ(mWindow.ColorScheme, 1);
    // The window draws with the scheme it now uses.
    EXPECT_EQ(mWindow.Colors.clrBackground, gColorSchemes[1].Background);

    EXPECT_EQ(mScenery->BGLDirectory, path("out/bgl"));
    // OK also creates the document's BGL folder, which did not exist before.
    EXPECT_TRUE(QFileInfo(path("out/bgl")).isDir());

    EXPECT_EQ(gConfigurations[0].FSDirectory, path("NewFS"));
    EXPECT_EQ(gConfigurations[0].fsVersion, 6);
    EXPECT_EQ(gConfigurations[0].CheckFSRunning, 0);
    // A configuration that was not edited keeps its folder.
    EXPECT_EQ(gConfigurations[1].FSDirectory, path("FS1"));

    // And the store holds the same.
    EXPECT_EQ(ReadSetting("Desktop", "PanStep"), "35");
    // The key differs from the field: SelectPixels is stored as SelectRadius.
    EXPECT_EQ(ReadSetting("Desktop", "SelectRadius"), "120");
    // The store holds the increment in hundredths, as memory does, and not the 2.5 of the text
    // box.
    EXPECT_EQ(ReadSetting("Desktop", "ShiftIncr"), "250");
    EXPECT_EQ(ReadSetting("Desktop", "ConfigIndex"), "2");
    EXPECT_EQ(ReadSetting("Desktop", "MDLTextureDirectory"), path("textures"));
    EXPECT_EQ(ReadSetting("Configuration0", "FSDirectory"), path("NewFS"));
    EXPECT_EQ(ReadSetting("Configuration0", "FSVersion"), "6");
    // Flags are written as the words True and False, not as -1 and 0.
    EXPECT_EQ(ReadSetting("Configuration0", "CheckFSRunning"), "False");
    // The view's settings go under a section named after the document's file.
    EXPECT_EQ(ReadSetting("Files\\Test.vmk", "GridSpace"), "2500");
    EXPECT_EQ(ReadSetting("Files\\Test.vmk", "ColorScheme"), "1");
    EXPECT_EQ(ReadSetting("Files\\Test.vmk", "ShowStatusBar"), "False");
    // UseFileBGLDirectory is stored under the name SaveBGLDirectory.
    EXPECT_EQ(ReadSetting("Files\\Test.vmk", "SaveBGLDirectory"), "True");
}

TEST_F(PreferencesTest, OKWithOptionsOffStoresThemOff) {
    mWindow.ShowPolygons = 0;
    mWindow.ShowPoints = -1;
    open();
    // The grid is on by default, so this click turns it off.
    click("CheckGrille");
    pressOK();
    EXPECT_EQ(mWindow.showGrid, 0);
    // Turning the grid off clears its spacing as well, since the box is blank by then.
    EXPECT_EQ(mWindow.GridSpaceM, 0);
    // ShowPoints was -1 before. Its box was clear because polygons are off, and OK stores what the
    // box shows.
    EXPECT_EQ(mWindow.ShowPoints, 0);
}

TEST_F(PreferencesTest, BlankFileBGLFolderTakesTheActiveConfigurations) {
    mWindow.UseFileBGLDirectory = -1;
    // Written straight to the store before open(), so the path has to reach the dialog from there.
    // The slash at the end must be dropped on the way.
    WriteSetting("Configuration0", "BGLDirectory", path("active/bgl") + "/");
    open();
    // Blanks alone count as no folder. The flag for a folder of the file's own then goes off
    // although its box is still ticked.
    type("txtFileBGLPath", "   ");
    pressOK();
    EXPECT_EQ(mWindow.UseFileBGLDirectory, 0);
    EXPECT_EQ(mScenery->BGLDirectory, path("active/bgl"));
    EXPECT_TRUE(QFileInfo(path("active/bgl")).isDir());
}

TEST_F(PreferencesTest, ABGLFolderInWindowsFormIsNotMadeWhereItMapsNowhere) {
    // SetUp points WINEPREFIX at a folder that does not exist, so drive Q: has no counterpart on
    // disk. The path has to be kept as text, backslashes included.
    WriteSetting("Configuration0", "BGLDirectory", "Q:\\Scenery\\Out");
    const QString here = QDir::currentPath();
    open();
    pressOK();
    EXPECT_EQ(mScenery->BGLDirectory, "Q:\\Scenery\\Out");
    // Where a backslash is an ordinary character, making this path would leave a stray folder in
    // the current directory. The two checks cover a path split at its backslashes and one taken
    // whole.
    EXPECT_FALSE(QFileInfo::exists(QDir(here).filePath("Q:")));
    EXPECT_FALSE(QFileInfo::exists(QDir(here).filePath("Q:\\Scenery\\Out")));
}

TEST_F(PreferencesTest, NoFolderIsMadeAtTheDisassemblersPath) {
    // This setting names a program and not a folder. Neither the file nor its parent folders exist
    // beforehand, so anything found there afterwards was made by OK.
    const QString disassembler = path("tools/BGLX/BGLXML.EXE");
    open();
    type("txtDisassembler", disassembler);
    pressOK();
    EXPECT_EQ(gDesktop.DisassemblerDirectory, disassembler);
    EXPECT_FALSE(QFileInfo::exists(disassembler));
    EXPECT_FALSE(QFileInfo::exists(path("tools")));
}

TEST_F(PreferencesTest, WithoutAMapWindowOnlyTheProgramsSettingsAreStored) {
    // Passes null for both document and view. The group for the file is then disabled, and its
    // title has no file name before the blank.
    open(false);
    EXPECT_FALSE(control<QWidget>("frmFileOptions")->isEnabled());
    EXPECT_EQ(control<QGroupBox>("frmFileOptions")->title(), " Window Options");
    type("txtSelectPixels", "150");
    pressOK();
    EXPECT_EQ(gDesktop.SelectPixels, 150);
    // The redraw is asked for even though there is no map window.
    EXPECT_EQ(gRedrawFlag, -1);
}

// Cancel, Esc and the close box all leave every setting as it was, in memory
// and in the store, also the values the dialog only proposes while it runs.
class PreferencesCancelTest : public PreferencesTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    // Leaves the dialog by the route the parameter names. The last branch takes any other name,
    // here closebox, and calls close() on the dialog, which sends a close event as the window's
    // own button does.
    void close() {
        // Held as a QString so that the comparisons below look at the text. Two const char
        // pointers would be compared by address.
        const QString way = GetParam();
        if (way == "button")
            click("Command2");
        else if (way == "esc")
            QTest::keyClick(mDialog.get(), Qt::Key_Escape);
        else
            mDialog->close();
    }
};

TEST_P(PreferencesCancelTest, ChangesNothing) {
    // The options start off while their numbers are set, so that ticking them below makes the
    // dialog propose values which must not leak into the settings.
    gDesktop.PanArrowFlag = 0;
    gDesktop.PanStep = 35;
    mWindow.showGrid = 0;
    mWindow.GridSpaceM = 2500;
    mWindow.ShowPolygons = 0;
    mWindow.ShowPoints = -1;
    // Memory and store are brought into line before the snapshots, so a later difference can come
    // from nothing but the dialog.
    SaveDesktopSettings(gDesktop);
    SaveWindowSettings(mScenery->filename, mWindow);
    const QStringList desktop = describe(gDesktop);
    const QStringList window = describe(mWindow);
    const QStringList configurations = describe(gConfigurations);
    // A copy of the whole array, as the dialog may change the global one while it is open.
    const auto schemes = gColorSchemes;
    const QString bglDirectory = mScenery->BGLDirectory;
    const auto stored = storedSettings();

    open();
    // Edits on every page.
    click("chkPanArrows");
    type("txtPanStep", "80");
    click("CheckGrille");
    type("TextGrille", "750");
    click("CheckAirPolPoint");
    type("txtSelectPixels", "300");
    type("txtMDLTexture", path("elsewhere"));
    type("txtFSPath", path("OtherFS"));
    // Switches configuration after an edit, so the dialog has to keep the unsaved folder of the
    // first one aside without writing it to gConfigurations.
    click("optConfig(1)");
    type("txtBGLPath", path("OtherBGL"));
    click("optActiveConfig(1)");
    click("optFileColor(2)");
    click("chkSaveBGLDirectory");
    type("txtFileBGLPath", path("other/out"));
    // Each answer is queued before the click that opens the picker, because the picker is asked
    // during that click.
    mPickerAnswers.push_back(0x123456);
    click("lblVOR");
    mPickerAnswers.push_back(0x654321);
    click("lblBackground");
    // The reset is pressed with scheme 1 selected, after two colours were edited.
    click("optColor(1)");
    click("cmdResetColorScheme");
    close();

    EXPECT_FALSE(mDialog->isVisible());
    EXPECT_EQ(mDialog->result(), QDialog::Rejected);
    // Cancelling sets the flag to 0 rather than leaving the 7 from SetUp.
    EXPECT_EQ(gRedrawFlag, 0);
    EXPECT_EQ(mApplied, 0);
    EXPECT_EQ(describe(gDesktop), desktop);
    EXPECT_EQ(describe(mWindow), window);
    EXPECT_EQ(describe(gConfigurations), configurations);
    for (int n = 0; n <= 2; ++n)
        EXPECT_TRUE(test::sameColors(gColorSchemes[n], schemes[n])) << n;
    EXPECT_EQ(mScenery->BGLDirectory, bglDirectory);
    // The folder typed above must not have been created either.
    EXPECT_FALSE(QFileInfo::exists(path("other/out")));
    // Placements are left out of this comparison, since closing the dialog does write those.
    EXPECT_EQ(storedSettings(), stored);
}

// Each value runs as a test of its own, with a fresh SetUp and TearDown.
INSTANTIATE_TEST_SUITE_P(EveryWayOut, PreferencesCancelTest,
                         ::testing::Values("button", "esc", "closebox"));

TEST_F(PreferencesTest, PlacementIsKeptOnEveryClose) {
    open();
    // Cancel is enough to store the placement, unlike the settings.
    click("Command2");
    EXPECT_TRUE(settingExists("Forms\\OptionsForm", "Top"));
    EXPECT_TRUE(settingExists("Forms\\OptionsForm", "Width"));
}

TEST_F(PreferencesTest, DefaultsAsksFirst) {
    gDesktop.SelectPixels = 120;
    SaveDesktopSettings(gDesktop);
    const QStringList desktop = describe(gDesktop);
    const auto stored = storedSettings();
    open();
    // The answer must be waiting before the click, which brings up the box.
    testPrompts().answerBox(BoxResult::No);
    click("cmdDefaults");
    const BoxRequest box = testPrompts().lastBox();
    EXPECT_EQ(box.title, "Reset Confirmation Dialog");
    EXPECT_EQ(box.text, "Warning - All Options and Directory Entries will be reset to Vellumark "
                        "defaults. \nContinue?");
    EXPECT_EQ(box.icon, BoxIcon::Exclamation);
    EXPECT_EQ(box.buttons, BoxButtons::YesNo);
    // After No, memory, store and controls all still hold the old values.
    EXPECT_EQ(describe(gDesktop), desktop);
    EXPECT_EQ(storedSettings(), stored);
    EXPECT_EQ(text("txtSelectPixels"), "120");
}

TEST_F(PreferencesTest, DefaultsResetsTheStoreAndEverySetting) {
    gDesktop.SelectPixels = 120;
    gDesktop.language = 1;
    gDesktop.setRecentFile(1, path("a.vmk"));
    gColorSchemes[1].VOR = 0x010203;
    gColorSchemes[0].Background = 0x0A0B0C;
    // Copies the changed background into the window, so the last check of this test fails unless
    // the reset reaches the window's colours too.
    mWindow.SetWindowColors();
    SaveDesktopSettings(gDesktop);
    open();
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "&Annuler");
    testPrompts().answerBox(BoxResult::Yes);
    click("cmdDefaults");

    // Nothing of the old settings is left in the store or in memory.
    EXPECT_TRUE(storedSettings().isEmpty());
    EXPECT_EQ(gDesktop.SelectPixels, 200);
    EXPECT_EQ(gDesktop.language, 0);
    EXPECT_TRUE(gDesktop.RecentFile(1).isEmpty());
    // The default editor is the one named by VISUAL, a different file from the bin/editor that
    // SetUp had stored.
    EXPECT_EQ(gDesktop.TextEditor, path("bin/desktop-editor"));
    for (int n = 0; n <= 2; ++n)
        EXPECT_TRUE(test::sameColors(gColorSchemes[n], test::builtInScheme(n))) << n;
    EXPECT_EQ(gConfigurations[0].FSDirectory, ""); // no simulator under Wine here

    // The dialog shows the defaults, in English.
    EXPECT_EQ(text("txtSelectPixels"), "200");
    // The default step is 20. The 50 proposed on ticking the option is a separate number.
    EXPECT_EQ(text("txtPanStep"), "20");
    EXPECT_EQ(text("txtFSPath"), "");
    EXPECT_EQ(text("Editor"), path("bin/desktop-editor"));
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "&Cancel");
    // The colour labels show their colour as text colour, so the palette is what gets compared.
    EXPECT_EQ(control<QLabel>("lblVOR")->palette().color(QPalette::WindowText),
              qColorOf(test::builtInScheme(mWindow.ColorScheme).VOR));

    // The reset cannot be taken back: closing redraws with it.
    click("Command2");
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(mApplied, 1);
    EXPECT_EQ(gDesktop.SelectPixels, 200);
    EXPECT_EQ(mWindow.Colors.clrBackground, test::builtInScheme(0).Background);
}

TEST_F(PreferencesTest, HelpAsksForItsPage) {
    open();
    QSignalSpy help(mDialog.get(), &PreferencesDialog::helpRequested);
    click("Command3");
    // F1 is sent to the dialog itself and has to lead to the same page as the Help button.
    QTest::keyClick(mDialog.get(), Qt::Key_F1);
    // Stops the test if the count is wrong, because the next lines index both entries.
    ASSERT_EQ(help.count(), 2);
    EXPECT_EQ(help.at(0).at(0).toInt(), 402);
    EXPECT_EQ(help.at(1).at(0).toInt(), 402);
    EXPECT_TRUE(mDialog->isVisible());
}

} // namespace vmk

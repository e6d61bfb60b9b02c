/*
 * Drives the preferences dialog over its colour, configuration and folder pages and compares what
 * the boxes show, what the choosers are asked for, and what reaches the globals and stored
 * settings. Starting values go into the globals or settings before open(), because the dialog
 * takes its first state from them. Edits then go through click() and type(), and pressOK() is the
 * step that puts them in force. Colour answers are queued in mPickerAnswers and the colours
 * offered are collected in mPickerStarts, while folder and file choosers are answered and recorded
 * by testPrompts(). A chooser with no queued answer counts as cancelled.
 */
#include "editor/preferences_fixture.h"

#include "core/globals.h"
#include "core/path_parts.h"

#include <QGroupBox>
#include <QPushButton>

namespace vmk {

namespace {

using test::PreferencesTest;
using test::testPrompts;

// Reads the palette role that a QLabel draws its text with. The background checks read
// QPalette::Window instead.
QColor textColor(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// Picks out the chooser records in the order they were asked, so that records of another kind do
// not shift an index such as fileRequests()[0].
QList<FileRequest> fileRequests() {
    QList<FileRequest> out;
    for (const auto& record : testPrompts().records())
        if (record.kind == test::TestPrompts::Record::Kind::File)
            out.append(record.file);
    return out;
}

} // namespace

// ---- Colour schemes ---------------------------------------------------------

TEST_F(PreferencesTest, ColourPageShowsTheWindowsScheme) {
    mWindow.ColorScheme = 1;
    // Has to open the dialog on the tab with index 3; the tab indexes count from zero.
    gDialogParam = 4;
    open();
    EXPECT_EQ(mDialog->tabOptions->currentIndex(), 3);
    EXPECT_TRUE(checked("optColor(1)"));
    const ColorSchemeStruct& white = gColorSchemes[1];
    // The background colour is painted in two places, on its own label and on the frame around all
    // the colour names, so both are compared.
    EXPECT_EQ(control<QLabel>("lblBackground")->palette().color(QPalette::Window),
              qColorOf(white.Background));
    EXPECT_EQ(control<QGroupBox>("fraColorScheme")->palette().color(QPalette::Window),
              qColorOf(white.Background));
    EXPECT_EQ(textColor(control<QLabel>("lblVOR")), qColorOf(white.VOR));
    EXPECT_EQ(control<QLabel>("lblVOR")->text(), "VOR Navaid");
    EXPECT_EQ(textColor(control<QLabel>("lblElevPolyFill")), qColorOf(white.ElevPolyFill));
    EXPECT_EQ(control<QLabel>("Label24")->text(), "Background:");

    click("optColor(2)");
    // The label and field names do not match one to one: lblGridXCenter shows GridXmain. A lookup
    // by name alone would miss this pair.
    EXPECT_EQ(textColor(control<QLabel>("lblGridXCenter")), qColorOf(gColorSchemes[2].GridXmain));
}

TEST_F(PreferencesTest, ClickingAColourNameEditsThatColourOfTheShownScheme) {
    mWindow.ColorScheme = 1;
    const auto before = gColorSchemes;
    const int32_t chosen = rgbColor(10, 20, 30);
    open();
    // The answer may be queued after open(), but it must be there before the click, since the
    // click is what asks for a colour.
    mPickerAnswers.push_back(chosen);
    click("lblVOR");
    ASSERT_EQ(mPickerStarts.size(), 1u);
    EXPECT_EQ(mPickerStarts[0], before[1].VOR);
    EXPECT_EQ(textColor(control<QLabel>("lblVOR")), QColor(10, 20, 30));
    // Not in force before OK.
    EXPECT_EQ(gColorSchemes[1].VOR, before[1].VOR);
    pressOK();

    // Only VOR may differ. The expected scheme is the earlier one with that single colour
    // replaced, and schemes 0 and 2 must equal their earlier state.
    ColorSchemeStruct expected = before[1];
    expected.VOR = chosen;
    EXPECT_TRUE(test::sameColors(gColorSchemes[1], expected));
    EXPECT_TRUE(test::sameColors(gColorSchemes[0], before[0]));
    EXPECT_TRUE(test::sameColors(gColorSchemes[2], before[2]));
    // The setting is compared as text, so the blank in front of the number is part of the stored
    // format.
    EXPECT_EQ(ReadSetting("Color1", "VOR"), " " + QString::number(chosen));
    // The window uses scheme 1, so the new colour has to reach the window's own colours as well as
    // the scheme table.
    EXPECT_EQ(mWindow.Colors.clrVOR, chosen);
}

TEST_F(PreferencesTest, ACancelledColourChoiceKeepsTheColour) {
    const auto before = gColorSchemes;
    open();
    click("lblRiver"); // nothing queued: the chooser is cancelled
    click("lblBackground");
    // Two recorded starts show that the chooser did open for both clicks. Without this check,
    // labels that ignore the mouse would pass the test too.
    EXPECT_EQ(mPickerStarts.size(), 2u);
    EXPECT_EQ(textColor(control<QLabel>("lblRiver")), qColorOf(before[0].River));
    EXPECT_EQ(control<QLabel>("lblBackground")->palette().color(QPalette::Window),
              qColorOf(before[0].Background));
    pressOK();
    EXPECT_TRUE(test::sameColors(gColorSchemes[0], before[0]));
}

TEST_F(PreferencesTest, TheBackgroundIsPickedOnItsLabelOrOnTheFrame) {
    open();
    mPickerAnswers.push_back(rgbColor(1, 2, 3));
    click("lblBackground");
    EXPECT_EQ(mPickerStarts.back(), gColorSchemes[0].Background);
    EXPECT_EQ(control<QLabel>("lblBackground")->palette().color(QPalette::Window), QColor(1, 2, 3));
    EXPECT_EQ(control<QGroupBox>("fraColorScheme")->palette().color(QPalette::Window),
              QColor(1, 2, 3));
    mPickerAnswers.push_back(rgbColor(4, 5, 6));
    // The point near the corner makes the click land on the frame itself. Without a position QTest
    // clicks the centre of the widget, where a colour label may lie.
    QTest::mouseClick(control<QWidget>("fraColorScheme"), Qt::LeftButton, {}, QPoint(2, 2));
    // The second choice starts from the colour picked a moment ago, 1, 2, 3, and not from
    // gColorSchemes, which keeps the old background until OK.
    EXPECT_EQ(mPickerStarts.back(), rgbColor(1, 2, 3));
    pressOK();
    EXPECT_EQ(gColorSchemes[0].Background, rgbColor(4, 5, 6));
}

TEST_F(PreferencesTest, EachSchemeKeepsItsEditsUntilOK) {
    open();
    click("optColor(2)");
    mPickerAnswers.push_back(rgbColor(9, 9, 9));
    click("lblRamp");
    // Going to another scheme and back shows both halves of the rule: the edit of scheme 2 must
    // not appear in scheme 0, and it must still be there on return.
    click("optColor(0)");
    EXPECT_EQ(textColor(control<QLabel>("lblRamp")), qColorOf(gColorSchemes[0].Ramp));
    click("optColor(2)");
    EXPECT_EQ(textColor(control<QLabel>("lblRamp")), QColor(9, 9, 9));
    pressOK();
    EXPECT_EQ(gColorSchemes[2].Ramp, rgbColor(9, 9, 9));
    EXPECT_EQ(gColorSchemes[0].Ramp, test::builtInScheme(0).Ramp);
}

TEST_F(PreferencesTest, ResetToDefaultRefillsTheShownScheme) {
    // Scheme 1 gets two kinds of deviation: VOR differs before the dialog opens, and ILS is edited
    // inside it. The reset has to undo both.
    gColorSchemes[1].VOR = rgbColor(1, 1, 1);
    gColorSchemes[2].VOR = rgbColor(2, 2, 2);
    open();
    click("optColor(1)");
    mPickerAnswers.push_back(rgbColor(3, 3, 3));
    click("lblILS");
    click("cmdResetColorScheme");
    EXPECT_EQ(textColor(control<QLabel>("lblVOR")), qColorOf(test::builtInScheme(1).VOR));
    EXPECT_EQ(textColor(control<QLabel>("lblILS")), qColorOf(test::builtInScheme(1).ILS));
    pressOK();
    EXPECT_TRUE(test::sameColors(gColorSchemes[1], test::builtInScheme(1)));
    // The reset covers the shown scheme only, so the changed VOR of scheme 2 outlives it and the
    // OK.
    EXPECT_EQ(gColorSchemes[2].VOR, rgbColor(2, 2, 2));
}

// ---- Simulator configurations -------------------------------------------------

TEST_F(PreferencesTest, SwitchingConfigurationsKeepsTheEditsOfEach) {
    gDialogParam = 3;
    open();
    type("txtFSPath", path("EditedA"));
    click("fsVersion(3)");
    click("optConfig(1)");
    // This folder and version belong to the second configuration, so the switch must have refilled
    // the boxes instead of leaving the edits of the first in them.
    EXPECT_EQ(text("txtFSPath"), path("FS1"));
    EXPECT_TRUE(checked("fsVersion(7)"));
    // The slash typed at the end is dropped on storing: the setting and the global are both
    // expected to end in "afd".
    type("txtAFDBGLPath", path("EditedB/afd") + "/");
    click("optConfig(0)");
    EXPECT_EQ(text("txtFSPath"), path("EditedA"));
    EXPECT_TRUE(checked("fsVersion(3)"));
    // The file BGL folder of the window page is not touched by the switching.
    EXPECT_EQ(text("txtFileBGLPath"), mScenery->BGLDirectory);
    pressOK();

    EXPECT_EQ(ReadSetting("Configuration0", "FSDirectory"), path("EditedA"));
    EXPECT_EQ(ReadSetting("Configuration0", "FSVersion"), "3");
    EXPECT_EQ(ReadSetting("Configuration1", "AFDBGLDirectory"), path("EditedB/afd"));
    // The third configuration is never selected here, and its folder must come through the OK
    // unchanged.
    EXPECT_EQ(ReadSetting("Configuration2", "FSDirectory"), path("FS2"));
    EXPECT_EQ(gConfigurations[0].FSDirectory, path("EditedA"));
    EXPECT_EQ(gConfigurations[1].AFDBGLDirectory, path("EditedB/afd"));
    // The active configuration stays the first.
    EXPECT_EQ(gDesktop.ConfigIndex, 0);
}

TEST_F(PreferencesTest, ConfigurationFoldersAreTrimmedButTheMacroFolder) {
    open();
    // Blanks on both sides and the closing slash all have to go, and the next box shows that a
    // closing backslash is dropped as well.
    type("txtBGLPath", "  " + path("bgl") + "/  ");
    type("txtExclBGLPath", path("excl") + "\\");
    // The macro folder follows its own rule: the closing slash goes, but the leading blank is kept
    // and is stored with the path.
    type("txtUserMacroDirectory", " " + path("macros") + "/");
    pressOK();
    EXPECT_EQ(gConfigurations[0].BGLDirectory, path("bgl"));
    EXPECT_EQ(gConfigurations[0].ExcludeBGLDirectory, path("excl"));
    EXPECT_EQ(ReadSetting("Configuration0", "UserMACRODirectory"), " " + path("macros"));
}

TEST_F(PreferencesTest, TheTextureFolderIsProposedFromTheBGLFolder) {
    WriteSetting("Configuration0", "BGLDirectory", "C:\\FS\\ADDON SCENERY\\SCENERY");
    WriteSetting("Configuration1", "BGLDirectory", "E:\\Out");
    WriteSetting("Configuration1", "TEXTUREDirectory", "E:\\Tex");
    WriteSetting("Configuration2", "BGLDirectory", path("fs/Addon Scenery/scenery"));
    gDialogParam = 3;
    open();
    // From what the configuration holds, not from the box being edited.
    type("txtBGLPath", "D:\\Other\\SCENERY");
    // The proposal is made when the box gets the focus. The last part, SCENERY, is replaced by
    // Texture, so C:\FS\ADDON SCENERY\SCENERY gives C:\FS\ADDON SCENERY\Texture.
    focusIn("txtTexturePath");
    EXPECT_EQ(text("txtTexturePath"), "C:\\FS\\ADDON SCENERY\\Texture");
    click("optConfig(1)");
    focusIn("txtTexturePath");
    // A texture folder that is already set wins over any proposal.
    EXPECT_EQ(text("txtTexturePath"), "E:\\Tex");
    click("optConfig(2)");
    focusIn("txtTexturePath");
    // The same rule holds for forward slashes and for "scenery" in small letters; the separators
    // of the BGL folder are kept.
    EXPECT_EQ(text("txtTexturePath"), path("fs/Addon Scenery/Texture"));
}

// ---- Folder and program choosers ---------------------------------------------

TEST_F(PreferencesTest, FolderButtonsFillTheirBoxesWithTheChosenFolder) {
    const struct {
        const char* button;
        const char* box;
    } cases[] = {
        {"Command5", "txtFSPath"},
        {"Command6", "txtBGLPath"},
        {"Command7", "txtDefaultVMKDirectory"},
        {"Command10", "txtMacroDirectory"},
        {"Command11", "txtUserMacroDirectory"},
        {"Command12", "txtBMP2KDirectory"},
        {"Command14", "txtFileBGLPath"},
        {"Command15", "txtTexturePath"},
        {"Command16", "txtAFDBGLPath"},
        {"Command17", "txtMDLTexture"},
        {"Command18", "txtExclBGLPath"},
    };
    // One dialog stays open over all the rows, so the single OK after the loop stores every chosen
    // folder together.
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Drops the previous row's request, so that the size check and index 0 below refer to this
        // button alone.
        testPrompts().clear();
        // Read before the click, because the click overwrites the box and the chooser must start
        // in the folder that stood there.
        const QString start = text(c.box);
        const QString chosen = path(QStringLiteral("chosen/") + c.button);
        testPrompts().answerFile(chosen);
        click(c.button);
        ASSERT_EQ(fileRequests().size(), 1);
        EXPECT_EQ(fileRequests()[0].kind, FileRequest::Kind::Folder);
        EXPECT_EQ(fileRequests()[0].folder, start);
        // The box and gBrowsePath both get the folder with a slash added. OK takes the slash off
        // again, which is why the stored values below have none.
        EXPECT_EQ(text(c.box), chosen + "/");
        EXPECT_EQ(gBrowsePath, chosen + "/");
    }
    pressOK();
    EXPECT_EQ(gDesktop.MDLTextureDirectory, path("chosen/Command17"));
    EXPECT_EQ(gDesktop.BMP2KDirectory, path("chosen/Command12"));
    EXPECT_EQ(gConfigurations[0].FSDirectory, path("chosen/Command5"));
    EXPECT_EQ(gConfigurations[0].UserMacroDirectory, path("chosen/Command11"));
    // The window does not keep a folder of its own: the document takes the
    // active configuration's.
    EXPECT_EQ(mScenery->BGLDirectory, path("chosen/Command6"));
}

TEST_F(PreferencesTest, ProgramButtonsFillTheirBoxesWithTheChosenFile) {
    const struct {
        const char* button;
        const char* box;
        const char* pattern;
    } cases[] = {
        {"Command4", "txtCompiler", "*.exe"},
        {"Command8", "Editor", "*.exe"},
        {"Command9", "txtDisassembler", "*.com"},
        {"Command13", "txtZipFile", "*.EXE"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        testPrompts().clear();
        type(c.box, path("start/old.exe"));
        // The file is really created. The text editor box is among these rows, and OK refuses an
        // editor that does not exist.
        const QString chosen = makeFile(QStringLiteral("tools/") + c.button);
        testPrompts().answerFile(chosen);
        click(c.button);
        ASSERT_EQ(fileRequests().size(), 1);
        const FileRequest request = fileRequests()[0];
        EXPECT_EQ(request.kind, FileRequest::Kind::Open);
        // The box names a file, so the chooser has to start in that file's folder: "start/old.exe"
        // gives "start".
        EXPECT_EQ(request.folder, path("start"));
        EXPECT_TRUE(request.filter.contains(c.pattern)) << request.filter.toStdString();
        // Programs here seldom have an extension.
        EXPECT_TRUE(request.filter.contains("(*)"));
        EXPECT_EQ(text(c.box), chosen);
        // Despite its name, gBrowseFilter receives the full path of the chosen file.
        EXPECT_EQ(gBrowseFilter, chosen);
    }
    pressOK();
    EXPECT_EQ(gDesktop.TextEditor, path("tools/Command8"));
    EXPECT_EQ(gDesktop.ZIPFileDirectory, path("tools/Command13"));
}

TEST_F(PreferencesTest, ACancelledChooserLeavesTheBox) {
    open();
    const QString before = text("txtMDLTexture");
    click("Command17");
    EXPECT_EQ(text("txtMDLTexture"), before);
    // An empty gBrowsePath is the mark of a cancelled folder chooser; gBrowseFilter below plays
    // the same part for files.
    EXPECT_TRUE(gBrowsePath.isEmpty());
    click("Command8");
    EXPECT_EQ(text("Editor"), gDesktop.TextEditor);
    EXPECT_TRUE(gBrowseFilter.isEmpty());
}

TEST_F(PreferencesTest, AChosenRootFolderIsStoredAsTheRoot) {
    open();
    testPrompts().answerFile("/");
    click("Command7");
    // The added slash turns "/" into "//" in the box. On OK the trimming has to stop at "/", since
    // removing every closing slash would leave an empty path.
    EXPECT_EQ(text("txtDefaultVMKDirectory"), "//");
    pressOK();
    EXPECT_EQ(gDesktop.DefaultVMKDirectory, "/");
}

TEST_F(PreferencesTest, AFolderInWindowsFormStartsTheChooserUnderWine) {
    qputenv("WINEPREFIX", path("wine").toLocal8Bit());
    // The folder is created below drive_c, the place where Wine keeps drive C:, so that C:\FS9
    // leads to an existing directory.
    QDir().mkpath(path("wine/drive_c/FS9"));
    WriteSetting("Configuration0", "FSDirectory", "C:\\FS9");
    open();
    // No answer is queued, so the chooser is cancelled and only its starting folder matters.
    click("Command5");
    ASSERT_EQ(fileRequests().size(), 1);
    EXPECT_EQ(fileRequests()[0].folder, path("wine/drive_c/FS9"));
    EXPECT_TRUE(gBrowsePath.isEmpty());
}

} // namespace vmk

// The six menu languages of the frame and the dialogs' English/French choice.
#include "editor/frame_fixture.h"
#include "editor/menu_languages.h"

#include <QFileInfo>

namespace vmk::test {

namespace {

// The position in this table is the language code: the tests index it with 0 to 5 and expect that
// entry's item to be the checked one, so the order must not change.
const char* const kLanguageItems[6] = {"mnuLanguageEnglish", "mnuLanguagefrench",
                                       "mnuLanguageSpanish", "mnuLanguageGerman",
                                       "mnuLanguageItalian", "mnuLanguagePortugese"};

using MenuLanguageTest = FrameTest;

// Sets the language in prepare() instead of calling SetLanguage on a finished frame, so no other
// language's captions have been shown before the Spanish ones.
class StartInSpanishTest : public FrameTest {
protected:
    void prepare() override { gDesktop.language = kLanguageSpanish; }
};

} // namespace

TEST_F(MenuLanguageTest, EachLanguageChecksItsItemPicksTheHelpFileAndIsStored) {
    for (int16_t language = 0; language <= 5; ++language) {
        SCOPED_TRACE(language);
        frame->SetLanguage(language);
        EXPECT_EQ(gDesktop.language, language);
        // All six items are looked at for each language, so a check mark left over from the
        // previous pass fails as well as a missing one.
        for (int16_t other = 0; other <= 5; ++other)
            EXPECT_EQ(item(kLanguageItems[other])->isChecked(), other == language) << other;
        // Only the file name is compared, so the folder in gHelpFile does not matter. French has a
        // help file of its own; the other five codes share the English one.
        EXPECT_EQ(QFileInfo(gHelpFile).fileName(),
                  language == kLanguageFrench ? "zelbo_f.hlp" : "zelbo_e.hlp");
        EXPECT_EQ(ReadSetting("Desktop", "Language"), QString::number(language));
    }
}

// Goes through the menu actions rather than SetLanguage, which shows that each item is connected
// to its own code.
TEST_F(MenuLanguageTest, LanguageItemsSwitchTheLanguage) {
    for (int16_t language = 0; language <= 5; ++language) {
        item(kLanguageItems[language])->trigger();
        EXPECT_EQ(gDesktop.language, language);
        // Outside an exclusive group, trigger() flips the mark of a checkable action, so choosing
        // a language that is already checked must still end with the mark set.
        EXPECT_TRUE(item(kLanguageItems[language])->isChecked());
    }
}

// The expected texts come from LanguageCaptions itself, so this checks that each caption reaches
// its control, not that the wording is right; the literal rows of the next test do that.
TEST_F(MenuLanguageTest, EveryCaptionOfEveryLanguageLandsOnItsControl) {
    for (int16_t language = 0; language <= 5; ++language) {
        SCOPED_TRACE(language);
        frame->SetLanguage(language);
        const QList<LanguageCaption> captions = LanguageCaptions(language);
        // With an empty list the loop below would pass without having checked a single control.
        ASSERT_FALSE(captions.isEmpty());
        for (const LanguageCaption& c : captions) {
            // toolbarKey decides where the name is looked up: among the toolbar buttons or among
            // the menu items.
            QAction* control = c.toolbarKey ? frame->Button(c.control) : frame->MenuItem(c.control);
            ASSERT_NE(control, nullptr) << c.control.toStdString();
            // Read after the whole list has been applied, so a list that gave one control two
            // different captions would fail here.
            EXPECT_EQ(control->text(), c.caption) << c.control.toStdString();
        }
    }
}

TEST_F(MenuLanguageTest, EnglishAndFrenchCaptions) {
    // With key true the control is a toolbar button, otherwise a menu item. Ampersands and
    // trailing blanks, as in "&Contents ", belong to the expected text.
    struct Row {
        bool key;
        const char* control;
        const char* english;
        const char* french;
    };
    const Row rows[] = {
        {true, "Quit", "Exit", "Quitter"},
        {true, "BGL", "Compile", "Générer"},
        {true, "Launch", "Run", "Exécuter"},
        {true, "ZoomIn", "+ Zoom", "+ Zoom"},
        {true, "Undo", "Rotate", "Rotate"},
        {true, "Redo", "Rotate", "Rotate"},
        {true, "Paste", "Paste", "Coller"},
        {true, "xF11", "F11", "F11"},
        {false, "mnuFile", "&File", "&Fichier"},
        {false, "mnuView", "&View", "View"},
        {false, "mnuTools", "&Tools", "O&utils"},
        {false, "mnuHelp", "&Help", "?"},
        {false, "mnuFileImportBackground", "&Import Background Map", "&Importer fond de carte"},
        {false, "mnuFileGenerateBGL", "&Compile XML to Generate BGL", "&Générer BGL"},
        {false, "mnuFileCopyBGL", "Install &BGL(s) to FS", "&Copier BGL vers FS"},
        {false, "mnuFileLaunchFS", "Execute &FS", "E&xécuter FS"},
        {false, "mnu_SectionsChoice(1)", "Source Code &includes", "&Inclusions XML"},
        {false, "mnu_SectionsChoice(2)", "&Exclude and Flatten Areas", "&Exclusion BGL"},
        {false, "mnu_SectionsChoice(4)", "Edit S&elected object", "Edition &Objet sélectionné"},
        {false, "mnu_SectionsChoice(9)", "Scenery &Objects", "&Objets 3D"},
        {false, "mnu_SectionsChoice(17)", "Background Map", "Fond de carte"},
        {false, "mnuLanguagefrench", "&Francais", "&Français"},
        {false, "mnuHelpContents", "&Contents ", "&Index "},
        {false, "mnuHelpAbout", "&About Vellumark", "A &propos"},
        {false, "mnuCreateDelete", "Delete Object", "Couper Objet"},
    };
    // English runs first, so a row with the same text in both languages, such as "Rotate", holds
    // under French whether French sets that caption or keeps it.
    for (int16_t language : {kLanguageEnglish, kLanguageFrench}) {
        frame->SetLanguage(language);
        for (const Row& row : rows) {
            QAction* control = row.key ? button(row.control) : item(row.control);
            EXPECT_EQ(control->text(),
                      QString::fromUtf8(language == kLanguageEnglish ? row.english : row.french))
                << row.control;
        }
    }
}

// Returning to English must write both words again; a caption that English lacked would leave the
// button blank.
TEST_F(MenuLanguageTest, FrenchBlanksSaveAndHelpAndEnglishRestoresThem) {
    frame->SetLanguage(kLanguageFrench);
    EXPECT_EQ(button("Save")->text(), "");
    EXPECT_EQ(button("Help")->text(), "");
    frame->SetLanguage(kLanguageEnglish);
    EXPECT_EQ(button("Save")->text(), "Save");
    EXPECT_EQ(button("Help")->text(), "Help");
}

TEST_F(MenuLanguageTest, SpanishAndGermanLaunchKeyAndGermanSave) {
    frame->SetLanguage(kLanguageSpanish);
    EXPECT_EQ(button("Launch")->text(), "FS");
    frame->SetLanguage(kLanguageGerman);
    EXPECT_EQ(button("Launch")->text(), "FS");
    EXPECT_EQ(button("Save")->text(), "");
}

TEST_F(MenuLanguageTest, AMissingCaptionKeepsTheOneShown) {
    // Showing English first fixes which text Spanish leaves standing: "Import XML Source Code
    // File" without the dots of the design caption.
    frame->SetLanguage(kLanguageEnglish);
    frame->SetLanguage(kLanguageSpanish);
    EXPECT_EQ(item("mnuTools")->text(), "&Tools");
    EXPECT_EQ(item("mnuImportXML")->text(), "Import XML Source Code File");

    // A caption only Italian has stays through French.
    frame->SetLanguage(kLanguageItalian);
    // Read from the item instead of typed in; the check below makes sure it differs from "Display
    // Options", so that finding it again under French proves it was kept.
    const QString italian = item("mnuOptionPrefDisplay")->text();
    EXPECT_NE(italian, "Display Options");
    frame->SetLanguage(kLanguageFrench);
    EXPECT_EQ(item("mnuOptionPrefDisplay")->text(), italian);
    // And one English lacks keeps the French caption.
    EXPECT_EQ(item("mnuCreateLine")->text(), "Nouveau Ligne");
    // What a menu shows therefore depends on the languages chosen before, not just on the current
    // one: the French text survives even a switch to English.
    frame->SetLanguage(kLanguageEnglish);
    EXPECT_EQ(item("mnuCreateLine")->text(), "Nouveau Ligne");
    EXPECT_EQ(button("Tree")->text(), "Objects");
}

// The counterpart of the missing caption test: with no language shown earlier, the gaps are filled
// by the design captions, here with the dots after "File".
TEST_F(StartInSpanishTest, StartingInSpanishShowsTheDesignCaptionsItLacks) {
    EXPECT_EQ(item("mnuTools")->text(), "&Tools");
    EXPECT_EQ(item("mnuImportXML")->text(), "Import XML Source Code File...");
    EXPECT_EQ(item("mnuFile")->text(), "&Archivo");
    EXPECT_TRUE(item("mnuLanguageSpanish")->isChecked());
}

// The frame is not reset between passes, so a caption that any language gave to one of these
// controls would fail at once.
TEST_F(MenuLanguageTest, ControlsWithoutRowsKeepTheirDesignCaption) {
    for (int16_t language = 0; language <= 5; ++language) {
        frame->SetLanguage(language);
        EXPECT_EQ(button("Layers")->text(), "Layers");
        EXPECT_EQ(item("mnuLayers")->text(), "&Layers");
        EXPECT_EQ(item("mnuWindow")->text(), "&Windows");
        EXPECT_EQ(item("mnuLanguageItalian")->text(), "&Italiano");
        EXPECT_EQ(item("mnuLanguagePortugese")->text(), "&Portugesa");
        EXPECT_EQ(item("mnuSectionApt")->text(), "Airport Data");
    }
}

// The two controls of a pair are compared with each other, not with a fixed text, so a language
// that has a row for only one of them is noticed when their texts part.
TEST_F(MenuLanguageTest, PairedControlsShareTheirCaption) {
    for (int16_t language = 0; language <= 5; ++language) {
        frame->SetLanguage(language);
        EXPECT_EQ(item("mnuOptionsPreferences")->text(), item("mnuEditPreferences")->text());
        EXPECT_EQ(item("mnuCreateEdit")->text(), item("mnuCreateEdit2")->text());
        EXPECT_EQ(button("Undo")->text(), button("Redo")->text());
    }
}

TEST_F(MenuLanguageTest, ACodeOutsideTheSixChangesNothingButIsStored) {
    // Starting from French makes "unchanged" visible, since its help file, check mark and file
    // menu caption all differ from the English ones.
    frame->SetLanguage(kLanguageFrench);
    const QString helpFile = gHelpFile;
    frame->SetLanguage(7);
    EXPECT_EQ(gDesktop.language, 7);
    // helpFileName gives an empty name for a code past the range, so SetLanguage must not take
    // over its result for 7.
    EXPECT_EQ(gHelpFile, helpFile);
    EXPECT_TRUE(item("mnuLanguagefrench")->isChecked());
    EXPECT_EQ(item("mnuFile")->text(), "&Fichier");
    EXPECT_EQ(ReadSetting("Desktop", "Language"), "7");
    EXPECT_TRUE(LanguageCaptions(7).isEmpty());
    EXPECT_TRUE(LanguageCaptions(-1).isEmpty());
    EXPECT_EQ(helpFileName(6), "");
}

// Runs from -1 to 6, one step past each end of the valid codes. There is no fixture here, so the
// global language is saved and put back by hand; EXPECT does not leave the loop, so a failed check
// still reaches the last line.
TEST(DialogLanguageTest, OnlyFrenchDialogsAreFrench) {
    const int16_t saved = gDesktop.language;
    for (int16_t language = -1; language <= 6; ++language) {
        gDesktop.language = language;
        EXPECT_EQ(dialogsUseFrench(), language == kLanguageFrench) << language;
    }
    gDesktop.language = saved;
}

} // namespace vmk::test

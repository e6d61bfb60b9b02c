/*
 * Checks how preferences, configurations and colour schemes travel between the settings store and
 * the program's global objects. Loading the desktop also loads the three configurations and the
 * colour schemes, fills in defaults and corrects values out of range; saving the desktop writes
 * its own keys and the colours, while configurations are saved by a separate call. The fixture
 * empties the store and saves the globals before each test, because a load overwrites them. Later
 * tests cover a restart from a copied file, the functions that clear settings, and a store that
 * cannot be written.
 */
#include "core/desktop_defaults.h"
#include "core/desktop_settings.h"
#include "core/globals.h"
#include "map/color_schemes.h"
#include "platform/settings_store.h"
#include "support/fake_tool_copy.h"
#include "support/settings_helpers.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace vmk {

namespace {

// Every test starts from an empty store, on a machine without a Wine prefix or
// a chosen editor, and leaves the program-wide objects as it found them.
class DesktopSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllSettings();
        // Writes the cleared state through to the settings file as well, so nothing from an
        // earlier test can be read back from disk.
        syncSettings();
        mDesktop = gDesktop;
        mConfigurations = gConfigurations;
        mSchemes = gColorSchemes;
        // Done after the copies are taken: the tests start from the built-in colours, and TearDown
        // brings back the earlier ones.
        for (int n = 0; n <= 2; ++n)
            InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
    }
    void TearDown() override {
        clearAllSettings();
        syncSettings();
        gDesktop = mDesktop;
        gConfigurations = mConfigurations;
        gColorSchemes = mSchemes;
    }

    DesktopClass mDesktop;
    std::array<ConfigurationClass, 3> mConfigurations;
    std::array<ColorSchemeStruct, 3> mSchemes;
    // Declared before the WINEPREFIX member, whose initialiser needs its path. The "none" folder
    // below it is never created, so no simulator or compiler can be found there.
    QTemporaryDir mNoWine;
    test::ScopedEnv mWinePrefix{"WINEPREFIX", mNoWine.filePath("none")};
    test::ScopedEnv mVisual{"VISUAL", QString()};
    test::ScopedEnv mEditor{"EDITOR", QString()};
};

// A fresh copy of built-in scheme n, to compare with the global one after a load.
ColorSchemeStruct builtIn(int n) {
    ColorSchemeStruct scheme;
    InitColorScheme(scheme, n);
    return scheme;
}

// Compares the raw bytes, so a colour added to the struct is covered without a change here. This
// suits a struct of plain numbers; a member holding a pointer would be compared by address.
bool sameColors(const ColorSchemeStruct& a, const ColorSchemeStruct& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST_F(DesktopSettingsTest, EmptyStoreGivesEveryDefault) {
    DesktopClass d;
    // The result tells whether this is the first use: -1 for yes, 0 for no. The flags below use
    // the same two values for on and off.
    EXPECT_EQ(LoadDesktopSettings(d), -1); // first use
    const QString pgm = programFolder();
    EXPECT_EQ(d.AutoSaveFlag, -1);
    EXPECT_EQ(d.AutoReloadFlag, 0);
    EXPECT_EQ(d.AutoBackupFlag, -1);
    EXPECT_EQ(d.AutoEditScenery, -1);
    EXPECT_EQ(d.PanArrowFlag, -1);
    EXPECT_EQ(d.PanStep, 20);
    EXPECT_EQ(d.SelectPixels, 200);
    EXPECT_EQ(d.DragPixels, 8);
    EXPECT_EQ(d.XMLWindowFlag, 1);
    EXPECT_EQ(d.language, 0);
    EXPECT_EQ(d.ToolBar, -1);
    EXPECT_EQ(d.ShowFSUIPC, 0);
    EXPECT_EQ(d.EnglishUnitsFlag, 0);
    EXPECT_EQ(d.CoordinateSystem, 0);
    // Recent files are numbered from 1 to 9, with no entry 0.
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(d.RecentFile(i).isEmpty());
    EXPECT_EQ(d.PgmDirectory, pgm);
    EXPECT_EQ(d.LastKRVDirectory, pgm);
    EXPECT_EQ(d.LastImportDirectory, pgm);
    EXPECT_EQ(d.LastBGLImportDirectory, pgm);
    EXPECT_EQ(d.CompilerDirectory, ""); // none beside the program nor under Wine
    EXPECT_EQ(d.DisassemblerDirectory, pgm + "/BGLX/BGLXML.EXE");
    EXPECT_EQ(d.BMP2KDirectory, pgm);
    // What this gives depends on the machine, so the field is compared with the function that
    // works it out and not with a fixed path. The same goes for the project folder and the editor.
    EXPECT_EQ(d.ZIPFileDirectory, defaultZipProgram());
    EXPECT_EQ(d.DefaultVMKDirectory, defaultProjectFolder());
    EXPECT_EQ(d.TextEditor, defaultTextEditor());
    EXPECT_EQ(d.shiftincr, 100);
    EXPECT_EQ(d.ctrlincr, 500);
    EXPECT_EQ(d.altincr, 2000);
    EXPECT_EQ(d.ConfigIndex, 0);
    // The addresses are compared, because ActiveConfig must hand out the global configuration
    // itself: changes made through it have to reach the rest of the program.
    EXPECT_EQ(&d.ActiveConfig(), &gConfigurations[0]);

    // The folders the program writes into are per-user, away from the program folder.
    const QString data = userDataFolder();
    EXPECT_FALSE(data.isEmpty());
    EXPECT_FALSE(data.startsWith(pgm));
    EXPECT_EQ(d.MDLDirectory, data + "/UserMDL");
    EXPECT_EQ(d.MDLTextureDirectory, data + "/MDLTexture");

    // Filled by LoadDesktopSettings above, although no configuration was loaded by name.
    for (const ConfigurationClass& c : gConfigurations) {
        EXPECT_EQ(c.fsVersion, 7);
        EXPECT_EQ(c.CheckFSRunning, -1);
        // No simulator on this machine: nothing is made up below an unset folder.
        EXPECT_EQ(c.FSDirectory, "");
        EXPECT_EQ(c.BGLDirectory, "");
        EXPECT_EQ(c.TEXTUREDirectory, "");
        EXPECT_EQ(c.AFDBGLDirectory, "");
        EXPECT_EQ(c.ExcludeBGLDirectory, "");
        // The macro folder does not lie below the simulator, so it has a default even when no
        // simulator is found.
        EXPECT_EQ(c.UserMacroDirectory, data + "/UserAPI");
    }
    for (int n = 0; n <= 2; ++n)
        EXPECT_TRUE(sameColors(gColorSchemes[static_cast<size_t>(n)], builtIn(n)));
    // Loading alone stores nothing.
    EXPECT_TRUE(settingsSections().isEmpty());
}

TEST_F(DesktopSettingsTest, FirstUseFlagIsClearedByTheNextSave) {
    DesktopClass d;
    ASSERT_EQ(LoadDesktopSettings(d), -1);
    // Saving stores the flag as False whatever the load returned, so the first save ends the first
    // use.
    SaveDesktopSettings(d);
    EXPECT_EQ(ReadSetting("Desktop", "FirstUseFlag"), "False");
    EXPECT_EQ(LoadDesktopSettings(d), 0);

    WriteSetting("Desktop", "FirstUseFlag", "true");
    EXPECT_EQ(LoadDesktopSettings(d), -1);
    WriteSetting("Desktop", "FirstUseFlag", "abc"); // does not convert: not a first use
    EXPECT_EQ(LoadDesktopSettings(d), 0);
}

// One stored text and the field it gives, starting from a desktop loaded from an
// empty store whose PanStep was then set to 33 (to see a value kept).
struct DesktopCase {
    const char* key;
    const char* stored;
    std::function<QString(const DesktopClass&)> field;
    QString expected;
};

TEST_F(DesktopSettingsTest, StoredValuesAndTheRulesAfterReading) {
    const QString pgm = programFolder();
    // Turns a pointer to a numeric member into a function that reads it as text, so that the table
    // can hold numbers and strings in one form. The one below does the same for members that are
    // text already.
    auto num = [](auto member) {
        return [member](const DesktopClass& d) { return QString::number(d.*member); };
    };
    auto text = [](auto member) { return [member](const DesktopClass& d) { return d.*member; }; };
    // Most rows test a correction made after reading. A drag radius below 5 becomes 5, not the
    // default 8; an increment of 0 returns to its default, while -50 is kept. Text that does not
    // convert or a number too large leaves the field as it was: "abc" keeps 33 and 40000 keeps
    // 200. "12,6" is read with a decimal comma and rounded to 13. A language or configuration
    // index out of range becomes 0.
    const std::vector<DesktopCase> cases = {
        {"DragSelectRadius", "3", num(&DesktopClass::DragPixels), "5"},
        {"DragSelectRadius", "4", num(&DesktopClass::DragPixels), "5"},
        {"DragSelectRadius", "-2", num(&DesktopClass::DragPixels), "5"},
        {"DragSelectRadius", "5", num(&DesktopClass::DragPixels), "5"},
        {"DragSelectRadius", "12", num(&DesktopClass::DragPixels), "12"},
        {"ShiftIncr", "0", num(&DesktopClass::shiftincr), "100"},
        {"ShiftIncr", "7", num(&DesktopClass::shiftincr), "7"},
        {"CtrlIncr", "0", num(&DesktopClass::ctrlincr), "500"},
        {"AltIncr", "0", num(&DesktopClass::altincr), "2000"},
        {"AltIncr", "-50", num(&DesktopClass::altincr), "-50"},
        // No compiler beside the program nor under Wine: the stored empty text stays.
        {"COMPILERDirectory", "", text(&DesktopClass::CompilerDirectory), ""},
        {"COMPILERDirectory", "C:\\BGLComp\\bglcomp.exe", text(&DesktopClass::CompilerDirectory),
         "C:\\BGLComp\\bglcomp.exe"},
        {"MDLDirectory", "", text(&DesktopClass::MDLDirectory), userDataFolder() + "/UserMDL"},
        {"MDLTextureDirectory", "", text(&DesktopClass::MDLTextureDirectory),
         userDataFolder() + "/MDLTexture"},
        {"DefaultVMKDirectory", "", text(&DesktopClass::DefaultVMKDirectory),
         defaultProjectFolder()},
        {"DISASSEMBLERDirectory", "", text(&DesktopClass::DisassemblerDirectory), ""},
        {"KRVDirectory", " D:\\Old Files\\ ", text(&DesktopClass::LastKRVDirectory),
         " D:\\Old Files\\ "},
        {"PgmDirectory", "C:\\Elsewhere", text(&DesktopClass::PgmDirectory), pgm},
        {"PanStep", "abc", num(&DesktopClass::PanStep), "33"},
        {"PanStep", "99999999999", num(&DesktopClass::PanStep), "33"},
        {"PanStep", "12,6", num(&DesktopClass::PanStep), "13"},
        {"SelectRadius", "40000", num(&DesktopClass::SelectPixels), "200"},
        {"AutoSaveFlag", "false", num(&DesktopClass::AutoSaveFlag), "0"},
        {"AutoReloadFlag", "TRUE", num(&DesktopClass::AutoReloadFlag), "-1"},
        {"AutoReloadFlag", "1", num(&DesktopClass::AutoReloadFlag), "-1"},
        {"AutoBackupFlag", "0", num(&DesktopClass::AutoBackupFlag), "0"},
        {"ShowToolbar", "yes", num(&DesktopClass::ToolBar), "-1"},
        {"Language", "1", num(&DesktopClass::language), "1"},
        {"Language", "9", num(&DesktopClass::language), "0"},
        {"Language", "-1", num(&DesktopClass::language), "0"},
        {"ConfigIndex", "2", num(&DesktopClass::ConfigIndex), "2"},
        {"ConfigIndex", "3", num(&DesktopClass::ConfigIndex), "0"},
        {"ConfigIndex", "-1", num(&DesktopClass::ConfigIndex), "0"},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.stored + "\"");
        // Each row must be the only key in the store, or a value from an earlier row would take
        // part in the load.
        clearAllSettings();
        DesktopClass d;
        LoadDesktopSettings(d);
        // 33 is neither the default of 20 nor a number in the table, so finding it afterwards
        // means the field was left alone.
        d.PanStep = 33;
        WriteSetting("Desktop", c.key, c.stored);
        // The second load into the same object is the one under test; the first only supplied the
        // defaults.
        LoadDesktopSettings(d);
        EXPECT_EQ(c.field(d), c.expected);
    }
}

TEST_F(DesktopSettingsTest, ConfigIndexChoosesTheActiveConfiguration) {
    WriteSetting("Configuration2", "FSDirectory", "E:\\FS2004");
    WriteSetting("Desktop", "ConfigIndex", "2");
    DesktopClass d;
    LoadDesktopSettings(d);
    EXPECT_EQ(&d.ActiveConfig(), &gConfigurations[2]);
    // The section name carries the index: Configuration2 is loaded into element 2, which the
    // stored ConfigIndex then selects.
    EXPECT_EQ(d.ActiveConfig().FSDirectory, "E:\\FS2004");
}

// The keys stored in one configuration section and the five folders expected after loading it.
struct ConfigurationCase {
    std::vector<std::pair<const char*, const char*>> stored;
    const char* fs;
    const char* bgl;
    // Without a stored value this follows the BGL folder: E:\Out gives E:\Out\texture, but a
    // folder named Scenery gets a neighbour, so E:\My\Scenery gives E:\My\Texture.
    const char* texture;
    // Derived from the simulator folder alone, so it stays at D:\FS9\ADDON SCENERY\SCENERY even
    // when the BGL folder is E:\Out.
    const char* afd;
    // Follows the BGL folder when nothing is stored for it.
    const char* exclude;
};

TEST_F(DesktopSettingsTest, ConfigurationFoldersAndTheirDefaults) {
    // Outer blanks and a closing separator are removed before anything is derived, so "D:\FS9\"
    // and "  D:\FS9  " give the same folders. A BGL folder of blanks counts as empty, and with no
    // simulator folder either, the folders derived from them stay empty too.
    const std::vector<ConfigurationCase> cases = {
        {{{"FSDirectory", "D:\\FS9\\"}},
         "D:\\FS9",
         "D:\\FS9\\ADDON SCENERY\\SCENERY",
         "D:\\FS9\\ADDON SCENERY\\Texture",
         "D:\\FS9\\ADDON SCENERY\\SCENERY",
         "D:\\FS9\\ADDON SCENERY\\SCENERY"},
        {{{"FSDirectory", "  D:\\FS9  "}, {"BGLDirectory", "E:\\Out"}},
         "D:\\FS9",
         "E:\\Out",
         "E:\\Out\\texture",
         "D:\\FS9\\ADDON SCENERY\\SCENERY",
         "E:\\Out"},
        {{{"FSDirectory", "D:\\FS9"}, {"BGLDirectory", "E:\\My\\Scenery\\"}},
         "D:\\FS9",
         "E:\\My\\Scenery",
         "E:\\My\\Texture",
         "D:\\FS9\\ADDON SCENERY\\SCENERY",
         "E:\\My\\Scenery"},
        {{{"FSDirectory", ""}, {"BGLDirectory", "   "}, {"ExcludeBGLDirectory", "F:\\Ex\\"}},
         "",
         "",
         "",
         "",
         "F:\\Ex"},
        // A folder chosen on this platform keeps its own separator in the defaults.
        {{{"FSDirectory", "/home/pilot/fs9/"}},
         "/home/pilot/fs9",
         "/home/pilot/fs9/ADDON SCENERY/SCENERY",
         "/home/pilot/fs9/ADDON SCENERY/Texture",
         "/home/pilot/fs9/ADDON SCENERY/SCENERY",
         "/home/pilot/fs9/ADDON SCENERY/SCENERY"},
        {{{"BGLDirectory", "/srv/out/"}, {"TEXTUREDirectory", " /srv/tex/ "}},
         "",
         "/srv/out",
         "/srv/tex",
         "",
         "/srv/out"},
    };
    for (const ConfigurationCase& c : cases) {
        SCOPED_TRACE(c.fs);
        clearAllSettings();
        for (const auto& [key, value] : c.stored)
            WriteSetting("Configuration1", key, value);
        // A new object for each case, so no folder is carried over from the one before.
        ConfigurationClass config;
        LoadConfiguration(config, "Configuration1");
        EXPECT_EQ(config.FSDirectory, c.fs);
        EXPECT_EQ(config.BGLDirectory, c.bgl);
        EXPECT_EQ(config.TEXTUREDirectory, c.texture);
        EXPECT_EQ(config.AFDBGLDirectory, c.afd);
        EXPECT_EQ(config.ExcludeBGLDirectory, c.exclude);
    }
}

TEST_F(DesktopSettingsTest, ConfigurationNumbersFlagsAndMacroFolder) {
    ConfigurationClass config;
    // Neither the default 7 nor a stored number, which shows that "abc" leaves the earlier value
    // in place.
    config.fsVersion = 3;
    WriteSetting("Configuration0", "FSVersion", "abc"); // does not convert: kept
    WriteSetting("Configuration0", "CheckFSRunning", "False");
    WriteSetting("Configuration0", "UserMACRODirectory", ""); // stored empty: stays empty
    LoadConfiguration(config, "Configuration0");
    EXPECT_EQ(config.fsVersion, 3);
    EXPECT_EQ(config.CheckFSRunning, 0);
    EXPECT_EQ(config.UserMacroDirectory, "");

    // Blank text is treated differently from text that does not convert: it brings the default 7,
    // not the 3 already held.
    WriteSetting("Configuration0", "FSVersion", " ");
    // The closing backslash is removed from this folder too, even though its outer blanks are
    // kept, as the last step shows.
    WriteSetting("Configuration0", "UserMACRODirectory", "C:\\Macros\\");
    LoadConfiguration(config, "Configuration0");
    EXPECT_EQ(config.fsVersion, 7);
    EXPECT_EQ(config.UserMacroDirectory, "C:\\Macros");

    WriteSetting("Configuration0", "FSVersion", "6");
    WriteSetting("Configuration0", "UserMACRODirectory", " D:\\API");
    LoadConfiguration(config, "Configuration0");
    EXPECT_EQ(config.fsVersion, 6);
    EXPECT_EQ(config.UserMacroDirectory, " D:\\API"); // the one folder not trimmed
}

TEST_F(DesktopSettingsTest, ConfigurationRoundTrip) {
    ConfigurationClass out;
    // The version and the flag differ from their defaults of 7 and -1, so a load that ignored the
    // stored values would fail below.
    out.fsVersion = 6;
    out.CheckFSRunning = 0;
    out.FSDirectory = "D:\\FS2002";
    out.BGLDirectory = "D:\\Out";
    out.AFDBGLDirectory = "D:\\AFD";
    out.ExcludeBGLDirectory = "D:\\Exclude";
    out.TEXTUREDirectory = "D:\\Tex";
    out.UserMacroDirectory = "D:\\API";
    SaveConfiguration(out, "Configuration1");
    // Compares the full list of keys, so a key that is missing, added or renamed fails the test.
    EXPECT_EQ(test::storedKeys("Configuration1"),
              test::sorted({"FSVersion", "CheckFSRunning", "FSDirectory", "BGLDirectory",
                            "AFDBGLDirectory", "ExcludeBGLDirectory", "TEXTUREDirectory",
                            "UserMACRODirectory"}));
    EXPECT_EQ(ReadSetting("Configuration1", "CheckFSRunning"), "False");
    ConfigurationClass in;
    LoadConfiguration(in, "Configuration1");
    EXPECT_EQ(in.fsVersion, 6);
    EXPECT_EQ(in.CheckFSRunning, 0);
    EXPECT_EQ(in.FSDirectory, out.FSDirectory);
    EXPECT_EQ(in.BGLDirectory, out.BGLDirectory);
    EXPECT_EQ(in.AFDBGLDirectory, out.AFDBGLDirectory);
    EXPECT_EQ(in.ExcludeBGLDirectory, out.ExcludeBGLDirectory);
    EXPECT_EQ(in.TEXTUREDirectory, out.TEXTUREDirectory);
    EXPECT_EQ(in.UserMacroDirectory, out.UserMacroDirectory);
}

namespace {

// A desktop with a value other than the default in every stored field.
DesktopClass unusualDesktop() {
    // The values must also pass the corrections made on loading, or the round trip could not
    // return them: a drag radius of at least 5, increments other than 0, a known language and a
    // configuration index from 0 to 2. A new stored field needs a line here and one in
    // expectSameStoredFields, or its loss would go unnoticed.
    DesktopClass d;
    d.AutoSaveFlag = 0;
    d.AutoReloadFlag = -1;
    d.AutoBackupFlag = 0;
    d.AutoEditScenery = 0;
    d.XMLWindowFlag = 0;
    d.CompilerDirectory = "C:\\Tools\\bglcomp.exe";
    d.DisassemblerDirectory = "C:\\Tools\\bglxml.exe";
    d.BMP2KDirectory = "C:\\Tools\\BMP";
    d.ZIPFileDirectory = "/usr/bin/zip";
    d.MDLDirectory = "/home/pilot/mdl";
    d.MDLTextureDirectory = "/home/pilot/mdl tex";
    d.TextEditor = "/usr/bin/gedit";
    d.LastKRVDirectory = "C:\\KRV";
    d.LastImportDirectory = "C:\\Import";
    d.LastBGLImportDirectory = "C:\\BGL Import";
    d.DefaultVMKDirectory = "/home/pilot/projects";
    d.ToolBar = 0;
    d.ShowFSUIPC = -1;
    d.language = 5;
    d.shiftincr = 150;
    d.ctrlincr = 750;
    d.altincr = 3000;
    d.ConfigIndex = 1;
    d.EnglishUnitsFlag = -1;
    d.PanArrowFlag = 0;
    d.PanStep = 45;
    d.SelectPixels = 60;
    d.DragPixels = 11;
    d.CoordinateSystem = 1;
    for (int i = 1; i <= 9; ++i)
        d.setRecentFile(i, QStringLiteral("/home/pilot/projects/map%1.VMK").arg(i));
    return d;
}

// PgmDirectory is left out because a load replaces it with the current program folder. Each field
// has its own check, so a failure names the one that differs.
void expectSameStoredFields(const DesktopClass& a, const DesktopClass& b) {
    EXPECT_EQ(a.AutoSaveFlag, b.AutoSaveFlag);
    EXPECT_EQ(a.AutoReloadFlag, b.AutoReloadFlag);
    EXPECT_EQ(a.AutoBackupFlag, b.AutoBackupFlag);
    EXPECT_EQ(a.AutoEditScenery, b.AutoEditScenery);
    EXPECT_EQ(a.XMLWindowFlag, b.XMLWindowFlag);
    EXPECT_EQ(a.CompilerDirectory, b.CompilerDirectory);
    EXPECT_EQ(a.DisassemblerDirectory, b.DisassemblerDirectory);
    EXPECT_EQ(a.BMP2KDirectory, b.BMP2KDirectory);
    EXPECT_EQ(a.ZIPFileDirectory, b.ZIPFileDirectory);
    EXPECT_EQ(a.MDLDirectory, b.MDLDirectory);
    EXPECT_EQ(a.MDLTextureDirectory, b.MDLTextureDirectory);
    EXPECT_EQ(a.TextEditor, b.TextEditor);
    EXPECT_EQ(a.LastKRVDirectory, b.LastKRVDirectory);
    EXPECT_EQ(a.LastImportDirectory, b.LastImportDirectory);
    EXPECT_EQ(a.LastBGLImportDirectory, b.LastBGLImportDirectory);
    EXPECT_EQ(a.DefaultVMKDirectory, b.DefaultVMKDirectory);
    EXPECT_EQ(a.ToolBar, b.ToolBar);
    EXPECT_EQ(a.ShowFSUIPC, b.ShowFSUIPC);
    EXPECT_EQ(a.language, b.language);
    EXPECT_EQ(a.shiftincr, b.shiftincr);
    EXPECT_EQ(a.ctrlincr, b.ctrlincr);
    EXPECT_EQ(a.altincr, b.altincr);
    EXPECT_EQ(a.ConfigIndex, b.ConfigIndex);
    EXPECT_EQ(a.EnglishUnitsFlag, b.EnglishUnitsFlag);
    EXPECT_EQ(a.PanArrowFlag, b.PanArrowFlag);
    EXPECT_EQ(a.PanStep, b.PanStep);
    EXPECT_EQ(a.SelectPixels, b.SelectPixels);
    EXPECT_EQ(a.DragPixels, b.DragPixels);
    EXPECT_EQ(a.CoordinateSystem, b.CoordinateSystem);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(a.RecentFile(i), b.RecentFile(i));
}

} // namespace

TEST_F(DesktopSettingsTest, EveryDesktopKeySurvivesSaveAndLoad) {
    DesktopClass out = unusualDesktop();
    // Differs from the real program folder, to show below that the value is written to the store
    // but not taken from it.
    out.PgmDirectory = "C:\\Old\\Program";
    SaveDesktopSettings(out);

    // Several keys are not named like their fields: SelectPixels is stored as SelectRadius,
    // DragPixels as DragSelectRadius and LastKRVDirectory as KRVDirectory. Settings already saved
    // are found only under these names, so renaming a field must not rename its key.
    QStringList expected = {"FirstUseFlag",
                            "AutoSaveFlag",
                            "AutoReloadFlag",
                            "AutoBackupFlag",
                            "AutoEditScenery",
                            "PanArrowFlag",
                            "PanStep",
                            "SelectRadius",
                            "DragSelectRadius",
                            "XMLWindow",
                            "Language",
                            "ShowToolbar",
                            "ShowFSUIPC",
                            "EnglishUnitsFlag",
                            "CoordinateSystem",
                            "PgmDirectory",
                            "KRVDirectory",
                            "ImportDirectory",
                            "BGLImportDirectory",
                            "COMPILERDirectory",
                            "DISASSEMBLERDirectory",
                            "BMP2KDirectory",
                            "ZipDirectory",
                            "MDLDirectory",
                            "MDLTextureDirectory",
                            "DefaultVMKDirectory",
                            "TextEditor",
                            "ShiftIncr",
                            "CtrlIncr",
                            "AltIncr",
                            "ConfigIndex"};
    for (int i = 1; i <= 9; ++i)
        expected << QStringLiteral("RecentFile%1").arg(i);
    EXPECT_EQ(test::storedKeys("Desktop"), test::sorted(expected));
    // Flags as "True"/"False", numbers as plain decimal text.
    EXPECT_EQ(ReadSetting("Desktop", "AutoReloadFlag"), "True");
    EXPECT_EQ(ReadSetting("Desktop", "AutoSaveFlag"), "False");
    EXPECT_EQ(ReadSetting("Desktop", "ShiftIncr"), "150");
    EXPECT_EQ(ReadSetting("Desktop", "PgmDirectory"), "C:\\Old\\Program");
    // No configuration section is written with the desktop.
    EXPECT_TRUE(test::storedKeys("Configuration0").isEmpty());

    DesktopClass in;
    EXPECT_EQ(LoadDesktopSettings(in), 0);
    expectSameStoredFields(in, out);
    EXPECT_EQ(in.PgmDirectory, programFolder()); // never read back
    // The saved index of 1 selects the second global configuration.
    EXPECT_EQ(&in.ActiveConfig(), &gConfigurations[1]);
}

TEST_F(DesktopSettingsTest, SettingsSurviveARestart) {
    DesktopClass out = unusualDesktop();
    ConfigurationClass config;
    // Starts from the defaults of an empty store, so the fields not set below hold ordinary values
    // when they are saved.
    LoadConfiguration(config, "Configuration1");
    config.FSDirectory = "/games/fs9";
    config.BGLDirectory = "/games/fs9/out";
    config.TEXTUREDirectory.clear(); // stored empty: derived again on the next start
    SaveConfiguration(config, "Configuration1");
    // The colours have to change before SaveDesktopSettings, which stores the global schemes
    // together with the desktop.
    gColorSchemes[2].Background = rgbColor(1, 2, 3);
    gColorSchemes[0].Selected = -5;
    SaveDesktopSettings(out);
    // Copies are needed because the global schemes are reset further down, before the load.
    const ColorSchemeStruct saved0 = gColorSchemes[0];
    const ColorSchemeStruct saved2 = gColorSchemes[2];
    // Has to come before the file is copied: until then the latest values may exist only in
    // memory.
    ASSERT_TRUE(syncSettings());

    // A new process reads the file from disk: copy it into a fresh folder and
    // point the store there, so nothing held in memory can answer.
    const QString oldFile =
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Vellumark", "Vellumark").fileName();
    // Kept so that the usual settings folder can be put back after the load.
    const QString oldRoot = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    QTemporaryDir restart;
    ASSERT_TRUE(QDir().mkpath(restart.path() + "/Vellumark"));
    ASSERT_TRUE(QFile::copy(oldFile, restart.path() + "/Vellumark/Vellumark.ini"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, restart.path());
    // QSettings::setPath affects only objects created after it, so the open store must be replaced
    // before it looks in the new folder.
    reopenSettingsStore();

    // Empties what the first half of the test left in the globals, so that matching values can
    // only have come from the file.
    gDesktop = DesktopClass();
    gConfigurations = {};
    for (int n = 0; n <= 2; ++n)
        InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
    const int16_t firstUse = LoadDesktopSettings(gDesktop);
    // Put back before the checks and before TearDown, which has to clear the usual store and not
    // the copy in the temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, oldRoot);
    reopenSettingsStore();

    EXPECT_EQ(firstUse, 0);
    expectSameStoredFields(gDesktop, out);
    EXPECT_EQ(gDesktop.ActiveConfig().FSDirectory, "/games/fs9");
    // The stored empty folder is derived anew: /games/fs9/out is not named Scenery, so the texture
    // folder lies inside it.
    EXPECT_EQ(gDesktop.ActiveConfig().TEXTUREDirectory, "/games/fs9/out/texture");
    EXPECT_TRUE(sameColors(gColorSchemes[0], saved0));
    // Scheme 1 was saved unchanged and must not pick up the changes made to its neighbours.
    EXPECT_TRUE(sameColors(gColorSchemes[1], builtIn(1)));
    EXPECT_TRUE(sameColors(gColorSchemes[2], saved2));
}

TEST_F(DesktopSettingsTest, ClearVellumarkRegistryBringsBackTheDefaults) {
    DesktopClass d = unusualDesktop();
    SaveDesktopSettings(d);
    // Together with the lines around it this stores plain sections and nested ones, so the
    // clearing has to reach below Files and Forms as well.
    SaveConfiguration(gConfigurations[0], "Configuration0");
    WriteSetting("Files\\map.VMK", "ZoomFactor", "2");
    WriteSetting("Forms\\RunwayForm", "Top", "100");

    EXPECT_TRUE(ClearVellumarkRegistry());
    EXPECT_TRUE(settingsSections().isEmpty());
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
    DesktopClass fresh;
    // The first use flag went with the rest, so the program counts as never used.
    EXPECT_EQ(LoadDesktopSettings(fresh), -1);
    EXPECT_EQ(fresh.shiftincr, 100);
    EXPECT_TRUE(fresh.RecentFile(1).isEmpty());

    // Clearing what is not there has nothing to do: no error.
    EXPECT_TRUE(ClearVellumarkRegistry());
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
}

TEST_F(DesktopSettingsTest, ClearVellumarkRegistryOfOneSection) {
    WriteSetting("Files\\a.VMK", "ZoomFactor", "2");
    WriteSetting("Files\\b.VMK", "ZoomFactor", "3");
    // With a name given, only that section goes and its neighbour under Files stays.
    EXPECT_TRUE(ClearVellumarkRegistry("Files\\a.VMK"));
    // The names come back relative to the parent, without the leading Files.
    EXPECT_EQ(settingsSections("Files"), QStringList{"b.VMK"});
}

TEST_F(DesktopSettingsTest, ClearVellumarkWindowSettingsKeepsTheFileViews) {
    DesktopClass d = unusualDesktop();
    SaveDesktopSettings(d);
    SaveConfiguration(gConfigurations[0], "Configuration0");
    WriteSetting("Forms\\RunwayForm", "Top", "100");
    WriteSetting("Forms\\ILSForm", "Left", "200");
    WriteSetting("Files\\map.VMK", "ZoomFactor", "2");
    WriteSetting("Files\\old.KRV", "ZoomFactor", "3");
    WriteSetting("OLDMAP.KRV", "ZoomFactor", "4"); // a view kept by an early version

    // Removes the window positions under Forms, the early file view at the top level and the list
    // of recent files. The views under Files stay, as do the preferences, colours and
    // configurations.
    ClearVellumarkWindowSettings();
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
    // The colour sections are there because SaveDesktopSettings wrote them. Forms and OLDMAP.KRV
    // must be missing.
    EXPECT_EQ(test::sorted(settingsSections()),
              test::sorted({"Color0", "Color1", "Color2", "Configuration0", "Desktop", "Files"}));
    EXPECT_EQ(test::sorted(settingsSections("Files")), test::sorted({"map.VMK", "old.KRV"}));
    DesktopClass after;
    LoadDesktopSettings(after);
    // The recent files are stored in the Desktop section, so they have to be removed key by key
    // while the section itself survives.
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(after.RecentFile(i).isEmpty());
    EXPECT_EQ(after.shiftincr, 150); // the other preferences stay
    EXPECT_EQ(ReadSetting("Files\\map.VMK", "ZoomFactor"), "2");
}

TEST_F(DesktopSettingsTest, ClearVellumarkWindowSettingsWithNothingStored) {
    ClearVellumarkWindowSettings();
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
    // Emptying the list of recent files must not create a Desktop section where there was none.
    EXPECT_TRUE(settingsSections().isEmpty());
    DesktopClass d;
    EXPECT_EQ(LoadDesktopSettings(d), -1);
}

TEST_F(DesktopSettingsTest, RemoveVellumarkKeyRemovesOneValue) {
    WriteSetting("Desktop", "NumberSceneryFiles", "3");
    WriteSetting("Desktop", "ShiftIncr", "7");
    EXPECT_TRUE(RemoveVellumarkKey("Desktop", "NumberSceneryFiles"));
    EXPECT_EQ(test::storedKeys("Desktop"), QStringList{"ShiftIncr"});
    // Removing a key that is already gone counts as success and shows no box.
    EXPECT_TRUE(RemoveVellumarkKey("Desktop", "NumberSceneryFiles"));
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
}

TEST_F(DesktopSettingsTest, AResetThatCannotWriteTheStoreSaysSo) {
    // A folder where the settings file should be: the store cannot be written.
    const QString oldRoot = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    QTemporaryDir blocked;
    // mkpath makes a folder of the last part as well, so the name of the settings file is taken by
    // a directory.
    ASSERT_TRUE(QDir().mkpath(blocked.path() + "/Vellumark/Vellumark.ini"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocked.path());
    reopenSettingsStore();
    // Gives the two resets below something to remove.
    WriteSetting("Desktop", "ShiftIncr", "7");
    // Both results are kept in variables and checked only after the usual store is back. An
    // assertion that ended the test early would otherwise leave later tests with the blocked
    // folder.
    const bool cleared = ClearVellumarkRegistry();
    const bool removed = RemoveVellumarkKey("Desktop", "ShiftIncr");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, oldRoot);
    reopenSettingsStore();

    EXPECT_FALSE(cleared);
    EXPECT_FALSE(removed);
    const auto boxes = test::testPrompts().boxes();
    // One box for each failed call, in the order of the calls. The assertion stops the test here
    // if there are fewer, before the boxes are indexed.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].text.startsWith("Error in ClearVellumarkRegistry: 1 "));
    EXPECT_TRUE(boxes[1].text.startsWith("Error in RemoveVellumarkKey: 1 "));
    EXPECT_EQ(boxes[0].title, errorTitle());
    EXPECT_EQ(boxes[0].icon, BoxIcon::Exclamation);
}

TEST(ReadRegistryValueTest, ThereIsNoSystemRegistry) {
    // Filled beforehand, so the check below shows that a failed read empties the caller's text and
    // does not leave the old one in place.
    QString value = "left over";
    EXPECT_FALSE(ReadRegistryValue("HKEY_LOCAL_MACHINE",
                                   "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value));
    EXPECT_TRUE(value.isEmpty());
}

} // namespace vmk

/*
 * Checks how a scenery object's "@" reference to a macro file becomes a macro object in the
 * scenery. The tests go from the parts to the whole: AddMacroTexture cleans a texture name and
 * files it, ResolveMacroPath finds the file or asks for it, and MemoUserPoly3D uses such a
 * reference to load the header and hand back the key of a shared object. Results also travel
 * through globals: the abort flag, the edit record and the replacements made during a load, which
 * the fixture resets around each test. Answers to dialogs are queued before the call, because the
 * call does not return while a dialog waits.
 */
#include "core/desktop.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "objects/macro_binding.h"
#include "objects/missing_macro_driver.h"
#include "objects/user_api.h"
#include "platform/text_codec.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vmk {

namespace {

using test::MissingMacroDriver;
using test::testPrompts;

// VMK_FIXTURES_DIR is a string literal from the build, joined to the rest of the path by the
// compiler.
const QString kTowerFixture = QStringLiteral(VMK_FIXTURES_DIR "/macro/tower.api");

// Every texture the tower fixture loads: the header's list, then the body's
// names in their order (a full list grows by five slots).
const QStringList kTowerTextures{"TOWER.BMP",
                                 "ROOF.BMP",
                                 "WALLS.BMP",
                                 "GLASS.BMP",
                                 "GLASS_LM.BMP",
                                 "GLASS_WI.BMP",
                                 "GLASS_HW.BMP",
                                 "ROOF2.BMP",
                                 "SIDE.BMP",
                                 "CAB.BMP",
                                 "",
                                 "",
                                 ""};

// The binding's globals and folders, put back after every test; a Wine prefix
// of our own for Windows paths.
class MacroBindingTest : public ::testing::Test {
protected:
    // The settings are saved before anything is overwritten. The program, MDL and user macro
    // folders all point below the temporary folder but are not created here, so a lookup finds
    // just what a test has written there.
    void SetUp() override {
        mSavedDesktop = gDesktop;
        mSavedConfigurations = gConfigurations;
        clearMacroRemaps();
        // Cleared separately because clearMacroRemaps leaves it alone; a folder left over from an
        // earlier test would be searched first.
        gLastMacroRemap.clear();
        gAbortFlag = 0;
        gOKFlag = 0;
        gDesktop.PgmDirectory = mDir.filePath("program");
        gDesktop.MDLDirectory = mDir.filePath("mdl");
        gDesktop.ActiveConfig().UserMacroDirectory = mDir.filePath("usermacros");
        mPrefix = mDir.filePath("prefix");
        QDir().mkpath(mPrefix + "/drive_c");
        // The variable holds for the lifetime of this object, so Windows paths starting with C:
        // are looked up below the drive_c folder made above.
        mWine = std::make_unique<test::ScopedEnv>("WINEPREFIX", mPrefix);
        gMacroLoadDisplay = [this](const QString& text) { mDisplayed.append(text); };
    }
    void TearDown() override {
        gDesktop = mSavedDesktop;
        gConfigurations = mSavedConfigurations;
        clearMacroRemaps();
        gLastMacroRemap.clear();
        // The function captured this fixture, so it must not stay installed after the test.
        gMacroLoadDisplay = nullptr;
        gAbortFlag = 0;
        gOKFlag = 0;
        gBrowsePath.clear();
        gBrowseFilter.clear();
        gUserAPIStruct = UserAPIStruct{};
    }

    // Writes a macro file (Windows-1252, CR LF) at a path below the test folder.
    QString macroFile(const QString& relative,
                      const QStringList& lines = {";MACRODESC Plain macro", "Area( 5 )", "EndA"}) {
        // Folders on the way are made as needed, and the full path is returned in its true
        // spelling for comparison. A failed write is reported with EXPECT because an ASSERT cannot
        // be used in a function that returns a value.
        const QString path = mDir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(writeTextFileLines(path, lines));
        return path;
    }
    // Gives null when the object under the key is not a macro object; the tests assert on that
    // where it is in question.
    static const UserAPIClass* macroOf(const SceneryModelClass& scenery, const QString& key) {
        return dynamic_cast<const UserAPIClass*>(scenery.objects.Item(key));
    }

    // The folder and its content are removed when the fixture is destroyed, after TearDown.
    QTemporaryDir mDir;
    QString mPrefix;
    QStringList mDisplayed;

private:
    DesktopClass mSavedDesktop;
    std::array<ConfigurationClass, 3> mSavedConfigurations;
    std::unique_ptr<test::ScopedEnv> mWine;
};

} // namespace

// ------------------------------------------------------------ AddMacroTexture

struct TextureCase {
    // The name as a macro line spells it; stem below is what AddMacroTexture returns for it.
    const char* name;
    const char* stem;
    const char* added; // empty when nothing is added
};

class AddMacroTextureTest : public ::testing::TestWithParam<TextureCase> {};

TEST_P(AddMacroTextureTest, AddsThePlainUpperCaseName) {
    UserAPIStruct record;
    EXPECT_EQ(AddMacroTexture(record, QString::fromUtf8(GetParam().name)),
              QString::fromUtf8(GetParam().stem));
    const QString added = QString::fromUtf8(GetParam().added);
    // A fresh record has one empty slot. A name that is added fills it, so the list has one entry
    // in either case.
    EXPECT_EQ(record.Header.Textures, added.isEmpty() ? QStringList{""} : QStringList{added});
}

// A name is cut after its last slash or backslash, stripped of blanks and quotes, and put in
// capitals: "..\tex\Roof.bmp" leaves ROOF.BMP in the list and returns ROOF. A missing extension is
// not filled in, so "passwd" becomes plain PASSWD. Names with a percent sign still return a stem
// but are not listed.
INSTANTIATE_TEST_SUITE_P(
    Names, AddMacroTextureTest,
    ::testing::Values(TextureCase{"tex.bmp", "TEX", "TEX.BMP"},
                      // Names from a file never leave the texture folder.
                      TextureCase{"..\\tex\\Roof.bmp", "ROOF", "ROOF.BMP"},
                      TextureCase{"..\\..\\..\\Windows\\evil.bmp", "EVIL", "EVIL.BMP"},
                      TextureCase{"C:\\FS9\\Texture\\a.bmp", "A", "A.BMP"},
                      TextureCase{"../../etc/passwd", "PASSWD", "PASSWD"},
                      TextureCase{"..\\", "", ""}, TextureCase{"..", "", ""},
                      TextureCase{"", "", ""},
                      TextureCase{" \"Quoted.bmp\" ", "QUOTED", "QUOTED.BMP"},
                      // A macro parameter is no file.
                      TextureCase{"%1.BMP", "%1", ""}, TextureCase{"tex%5.bmp", "TEX%5", ""},
                      // The stem is the name without its extension, whatever its length.
                      TextureCase{"tex.r8", "TEX", "TEX.R8"}));

TEST(AddMacroTextureListTest, FreeSlotsFirstThenFiveMore) {
    UserAPIStruct record;
    // The free slot is in the middle, so filling it shows that a new name goes there before the
    // list grows.
    record.Header.Textures = {"A.BMP", "", "C.BMP"};
    AddMacroTexture(record, "b.bmp");
    EXPECT_EQ(record.Header.Textures, (QStringList{"A.BMP", "B.BMP", "C.BMP"}));
    // A name already there is not added twice.
    AddMacroTexture(record, "..\\other\\a.bmp");
    EXPECT_EQ(record.Header.Textures.size(), 3);
    // The list is full now, so five slots are added: 3 + 5 = 8, with D.BMP in the first of them
    // and four left empty.
    AddMacroTexture(record, "d.bmp");
    EXPECT_EQ(record.Header.Textures,
              (QStringList{"A.BMP", "B.BMP", "C.BMP", "D.BMP", "", "", "", ""}));
}

// ------------------------------------------------------------ ResolveMacroPath

TEST_F(MacroBindingTest, ResolveFindsAWindowsPathInTheWinePrefix) {
    const QString file = macroFile("prefix/drive_c/Scenery/UserAPI/Tower.api");
    // The path goes in as the object names it and comes out as the real file in its own spelling.
    // The result is -1 when a file was found.
    QString path = "C:\\SCENERY\\USERAPI\\TOWER.API";
    QString record = "@C:\\SCENERY\\USERAPI\\TOWER.API";
    EXPECT_EQ(ResolveMacroPath(path, record), -1);
    EXPECT_EQ(path, file);
    // Found where it was named: the reference stays.
    EXPECT_EQ(record, "@C:\\SCENERY\\USERAPI\\TOWER.API");
}

TEST_F(MacroBindingTest, ResolveMatchesNamesWithoutRegardToCase) {
    const QString file = macroFile("Macros/Hangar.api");
    // The whole path is put in capitals, the temporary folder's part included, so folder names
    // have to match without regard to case as well as the file's.
    QString path = file.toUpper();
    QString record = "@" + file.toUpper();
    EXPECT_EQ(ResolveMacroPath(path, record), -1);
    EXPECT_EQ(path, file);
}

TEST_F(MacroBindingTest, ResolveTakesRelativePathsFromTheDocumentThenTheProgram) {
    const QString inDocument = macroFile("project/macros/tower.api");
    const QString inProgram = macroFile("program/macros/hangar.api");
    QString record;
    // The third argument of the call is the document's folder. The path has a backslash and
    // capitals and still has to find macros/tower.api there.
    QString path = "MACROS\\TOWER.API";
    EXPECT_EQ(ResolveMacroPath(path, record, mDir.filePath("project")), -1);
    EXPECT_EQ(path, inDocument);
    // The document's folder has no hangar.api, so the search goes on to PgmDirectory.
    path = "macros\\hangar.api";
    EXPECT_EQ(ResolveMacroPath(path, record, mDir.filePath("project")), -1);
    EXPECT_EQ(path, inProgram);
}

TEST_F(MacroBindingTest, ResolveLooksInTheFallbackFolders) {
    const QString userMacro = macroFile("usermacros/tower.api");
    const QString mdlMacro = macroFile("mdl/Fence.API");
    struct Case {
        const char* missing;
        QString found;
    };
    // The folder name just before the file selects the place to look, and the rest of the old path
    // is dropped. The case of that name does not matter, nor that of the file: "fence.api" finds
    // Fence.API.
    const Case cases[] = {
        {"C:\\OLD\\USERAPI\\TOWER.API", userMacro},
        {"D:\\Designs\\API\\fence.api", mdlMacro},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        QString path = c.missing;
        QString record = QStringLiteral("@") + c.missing;
        EXPECT_EQ(ResolveMacroPath(path, record), -1);
        EXPECT_EQ(path, c.found);
        // Unlike a file found where it was named, one found elsewhere changes the reference, so
        // the object names the new place from now on.
        EXPECT_EQ(record, "@" + c.found);
    }
    // The MDL folder serves "\API\" paths only, the user folder "\USERAPI\" only.
    MissingMacroDriver driver;
    driver.click("cmdOK");
    // A tower.api does lie in the user folder, but this path has no USERAPI part, so the file
    // counts as missing and the dialog comes up.
    QString path = "C:\\OLD\\MACROS\\TOWER.API";
    QString record = "@" + path;
    // 0 means going on without the file. The reference is left as it was.
    EXPECT_EQ(ResolveMacroPath(path, record), 0);
    EXPECT_EQ(driver.shownPaths(), QStringList{"C:\\OLD\\MACROS\\TOWER.API"});
    EXPECT_EQ(record, "@C:\\OLD\\MACROS\\TOWER.API");
}

TEST_F(MacroBindingTest, ResolveLooksInTheLastReplacementFolderFirst) {
    macroFile("usermacros/tower.api");
    const QString moved = macroFile("moved/tower.api");
    // This names a file that does not exist; just its folder matters. Both moved and usermacros
    // hold a tower.api, and the one in moved has to be taken.
    gLastMacroRemap = mDir.filePath("moved/other.api");
    QString path = "C:\\OLD\\USERAPI\\TOWER.API";
    QString record;
    EXPECT_EQ(ResolveMacroPath(path, record), -1);
    EXPECT_EQ(path, moved);
}

TEST_F(MacroBindingTest, ResolveAsksWithTheLastReplacementFolderAsStart) {
    const QString chosen = macroFile("chosen/Tower2.api");
    // Nothing is written to the earlier folder, so the search fails there and the dialog appears;
    // the folder then serves as the place where browsing starts.
    gLastMacroRemap = mDir.filePath("earlier/first.api");
    MissingMacroDriver driver;
    driver.click("cmdBrowse");
    testPrompts().answerFile(chosen);
    // GONE selects neither of the fallback folders, so the user has to be asked.
    QString path = "C:\\GONE\\TOWER.API";
    QString record = "@C:\\GONE\\TOWER.API";
    EXPECT_EQ(ResolveMacroPath(path, record), -1);
    EXPECT_EQ(path, chosen);
    EXPECT_EQ(record, "@" + chosen);
    EXPECT_EQ(gLastMacroRemap, chosen);
    ASSERT_EQ(testPrompts().records().size(), 1);
    EXPECT_EQ(testPrompts().records().first().file.folder, mDir.filePath("earlier"));
    // The two lists run in parallel: the missing path stands at the same index as the file chosen
    // for it.
    EXPECT_EQ(gMacroRemapFrom, QStringList{"C:\\GONE\\TOWER.API"});
    EXPECT_EQ(gMacroRemapTo, QStringList{chosen});
}

// ------------------------------------------------------------ MemoUserPoly3D

TEST_F(MacroBindingTest, BindsAMacroFileWithItsHeaderAndTextures) {
    SceneryModelClass scenery;
    QString name = "@" + kTowerFixture;
    QString key;
    // The key is an output: it names the macro object that the call added to the scenery or found
    // there.
    MemoUserPoly3D(name, key, scenery);

    EXPECT_EQ(key, "UserAPI00001");
    EXPECT_EQ(scenery.nUserAPI, 1);
    // The name keeps its letters; the macro object holds it in capitals.
    EXPECT_EQ(name, "@" + kTowerFixture);
    const UserAPIClass* macro = macroOf(scenery, key);
    ASSERT_NE(macro, nullptr);
    const UserAPIStruct& r = macro->record();
    EXPECT_EQ(r.APIFile, name.toUpper());
    // Loaded and active use -1 for true.
    EXPECT_EQ(r.Loaded, -1);
    EXPECT_EQ(r.active, -1);
    EXPECT_EQ(r.PointX, std::vector<float>(51, 0.0f));
    EXPECT_EQ(r.PointY, std::vector<float>(51, 0.0f));
    // The accented letter also checks that the file's text is decoded properly.
    EXPECT_EQ(r.Header.Description, QString::fromUtf8("Tour de contrôle"));
    EXPECT_EQ(r.Header.DesignLineCount, 4);
    // The last line of the file (no line end after it) is read too: CAB.BMP.
    EXPECT_EQ(r.Header.Textures, kTowerTextures);
    EXPECT_EQ(gUserAPIStruct.Header.Textures, kTowerTextures);
    EXPECT_EQ(mDisplayed, QStringList{"User API Loading: tower.api"});
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(MacroBindingTest, ObjectsNamingOneFileShareOneMacroObject) {
    SceneryModelClass scenery;
    QString first = "@" + kTowerFixture;
    // The second reference must be a different spelling of the same file; otherwise plain equality
    // of the texts would be enough to share the object.
    QString second = "@" + kTowerFixture.toLower();
    if (second == first) // a folder of lower-case names: try upper case
        second = "@" + kTowerFixture.toUpper();
    QString key1, key2;
    MemoUserPoly3D(first, key1, scenery);
    // Emptied between the calls, so the textures found in it at the end must have been put there
    // by the second one, which loads no file.
    gUserAPIStruct = UserAPIStruct{};
    MemoUserPoly3D(second, key2, scenery);
    EXPECT_EQ(key1, key2);
    EXPECT_EQ(scenery.objects.Count(), 1);
    EXPECT_EQ(scenery.nUserAPI, 1);
    // One message for two objects: the file was read a single time.
    EXPECT_EQ(mDisplayed.size(), 1);
    // The expected text repeats the choice of spelling made above, so this checks that sharing the
    // macro object leaves the second reference as it was written.
    EXPECT_EQ(second, "@" + kTowerFixture.toLower() == first ? "@" + kTowerFixture.toUpper()
                                                             : "@" + kTowerFixture.toLower());
    // The bound object's record is the edit record afterwards.
    EXPECT_EQ(gUserAPIStruct.Header.Textures, kTowerTextures);
}

TEST_F(MacroBindingTest, TextureLineWithoutANameIsReported) {
    // A LoadBitmap( line too short to name its texture is passed over without a box.
    const QString file = macroFile("broken.api", {"Area( 5 )", "\tBitmap(", "\tLoadBitmap( 0 LWH )",
                                                  "\tBitmap( after.bmp )", "EndA"});
    for (const BoxResult answer : {BoxResult::OK, BoxResult::Cancel}) {
        SCOPED_TRACE(answer == BoxResult::OK ? "OK" : "Cancel");
        // Clearing comes first, since it has to remove the box recorded in the round before and
        // the new answer has to stay.
        testPrompts().clear();
        testPrompts().answerBox(answer);
        SceneryModelClass scenery;
        QString name = "@" + file;
        QString key;
        MemoUserPoly3D(name, key, scenery);
        ASSERT_EQ(testPrompts().boxCount(), 1);
        const BoxRequest box = testPrompts().lastBox();
        EXPECT_EQ(box.title, errorTitle());
        EXPECT_EQ(box.buttons, BoxButtons::OKCancel);
        EXPECT_EQ(box.icon, BoxIcon::Exclamation);
        EXPECT_TRUE(box.text.startsWith("In MemoUserPoly3D Error: ")) << box.text.toStdString();
        // "\tBitmap(" is the second line of the file, and the message counts lines from 1.
        EXPECT_TRUE(box.text.contains("line 2 of " + file)) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith("\r\n\r\nContinue Loading File?"));
        const UserAPIClass* macro = macroOf(scenery, key);
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->record().Header.Description, "");
        if (answer == BoxResult::OK) {
            EXPECT_EQ(gAbortFlag, 0);
            EXPECT_EQ(macro->record().Header.Textures, QStringList{"AFTER.BMP"});
        } else {
            EXPECT_EQ(gAbortFlag, -1);
            EXPECT_EQ(macro->record().Header.Textures, QStringList{""});
        }
    }
}

TEST_F(MacroBindingTest, RelativeReferenceIsFoundBesideTheDocument) {
    const QString file = macroFile("project/API/Tower.api");
    SceneryModelClass scenery;
    // The scenery's own folder is what a relative reference is searched from.
    scenery.filepath = mDir.filePath("project");
    QString name = "@API\\TOWER.API";
    QString key;
    MemoUserPoly3D(name, key, scenery);
    // The reference stays relative, so it still fits when the document and its macros move
    // together.
    EXPECT_EQ(name, "@API\\TOWER.API");
    EXPECT_EQ(macroOf(scenery, key)->record().Header.Description, "Plain macro");
}

TEST_F(MacroBindingTest, MissingFileLeftOutKeepsTheObjectWithAnEmptyHeader) {
    MissingMacroDriver driver;
    // One click is queued for each of the two dialogs expected.
    driver.click("cmdOK");
    driver.click("cmdOK");
    SceneryModelClass scenery;
    QString first = "@C:\\Gone\\Tower.api";
    QString second = "@C:\\Gone\\Hangar.api";
    QString key1, key2;
    MemoUserPoly3D(first, key1, scenery);
    MemoUserPoly3D(second, key2, scenery);

    // Going on without one file does not keep the dialog from asking for the next.
    EXPECT_EQ(driver.shownPaths(), (QStringList{"C:\\Gone\\Tower.api", "C:\\Gone\\Hangar.api"}));
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(gAbortFlag, 0);
    // Each object keeps a macro object under its missing name, so the references are not lost when
    // the file is not at hand.
    EXPECT_EQ(scenery.objects.Count(), 2);
    const UserAPIStruct& r = macroOf(scenery, key1)->record();
    EXPECT_EQ(r.APIFile, "@C:\\GONE\\TOWER.API");
    EXPECT_EQ(first, "@C:\\Gone\\Tower.api");
    // Marked as loaded although no file was read; the header keeps its defaults, such as the range
    // of 3000.
    EXPECT_EQ(r.Loaded, -1);
    EXPECT_TRUE(r.Header.Description.isEmpty());
    EXPECT_EQ(r.Header.Textures, QStringList{""});
    EXPECT_EQ(r.Header.DefaultRange.Number, 3000);
}

TEST_F(MacroBindingTest, CancelLoadingStopsTheLoad) {
    MissingMacroDriver driver;
    driver.click("cmdCancel");
    SceneryModelClass scenery;
    QString name = "@C:\\Gone\\Tower.api";
    QString key;
    MemoUserPoly3D(name, key, scenery);
    // The flag tells the caller to stop loading. The macro object has been added all the same,
    // under the name as it was written.
    EXPECT_EQ(gAbortFlag, -1);
    EXPECT_EQ(driver.shownPaths().size(), 1);
    ASSERT_NE(macroOf(scenery, key), nullptr);
    EXPECT_EQ(macroOf(scenery, key)->record().APIFile, "@C:\\GONE\\TOWER.API");
}

TEST_F(MacroBindingTest, MissingFileIsAskedForOncePerLoad) {
    const QString chosen = macroFile("replacement/Other.api",
                                     {";MACRODESC Replacement", "\tBitmap( rep.bmp 0 0 0 0 )"});
    MissingMacroDriver driver;
    driver.click("cmdBrowse");
    testPrompts().answerFile(chosen);
    SceneryModelClass scenery;

    QString first = "@C:\\Gone\\Tower.api";
    QString key1;
    // The missing name is recorded with its replacement, and the caller's name is changed to the
    // file that was chosen.
    MemoUserPoly3D(first, key1, scenery);
    // Named as chosen; the macro object holds the name in capitals.
    EXPECT_EQ(first, "@" + chosen);
    const UserAPIStruct& r = macroOf(scenery, key1)->record();
    EXPECT_EQ(r.APIFile, first.toUpper());
    EXPECT_EQ(r.Header.Description, "Replacement");
    EXPECT_EQ(r.Header.Textures, QStringList{"REP.BMP"});
    const auto files = testPrompts().records();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().file.filter.contains("*.api"));

    // A second object naming the same missing file takes the same replacement
    // without a dialog.
    QString second = "@C:\\GONE\\TOWER.API";
    QString key2;
    // The spelling differs from the first one in case, so the recorded replacement is looked up
    // without regard to case. No second answer is queued: another dialog would show up in the
    // driver's counts.
    MemoUserPoly3D(second, key2, scenery);
    EXPECT_EQ(second, first);
    EXPECT_EQ(driver.shownPaths().size(), 1);
    EXPECT_EQ(driver.unexpected(), 0);

    // An object that names the replacement itself shares its macro object.
    QString third = first;
    QString key3;
    MemoUserPoly3D(third, key3, scenery);
    EXPECT_EQ(key3, key1);

    // A new load forgets the replacement but still looks in its folder first.
    clearMacroRemaps();
    // Written to the folder of the earlier choice, which gLastMacroRemap still names after the
    // clearing.
    macroFile("replacement/hangar.api");
    QString fourth = "@C:\\Gone\\HANGAR.API";
    QString key4;
    MemoUserPoly3D(fourth, key4, scenery);
    // The reference takes the spelling of the file on disk, hangar.api, and not the capitals it
    // was asked for in. The count below stays at 1, so no dialog was needed.
    EXPECT_EQ(fourth, "@" + mDir.filePath("replacement/hangar.api"));
    EXPECT_EQ(driver.shownPaths().size(), 1);
}

} // namespace vmk

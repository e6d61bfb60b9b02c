// The project commands that open the program's own dialogs: the preference
// pages and the background map; the dialogs are answered as a user would.
#include "airport/editor_test_support.h"
#include "core/desktop.h"
#include "editor/editor_globals.h"
#include "editor/preferences_dialog.h"
#include "editor/program_hooks.h"
#include "editor/project_commands_fixture.h"
#include "objects/map_bitmap.h"
#include "objects/map_bitmap_dialog.h"
#include "objects/map_bitmap_fixture.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTemporaryDir>

namespace vmk::test {
namespace {

// Adds to the project command fixture what the dialogs need: a folder for BGL output and pictures,
// and a copy of the global configurations that is put back afterwards. Dialogs are answered
// through a ModalDriver, whose handler is registered under the dialog's name before the menu item
// is triggered.
class ProjectDialogsTest : public ProjectCommandsTest {
protected:
    void SetUp() override {
        // Copied before anything else runs, because the loop below overwrites the BGL folder of
        // every configuration and TearDown has to restore the values from before the test.
        mConfigurations = gConfigurations;
        ProjectCommandsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // OK in the preferences wants an editor that exists and a BGL folder
        // of our own.
        gDesktop.TextEditor = QCoreApplication::applicationFilePath();
        for (ConfigurationClass& c : gConfigurations)
            c.BGLDirectory = folder.path();
        scenery().BGLDirectory = folder.path();
    }
    void TearDown() override {
        // Forgets the last drawn map before the base teardown takes the frame down, so the global
        // pointer doesn't outlive the project that owns the map.
        resetLastDrawnMap();
        ProjectCommandsTest::TearDown();
        gConfigurations = mConfigurations;
        gDialogParam = 0;
    }

    // A map of the project with a picture of its own, drawn on the map.
    MapClass* addDrawnMap(frmScenery& window) {
        auto object = std::make_unique<MapClass>();
        object->ConstructObject(*window.mScenery, window.mWindow, QString());
        // The record is edited by way of the global gMapStruct: it is loaded from the object,
        // given the picture path and the comment, and then written back. Changing gMapStruct
        // without the second transfer would leave the object as it was.
        object->TransferToStruct();
        gMapStruct.path = writePicture(folder.filePath("map.bmp"), testPicture(8, 8));
        gMapStruct.comment = QStringLiteral("survey");
        object->TransferFromStruct();
        // AddWithIndexBump is handed a pointer to the base type, so ownership moves into one
        // first. The cast back to MapClass holds because the object just filed is the one created
        // above.
        std::unique_ptr<SceneryObject> filed = std::move(object);
        auto* added = static_cast<MapClass*>(window.mScenery->objects.AddWithIndexBump(filed));
        // Drawing is what makes this map the one gLastDrawnMap points to; filing it in the project
        // is not enough for the background command to find it.
        window.GraphDraw();
        return added;
    }

    QTemporaryDir folder;

private:
    std::array<ConfigurationClass, 3> mConfigurations;
};

TEST_F(ProjectDialogsTest, EachPreferenceCommandOpensItsPage) {
    const struct {
        const char* item;
        int page;
    } cases[] = {
        {"mnuOptionPrefDisplay", 0}, {"mnuOptionPrefDirectory", 1}, {"mnuOptionPrefCompile", 2},
        {"mnuOptionPrefColor", 3},   {"mnuEditPreferences", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // -1 is no page index and null is no project, so both checks fail if the dialog never
        // opens and the handler is never run.
        int shownPage = -1;
        SceneryModelClass* shownScenery = nullptr;
        ModalDriver driver;
        driver.on("frmPreferences", [&](QDialog& d) {
            auto& dialog = static_cast<PreferencesDialog&>(d);
            shownPage = dialog.tabOptions->currentIndex();
            shownScenery = dialog.mScenery;
            dialog.reject();
        });
        // The driver answers the dialog while trigger() is still running, so the captured values
        // are ready on the next line.
        frame->MenuItem(c.item)->trigger();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.unexpected(), 0);
        EXPECT_EQ(shownPage, c.page);
        EXPECT_EQ(shownScenery, map->mScenery.get());
    }
}

TEST_F(ProjectDialogsTest, PreferencesOKStoresAndRedrawsCancelKeepsEverything) {
    gDesktop.PanArrowFlag = -1;
    gDesktop.PanStep = 35;
    map->mWindow.showGrid = -1;
    map->mWindow.GridSpaceM = 2500;
    // Command2 is Cancel and Command1 is OK. The rows share the same globals and nothing resets
    // them in between, so Cancel has to come first: it must leave 35 and 2500 standing, after
    // which OK stores the typed 80 and 750.
    const struct {
        const char* button;
        int16_t panStep;
        int32_t gridSpace;
    } cases[] = {{"Command2", 35, 2500}, {"Command1", 80, 750}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // 7 is a value neither outcome leaves behind, so finding 0 afterwards shows that the flag
        // was really written in both cases.
        gRedrawFlag = 7;
        ModalDriver driver;
        driver.on("frmPreferences", [&](QDialog& dialog) {
            TypeInto(Child<QLineEdit>(dialog, "txtPanStep"), "80");
            TypeInto(Child<QLineEdit>(dialog, "TextGrille"), "750");
            Click(Child<QAbstractButton>(dialog, c.button));
        });
        frame->MenuItem("mnuOptionPrefDisplay")->trigger();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(gDesktop.PanStep, c.panStep);
        EXPECT_EQ(map->mWindow.GridSpaceM, c.gridSpace);
        // Cancel leaves no redraw to do; OK's redraw has cleared the flag.
        EXPECT_EQ(gRedrawFlag, 0);
    }
}

TEST_F(ProjectDialogsTest, BackgroundMapWithoutADrawnMapExplainsWhereMapsAreMade) {
    // Starts from an unmodified project, so the last check shows that the explanation alone
    // doesn't mark it as changed.
    scenery().FileModifiedFlag = 0;
    frame->MenuItem("mnuFileImportBackground")->trigger();
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const BoxRequest box = testPrompts().lastBox();
    EXPECT_EQ(box.title, "Vellumark");
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_EQ(box.text, "Background bitmaps are now treated as scenery objects.\r\n"
                        "To add, position or edit the background map, use the section menu, "
                        "context create menu, or the object tree.");
    EXPECT_EQ(scenery().FileModifiedFlag, 0);
}

// With a drawn map in the active window the command opens that map's dialog instead of the
// explanation box. Cancelling leaves the comment "survey" as it was, while the project's modified
// flag still goes from 0 to -1.
TEST_F(ProjectDialogsTest, BackgroundMapEditsTheMapDrawnLast) {
    MapClass* drawn = addDrawnMap(*map);
    ASSERT_EQ(gLastDrawnMap, drawn);
    scenery().FileModifiedFlag = 0;
    ModalDriver driver;
    MapClass* edited = nullptr;
    driver.on("frmMap", [&](QDialog& dialog) {
        edited = static_cast<frmMap&>(dialog).mObject;
        // Closed by its frame: that is Cancel.
        dialog.close();
    });
    frame->MenuItem("mnuFileImportBackground")->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(edited, drawn);
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(drawn->record().comment, "survey");
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(ProjectDialogsTest, BackgroundMapPreviewRedrawsTheActiveMapWindow) {
    // The hooks connect the dialog's preview to the program's map window. They are installed for
    // this test alone and removed once the command has returned.
    installProgramHooks();
    addDrawnMap(*map);
    // Starts at 7 so that an unrun handler can't pass for a cleared flag. The handler sets
    // gRedrawFlag to -1, clicks, and must then read 0 while the dialog is still open.
    int16_t flagAfterPreview = 7;
    ModalDriver driver;
    driver.on("frmMap", [&](QDialog& dialog) {
        gRedrawFlag = -1;
        Click(Child<QAbstractButton>(dialog, "cmdUp"));
        // Only a full redraw of the map clears the flag.
        flagAfterPreview = gRedrawFlag;
        dialog.reject();
    });
    frame->MenuItem("mnuFileImportBackground")->trigger();
    removeProgramHooks();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(flagAfterPreview, 0);
}

// The last drawn map belongs to the first window while the second is active. The command works on
// the active window's project, so it must not open the other project's map and shows the
// explanation box instead.
TEST_F(ProjectDialogsTest, BackgroundMapOfAnotherWindowIsNotEditedHere) {
    MapClass* drawn = addDrawnMap(*map);
    frame->OpenImportWindow();
    auto* second = qobject_cast<frmScenery*>(frame->ActiveDocument()->widget());
    ASSERT_NE(second, map);
    // The first window is drawn again behind the active second one.
    map->GraphDraw();
    ASSERT_EQ(gLastDrawnMap, drawn);
    // No handler is registered, so any dialog that opened would be counted as unexpected.
    ModalDriver driver;
    frame->MenuItem("mnuFileImportBackground")->trigger();
    EXPECT_EQ(driver.unexpected(), 0);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().title, "Vellumark");
    second->mScenery->FileModifiedFlag = 0;
}

} // namespace
} // namespace vmk::test

/*
 * Checks the object that stands for a user API macro: its construction, stored keys, tree node,
 * colours, editing and deletion. Records travel through the global gUserAPIStruct:
 * TransferToStruct copies the object's record out and TransferFromStruct takes it back in.
 * EditObject hands that global to an installed editor and reads gCancelFlag to decide whether the
 * changes return to the object. Since these globals outlive a test, the fixture resets them after
 * each one.
 */
#include "core/globals.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "objects/user_api.h"
#include "platform/tree_node_keys.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk {

namespace {

using test::testPrompts;

class UserAPITest : public ::testing::Test {
protected:
    // Both colours are non-zero and different, so they can be told from a record's default of 0
    // and from each other.
    void SetUp() override {
        mWindow.Colors.clr3DObject = 0x00FF00;
        mWindow.Colors.clrBackground = 0x102030;
    }
    void TearDown() override {
        // An editor left installed would still be called by EditObject in a later test.
        setUserAPIEditor(nullptr);
        gUserAPIStruct = UserAPIStruct{};
        gCancelFlag = 0;
    }

    // A macro object bound to a file, as the binding leaves it.
    std::unique_ptr<UserAPIClass> boundMacro() {
        auto macro = std::make_unique<UserAPIClass>();
        macro->ConstructObject(mScenery, mWindow, QString());
        // The record goes out first so that the colours set by ConstructObject survive when
        // TransferFromStruct replaces the whole record.
        macro->TransferToStruct();
        gUserAPIStruct.APIFile = "@C:\\MACROS\\TOWER.API";
        gUserAPIStruct.Loaded = -1;
        gUserAPIStruct.Header.Description = "Control tower";
        gUserAPIStruct.Header.Textures = {"TOWER.BMP", ""};
        macro->TransferFromStruct();
        return macro;
    }

    // A new scenery for each test restarts the macro count, so the first object constructed gets
    // index 1.
    SceneryModelClass mScenery;
    WindowClass mWindow;
};

} // namespace

TEST_F(UserAPITest, ConstructionCountsTheObjectAndTakesTheWindowColours) {
    UserAPIClass macro;
    EXPECT_EQ(macro.displaylayer(), 8);
    macro.ConstructObject(mScenery, mWindow, QString());
    EXPECT_EQ(macro.Index(), 1);
    EXPECT_EQ(mScenery.nUserAPI, 1);
    // The key pads the index to five digits: 1 becomes 00001.
    EXPECT_EQ(macro.keystring(), "UserAPI00001");
    EXPECT_EQ(macro.otype(), "UserAPI");
    EXPECT_TRUE(macro.active());
    EXPECT_EQ(macro.record().DisplayColor, 0x00FF00);
    EXPECT_EQ(macro.record().FillColor, 0x102030);

    // Without a window the colours are left as they are.
    UserAPIClass second;
    second.ConstructWithoutWindow(mScenery);
    EXPECT_EQ(second.keystring(), "UserAPI00002");
    EXPECT_TRUE(second.active());
    EXPECT_EQ(second.record().DisplayColor, 0);
    EXPECT_EQ(second.record().FillColor, 0);
}

TEST_F(UserAPITest, NeverOnTheMapAndNeverInTheProjectFile) {
    auto macro = boundMacro();
    // The query is made with zeros and the object's position also reads as 0, yet the distance is
    // 100000, so it does not come from the position.
    EXPECT_EQ(macro->DistanceFromPoint(0, 0, 0, 0, 1), 100000);
    EXPECT_FALSE(macro->InDragOutline());
    QStringList lines;
    macro->WriteKRVFile(lines, mScenery, 0);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(macro->CreateXML(mScenery, 2).isEmpty());
    EXPECT_TRUE(macro->CreateSCASM(mScenery, 7).isEmpty());
    EXPECT_EQ(macro->latitude(), 0);
    EXPECT_EQ(macro->posX(), 0);
    EXPECT_TRUE(macro->ICAOIdent().isEmpty());
    // A copy is a new, empty macro object.
    auto copy = macro->Duplicate();
    // The global still holds the TOWER.API record from boundMacro, so an empty file name here can
    // only come from the copy.
    copy->TransferToStruct();
    EXPECT_TRUE(gUserAPIStruct.APIFile.isEmpty());
}

TEST_F(UserAPITest, IdentAndTreeNodeNameTheFile) {
    auto macro = boundMacro();
    EXPECT_EQ(macro->Ident(), " User API Macro: @C:\\MACROS\\TOWER.API");
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(&tree, {"Scenery"});
    macro->ObjectTree(tree, root);
    ASSERT_EQ(root->childCount(), 1);
    // The node text is the index, the file name after the last backslash and the header's
    // description. Ident, in contrast, keeps the full path.
    EXPECT_EQ(root->child(0)->text(0), "1: - API TOWER.API Control tower");
    EXPECT_EQ(treeNodeKey(root->child(0)), "UserAPI00001");
}

TEST_F(UserAPITest, ReadsActiveAndDisplayKeys) {
    UserAPIClass macro;
    // Lines arrive already split: the key is at position 1 and the values start at position 3.
    macro.ReadKRVFile(mScenery, {"", "-ACTIVE", "=", "False"});
    EXPECT_FALSE(macro.active());
    macro.ReadKRVFile(mScenery, {"", "-DISPLAY", "=", "3.5", "255", "16777215"});
    // The layer is rounded to a whole number, 3.5 to 4; cutting off the fraction would give 3.
    EXPECT_EQ(macro.displaylayer(), 4);
    EXPECT_EQ(macro.record().DisplayColor, 255);
    EXPECT_EQ(macro.record().FillColor, 16777215);
    // Short lines and other keys change nothing.
    macro.ReadKRVFile(mScenery, {"", "-DISPLAY", "=", "2"});
    EXPECT_EQ(macro.displaylayer(), 2);
    EXPECT_EQ(macro.record().DisplayColor, 255);
    macro.ReadKRVFile(mScenery, {"", "-LATITUDE", "=", "N47"});
    macro.ReadKRVFile(mScenery, {});
    EXPECT_EQ(macro.displaylayer(), 2);
    macro.ResetDefaultLayer();
    EXPECT_EQ(macro.displaylayer(), 8);
}

TEST_F(UserAPITest, ResetColorsByMode) {
    UserAPIClass macro;
    macro.ResetColors(0, mWindow);
    EXPECT_EQ(macro.record().DisplayColor, 0x00FF00);
    // Mode 0 leaves the fill colour at 0; only the mode 1 call below sets it from the window
    // background.
    EXPECT_EQ(macro.record().FillColor, 0);
    macro.ResetColors(1, mWindow);
    EXPECT_EQ(macro.record().FillColor, 0x102030);
}

TEST_F(UserAPITest, RecordTransfersAreCopies) {
    auto macro = boundMacro();
    macro->TransferToStruct();
    // Changes to the global list and vector after the transfer must not reach the object, or a
    // cancelled edit could alter it.
    gUserAPIStruct.Header.Textures[0] = "CHANGED.BMP";
    gUserAPIStruct.Header.DesignLines.push_back({1, 2, 3, 4});
    EXPECT_EQ(macro->record().Header.Textures[0], "TOWER.BMP");
    EXPECT_TRUE(macro->record().Header.DesignLines.empty());
}

TEST_F(UserAPITest, EditorCancelKeepsTheObjectAndOKTakesTheRecord) {
    auto macro = boundMacro();
    // No editor yet: nothing happens.
    macro->EditObject(mScenery, mWindow);
    EXPECT_EQ(macro->record().Header.Description, "Control tower");

    setUserAPIEditor([](SceneryModelClass&, WindowClass&, UserAPIClass&) {
        gUserAPIStruct.Header.Description = "Edited";
        // The editor reports cancel through this flag; with -1 the edited global record is not
        // taken back.
        gCancelFlag = -1;
    });
    macro->EditObject(mScenery, mWindow);
    EXPECT_EQ(macro->record().Header.Description, "Control tower");

    setUserAPIEditor([](SceneryModelClass&, WindowClass&, UserAPIClass& object) {
        // The object's record is already in the global when the editor starts.
        EXPECT_EQ(gUserAPIStruct.APIFile, object.record().APIFile);
        gUserAPIStruct.Header.Description = "Edited";
        gCancelFlag = 0;
    });
    macro->EditObject(mScenery, mWindow);
    EXPECT_EQ(macro->record().Header.Description, "Edited");
}

TEST_F(UserAPITest, DeleteAsksFirst) {
    auto macro = boundMacro();
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(macro->DeleteObject(mScenery));
    // The count drops only after Yes, so a refused deletion leaves the scenery unchanged.
    EXPECT_EQ(mScenery.nUserAPI, 1);
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(macro->DeleteObject(mScenery));
    EXPECT_EQ(mScenery.nUserAPI, 0);
    const BoxRequest box = testPrompts().lastBox();
    // The second space after the colon is the leading space of Ident.
    EXPECT_EQ(box.text, "Delete Object:  User API Macro: @C:\\MACROS\\TOWER.API");
    EXPECT_EQ(box.title, boxTitle(" Delete Confirmation"));
    EXPECT_EQ(box.buttons, BoxButtons::YesNo);
}

} // namespace vmk

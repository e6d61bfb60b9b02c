/*
 * Exercises the window that shows a map window's objects as a tree, with real mouse clicks and
 * triggered menu actions on real object kinds. The fixture files objects in the document,
 * shownTree builds and shows the tree, and nodes are then found by key. Clicking an object's node
 * selects that object on the map window, and the Delete and Make Active items act on the clicked
 * node. A rebuild replaces the nodes, so tests look them up again by key or keep a copy of their
 * text. A second fixture drives the same tree through the frame's menu item and toolbar key.
 */
#include "airport/airport.h"
#include "airport/navaid_dialog_driver.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "editor/frame_fixture.h"
#include "editor/object_tree_window.h"
#include "editor/scenery_window_fixture.h"
#include "platform/tree_node_keys.h"
#include "support/test_prompts.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

namespace vmk::test {

// The object tree of a map window of 400 x 300 pixels (home pixel 190, 140,
// 2 m per pixel) whose project "Tree.VMK" holds objects of real kinds.
class ObjectTreeWindow : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        // These structs are saved because they are program-wide and an editor opened by a test may
        // write to them; TearDown puts them back so that later tests find what they expect.
        mSavedVOR = gVORStruct;
        mSavedNDB = gNDBStruct;
        mSavedRunway = gRunwayStruct;
        testPrompts().clear();
        gSelectionType.clear();
        scenery().filename = QStringLiteral("Tree.VMK");
        view().OriginX = 190;
        view().OriginY = 140;
        view().ZoomMPerPixel = 2;
        view().xloc = 190;
        view().yloc = 140;
    }
    void TearDown() override {
        gVORStruct = mSavedVOR;
        gNDBStruct = mSavedNDB;
        gRunwayStruct = mSavedRunway;
        gSelectionType.clear();
        gOKFlag = 0;
        MapWindowTest::TearDown();
    }

    // Files an object under a number and gives it back as its own kind, so that a test can go on
    // using it after ownership has passed to the document. The index is set first, since the key
    // is built from it.
    template <class Kind> Kind& file(std::unique_ptr<Kind> object, int32_t index) {
        object->setIndex(index);
        // Filing takes the owner as a variable of the base type, so the pointer is moved into one
        // first; the object itself stays where it is, which makes the cast back to Kind valid.
        std::unique_ptr<SceneryObject> owned = std::move(object);
        return static_cast<Kind&>(*scenery().objects.AddWithIndexBump(owned));
    }
    template <class Station> Station& addStation(int32_t index, double x, double y, double freq) {
        auto object = std::make_unique<Station>();
        object->record().posX = x;
        object->record().posY = y;
        object->record().frequency = freq;
        return file(std::move(object), index);
    }
    // The frequency follows from the number, so VOR 2 is at 112, the value the delete test looks
    // for in the node's text.
    VORClass& addVOR(int32_t index, double x = 0, double y = 0) {
        return addStation<VORClass>(index, x, y, 110 + index);
    }
    NDBClass& addNDB(int32_t index) { return addStation<NDBClass>(index, 0, 0, 300 + index); }
    AirportClass& addAirport() {
        auto object = std::make_unique<AirportClass>();
        object->record().ICAOIdent = QStringLiteral("LSZH");
        object->record().Name = QStringLiteral("Zurich");
        return file(std::move(object), 1);
    }
    // The ident is the same as the airport's and is part of the runway's key, as in
    // RunwayLSZH00001; it also names the node under which the runway is placed.
    RunwayClass& addRunway(int32_t index) {
        auto object = std::make_unique<RunwayClass>();
        RunwayStruct& r = object->record();
        r.ICAOIdent = QStringLiteral("LSZH");
        r.PrimaryNumber = QStringLiteral("16");
        r.SecondaryNumber = QStringLiteral("34");
        return file(std::move(object), index);
    }

    // The tree, rebuilt and shown as the View command shows it.
    frmObjTree& shownTree() {
        frmObjTree& tree = window->TreeWindow();
        // While the window is still hidden and unbuilt, ReMakeTree builds nothing and show does
        // the work; when it is already visible, ReMakeTree rebuilds at once. Calling both covers
        // either state.
        tree.ReMakeTree();
        tree.show();
        // Clicks need a window that is on screen and laid out, so wait until it is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tree));
        return tree;
    }
    QTreeWidget* objTree() { return window->TreeWindow().findChild<QTreeWidget*>("objTree"); }
    QAction* menuItem(const char* name) {
        return window->TreeWindow().findChild<QAction*>(QString::fromLatin1(name));
    }
    QTreeWidgetItem* root() { return objTree()->topLevelItem(0); }
    // Gives null when no node has the key, which the tests use to show that an object is absent.
    QTreeWidgetItem* node(const QString& key) { return findTreeNode(objTree(), key); }
    QStringList childTexts(const QTreeWidgetItem* parent) {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts << parent->child(i)->text(0);
        return texts;
    }
    // A click (or double-click) on a node as the user gives it.
    void clickNode(QTreeWidgetItem* item, bool twice = false) {
        ASSERT_NE(item, nullptr);
        QTreeWidget* tree = objTree();
        // A node inside a closed branch has no rectangle, so its ancestors are opened and the node
        // scrolled into view before the click position is taken.
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

private:
    VORStruct mSavedVOR;
    NDBStruct mSavedNDB;
    RunwayStruct mSavedRunway;
};

TEST_F(ObjectTreeWindow, EmptyDocumentShowsTheRootAloneNamedAfterTheFile) {
    frmObjTree& tree = shownTree();
    EXPECT_EQ(tree.windowTitle(), QStringLiteral("Object Tree"));
    EXPECT_EQ(tree.findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              QStringLiteral("DblClick to Edit, Right-Click to Delete"));
    ASSERT_EQ(objTree()->topLevelItemCount(), 1);
    EXPECT_EQ(root()->text(0), QStringLiteral("Tree.VMK"));
    EXPECT_EQ(treeNodeKey(root()), QStringLiteral("r"));
    EXPECT_EQ(root()->childCount(), 0);
    EXPECT_TRUE(root()->isExpanded());
}

TEST_F(ObjectTreeWindow,
       KindsSortAlphabeticallyObjectsKeepTheirOrderAirportObjectsGoUnderTheirIdent) {
    // VOR 2 is filed before VOR 1 to tell filing order from number order: the kinds are sorted,
    // but the objects below them are not.
    addVOR(2);
    addRunway(1);
    addNDB(1);
    addVOR(1);
    addAirport();
    shownTree();
    EXPECT_EQ(childTexts(root()), (QStringList{"Airport", "NDB", "Runway", "VOR"}));
    QTreeWidgetItem* vors = node(QStringLiteral("VOR"));
    ASSERT_EQ(vors->childCount(), 2);
    EXPECT_EQ(treeNodeKey(vors->child(0)), QStringLiteral("VOR00002"));
    EXPECT_EQ(treeNodeKey(vors->child(1)), QStringLiteral("VOR00001"));
    QTreeWidgetItem* runwayNode = node(QStringLiteral("RunwayLSZH00001"));
    ASSERT_NE(runwayNode, nullptr);
    EXPECT_EQ(runwayNode->parent()->text(0), QStringLiteral("LSZH"));
    EXPECT_EQ(runwayNode->parent()->parent(), node(QStringLiteral("Runway")));
}

TEST_F(ObjectTreeWindow, ClickingAnObjectSelectsItAndCentresTheMapOnIt) {
    VORClass& vor = addVOR(1, 100, -50);
    shownTree();
    clickNode(node(vor.keystring()));
    EXPECT_EQ(window->mSelectedObject, &vor);
    // The home point moves so that the object lands on pixel 190, 140: 100 m at 2 m per pixel is
    // 50 pixels to the left, and -50 m is 25 pixels up.
    EXPECT_EQ(view().xloc, 190 - 50);
    EXPECT_EQ(view().yloc, 140 - 25);
    EXPECT_EQ(gOKFlag, -1);
}

TEST_F(ObjectTreeWindow, ClickingRootKindOrAirportNodesChangesNothing) {
    addAirport();
    addRunway(1);
    shownTree();
    window->SelectNothing();
    // Arbitrary values away from the home pixel, so that a recentring of the map would show.
    view().xloc = 17;
    view().yloc = 23;
    for (const char* key : {"r", "Runway", "RunwayLSZH"}) {
        clickNode(node(QLatin1String(key)));
        EXPECT_FALSE(window->HasSelection()) << key;
        EXPECT_EQ(view().xloc, 17) << key;
        EXPECT_EQ(view().yloc, 23) << key;
    }
}

TEST_F(ObjectTreeWindow, DoubleClickOpensTheEditorAndCancelStillMarksModified) {
    VORClass& vor = addVOR(1);
    frmObjTree& tree = shownTree();
    scenery().FileModifiedFlag = 0;
    bool editorShown = false;
    // Set up before the double-click, because the editor runs modal inside clickNode and has to be
    // closed from here. editorShown proves that it really opened.
    WhileModal<QDialog>([&](QDialog& editor) {
        editorShown = true;
        // The tree has stepped aside for the editor.
        EXPECT_FALSE(tree.isVisible());
        editor.reject();
    });
    clickNode(node(vor.keystring()), true);
    EXPECT_TRUE(editorShown);
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    EXPECT_EQ(window->mSelectedObject, &vor);
}

TEST_F(ObjectTreeWindow, ContextMenuOffersOnlyWhatTheSelectedNodeAllows) {
    addVOR(1);
    // An object numbered a whole thousand has its menu like any other.
    VORClass& thousand = addVOR(1000);
    thousand.setActive(false);
    frmObjTree& tree = shownTree();
    struct Case {
        QString key;
        bool object;
        const char* makeActiveCaption;
    };
    // The caption names what the item will do, not the present state, so the active VOR offers
    // Make Inactive. A null caption marks nodes on which the item is hidden.
    const Case cases[] = {{QStringLiteral("VOR00001"), true, "Make Inactive"},
                          {QStringLiteral("VOR01000"), true, "Make Active"},
                          {QStringLiteral("VOR"), false, nullptr},
                          {QStringLiteral("r"), false, nullptr}};
    for (const Case& c : cases) {
        clickNode(node(c.key));
        // Called directly so that the items can be inspected without a popup menu waiting for the
        // user.
        tree.PrepareContextMenu();
        EXPECT_EQ(menuItem("mnuMakeActive")->isVisible(), c.object) << c.key.toStdString();
        EXPECT_EQ(menuItem("mnuDelete")->isEnabled(), c.object) << c.key.toStdString();
        EXPECT_EQ(menuItem("mnuEdit")->isEnabled(), c.object) << c.key.toStdString();
        if (c.makeActiveCaption) {
            EXPECT_EQ(menuItem("mnuMakeActive")->text(), QLatin1String(c.makeActiveCaption));
        }
        EXPECT_FALSE(menuItem("mnuCreate")->isVisible());
        EXPECT_FALSE(menuItem("mnuShowHide")->isVisible());
    }
}

TEST_F(ObjectTreeWindow, MakeInactiveSwitchesTheObjectAndLeavesItsNodeWhite) {
    VORClass& vor = addVOR(1);
    frmObjTree& tree = shownTree();
    scenery().FileModifiedFlag = 0;
    // The node pointer stays good across the menu action, as that does not rebuild the tree; after
    // ReMakeTree below the node is looked up anew.
    QTreeWidgetItem* vorNode = node(vor.keystring());
    clickNode(vorNode);
    tree.PrepareContextMenu();
    menuItem("mnuMakeActive")->trigger();
    EXPECT_FALSE(vor.active());
    EXPECT_EQ(window->mSelectedObject, &vor);
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    EXPECT_EQ(vorNode->background(0).color(), QColor(255, 255, 255));
    // Until the next rebuild, which shows it yellow.
    tree.ReMakeTree();
    EXPECT_EQ(node(vor.keystring())->background(0).color(), QColor(255, 255, 0));
    clickNode(node(vor.keystring()));
    tree.PrepareContextMenu();
    menuItem("mnuMakeActive")->trigger();
    EXPECT_TRUE(vor.active());
}

TEST_F(ObjectTreeWindow, DeleteSelectsTheFollowingSiblingInTheRebuiltTree) {
    addVOR(1);
    VORClass& second = addVOR(2);
    addNDB(1);
    shownTree();
    const QString secondText = node(second.keystring())->text(0);
    ASSERT_TRUE(secondText.startsWith(QStringLiteral("VOR 2 Freq: 112 Mhz")))
        << secondText.toStdString();
    clickNode(node(QStringLiteral("VOR00001")));
    testPrompts().answerBox(BoxResult::Yes);
    menuItem("mnuDelete")->trigger();

    // The fixed part of the prompt is 15 characters long, the blank after the colon included; the
    // object's own description follows.
    EXPECT_EQ(testPrompts().lastBox().text.left(15), QStringLiteral("Delete Object: "));
    EXPECT_EQ(scenery().objects.Item(QStringLiteral("VOR00001")), nullptr);
    EXPECT_FALSE(window->HasSelection());
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    ASSERT_NE(objTree()->currentItem(), nullptr);
    EXPECT_EQ(objTree()->currentItem()->text(0), secondText);
    EXPECT_EQ(node(QStringLiteral("VOR00001")), nullptr);
}

// NDB 1 has no sibling after it. The VOR kind comes next in the tree, yet the current node does
// not move there.
TEST_F(ObjectTreeWindow, DeletingTheLastChildOfAKindSelectsNothingNew) {
    addVOR(1);
    addNDB(1);
    shownTree();
    clickNode(node(QStringLiteral("NDB00001")));
    testPrompts().answerBox(BoxResult::Yes);
    menuItem("mnuDelete")->trigger();
    EXPECT_EQ(scenery().objects.Item(QStringLiteral("NDB00001")), nullptr);
    EXPECT_EQ(objTree()->currentItem(), nullptr);
}

TEST_F(ObjectTreeWindow, DeleteAnsweredNoKeepsTheObjectAndMarksModified) {
    VORClass& vor = addVOR(1);
    shownTree();
    scenery().FileModifiedFlag = 0;
    clickNode(node(vor.keystring()));
    testPrompts().answerBox(BoxResult::No);
    menuItem("mnuDelete")->trigger();
    EXPECT_EQ(scenery().objects.Item(QStringLiteral("VOR00001")), &vor);
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
}

TEST_F(ObjectTreeWindow, DeleteOnANodeThatIsNoObjectDoesNothing) {
    VORClass& vor = addVOR(1);
    shownTree();
    // A selection made on the map is never offered through a kind node.
    window->mSelectedObject = &vor;
    clickNode(node(QStringLiteral("VOR")));
    menuItem("mnuDelete")->trigger();
    // No box at all shows that Delete went by the clicked node, though the VOR had been selected
    // on the map.
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(scenery().objects.Item(QStringLiteral("VOR00001")), &vor);
}

TEST_F(ObjectTreeWindow, ExpandAllAndCollapseAll) {
    addAirport();
    addRunway(1);
    addVOR(1);
    frmObjTree& tree = shownTree();
    tree.mnuExpand_Click();
    EXPECT_TRUE(node(QStringLiteral("Runway"))->isExpanded());
    EXPECT_TRUE(node(QStringLiteral("RunwayLSZH"))->isExpanded());
    tree.mnuCollapse_Click();
    EXPECT_TRUE(root()->isExpanded());
    EXPECT_FALSE(node(QStringLiteral("Runway"))->isExpanded());
    EXPECT_FALSE(node(QStringLiteral("RunwayLSZH"))->isExpanded());
}

TEST_F(ObjectTreeWindow, OpensAtTheKindTheSectionsCommandAsksFor) {
    addVOR(1);
    addNDB(1);
    window->ShowObjectTreeAt(QStringLiteral("VOR"));
    ASSERT_NE(objTree()->currentItem(), nullptr);
    EXPECT_EQ(objTree()->currentItem()->text(0), QStringLiteral("VOR"));
    EXPECT_TRUE(objTree()->currentItem()->isExpanded());
    // The kind word must match exactly.
    window->TreeWindow().hide();
    window->ShowObjectTreeAt(QStringLiteral("ndb"));
    EXPECT_EQ(objTree()->currentItem()->text(0), QStringLiteral("VOR"));
}

TEST_F(ObjectTreeWindow, AHiddenTreeIsBuiltWhenItIsShown) {
    frmObjTree& tree = window->TreeWindow();
    addVOR(1);
    tree.ReMakeTree();
    EXPECT_EQ(objTree()->topLevelItemCount(), 0);
    tree.show();
    ASSERT_EQ(objTree()->topLevelItemCount(), 1);
    EXPECT_NE(node(QStringLiteral("VOR00001")), nullptr);
    // Shown, the tree is a snapshot: a later object waits for the next rebuild.
    addNDB(1);
    tree.hide();
    tree.show();
    EXPECT_EQ(node(QStringLiteral("NDB00001")), nullptr);
    tree.ReMakeTree();
    EXPECT_NE(node(QStringLiteral("NDB00001")), nullptr);
}

TEST_F(ObjectTreeWindow, ViewCommandShowsTheRebuiltTreeAndHidesItAgain) {
    window->mnuViewObjectTree_Click();
    EXPECT_TRUE(window->TreeWindow().isVisible());
    EXPECT_EQ(root()->childCount(), 0);
    addVOR(1);
    // The same command toggles: the tree is visible, so this call hides it. Showing it through
    // ObjectTree then rebuilds it, which a plain show does not do for a tree already built; that
    // is how the VOR gets in.
    window->mnuViewObjectTree_Click();
    EXPECT_FALSE(window->TreeWindow().isVisible());
    window->ObjectTree();
    EXPECT_TRUE(window->TreeWindow().isVisible());
    EXPECT_NE(node(QStringLiteral("VOR00001")), nullptr);
}

} // namespace vmk::test

namespace vmk::test {

// The frame's "Object tree..." item and Tree key on the active map window.
class ObjectTreeThroughTheFrame : public FrameTest {
protected:
    // Opens a map document through the frame: the window is made and its file named first, and the
    // function given to the frame merely hands it over. The test uses the returned pointer but
    // does not delete it.
    frmScenery* open() {
        auto* map = new frmScenery;
        map->mScenery->filename = QStringLiteral("Framed.VMK");
        frame->NewDocumentWindow([map] { return map; });
        return map;
    }
};

TEST_F(ObjectTreeThroughTheFrame, ViewItemAndTreeKeyToggleTheCheckMarkAndTheTree) {
    frmScenery* map = open();
    QAction* view = item(QStringLiteral("mnuViewObjectTree"));
    ASSERT_TRUE(view->isCheckable());
    // Triggering a checkable action flips its check mark by itself, so the toolbar key below is
    // the stricter test: there the mark has to be set by code.
    view->trigger();
    EXPECT_TRUE(view->isChecked());
    EXPECT_TRUE(map->TreeWindow().isVisible());
    EXPECT_EQ(map->TreeWindow().objTree->topLevelItem(0)->text(0), QStringLiteral("Framed.VMK"));
    frame->Toolbar1_ButtonClick(QStringLiteral("Tree"));
    EXPECT_FALSE(view->isChecked());
    EXPECT_FALSE(map->TreeWindow().isVisible());
    frame->Toolbar1_ButtonClick(QStringLiteral("Tree"));
    EXPECT_TRUE(view->isChecked());
    // Closing the tree clears the check mark.
    map->TreeWindow().close();
    EXPECT_FALSE(view->isChecked());
}

} // namespace vmk::test

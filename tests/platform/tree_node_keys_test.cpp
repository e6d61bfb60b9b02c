/*
 * Checks that tree nodes are found by key and that adding the same one twice leaves a single node.
 * Each test builds its own small tree under a root with the key "r".
 */
#include "platform/tree_node_keys.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk {

TEST(TreeNodeTest, AddTreeNodeTextFindsOrAddsOnce) {
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(&tree, QStringList{"Scenery"});
    setTreeNodeKey(root, "r");
    auto* airport = new QTreeWidgetItem(root, QStringList{"KSEA "});
    setTreeNodeKey(airport, "KSEA");

    const QString key = AddTreeNodeText(&tree, airport, "Taxi Points");
    EXPECT_EQ(key, "KSEATaxi Points");
    EXPECT_EQ(AddTreeNodeText(&tree, airport, "Taxi Points"), key);
    EXPECT_EQ(airport->childCount(), 1);
    EXPECT_EQ(findTreeNode(&tree, key), airport->child(0));
    EXPECT_EQ(airport->child(0)->text(0), "Taxi Points");
    // Under a node whose text differs only by blanks, the key is already taken.
    auto* twin = new QTreeWidgetItem(root, QStringList{"KSEA"});
    // The twin was given no key, so the match comes from its text. The call returns the key of the
    // node under airport and adds nothing.
    EXPECT_EQ(AddTreeNodeText(&tree, twin, "Taxi Points"), key);
    EXPECT_EQ(twin->childCount(), 0);
}

TEST(TreeNodeTest, AddTreeNodeKeyAddsUnderTheRoot) {
    QTreeWidget tree;
    EXPECT_FALSE(AddTreeNodeKey(&tree, nullptr, "VOR"));
    auto* root = new QTreeWidgetItem(&tree, QStringList{"Scenery"});
    setTreeNodeKey(root, "r");
    EXPECT_TRUE(AddTreeNodeKey(&tree, root, "VOR"));
    // True again, though nothing is added: the answer means the node is there.
    EXPECT_TRUE(AddTreeNodeKey(&tree, root, "VOR"));
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(treeNodeKey(root->child(0)), "VOR");
    EXPECT_EQ(root->child(0)->text(0), "VOR");
}

} // namespace vmk

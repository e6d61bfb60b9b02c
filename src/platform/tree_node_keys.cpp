/*
 * Finds and adds tree widget nodes by a key held as item data in column 0. Both adding functions
 * look first among the direct children of one node and then search the whole tree with
 * findTreeNode. A null node or parent stands for the top level, and a null tree gives false or an
 * empty key.
 */
#include "platform/tree_node_keys.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace vmk {

QString treeNodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, kTreeNodeKeyRole).toString() : QString();
}

void setTreeNodeKey(QTreeWidgetItem* node, const QString& key) {
    if (node)
        node->setData(0, kTreeNodeKeyRole, key);
}

QTreeWidgetItem* findTreeNode(const QTreeWidget* tree, const QString& key) {
    if (!tree)
        return nullptr;
    // The iterator takes a non-const tree, hence the cast; the walk changes nothing, and the first
    // match in tree order wins.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if (treeNodeKey(*it) == key)
            return *it;
    return nullptr;
}

namespace {

QList<QTreeWidgetItem*> childrenOf(QTreeWidget* tree, QTreeWidgetItem* node) {
    QList<QTreeWidgetItem*> children;
    const int count = node ? node->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i)
        children << (node ? node->child(i) : tree->topLevelItem(i));
    return children;
}

} // namespace

bool AddTreeNodeKey(QTreeWidget* tree, QTreeWidgetItem* node, const QString& key) {
    if (!tree)
        return false;
    for (QTreeWidgetItem* child : childrenOf(tree, node))
        if (treeNodeKey(child) == key)
            return true;
    QTreeWidgetItem* root = findTreeNode(tree, QStringLiteral("r"));
    if (!root)
        return false;
    auto* added = new QTreeWidgetItem(root, QStringList{key});
    setTreeNodeKey(added, key);
    return true;
}

QString AddTreeNodeText(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text) {
    if (!tree)
        return {};
    for (QTreeWidgetItem* child : childrenOf(tree, parent))
        if (child->text(0) == text)
            return treeNodeKey(child);
    // Parent text " Lights" and text "Red " give the key "LightsRed"; a top-level item uses its
    // own trimmed text alone.
    const QString key = (parent ? parent->text(0).trimmed() : QString()) + text.trimmed();
    if (findTreeNode(tree, key))
        return key;
    auto* added = parent ? new QTreeWidgetItem(parent, QStringList{text})
                         : new QTreeWidgetItem(tree, QStringList{text});
    setTreeNodeKey(added, key);
    return key;
}

} // namespace vmk

#include "platform/tree_node_keys.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace vmk {

QString TreeNodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, kTreeNodeKeyRole).toString() : QString();
}

void SetTreeNodeKey(QTreeWidgetItem* node, const QString& key) {
    if (node)
        node->setData(0, kTreeNodeKeyRole, key);
}

QTreeWidgetItem* FindTreeNode(const QTreeWidget* tree, const QString& key) {
    if (!tree)
        return nullptr;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if (TreeNodeKey(*it) == key)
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
        if (TreeNodeKey(child) == key)
            return true;
    QTreeWidgetItem* root = FindTreeNode(tree, QStringLiteral("r"));
    if (!root)
        return false;
    auto* added = new QTreeWidgetItem(root, QStringList{key});
    SetTreeNodeKey(added, key);
    return true;
}

QString AddTreeNodeText(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text) {
    if (!tree)
        return {};
    for (QTreeWidgetItem* child : childrenOf(tree, parent))
        if (child->text(0) == text)
            return TreeNodeKey(child);
    const QString key = (parent ? parent->text(0).trimmed() : QString()) + text.trimmed();
    if (FindTreeNode(tree, key))
        return key;
    auto* added = parent ? new QTreeWidgetItem(parent, QStringList{text})
                         : new QTreeWidgetItem(tree, QStringList{text});
    SetTreeNodeKey(added, key);
    return key;
}

} // namespace vmk

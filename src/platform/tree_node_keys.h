#pragma once

#include <QString>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

// Tree nodes of the object tree carry their key as item data under this role.
constexpr int kTreeNodeKeyRole = Qt::UserRole + 1;
QString treeNodeKey(const QTreeWidgetItem* node);
void setTreeNodeKey(QTreeWidgetItem* node, const QString& key);
// The node with that key anywhere in the tree, or nullptr.
QTreeWidgetItem* findTreeNode(const QTreeWidget* tree, const QString& key);
// True when a child of node (a top-level item when node is null) has the key;
// otherwise adds a node with that key and text under the root node (key "r")
// and returns true; false when the tree has no root node.
bool AddTreeNodeKey(QTreeWidget* tree, QTreeWidgetItem* node, const QString& key);
// The key of the child of parent whose text is exactly text; otherwise adds a
// child with key = trimmed parent text + trimmed text and the given text, and
// returns its key. Keys stay unique: when that key is taken elsewhere in the
// tree, its node is not added again and the key is returned.
QString AddTreeNodeText(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text);

} // namespace vmk

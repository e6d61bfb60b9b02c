#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

// The data role under which an object-tree node keeps its key (an object's
// keystring, a kind word, an airport-ident node's key, or "r" for the root).
constexpr int kTreeNodeKeyRole = 0x0100; // Qt::UserRole

// Adds an object's node under tnode (or at the top when tnode is null): the
// object's keystring as key, its one-line summary as text, on a white
// background when active and a yellow one when not. Returns the new node.
QTreeWidgetItem* AddObjectTreeNode(QTreeWidget& objTree, QTreeWidgetItem* tnode, const QString& key,
                                   const QString& text, bool active);
// The key of a node; empty for none.
QString TreeNodeKey(const QTreeWidgetItem* node);

} // namespace vmk

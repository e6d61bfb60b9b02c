#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

// Adds an object's node under tnode (or at the top when tnode is null): the
// object's keystring as key, its one-line summary as text, on a white
// background when active and a yellow one when not. Returns the new node.
QTreeWidgetItem* addObjectTreeNode(QTreeWidget& objTree, QTreeWidgetItem* tnode, const QString& key,
                                   const QString& text, bool active);

} // namespace vmk

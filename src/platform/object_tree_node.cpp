/*
 * Builds one coloured, keyed node of the object tree.
 */
#include "platform/object_tree_node.h"

#include "platform/tree_node_keys.h"

#include <QTreeWidget>

namespace vmk {

QTreeWidgetItem* addObjectTreeNode(QTreeWidget& objTree, QTreeWidgetItem* tnode, const QString& key,
                                   const QString& text, bool active) {
    // The constructor also inserts the node as the last child of its parent, and from then on the
    // tree deletes it.
    auto* node = tnode ? new QTreeWidgetItem(tnode) : new QTreeWidgetItem(&objTree);
    node->setText(0, text);
    setTreeNodeKey(node, key);
    // White and yellow of the standard 16-colour palette.
    node->setBackground(0, active ? QColor(255, 255, 255) : QColor(255, 255, 0));
    return node;
}

} // namespace vmk

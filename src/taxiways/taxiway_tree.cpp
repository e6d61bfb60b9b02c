/*
 * Files a taxiway object's node in the object tree under its airport's node, found by the key that
 * adding the airport returns.
 */
#include "taxiways/taxiway_tree.h"

#include "platform/object_tree_node.h"
#include "platform/tree_node_keys.h"

namespace vmk {

void addTaxiwayTreeNode(QTreeWidget& objTree, QTreeWidgetItem* tnode, const QString& ident,
                        const QString& key, const QString& text, bool active) {
    const QString airportKey = AddTreeNodeText(&objTree, tnode, ident);
    QTreeWidgetItem* airportNode = findTreeNode(&objTree, airportKey);
    // If the airport node is not found, the object goes directly under tnode rather than being
    // dropped.
    addObjectTreeNode(objTree, airportNode ? airportNode : tnode, key, text, active);
}

} // namespace vmk

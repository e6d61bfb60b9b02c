#include "taxiways/taxiway_tree.h"

#include "core/object_tree_node.h"
#include "core/shared_routines.h"

namespace vmk {

void AddTaxiwayTreeNode(QTreeWidget& objTree, QTreeWidgetItem* tnode, const QString& ident,
                        const QString& key, const QString& text, bool active) {
    const QString airportKey = AddTreeNodeText(&objTree, tnode, ident);
    QTreeWidgetItem* airportNode = FindTreeNode(&objTree, airportKey);
    AddObjectTreeNode(objTree, airportNode ? airportNode : tnode, key, text, active);
}

} // namespace vmk

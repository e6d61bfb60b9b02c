#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

// Adds a taxiway object's node (key, text, white or yellow by active) under
// the child of tnode that names its airport, which is added when missing.
void addTaxiwayTreeNode(QTreeWidget& objTree, QTreeWidgetItem* tnode, const QString& ident,
                        const QString& key, const QString& text, bool active);

} // namespace vmk

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class SceneryObject;
class frmScenery;

// The object tree of one map window (frmObjTree): a modeless tool window that
// lists the objects of its owner's project grouped by kind (the kind nodes in
// alphabetical order under a root named after the file; airport objects under
// a node of their airport's ident). Clicking an object selects it on the map
// and scrolls the map to it; double-clicking opens its editor; the context
// menu edits, deletes, switches active or inactive, expands and collapses.
// The tree is a snapshot: it changes only when rebuilt (ReMakeTree), and every
// change to the project goes through the owner and the object's own members.
class frmObjTree : public QWidget {
    Q_OBJECT
public:
    explicit frmObjTree(frmScenery* owner, QWidget* parent = nullptr);

    // The map window whose project the tree lists. Never null while the owner lives.
    QPointer<frmScenery> frmOwner;

    QTreeWidget* objTree = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* mnuContext = nullptr;
    QAction* mnuEdit = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuMakeActive = nullptr;
    QAction* mnuCreate = nullptr;
    QAction* mnuExpand = nullptr;
    QAction* mnuCollapse = nullptr;
    QAction* mnuShowHide = nullptr;

    // Rebuilds the whole tree from the owner's project (while the window is
    // hidden, as soon as it is shown).
    void ReMakeTree();
    // Does nothing: the tree changes only when rebuilt.
    void RefreshTree();

    // The context menu's items set for the tree's selected node: Make Active
    // (captioned by the object's state) shown only for an object, Delete
    // enabled only for an object. Every object node gets the menu.
    void PrepareContextMenu();

    // The node the user acted on last (the tree's current item); null when none.
    QTreeWidgetItem* SelectedNode() const;
    // The object a node stands for in the owner's project; null for the root,
    // kind and airport nodes.
    SceneryObject* NodeObject(const QTreeWidgetItem* node) const;

    // The handlers, reachable by the controls and by tests.
    void objTree_NodeClick(QTreeWidgetItem* node);
    void objTree_DblClick(QTreeWidgetItem* node);
    void mnuEdit_Click();
    void mnuDelete_Click();
    void mnuMakeActive_Click();
    void mnuExpand_Click();
    void mnuCollapse_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void build();
    void addObjectNode(QTreeWidgetItem* root, SceneryObject& object);
    void sortKindNodes(QTreeWidgetItem* root);
    void openAtSelectionType();
    void centreOn(SceneryObject& object);
    void deleteThroughOwner();
    void hideAndUncheck();
    void showContextMenu(const QPoint& position);

    // The tree was to be rebuilt while hidden; it is built when shown.
    bool mStale = false;
};

// Checks or clears the frame's "Object tree..." item; without a frame nothing happens.
void checkObjectTreeItem(bool checked);
// True while the frame's "Object tree..." item is checked.
bool objectTreeItemChecked();

} // namespace vmk

// The map window's side of the object tree, the selection list and the
// shift-and-rotate dialog.
#include "core/globals.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "editor/main_window.h"
#include "editor/object_tree_window.h"
#include "editor/scenery_window.h"
#include "editor/selection_list_window.h"
#include "editor/shift_rotate_dialog.h"

namespace vmk {

frmObjTree& frmScenery::TreeWindow() {
    if (!mTreeWindow)
        mTreeWindow = new frmObjTree(this, this);
    return *mTreeWindow;
}

void frmScenery::raiseTreeWindow() {
    if (mTreeWindow && objectTreeItemChecked())
        mTreeWindow->raise();
}

void frmScenery::hideTreeWindow() {
    if (mTreeWindow)
        mTreeWindow->hide();
}

void frmScenery::mnuViewObjectTree_Click() {
    // Without a frame the tree's own visibility stands for the check mark.
    const bool checked = mainFrame() ? !objectTreeItemChecked() : !TreeWindow().isVisible();
    checkObjectTreeItem(checked);
    if (checked) {
        TreeWindow().ReMakeTree();
        TreeWindow().show();
    } else {
        hideTreeWindow();
    }
}

void frmScenery::RefreshObjectTree() {
    if (mTreeWindow && mTreeWindow->isVisible())
        mTreeWindow->ReMakeTree();
}

void frmScenery::ObjectTree() {
    mnuViewObjectTree_Click();
}

void frmScenery::ShowObjectTreeAt(const QString& kind) {
    gSelectionType = kind;
    frmObjTree& tree = TreeWindow();
    tree.frmOwner = this;
    // Shown afresh so that it opens at the kind.
    tree.hide();
    tree.show();
    tree.raise();
}

bool frmScenery::ShowSelectionList(const QString& keyword) {
    gSelectionType = keyword;
    frmSelOb list(this, this);
    list.exec();
    if (gRedrawFlag != 0) {
        GraphDraw();
        GraphDrawSelectedObject();
    }
    return gOKFlag != 0;
}

void frmScenery::mnuEditShiftRotate_Click() {
    frmShiftRotate dialog(mScenery.get(), this);
    dialog.exec();
    mScenery->FileModifiedFlag = -1;
    if (gRedrawFlag != 0)
        GraphMain();
}

} // namespace vmk

/*
 * Lists a map document's objects in a tool window: a root named after the file, kind nodes below
 * it, and under these the nodes each object adds for itself. Commands find their object by looking
 * up the node's key in the owner's collection. While the window is hidden, a rebuild only empties
 * the tree and marks it stale; showing the window then does the work. Clicking a node selects and
 * centres its object on the map, and editing, deleting or switching an object marks the document
 * as modified.
 */
#include "editor/object_tree_window.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "editor/editor_globals.h"
#include "editor/main_window.h"
#include "editor/scenery_window.h"
#include "platform/tree_node_keys.h"
#include "platform/user_prompts.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("ObjTreeForm");
const QString kRootKey = QStringLiteral("r");
const QString kTreeItem = QStringLiteral("mnuViewObjectTree");

void showTreeError(const QString& description, int number) {
    msgBox(QStringLiteral("Error in MakeTree: ") + description + QLatin1Char(' ') +
               QString::number(number),
           BoxButtons::OK, BoxIcon::Information, errorTitle());
}

// Every node of the tree in node order (each node before its children).
void walkNodes(QTreeWidget* tree, const std::function<bool(QTreeWidgetItem*)>& visit) {
    // Held in a std::function because the lambda calls itself. A false from visit is passed up
    // through each level, so the whole walk ends at once.
    std::function<bool(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* node) {
        if (!visit(node))
            return false;
        for (int i = 0; i < node->childCount(); ++i)
            if (!walk(node->child(i)))
                return false;
        return true;
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (!walk(tree->topLevelItem(i)))
            return;
}

// The match is exact and case-sensitive. Among nodes with equal text the first in node order wins,
// because the visitor stops the walk once found is set; null means no match.
QTreeWidgetItem* firstNodeWithText(QTreeWidget* tree, const QString& text) {
    QTreeWidgetItem* found = nullptr;
    walkNodes(tree, [&](QTreeWidgetItem* node) {
        if (node->text(0) == text)
            found = node;
        return found == nullptr;
    });
    return found;
}

// Looks at direct children only and gives null when none has the key.
QTreeWidgetItem* childWithKey(QTreeWidgetItem* parent, const QString& key) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (treeNodeKey(parent->child(i)) == key)
            return parent->child(i);
    return nullptr;
}

} // namespace

// setChecked does not emit triggered, so updating the tick does not run the menu command again.
// Without a frame or menu item nothing happens.
void checkObjectTreeItem(bool checked) {
    if (frmMain* frame = mainFrame())
        if (QAction* item = frame->MenuItem(kTreeItem))
            item->setChecked(checked);
}

bool objectTreeItemChecked() {
    frmMain* frame = mainFrame();
    QAction* item = frame ? frame->MenuItem(kTreeItem) : nullptr;
    return item && item->isChecked();
}

// The controls must exist before ReMakeTree touches the tree. The window is not visible yet, so
// that call only marks the tree stale and the first showing builds it.
frmObjTree::frmObjTree(frmScenery* owner, QWidget* parent) : QWidget(parent), frmOwner(owner) {
    setObjectName(QStringLiteral("frmObjTree"));
    setWindowFlags(Qt::Tool);
    setWindowTitle(QStringLiteral("Object Tree"));
    buildControls();
    ReMakeTree();
}

void frmObjTree::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    objTree = new QTreeWidget(this);
    objTree->setObjectName(QStringLiteral("objTree"));
    objTree->setHeaderHidden(true);
    objTree->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(objTree);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage(QStringLiteral("DblClick to Edit, Right-Click to Delete"));
    layout->addWidget(StatusBar1);

    mnuContext = new QMenu(this);
    mnuContext->setObjectName(QStringLiteral("mnuContext"));
    // A null handler adds the entry without connecting it to anything.
    auto item = [this](const char* name, const char* caption, void (frmObjTree::*handler)()) {
        QAction* action = mnuContext->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        if (handler)
            connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuEdit = item("mnuEdit", "Edit Object", &frmObjTree::mnuEdit_Click);
    mnuDelete = item("mnuDelete", "Delete Object...", &frmObjTree::mnuDelete_Click);
    mnuMakeActive = item("mnuMakeActive", "Make Active", &frmObjTree::mnuMakeActive_Click);
    mnuCreate = item("mnuCreate", "Create Object...", nullptr);
    mnuCreate->setVisible(false);
    mnuContext->addSeparator();
    mnuExpand = item("mnuExpand", "Expand all", &frmObjTree::mnuExpand_Click);
    mnuCollapse = item("mnuCollapse", "Collapse All", &frmObjTree::mnuCollapse_Click);
    mnuContext->addSeparator()->setVisible(false);
    mnuShowHide = item("mnuShowHide", "Show/Hide Object Tree", nullptr);
    mnuShowHide->setVisible(false);

    connect(objTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { objTree_NodeClick(node); });
    connect(objTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { objTree_DblClick(node); });
    connect(objTree, &QTreeWidget::customContextMenuRequested, this, &frmObjTree::showContextMenu);
}

// ---------------------------------------------------------------------------
// Rebuilding

void frmObjTree::ReMakeTree() {
    // A hidden tree is built when it is next shown: a large project is not
    // listed on every load and save while nobody looks at the list.
    if (!isVisible()) {
        // Emptied right away, so that no outdated node can be used while the rebuild waits.
        objTree->clear();
        mStale = true;
        return;
    }
    build();
}

// Unlike ReMakeTree, this builds whether or not the window is visible. Without an owner or a
// document the tree stays empty.
void frmObjTree::build() {
    mStale = false;
    objTree->clear();
    if (!frmOwner || !frmOwner->mScenery)
        return;
    SceneryModelClass& scenery = *frmOwner->mScenery;
    auto* root = new QTreeWidgetItem(objTree);
    root->setText(0, GetFileName(scenery.filename));
    setTreeNodeKey(root, kRootKey);
    for (SceneryObject& object : scenery.objects)
        addObjectNode(root, object);
    try {
        // Sorting waits until all objects are in, since a kind node is added when an object of
        // that kind is met.
        sortKindNodes(root);
        root->setExpanded(true);
    } catch (const std::exception& e) {
        showTreeError(QString::fromLocal8Bit(e.what()), 0);
    }
}

void frmObjTree::addObjectNode(QTreeWidgetItem* root, SceneryObject& object) {
    // A failure of one object shows its box and the rebuild goes on with the next.
    try {
        const QString kind = object.otype();
        AddTreeNodeKey(objTree, root, kind);
        // The kind string doubles as the node's key under the root, which is how the node is
        // fetched again here before the object adds its own nodes to it.
        QTreeWidgetItem* kindNode = childWithKey(root, kind);
        object.ObjectTree(*objTree, kindNode);
    } catch (const std::exception& e) {
        showTreeError(QString::fromLocal8Bit(e.what()), 0);
    }
}

// Kind nodes in alphabetical order; the objects keep their collection order
// under their kind.
void frmObjTree::sortKindNodes(QTreeWidgetItem* root) {
    // takeChildren detaches the nodes without deleting them, and each keeps its subtree.
    // addChildren below hands them back to the root; leaving it out would lose them.
    QList<QTreeWidgetItem*> kinds = root->takeChildren();
    std::stable_sort(kinds.begin(), kinds.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return QString::compare(a->text(0), b->text(0), Qt::CaseInsensitive) < 0;
    });
    root->addChildren(kinds);
}

void frmObjTree::RefreshTree() {}

// ---------------------------------------------------------------------------
// Nodes and objects

QTreeWidgetItem* frmObjTree::SelectedNode() const {
    return objTree->currentItem();
}

// Gives null without a node, an owner, a document or a key. A non-null result therefore also tells
// callers that frmOwner and its document exist, which is why they test it before using either.
SceneryObject* frmObjTree::NodeObject(const QTreeWidgetItem* node) const {
    if (!node || !frmOwner || !frmOwner->mScenery)
        return nullptr;
    const QString key = treeNodeKey(node);
    if (key.isEmpty())
        return nullptr;
    return frmOwner->mScenery->objects.Item(key);
}

// Selects the object, then shifts the view by its position converted from metres to pixels. With 2
// metres per pixel, origin 400, 300 and an object at 100, 100, xloc becomes 400 - 50 = 350 and
// yloc 300 + 50 = 350.
void frmObjTree::centreOn(SceneryObject& object) {
    WindowClass& view = frmOwner->mWindow;
    frmOwner->SelectObject(object);
    // A zoom of 0 would divide by zero; the object stays selected but the view does not move.
    if (view.ZoomMPerPixel == 0)
        return;
    view.xloc = cLng(view.OriginX - object.posX() / view.ZoomMPerPixel);
    view.yloc = cLng(view.OriginY + object.posY() / view.ZoomMPerPixel);
}

void frmObjTree::objTree_NodeClick(QTreeWidgetItem* node) {
    gOKFlag = -1;
    SceneryObject* object = NodeObject(node);
    if (!object)
        return;
    centreOn(*object);
    frmOwner->GraphDraw();
    frmOwner->GraphDrawSelectedObject();
}

// Serves the double click and the "Edit Object" command alike, so node may be null here.
void frmObjTree::objTree_DblClick(QTreeWidgetItem* node) {
    gOKFlag = -1;
    SceneryObject* object = NodeObject(node);
    if (!object)
        return;
    centreOn(*object);
    frmOwner->GraphDraw();
    frmOwner->GraphDrawSelectedObject();
    frmOwner->GraphDraw();
    // Hidden before the editor opens, so a ReMakeTree during the edit only marks the tree stale.
    hideAndUncheck();
    object->EditObject(*frmOwner->mScenery, frmOwner->mWindow);
    // Tested again because the map window may have gone while the editor was open. The object
    // pointer is not used after the edit either.
    if (!frmOwner)
        return;
    frmOwner->GraphDraw();
    frmOwner->GraphDrawSelectedObject();
    // Marked modified whatever the editor's outcome.
    frmOwner->mScenery->FileModifiedFlag = -1;
}

// hide() sends no close event, so the menu tick has to be cleared here as well.
void frmObjTree::hideAndUncheck() {
    hide();
    checkObjectTreeItem(false);
}

// ---------------------------------------------------------------------------
// Context menu

void frmObjTree::PrepareContextMenu() {
    SceneryObject* object = NodeObject(SelectedNode());
    mnuMakeActive->setVisible(object != nullptr);
    if (object)
        mnuMakeActive->setText(object->active() ? QStringLiteral("Make Inactive")
                                                : QStringLiteral("Make Active"));
    // Only an object can be edited or deleted from its node.
    mnuEdit->setEnabled(object != nullptr);
    mnuDelete->setEnabled(object != nullptr);
}

void frmObjTree::showContextMenu(const QPoint& position) {
    PrepareContextMenu();
    // The position comes in viewport coordinates, so it is the viewport that maps it to the
    // screen.
    mnuContext->popup(objTree->viewport()->mapToGlobal(position));
}

void frmObjTree::mnuEdit_Click() {
    objTree_DblClick(SelectedNode());
}

void frmObjTree::mnuMakeActive_Click() {
    gOKFlag = -1;
    SceneryObject* object = NodeObject(SelectedNode());
    if (!object)
        return;
    // Set directly instead of through centreOn, so the map does not move.
    frmOwner->mSelectedObject = object;
    object->setActive(!object->active());
    frmOwner->GraphDraw();
    frmOwner->mScenery->FileModifiedFlag = -1;
}

void frmObjTree::mnuDelete_Click() {
    gOKFlag = -1;
    QTreeWidgetItem* node = SelectedNode();
    SceneryObject* object = NodeObject(node);
    // A node that is no object offers nothing for deletion.
    if (!object)
        return;
    // The next sibling is remembered by its text, because the rebuild after a deletion destroys
    // the nodes and leaves pointers to them invalid. With siblings A, B and C, deleting B selects
    // C; deleting C finds no next sibling and leaves the text empty, so nothing is selected
    // afterwards.
    QString followingText;
    if (QTreeWidgetItem* parent = node->parent()) {
        if (QTreeWidgetItem* next = parent->child(parent->indexOfChild(node) + 1))
            followingText = next->text(0);
    }
    frmOwner->mSelectedObject = object;
    deleteThroughOwner();
    if (followingText.isEmpty())
        return;
    if (QTreeWidgetItem* follow = firstNodeWithText(objTree, followingText)) {
        follow->setExpanded(true);
        objTree->setCurrentItem(follow);
    }
}

// The owner's delete command asks, removes the object and rebuilds this tree.
void frmObjTree::deleteThroughOwner() {
    frmScenery* owner = frmOwner;
    // indexOfMethod gives -1 unless the owner's class declares ObjectDelete() as a slot or
    // invokable method. On the same thread invokeMethod calls it directly, so the deletion is
    // finished when this function returns and the caller can search the new tree.
    if (owner->metaObject()->indexOfMethod("ObjectDelete()") >= 0) {
        QMetaObject::invokeMethod(owner, "ObjectDelete");
        return;
    }
    // A map window without its own delete command: the same steps here.
    SceneryModelClass& scenery = *owner->mScenery;
    SceneryObject* selected = owner->mSelectedObject;
    if (selected && selected->DeleteObject(scenery)) {
        // Read before Remove, so the message does not depend on the object afterwards.
        const QString key = selected->keystring();
        if (!scenery.objects.Remove(selected))
            msgBox(QStringLiteral("Object ") + key + QStringLiteral(" not found"), BoxButtons::OK,
                   BoxIcon::Critical, QStringLiteral("Vellumark Error"));
        // Drops the owner's selection before the rebuild and redraw, so that neither works with
        // the removed object.
        owner->SelectNothing();
        ReMakeTree();
    }
    scenery.FileModifiedFlag = -1;
    owner->GraphDraw();
    gRedrawFlag = 0;
    owner->Toolbar3Maj();
}

void frmObjTree::mnuExpand_Click() {
    walkNodes(objTree, [](QTreeWidgetItem* node) {
        node->setExpanded(true);
        return true;
    });
}

// Nodes at every depth are closed, then the root is opened again so that the kind nodes stay in
// view.
void frmObjTree::mnuCollapse_Click() {
    walkNodes(objTree, [](QTreeWidgetItem* node) {
        node->setExpanded(false);
        return true;
    });
    if (QTreeWidgetItem* root = objTree->topLevelItem(0))
        root->setExpanded(true);
}

// ---------------------------------------------------------------------------
// Showing and closing

void frmObjTree::openAtSelectionType() {
    if (gSelectionType.isEmpty())
        return;
    if (QTreeWidgetItem* node = firstNodeWithText(objTree, gSelectionType)) {
        node->setExpanded(true);
        // Setting the current item does not emit itemClicked, so the map is neither centred nor
        // redrawn.
        objTree->setCurrentItem(node);
    }
}

void frmObjTree::showEvent(QShowEvent* event) {
    // Shown now: the rebuild that waited runs before anything reads the nodes.
    if (mStale)
        build();
    // Spontaneous show events come from the window system, for example when a minimised window
    // returns; placement and selection are left alone then.
    if (!event->spontaneous()) {
        RestoreFormPlacement(kFormKey, this);
        openAtSelectionType();
    }
    QWidget::showEvent(event);
}

void frmObjTree::closeEvent(QCloseEvent* event) {
    SaveFormPlacement(kFormKey, this);
    checkObjectTreeItem(false);
    event->accept();
}

// ActivationChange arrives on gaining and on losing activation; only the loss is wanted. Saving
// here also covers a later hide(), which does not pass through closeEvent.
void frmObjTree::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        SaveFormPlacement(kFormKey, this);
    QWidget::changeEvent(event);
}

} // namespace vmk

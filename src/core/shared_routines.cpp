/*
 * Splits paths, converts small texts and colours, and finds or adds nodes in tree widgets, with
 * free functions that remember nothing between calls. The path functions share one separator
 * search, so a name and its folder are cut at the same place. The tree functions read and write a
 * node's key under one item data role, and both adding functions look among the siblings before
 * they search the whole tree. The focus selection is the one part that outlives its call: it
 * leaves a filter object owned by the dialog.
 */
#include "core/shared_routines.h"

#include "core/globals.h"
#include "platform/user_prompts.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace vmk {

namespace {

// Gives -1 when neither separator occurs, which the callers test for. In a mixed path the later
// one wins: "C:\a/b.txt" has them at 2 and 4, so the cut is at 4 and the name is "b.txt".
qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

// Selects a box's text once the focus has settled: a mouse click that brought
// the focus would otherwise place the cursor right after the selection.
class SelectAllOnFocus : public QObject {
public:
    explicit SelectAllOnFocus(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("SelectAllOnFocus"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        // The box is also the timer's context object, so if it is deleted before the event loop
        // runs the call, the call is dropped and the captured pointer is not used.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched))
            QTimer::singleShot(0, spin, [spin] { spin->selectAll(); });
        // False lets the event go on to the box, which still needs it to take the focus.
        return false;
    }
};

} // namespace

int16_t DensityCode(const QString& text) {
    const QString word = text.trimmed().toUpper();
    // The position in this list is the returned code, so the order must stay and the loop bound
    // must match the length. " dense " and "3" both give 3, while "03" matches nothing.
    static const char* const kWords[] = {"VERYSPARSE", "SPARSE", "NORMAL", "DENSE", "VERYDENSE"};
    for (int16_t i = 0; i < 5; ++i)
        if (word == QLatin1String(kWords[i]) || word == QString::number(i))
            return i;
    return 0;
}

QString GetFileName(const QString& path) {
    const qsizetype at = lastSeparator(path);
    // A path that ends in a separator gives an empty name.
    return (at < 0 ? path : path.mid(at + 1)).trimmed();
}

QString GetDirectory(const QString& path) {
    const qsizetype at = lastSeparator(path);
    if (at < 0)
        return {};
    QString folder = path.left(at).trimmed();
    // Handles a doubled separator before the name: "C:\a\\b.txt" is cut to "C:\a\" and then to
    // "C:\a".
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString FileTitle(const QString& path) {
    QString name = GetFileName(path);
    // The cut counts characters and does not look for the dot's place: "runway.bgl" gives
    // "runway". A name shorter than four characters, such as "a.b", becomes empty.
    if (name.contains(QLatin1Char('.')))
        name.chop(std::min<qsizetype>(4, name.size()));
    return name;
}

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

QString NormalizePath(const QString& path) {
    QString result = path;
    result.remove(QLatin1Char('"'));
    // Quotes are gone by now, so blanks that stood just inside them are reached by the trim below.
    // One backslash of the first pair goes: "A:\\B\\C" becomes "A:\B\\C".
    const qsizetype doubled = result.indexOf(QStringLiteral("\\\\"));
    if (doubled >= 0)
        result.remove(doubled, 1);
    return result.trimmed().toUpper();
}

void SelectAllText(QLineEdit* box) {
    if (box)
        box->selectAll();
}

void SelectAllTextOnFocus(QWidget* dialog) {
    if (!dialog)
        return;
    // The filter class declares no meta-object of its own, so the object name is what tells it
    // from other children. Looking at direct children keeps a nested dialog's filter from being
    // taken for this one's.
    auto* filter = dialog->findChild<SelectAllOnFocus*>(QStringLiteral("SelectAllOnFocus"),
                                                        Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new SelectAllOnFocus(dialog);
    // Installing the same filter again moves it, it never doubles.
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
        box->installEventFilter(filter);
    // A number box hands its focus to its inner line edit without an event the
    // filter above could see.
    for (QAbstractSpinBox* spin : dialog->findChildren<QAbstractSpinBox*>())
        spin->installEventFilter(filter);
}

// A node that was given no key reads as empty text, just like a null node, so a search for an
// empty key stops at the first node without one.
QString TreeNodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, kTreeNodeKeyRole).toString() : QString();
}

void SetTreeNodeKey(QTreeWidgetItem* node, const QString& key) {
    if (node)
        node->setData(0, kTreeNodeKeyRole, key);
}

QTreeWidgetItem* FindTreeNode(const QTreeWidget* tree, const QString& key) {
    if (!tree)
        return nullptr;
    // The iterator wants a non-const tree, but the nodes are only read here. It visits a parent
    // before its children, and the first match wins.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if (TreeNodeKey(*it) == key)
            return *it;
    return nullptr;
}

namespace {

// A null node stands for the top level, in which case tree must not be null; both callers check
// that first.
QList<QTreeWidgetItem*> childrenOf(QTreeWidget* tree, QTreeWidgetItem* node) {
    QList<QTreeWidgetItem*> children;
    const int count = node ? node->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i)
        children << (node ? node->child(i) : tree->topLevelItem(i));
    return children;
}

} // namespace

bool AddTreeNodeKey(QTreeWidget* tree, QTreeWidgetItem* node, const QString& key) {
    if (!tree)
        return false;
    for (QTreeWidgetItem* child : childrenOf(tree, node))
        if (TreeNodeKey(child) == key)
            return true;
    QTreeWidgetItem* root = FindTreeNode(tree, QStringLiteral("r"));
    if (!root)
        return false;
    // Building the item with a parent appends it there and gives it to the tree, which deletes it
    // later.
    auto* added = new QTreeWidgetItem(root, QStringList{key});
    SetTreeNodeKey(added, key);
    return true;
}

QString AddTreeNodeText(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text) {
    if (!tree)
        return {};
    for (QTreeWidgetItem* child : childrenOf(tree, parent))
        if (child->text(0) == text)
            return TreeNodeKey(child);
    // Parent "Runways" and text " 09 " give the key "Runways09"; at the top level the key is the
    // trimmed text alone.
    const QString key = (parent ? parent->text(0).trimmed() : QString()) + text.trimmed();
    // The sibling test compares exact text but the key is trimmed, so "09 " beside an existing
    // "09" gets past the loop and is caught here.
    if (FindTreeNode(tree, key))
        return key;
    auto* added = parent ? new QTreeWidgetItem(parent, QStringList{text})
                         : new QTreeWidgetItem(tree, QStringList{text});
    SetTreeNodeKey(added, key);
    return key;
}

void ShowGeneralError(long number, const QString& description, const QString& source) {
    MsgBox(QStringLiteral("General error : \r\n  Number = ") + QString::number(number) +
               QStringLiteral("\r\n  Description = ") + description +
               QStringLiteral("\r\n  Source = ") + source,
           BoxButtons::OK, BoxIcon::Critical, ErrorTitle());
}

QString EscapeText(QString& text) {
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    text.replace(QLatin1Char('\r'), QLatin1Char('~'));
    return text;
}

// Not an exact inverse of EscapeText: "~" stays as it is, and the brackets changed here are not
// written by EscapeText.
QString UnescapeText(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('_'), QLatin1Char(' '));
    result.replace(QLatin1Char('('), QLatin1Char('{'));
    result.replace(QLatin1Char(')'), QLatin1Char('}'));
    return result;
}

QString StripAccents(QString& text) {
    static const struct {
        const char16_t* accented;
        char16_t plain;
    } kTable[] = {{u"éèêë", u'e'}, {u"àâä", u'a'}, {u"ôö", u'o'}, {u"îï", u'i'}, {u"ûüù", u'u'}};
    // Each match swaps one character for one, in place. The inner loop runs on after a swap,
    // harmlessly, as no row lists a plain vowel. An accent stored as a separate combining
    // character is not matched.
    for (QChar& c : text)
        for (const auto& row : kTable)
            if (QStringView(row.accented).contains(c))
                c = QChar(row.plain);
    return text;
}

QString CollapseBlanks(QString& text) {
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    text = text.trimmed();
    // Tabs must become blanks before the pattern runs, as it matches blanks only: "a", tab, blank,
    // "b" turns into two blanks first and then one. Line breaks inside the text stay.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(blanks, QStringLiteral(" "));
    return text;
}

void ColorToRGB(int32_t color, int& red, int& green, int& blue) {
    // Red sits in the lowest byte: 0x0080FF gives red 255, green 128, blue 0. The masks drop the
    // top byte, so a negative colour still gives parts in 0..255.
    red = color & 0xFF;
    green = (color >> 8) & 0xFF;
    blue = (color >> 16) & 0xFF;
}

int32_t ContrastTextColor(const QString& code) {
    // The codes are compared as text, so the leading zero counts: "3" is not found and gets white.
    static const QStringList kDark{QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("06"),
                                   QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("14"),
                                   QStringLiteral("15"), QStringLiteral("16")};
    return kDark.contains(code) ? 0 : 16777215;
}

} // namespace vmk

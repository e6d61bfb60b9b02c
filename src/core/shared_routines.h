#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vmk {

// Small routines the whole program uses the one same way: densities, path
// parts, file tests, text boxes, tree nodes, a few text and colour conversions.
// The number routines (ParseDecimal, CommaToPoint, FormatDecimal) are in
// core/numbers.h, the dialog placement (CenterForm) in core/form_placement.h.

// "VERYSPARSE"/"0" 0, "SPARSE"/"1" 1, "NORMAL"/"2" 2, "DENSE"/"3" 3,
// "VERYDENSE"/"4" 4 (trimmed, any case); anything else 0.
int16_t DensityCode(const QString& text);

// Path parts. Windows paths use "\"; paths of this machine use "/": both split.
// The part after the last separator, trimmed; the whole text trimmed when there is none.
QString GetFileName(const QString& path);
// The part before the last separator, trimmed, without a trailing separator;
// empty when there is none.
QString GetDirectory(const QString& path);
// GetFileName without its last four characters when it holds a ".".
QString FileTitle(const QString& path);
// True for an existing plain file that is not hidden (a name beginning with ".")
// and not a system file (device, socket, pipe); false for a folder and on any error.
bool FileExists(const QString& path);
// The comparison form of a path: double quotes removed, the first doubled "\"
// made single, trimmed, upper case. Only for comparing two paths: never open a
// file by it (names on this machine are case-sensitive); resolve the original
// text with resolveStoredPath (platform/path_resolver.h) instead.
QString NormalizePath(const QString& path);

// Selects the whole text of a box.
void SelectAllText(QLineEdit* box);
// Makes every text box (and number box) of a dialog select its whole text when it gets the focus.
// A dialog calls it once its boxes exist; calling it again also covers boxes added since.
void SelectAllTextOnFocus(QWidget* dialog);

// Tree nodes of the object tree carry their key as item data under this role.
constexpr int kTreeNodeKeyRole = Qt::UserRole + 1;
QString TreeNodeKey(const QTreeWidgetItem* node);
void SetTreeNodeKey(QTreeWidgetItem* node, const QString& key);
// The node with that key anywhere in the tree, or nullptr.
QTreeWidgetItem* FindTreeNode(const QTreeWidget* tree, const QString& key);
// True when a child of node (a top-level item when node is null) has the key;
// otherwise adds a node with that key and text under the root node (key "r")
// and returns true; false when the tree has no root node.
bool AddTreeNodeKey(QTreeWidget* tree, QTreeWidgetItem* node, const QString& key);
// The key of the child of parent whose text is exactly text; otherwise adds a
// child with key = trimmed parent text + trimmed text and the given text, and
// returns its key. Keys stay unique: when that key is taken elsewhere in the
// tree, its node is not added again and the key is returned.
QString AddTreeNodeText(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text);

// The general error box (critical-stop icon, the program's error title).
void ShowGeneralError(long number, const QString& description, const QString& source);

// Every blank becomes "_" and every carriage return "~" (the text is changed too).
QString EscapeText(QString& text);
// Every "_" becomes a blank, "(" becomes "{" and ")" becomes "}".
QString UnescapeText(const QString& text);
// Lower-case accented vowels become plain ones; the length stays (the text is changed too).
QString StripAccents(QString& text);
// Trimmed, tabs made blanks, runs of blanks made one (the text is changed too).
QString CollapseBlanks(QString& text);

// A colour is red + 256 x green + 65536 x blue.
void ColorToRGB(int32_t color, int& red, int& green, int& blue);
// Black (0) for the colour codes "03", "04", "06", "09", "10", "14", "15",
// "16", white (16777215) for any other.
int32_t ContrastTextColor(const QString& code);

} // namespace vmk

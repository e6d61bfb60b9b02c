#pragma once

#include <QString>

namespace vmk {

// Help by context number: the menus, the Help buttons of the editors and F1 on
// the map open the program's help page for a context number in the desktop's
// browser, or the contents page when the number has no page of its own.

constexpr int kHelpTroubleshooting = 850;
constexpr int kHelpHotKeys = 860;

// The page file of a context number; the contents page for any number
// without a page.
QString helpPageFor(int contextNumber);
QString helpContentsPage();

// Open the page; when it cannot be shown, a box says that help is not
// available. False then.
bool showHelpContents();
bool showHelpTopic(int contextNumber);

} // namespace vmk

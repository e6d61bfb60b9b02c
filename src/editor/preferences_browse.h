#pragma once

#include <QString>

namespace vmk {

// The choosers behind the preferences' browse buttons. They keep the browse
// dialog's contract: the start goes in through gBrowsePath / gBrowseFilter and
// the answer comes back in them (and as the result), both empty after Cancel.
// The chooser itself is the desktop's, through the program's prompts.

// A folder, starting in the folder the box names. Returns the chosen folder
// followed by "/" (the root gives "//", so cutting one separator leaves it), or
// the empty text after Cancel.
QString browseForFolder(const QString& boxText);

// A program file matching the pattern ("*.exe;*.com", "*.EXE"; any case, and
// every file on request since programs here seldom have an extension),
// starting in the folder part of the box. Returns the chosen file's full path,
// or the empty text after Cancel.
QString browseForProgram(const QString& boxText, const QString& pattern);

} // namespace vmk

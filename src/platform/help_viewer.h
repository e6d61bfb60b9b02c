#pragma once

#include <QString>

namespace vmk {

// The help pages are HTML pages built into the program (":/help/"). The
// desktop's browser cannot read the program's resources, so the pages are
// copied into the user's cache folder and opened from there by file address.

// The folder the pages are copied to.
QString helpPagesFolder();
// Whether the program holds a help page of that file name ("hotkeys.html").
bool helpPageExists(const QString& page);
// Copies every page out (pages link to each other) and hands the page's file
// address to the desktop's browser (platform/url_opener.h). False when the
// page does not exist, could not be copied, or no browser took it.
bool openHelpPage(const QString& page);

} // namespace vmk

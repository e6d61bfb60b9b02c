#pragma once

#include <QString>

namespace vmk {

class BrowserWindow;

// The web addresses of the Help menu's Internet Help items (1..4) and Links
// items (1..14), and the browser window each of them opens.

// Empty for an item that opens nothing (Links item 1) and for an index out of range.
QString internetHelpAddress(int index);
QString linkAddress(int index);

// A new browser window (frmBrowser) starting at the address, shown without
// waiting; every call makes another window. nullptr for an empty address.
BrowserWindow* openBrowserWindow(const QString& address);

} // namespace vmk

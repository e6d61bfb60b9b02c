#pragma once

#include <QUrl>
#include <functional>

namespace vmk {

// Web links and help pages open in the desktop's own web browser.
using UrlOpener = std::function<bool(const QUrl&)>;

// Hands the address to the desktop's browser; false when that could not be started.
bool openInDesktopBrowser(const QUrl& url);
// Replaces the opener (tests, so that no browser starts); an empty function
// restores the desktop's.
void setUrlOpener(UrlOpener opener);

} // namespace vmk

/*
 * Opens valid, non-empty addresses through the installed opener if there is one, otherwise through
 * QDesktopServices; others are refused with false before either is tried.
 */
#include "platform/url_opener.h"

#include <QDesktopServices>

namespace vmk {

namespace {
UrlOpener& replacement() {
    static UrlOpener opener;
    return opener;
}
} // namespace

bool openInDesktopBrowser(const QUrl& url) {
    if (!url.isValid() || url.isEmpty())
        return false;
    if (replacement())
        return replacement()(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpener opener) {
    replacement() = std::move(opener);
}

} // namespace vmk

#include "editor/recent_files.h"

namespace vmk {

bool sameRecentFile(const QString& a, const QString& b) {
    return a.toUpper() == b.toUpper();
}

bool AddRecentFile(DesktopClass& desktop, const QString& path) {
    if (path.isEmpty())
        return false;
    if (sameRecentFile(desktop.RecentFile(1), path)) {
        if (desktop.RecentFile(1) == path)
            return false;
        desktop.setRecentFile(1, path);
        return true;
    }
    // The first later entry that matches leaves a gap that the entries above it
    // close; with no match the whole list moves and the last entry drops out.
    int gap = kRecentFileCount;
    for (int k = 2; k <= kRecentFileCount; ++k) {
        if (sameRecentFile(desktop.RecentFile(k), path)) {
            gap = k;
            break;
        }
    }
    for (int j = gap; j >= 2; --j)
        desktop.setRecentFile(j, desktop.RecentFile(j - 1));
    desktop.setRecentFile(1, path);
    return true;
}

} // namespace vmk

/*
 * Defines the settings globals and guards indexed access to them: a recent-file index outside 1 to
 * 9 reads as empty text and is ignored on writing.
 */
#include "core/desktop.h"

namespace vmk {

DesktopClass gDesktop;
std::array<ConfigurationClass, 3> gConfigurations;

QString DesktopClass::RecentFile(int index) const {
    if (index < 1 || index > 9)
        return {};
    return RecentFileList[static_cast<size_t>(index)];
}

void DesktopClass::setRecentFile(int index, const QString& path) {
    if (index >= 1 && index <= 9)
        RecentFileList[static_cast<size_t>(index)] = path;
}

// Const, yet it returns a writable record, because the records live outside this object.
ConfigurationClass& DesktopClass::ActiveConfig() const {
    const int i = (ConfigIndex >= 0 && ConfigIndex <= 2) ? ConfigIndex : 0;
    return gConfigurations[static_cast<size_t>(i)];
}

} // namespace vmk

#pragma once

#include "core/desktop.h"

#include <QString>

namespace vmk {

// The list of the nine most recently opened projects, DesktopClass::RecentFile(1)
// to RecentFile(9), entry 1 the most recent, an empty text an unused entry.

// The number of entries the list holds.
constexpr int kRecentFileCount = 9;

// Moves the path to entry 1, or adds it there, pushing the entries above its old
// place (or all of them, entry 9 dropping out) one place down. Two paths that
// differ only in letter case are the same entry (the list has always matched
// them that way), but the entry keeps the path as given: on this platform the
// case tells files apart. Returns true when the list changed, so the menu is to
// be rebuilt; a path that is already entry 1 exactly as given, or an empty path,
// changes nothing.
bool AddRecentFile(DesktopClass& desktop, const QString& path);

// Whether two recent-file paths name the same entry.
bool sameRecentFile(const QString& a, const QString& b);

} // namespace vmk

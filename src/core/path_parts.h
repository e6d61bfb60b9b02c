#pragma once

#include <QString>

namespace vmk {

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

// folder and name joined by the folder's own separator: "\\" for a Windows path
// (one that holds "\\" and no "/"), "/" otherwise; the name alone for no folder.
QString joinPath(const QString& folder, const QString& name);
// The folder without one trailing separator ("/" itself stays).
QString withoutTrailingSeparator(QString folder);

} // namespace vmk

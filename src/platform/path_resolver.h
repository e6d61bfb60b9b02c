#pragma once

#include <QChar>
#include <QString>

namespace vmk {

// Paths stored in files and settings written on Windows ("C:\Scenery\map.bmp",
// "..\texture\x.bmp") are found on this machine through these helpers.

// The Wine prefix: $WINEPREFIX, else ~/.wine; empty when that folder does not exist.
QString winePrefix();
// The folder a drive letter stands for: C through <prefix>/drive_c, the other
// letters through <prefix>/dosdevices/<letter>:; Z is the file system root when
// the prefix does not say otherwise. Empty when the letter maps nowhere.
QString wineDriveFolder(QChar drive);

// A stored path as a path on this machine: "\" is a separator, a drive-letter
// path maps into the Wine prefix, a relative path is taken from baseFolder
// (when given), and a name missing in its exact case is matched without regard
// to case, folder by folder. A path that cannot be mapped comes back with "/"
// separators and will simply not exist.
QString resolveStoredPath(const QString& stored, const QString& baseFolder = QString());

// The path itself when it exists; otherwise each missing part is replaced by an
// entry of its folder that differs only in case (the first in name order).
QString matchPathCase(const QString& path);

// True for a path in Windows form: a drive letter ("C:\...", "c:") or a "\" in it.
bool isWindowsFormPath(const QString& path);

// The form a Windows program under Wine understands: an absolute path becomes
// "Z:" followed by the path with "\"; a path already in Windows form keeps its
// drive and gets "\" throughout.
QString windowsFormOfPath(const QString& path);

// A name read from a file that becomes a file name of ours (a texture, an area
// name): only its last part, after any "\", "/" or drive colon; "." and ".."
// (and names of dots only) give the empty text, so the name never leaves the
// folder it is put in.
QString plainFileName(const QString& name);

} // namespace vmk

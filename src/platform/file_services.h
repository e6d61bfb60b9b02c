#pragma once

#include <QString>

namespace vmk {

// The file operations the program asks of the desktop: plain and "shell" copies,
// deleting into the trash, the short path form and folder creation.

// Copies a file over an existing target. The copy is written beside the target
// and renamed over it, so a failed copy leaves the old target whole.
bool copyFileReplacing(const QString& source, const QString& target, QString* error = nullptr);

// The desktop shell's copy: missing folders of the target are made without
// asking; when the target exists, the copy takes the next free name
// ("name - Copy.ext", "name - Copy (2).ext", ...). Returns the path written,
// empty when the copy failed.
QString shellCopyFile(const QString& source, const QString& target, QString* error = nullptr);

// Moves a file into the desktop's trash, where it can be restored. pathInTrash
// receives the place it went to.
bool deleteToTrash(const QString& path, QString* pathInTrash = nullptr, QString* error = nullptr);

// The short (8.3) form of a path. Linux has none: the path itself when it
// exists, the empty text when it does not.
QString shortPathName(const QString& path);

// Creates a folder with its missing parents; true when it exists afterwards.
bool createFolder(const QString& path);

} // namespace vmk

#pragma once

#include <QString>

namespace vmk {

// The library-name list (LibraryObjectsList.txt): names of library objects
// the built-in catalogue lacks. After a heading line, each line holds a GUID,
// a comma and a name; blank lines and lines without a comma are passed over,
// so one stray line does not cost the whole list. Returns the rows loaded
// (0 for a missing file); the list loaded before is replaced.
int loadLibraryNames(const QString& path);
// The list's file beside the program.
QString libraryNamesPath();

} // namespace vmk

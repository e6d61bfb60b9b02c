#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace vmk {

// One row of the simulator's library-object catalogue. GUID is 32 lower-case
// hexadecimal digits, or empty when neither the program nor the GUID file
// beside it knows the object's identifier.
struct LibraryObjectEntry {
    QString Name;
    QString GUID;
    QString TypeOfObject;
    QString Location;
};

// The catalogue, rows 1 to gLibraryObjectCount (row 0 stays empty, so that a
// row's index is the number the selection dialog shows).
extern QList<LibraryObjectEntry> gLibraryObjects;
extern int16_t gLibraryObjectCount;
// The library choice carried between the scenery object editor, the library
// object selection dialog and the line-of-objects editor.
extern LibraryObjectEntry gLibrarySelection;

// Fills the catalogue anew, then takes the GUIDs the program does not carry
// from the GUID file beside the program, when there is one. A failure shows
// "Error Initializing Library Objects : " and leaves what was filled.
void InitializeLibraryObjects();

// The file of "Name,GUID" lines beside the program that completes the
// catalogue's GUIDs; none is shipped.
QString libraryObjectGuidFile();
// Sets the GUID of every catalogue row whose name (compared without regard to
// case) a line of the file names and whose GUID is still unknown. A GUID may be
// written with braces, hyphens or in upper case; it is kept as 32 lower-case
// digits. Lines that name no row or hold no GUID of that shape are passed over.
// Returns how many rows received a GUID; a missing file gives none.
int readLibraryObjectGuids(const QString& path);

// A GUID reduced to 32 lower-case hexadecimal digits: braces and hyphens are
// dropped; empty when what remains is not 32 hexadecimal digits.
QString plainGuid(const QString& text);

// The name of the first row whose GUID equals guid exactly; empty when none.
QString libraryObjectName(const QString& guid);

} // namespace vmk

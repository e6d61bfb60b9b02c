#pragma once

#include <QList>
#include <QString>

namespace vmk {

class ProgressDisplay;
class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct ImportReport;

// Reads one scenery XML document into `scenery`, creating each object as its
// element is read (new objects are constructed with `window`). Returns -1 when
// the file was read to its end or the run was stopped, 0 when the file does
// not exist or cannot be read as a whole (then nothing is added). `progress`
// may be null. The elements not imported and the values cut or not kept go to
// the message list, one line each, and into `report` when given.
int ImportXMLFile(SceneryModelClass& scenery, WindowClass& window, const QString& path,
                  ProgressDisplay* progress, ImportReport* report = nullptr);

// Sets the scenery's centre and latitude range from the airports, navaids,
// scenery objects and buildings it holds.
void SetImportCenter(SceneryModelClass& scenery);

// Recomputes every object's map coordinates from its latitude and longitude.
void UpdateImportedCoordinates(SceneryModelClass& scenery);

// A runway places its ILS from its ends each time its project is opened; the
// imported ILS of each copied runway keeps the place its document gave it
// through the record's offsets from that derived place. Run once the copies'
// map positions are known.
void KeepImportedIlsPlaces(SceneryModelClass& scenery, const QList<SceneryObject*>& copies);

// The library-name list beside the program (LibraryObjectsList.txt).
void LoadLibraryObjectsList();
// The name of the first row with this GUID followed by "(*)", or "".
QString FindLibraryObjectName(const QString& guid);

} // namespace vmk

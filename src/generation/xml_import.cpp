#include "generation/xml_import.h"

// Placeholder until the importer lands: reads nothing.

namespace vmk {

int ImportXMLFile(SceneryModelClass&, WindowClass&, const QString&, ProgressDisplay*) {
    return 0;
}

void SetImportCenter(SceneryModelClass&) {}

void UpdateImportedCoordinates(SceneryModelClass&, WindowClass&) {}

void LoadLibraryObjectsList() {}

QString FindLibraryObjectName(const QString&) {
    return {};
}

} // namespace vmk

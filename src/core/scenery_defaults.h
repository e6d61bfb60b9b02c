#pragma once

namespace vmk {

class SceneryModelClass;

// Prepares a document for a new file, a load or an import: reference point
// cleared, default scale, range and altitude, every counter 0 but the macro
// objects', project texts empty, no objects, grid and datum 1. The file names
// stay. A document that is being loaded is left as it is.
void ResetSceneryModel(SceneryModelClass& scenery);

} // namespace vmk

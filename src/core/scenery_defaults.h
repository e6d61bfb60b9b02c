#pragma once

namespace vmk {

class SceneryModelClass;
class WindowClass;

// Prepares a document for a new file, a load or an import: reference point
// cleared, default scale, range and altitude, every counter 0 but the macro
// objects', project texts empty, no objects, grid and datum 1. The file names
// stay. A document that is being loaded is left as it is.
void ResetSceneryModel(SceneryModelClass& scenery);

// Completes a document after a new file, an import and every load: repairs
// the grid, datum, scale and range, takes the BGL folder of the active
// configuration, takes the current airport's position, altitude and magnetic
// variation where the document has none, initialises and checks every object,
// and binds stand-alone ILS objects into their runways. Each step that fails
// says so in a box and the next step runs.
void InitializeScenery(SceneryModelClass& scenery, WindowClass& window);

} // namespace vmk

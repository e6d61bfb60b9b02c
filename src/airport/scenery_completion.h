#pragma once

namespace vmk {

class SceneryModelClass;
class WindowClass;

// Completes a document after a new file, an import and every load: repairs
// the grid, datum, scale and range, takes the BGL folder of the active
// configuration, takes the current airport's position, altitude and magnetic
// variation where the document has none, initialises and checks every object,
// binds stand-alone ILS objects into their runways and roof helipads into
// their buildings. Each step that fails says so in a box and the next step
// runs.
void InitializeScenery(SceneryModelClass& scenery, WindowClass& window);

} // namespace vmk

#pragma once

namespace vmk {

class SceneryModelClass;
class WindowClass;

enum class InstallOutcome {
    Installed,       // every compiled file was copied
    Partly,          // some compiled files could not be copied
    NotInstalled,    // the last generation or compile failed: nothing copied
    SimulatorRunning // refused while the simulator runs
};

// Copies every compiled file of the compile list into the scenery's BGL folder
// (the view's own folder when it uses one, else the active configuration's),
// and the MDL textures into the simulator's add-on texture folder, each in the
// message list. Refuses while the simulator runs when the configuration asks
// for that check; copies nothing unless gCompileOKFlag is -1. A compiled file
// that is still the empty placeholder of a generation is never copied.
InstallOutcome InstallBGLFiles(SceneryModelClass& scenery, WindowClass& window);

// Starts the simulator of the active configuration from its own folder,
// without waiting; a failure says so in a box. Unknown versions start nothing.
void LaunchFlightSim();

} // namespace vmk

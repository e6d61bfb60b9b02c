#pragma once

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;

// One editing session of a land/water-mask area with the coastline tool:
// the dialog is shown on gLWMSurfaceStruct; each Create Outline hides it
// while the map window of the view traces an outline into gNewPoints, and
// shows it again with its lists rebuilt from the new points (an outline
// abandoned with Esc gives the dialog back its points as they were). The
// session ends only with the dialog's OK or Cancel, so a create command adds
// or drops its new area once, at that moment, whatever was traced between.
void runCoastlinerSession(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& area);

// Makes the coastline tool the editor of land/water-mask areas.
void installCoastlinerTool();

} // namespace vmk

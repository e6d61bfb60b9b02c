#pragma once

#include <QString>
#include <functional>

namespace vmk {

class LWMSurfaceClass;
class SceneryModelClass;
class WindowClass;
struct LWMSurfaceStruct;

// What a land/water-mask area reaches in other parts of the program: its
// editor (the coastline tool) and the two source writers, which live with the
// generation. Each part installs its entry when it is built; an entry left
// empty does nothing (an editor that is not there counts as cancelled, a
// writer that is not there writes nothing and gives an empty path).
struct LWMSurfaceHooks {
    // Shows the coastline tool modally on gLWMSurfaceStruct for this area;
    // leaves gCancelFlag as its OK or Cancel does.
    std::function<void(SceneryModelClass& nScenery, WindowClass& nWindow, LWMSurfaceClass& area)>
        showCoastlineTool;
    // Write the LWM or VTP source of the area held in the record; the full
    // path written, empty when nothing was written.
    std::function<QString(const LWMSurfaceStruct& record, SceneryModelClass& nScenery)>
        writeLWMSource;
    std::function<QString(const LWMSurfaceStruct& record, SceneryModelClass& nScenery)>
        writeVTPSource;
};

LWMSurfaceHooks& lwmSurfaceHooks();

} // namespace vmk

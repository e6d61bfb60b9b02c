/*
 * Finds the map window that holds a given view, and gives the coastline tool a callback that
 * captures the outline on that window.
 */
#include "editor/outline_capture.h"

#include "areas/coastliner_capture.h"
#include "editor/scenery_window.h"

#include <QApplication>

namespace vmk {

frmScenery* mapWindowOf(const WindowClass& view) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* map = qobject_cast<frmScenery*>(widget); map && &map->mWindow == &view)
            return map;
    return nullptr;
}

void installOutlineCapture() {
    setOutlineCapture([](WindowClass& view) {
        frmScenery* map = mapWindowOf(view);
        // A view without a map window yields false.
        return map && map->CaptureOutline();
    });
}

} // namespace vmk

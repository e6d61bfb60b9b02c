// The frame's airport list: the Airport Data submenu filled from the active
// project's airports.
#include "core/scenery_model.h"
#include "editor/airport_menu.h"
#include "editor/main_window.h"
#include "editor/scenery_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vmk {

namespace {

// A project being read decides the current airport as it goes (its objects
// are bound to it): no other window may change it meanwhile.
bool anyProjectLoading(const QMdiArea& area) {
    for (QMdiSubWindow* sub : area.subWindowList())
        if (auto* map = qobject_cast<frmScenery*>(sub->widget()))
            if (map->mScenery->LoadInProgress)
                return true;
    return false;
}

} // namespace

void frmMain::LoadAirportMenu(SceneryModelClass& nScenery) {
    if (nScenery.LoadInProgress || anyProjectLoading(*mdiArea))
        return;
    const QStringList items = airportMenuItems(nScenery);
    if (items.isEmpty())
        ClearAirportmenu();
    else
        FillAirportMenu(items);
}

} // namespace vmk

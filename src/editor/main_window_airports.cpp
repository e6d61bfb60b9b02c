// The frame's airport list: the Airport Data submenu filled from the active
// project's airports.
#include "airport/airport.h"
#include "core/airport_context.h"
#include "core/scenery_model.h"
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
    QStringList idents;
    AirportClass* first = nullptr;
    nScenery.objects.ForEach([&](SceneryObject& object) {
        auto* airport = dynamic_cast<AirportClass*>(&object);
        if (!airport)
            return;
        if (!first)
            first = airport;
        idents.push_back(airport->record().ICAOIdent);
    });
    if (first) {
        MakeAirportCurrent(*first);
    } else if (!IsCurrentAirportOf(nScenery)) {
        // The current airport always belongs to the project worked on: an
        // airport of another window never lends its ident to this one's objects.
        ResetCurrentAirport();
    }
    FillAirportMenu(idents);
}

} // namespace vmk

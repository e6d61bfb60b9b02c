// The frame's airport list: the Airport Data submenu filled from the active
// project's airports.
#include "airport/airport.h"
#include "core/airport_context.h"
#include "core/scenery_model.h"
#include "editor/main_window.h"

namespace vmk {

void frmMain::LoadAirportMenu(SceneryModelClass& nScenery) {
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

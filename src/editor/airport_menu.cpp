#include "editor/airport_menu.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "core/scenery_model.h"
#include "editor/main_window.h"

#include <QStringList>

namespace vmk {

QStringList airportMenuItems(SceneryModelClass& nScenery) {
    QStringList idents;
    AirportClass* first = nullptr;
    nScenery.objects.ForEach([&](SceneryObject& object) {
        auto* airport = dynamic_cast<AirportClass*>(&object);
        if (!airport)
            return;
        if (!first)
            first = airport;
        idents.append(airport->ICAOIdent());
    });
    if (first) {
        if (gCurrentAirport != first)
            makeAirportCurrent(*first);
    } else if (gCurrentAirport && !isCurrentAirportOf(nScenery)) {
        // The current airport always belongs to the project worked on: an
        // airport of another window never lends its ident to this one's objects.
        resetCurrentAirport();
    }
    // "<new>" stays last so that a further airport can always be made.
    if (!idents.isEmpty())
        idents.append(QStringLiteral("<new>"));
    return idents;
}

void LoadAirportMenu(SceneryModelClass& nScenery) {
    if (frmMain* frame = mainFrame())
        frame->LoadAirportMenu(nScenery);
    else if (!nScenery.LoadInProgress)
        airportMenuItems(nScenery);
}

} // namespace vmk

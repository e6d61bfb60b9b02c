#include "editor/airport_menu.h"

#include "airport/airport.h"
#include "core/airport_context.h"
#include "core/scenery_model.h"
#include "editor/main_window.h"

#include <QStringList>

namespace vmk {

void LoadAirportMenu(SceneryModelClass& nScenery) {
    QStringList idents;
    AirportClass* first = nullptr;
    for (SceneryObject& object : nScenery.objects) {
        auto* airport = dynamic_cast<AirportClass*>(&object);
        if (!airport)
            continue;
        idents.append(airport->ICAOIdent());
        if (!first)
            first = airport;
    }
    if (first && gCurrentAirport != first)
        MakeAirportCurrent(*first);
    // The current airport always belongs to the document being worked on.
    if (!first && gCurrentAirport && !IsCurrentAirportOf(nScenery))
        ResetCurrentAirport();
    frmMain* frame = MainFrame();
    if (!frame)
        return;
    if (idents.isEmpty()) {
        frame->ClearAirportmenu();
        return;
    }
    idents.append(QStringLiteral("<new>"));
    frame->FillAirportMenu(idents);
}

} // namespace vmk

/*
 * Switches the shared edit record from one airport to another and finds airports by their ident. A
 * switch gives gAirportStruct back to its owner before the next record is loaded, so changes made
 * in it are kept. Where two airports share an ident, the lookup takes the first in the document's
 * order.
 */
#include "airport/airport_context.h"

#include "airport/airport.h"
#include "airport/airport_struct.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "taxiways/taxi_network.h"

namespace vmk {

bool isCurrentAirportOf(const SceneryModelClass& scenery) {
    return gCurrentAirport != nullptr && scenery.objects.Contains(gCurrentAirport);
}

void writeBackCurrentAirport() {
    if (!gCurrentAirport)
        throw ProjectError::objectNotSet();
    gCurrentAirport->TransferFromStruct();
}

void reloadCurrentAirport() {
    if (!gCurrentAirport)
        throw ProjectError::objectNotSet();
    gCurrentAirport->TransferToStruct();
}

bool isAirportObject(const SceneryObject* object) {
    return object != nullptr && object->otype() == QLatin1String("Airport");
}

namespace {

// Runways and other objects can carry the same ident, so the type is tested along with it.
AirportClass* firstAirportWithIdent(const QString& ident, const SceneryModelClass& scenery) {
    for (SceneryObject& object : scenery.objects) {
        if (isAirportObject(&object) && object.ICAOIdent() == ident)
            return dynamic_cast<AirportClass*>(&object);
    }
    return nullptr;
}

} // namespace

void SelectAirportByICAO(QString& ident, SceneryModelClass& scenery) {
    if (ident.trimmed().isEmpty()) {
        ident = gAirportStruct.ICAOIdent;
        return;
    }
    // The record may still hold an airport of another document under the same
    // ident: only this document's current airport counts as already current.
    if (ident == gAirportStruct.ICAOIdent && isCurrentAirportOf(scenery))
        return;
    if (AirportClass* found = firstAirportWithIdent(ident, scenery))
        makeAirportCurrent(*found);
}

void makeAirportCurrent(AirportClass& airport) {
    // With no current airport there is no record to give back.
    if (gCurrentAirport)
        gCurrentAirport->TransferFromStruct();
    // The write-back has to come before this line: once the pointer names the new airport, the old
    // record would be copied into the wrong one.
    gCurrentAirport = &airport;
    gCurrentAirport->TransferToStruct();
}

void MoveAirportObjects(SceneryModelClass& scenery, const QString& ident, double offsetX,
                        double offsetY) {
    if (ident.trimmed().isEmpty())
        return;
    scenery.objects.ForEach([&](SceneryObject& object) {
        if (object.ICAOIdent() != ident)
            return;
        // The flag makes a move take every point of the object along. It is cleared straight
        // afterwards, so that it does not affect a later move.
        object.setAllPointsFlag(true);
        // The airport itself has this ident too, but its MoveObject does nothing, so its reference
        // point stays where its own record puts it.
        object.MoveObject(0, 0, scenery, offsetX, offsetY);
        object.setAllPointsFlag(false);
    });
    // The taxiway segments take the positions of their moved end points again.
    UpdateTaxiSegments(scenery);
}

std::pair<double, double> GetAirportPosition(const QString& ident,
                                             const SceneryModelClass& scenery) {
    if (ident.trimmed().isEmpty())
        return {0, 0};
    const AirportClass* airport = firstAirportWithIdent(ident, scenery);
    if (!airport)
        return {0, 0};
    return {airport->record().posX, airport->record().posY};
}

} // namespace vmk

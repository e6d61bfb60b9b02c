/*
 * Keeps track of which airport object the shared gAirportStruct record belongs to, and finds,
 * switches and moves airports by their ident. The reference and the record are separate: set and
 * reset change only the reference, and the Transfer methods carry the data. SelectAirportByICAO
 * joins the two in the needed order.
 */
#include "core/airport_context.h"

#include "airport/airport_struct.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"

namespace vmk {

CurrentAirportRef gCurrentAirport;

SceneryObject* CurrentAirportRef::get() const {
    // The airport pointer is looked up in the document's objects before it is handed out, so one
    // that has left the list gives null. The document pointer itself is followed here, so forget
    // must be called before a document goes away.
    if (!mAirport || !mScenery || !mScenery->objects.Contains(mAirport))
        return nullptr;
    return mAirport;
}

SceneryModelClass* CurrentAirportRef::scenery() const {
    return get() ? mScenery : nullptr;
}

bool CurrentAirportRef::BelongsTo(const SceneryModelClass& scenery) const {
    return get() != nullptr && mScenery == &scenery;
}

void CurrentAirportRef::set(SceneryObject* airport, SceneryModelClass& scenery) {
    mAirport = airport;
    mScenery = airport ? &scenery : nullptr;
}

void CurrentAirportRef::reset() {
    mAirport = nullptr;
    mScenery = nullptr;
}

void CurrentAirportRef::forget(const SceneryModelClass& scenery) {
    // Compares addresses only, so closing one document leaves the current airport of another in
    // place.
    if (mScenery == &scenery)
        reset();
}

void CurrentAirportRef::TransferToStruct() const {
    SceneryObject* airport = get();
    if (!airport)
        throw ProjectError::objectNotSet();
    airport->TransferToStruct();
}

void CurrentAirportRef::TransferFromStruct() const {
    SceneryObject* airport = get();
    if (!airport)
        throw ProjectError::objectNotSet();
    airport->TransferFromStruct();
}

void ResetCurrentAirport() {
    gCurrentAirport.reset();
    gAirportStruct = AirportStruct{};
}

bool IsAirportObject(const SceneryObject* object) {
    return object != nullptr && object->otype() == QLatin1String("Airport");
}

namespace {

SceneryObject* firstAirportWithIdent(const QString& ident, const SceneryModelClass& scenery) {
    // When several airports share an ident, the first in the document's order wins.
    for (SceneryObject& object : scenery.objects) {
        if (IsAirportObject(&object) && object.ICAOIdent() == ident)
            return &object;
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
    if (ident == gAirportStruct.ICAOIdent && gCurrentAirport.BelongsTo(scenery))
        return;
    // The search comes before any change, so an unknown ident leaves both the reference and the
    // record as they were.
    SceneryObject* found = firstAirportWithIdent(ident, scenery);
    if (!found)
        return;
    // With no current airport there is no record to give back.
    if (gCurrentAirport.get())
        gCurrentAirport.TransferFromStruct();
    // The old record has to be given back before this point, since TransferFromStruct acts on
    // whichever airport is current and loading the new one replaces gAirportStruct.
    gCurrentAirport.set(found, scenery);
    gCurrentAirport.TransferToStruct();
}

void MoveAirportObjects(SceneryModelClass& scenery, const QString& ident, double offsetX,
                        double offsetY) {
    if (ident.trimmed().isEmpty())
        return;
    scenery.objects.ForEach([&](SceneryObject& object) {
        if (object.ICAOIdent() != ident)
            return;
        // The flag is set only around the move and is false afterwards, whatever it was before.
        // The airport object carries the same ident and so moves along with its objects.
        object.setAllPointsFlag(true);
        object.MoveObject(0, 0, scenery, offsetX, offsetY);
        object.setAllPointsFlag(false);
    });
    // The taxiway segments take the positions of their moved end points again
    // here once the taxiway kinds exist.
}

// An airport placed at (0, 0) gives the same answer as a missing one, so the result alone cannot
// tell whether the ident was found.
std::pair<double, double> GetAirportPosition(const QString& ident, SceneryModelClass& scenery) {
    if (ident.trimmed().isEmpty())
        return {0, 0};
    const SceneryObject* airport = firstAirportWithIdent(ident, scenery);
    if (!airport)
        return {0, 0};
    return {airport->posX(), airport->posY()};
}

} // namespace vmk

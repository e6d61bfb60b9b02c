/*
 * Routes each taxiway edit to the dialog installed for its kind. editTaxiObject notes the key,
 * runs the editor and stops on Cancel; after OK it files the object again before the segments are
 * updated.
 */
#include "taxiways/taxi_editors.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "core/object_collection.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "taxiways/taxi_network.h"

#include <array>

namespace vmk {

namespace {

// Indexed by the TaxiEditor value, so a further kind needs a larger array.
std::array<TaxiEditorHook, 4>& hooks() {
    static std::array<TaxiEditorHook, 4> installed;
    return installed;
}

} // namespace

void setTaxiEditorHook(TaxiEditor editor, TaxiEditorHook hook) {
    hooks()[static_cast<size_t>(editor)] = std::move(hook);
}

void showTaxiEditor(TaxiEditor editor, SceneryModelClass& nScenery, WindowClass& nWindow,
                    SceneryObject& object) {
    const TaxiEditorHook& hook = hooks()[static_cast<size_t>(editor)];
    if (!hook) {
        gCancelFlag = kTrue;
        return;
    }
    hook(nScenery, nWindow, object);
}

void editTaxiObject(TaxiEditor editor, SceneryModelClass& nScenery, WindowClass& nWindow,
                    SceneryObject& object) {
    // Read before the editor runs, since afterwards the object can give only its new key.
    const QString key = object.keystring();
    runEditor(object, [&] { showTaxiEditor(editor, nScenery, nWindow, object); });
    if (gCancelFlag == -1)
        return;
    if (object.keystring() != key && nScenery.objects.Contains(&object))
        nScenery.objects.Rekey(object);
    UpdateTaxiSegments(nScenery);
}

} // namespace vmk

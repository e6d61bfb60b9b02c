/*
 * Connects the four taxiway dialogs to the hooks through which edits reach them.
 */
#include "taxiways/taxi_dialog_hooks.h"

#include "taxiways/apron_dialog.h"
#include "taxiways/taxi_editors.h"
#include "taxiways/taxi_parking_dialog.h"
#include "taxiways/taxi_point_dialog.h"
#include "taxiways/taxi_segment_dialog.h"

namespace vmk {

void installTaxiwayDialogs() {
    setTaxiEditorHook(TaxiEditor::Point, showTaxiPointDialog);
    setTaxiEditorHook(TaxiEditor::Segment, showTaxiSegmentDialog);
    setTaxiEditorHook(TaxiEditor::Parking, showTaxiParkingDialog);
    setTaxiEditorHook(TaxiEditor::Apron, showApronDialog);
}

// Stores an empty hook for each kind that installTaxiwayDialogs sets, so a kind added there
// belongs in this list too.
void removeTaxiwayDialogs() {
    for (TaxiEditor kind :
         {TaxiEditor::Point, TaxiEditor::Segment, TaxiEditor::Parking, TaxiEditor::Apron})
        setTaxiEditorHook(kind, nullptr);
}

} // namespace vmk

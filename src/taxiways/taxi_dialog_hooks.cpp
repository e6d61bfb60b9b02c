#include "taxiways/taxi_dialog_hooks.h"

#include "taxiways/taxi_editors.h"
#include "taxiways/taxi_parking_dialog.h"
#include "taxiways/taxi_point_dialog.h"
#include "taxiways/taxi_segment_dialog.h"

namespace vmk {

void InstallTaxiwayDialogs() {
    SetTaxiEditorHook(TaxiEditor::Point, ShowTaxiPointDialog);
    SetTaxiEditorHook(TaxiEditor::Segment, ShowTaxiSegmentDialog);
    SetTaxiEditorHook(TaxiEditor::Parking, ShowTaxiParkingDialog);
}

void RemoveTaxiwayDialogs() {
    for (TaxiEditor kind : {TaxiEditor::Point, TaxiEditor::Segment, TaxiEditor::Parking})
        SetTaxiEditorHook(kind, nullptr);
}

} // namespace vmk

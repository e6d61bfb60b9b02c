#pragma once

namespace vmk {

// Makes the taxiway point, segment, parking and apron objects open their
// editors (dlgTaxiPoint, dlgTaxiSegment, dlgTaxiPark, frmApron) when edited. The program calls
// it once at start-up.
void installTaxiwayDialogs();
// Takes them away again: an edit then counts as Cancel.
void removeTaxiwayDialogs();

} // namespace vmk

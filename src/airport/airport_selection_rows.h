#pragma once

namespace vmk {

// Adds the rows of the runways, ILS (their own and the runways' two ends),
// VORs, NDBs and ATIS to the selection list's keywords.
void addAirportSelectionRows();

} // namespace vmk

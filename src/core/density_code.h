#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

// "VERYSPARSE"/"0" 0, "SPARSE"/"1" 1, "NORMAL"/"2" 2, "DENSE"/"3" 3,
// "VERYDENSE"/"4" 4 (trimmed, any case); anything else 0.
int16_t DensityCode(const QString& text);

} // namespace vmk

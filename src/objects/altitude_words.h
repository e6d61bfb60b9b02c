#pragma once

#include "core/coordinate_types.h"

#include <QString>

namespace vmk {

// The unit word and reference of an -ALTITUDE line of a scenery object or a
// building. They may come run together ("FMSL"), the reference alone ("AGL")
// or not at all; a word too long to be either gives metres above ground.
void readAltitudeWords(const QString& unitText, const QString& refText, AltitudeClass& altitude);

} // namespace vmk

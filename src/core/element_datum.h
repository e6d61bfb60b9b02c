#pragma once

#include "core/coordinate_types.h"

namespace vmk {

// What an airport element's generated part is measured against: the altitude
// and magnetic variation of the airport current when the generator reaches the
// part. The generator takes it once per part and hands it to the writer, so a
// part reads no current-airport state of its own and may be written later, on
// another thread.
struct ElementDatum {
    AltitudeClass altitude;
    double MagVar = 0;
    // The altitude in metres, worked out once when the datum is taken:
    // every element of the airport starts from it.
    double altitudeMetres = 0;
};

} // namespace vmk

/*
 * Holds the shared edit record of an older taxi path and grows its point and leg vectors on
 * demand, leaving NumPoints to the caller.
 */
#include "taxiways/taxi_path_struct.h"

#include <algorithm>

namespace vmk {

TaxiStruct gTaxiStruct;

TaxiPointStruct& pathPoint(TaxiStruct& path, int32_t i) {
    // Numbers below 1 yield the first point. Growing may reallocate, so references from earlier
    // calls can dangle.
    const auto needed = static_cast<size_t>(std::max(i, 1));
    if (path.Points.size() < needed)
        path.Points.resize(needed);
    return path.Points[needed - 1];
}

TaxiSegmentStruct& pathSegment(TaxiStruct& path, int32_t j) {
    const auto needed = static_cast<size_t>(std::max(j, 1));
    if (path.Segments.size() < needed)
        path.Segments.resize(needed);
    return path.Segments[needed - 1];
}

void completePathSegments(TaxiStruct& path) {
    const int32_t legs = std::max(path.NumPoints - 1, 0);
    // Older files describe one leg for the whole path: the missing legs take
    // its attributes.
    while (static_cast<int32_t>(path.Segments.size()) < legs) {
        const TaxiSegmentStruct model =
            path.Segments.empty() ? TaxiSegmentStruct{} : path.Segments.back();
        path.Segments.push_back(model);
    }
    // Existing legs are renumbered too: with NumPoints 4, legs 1 to 3 join 1-2, 2-3 and 3-4.
    for (int32_t j = 1; j <= legs; ++j) {
        path.Segments[static_cast<size_t>(j - 1)].StartIndex = j;
        path.Segments[static_cast<size_t>(j - 1)].EndIndex = j + 1;
    }
}

} // namespace vmk

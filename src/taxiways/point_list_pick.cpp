/*
 * Turns the nearest point of a list into a pick distance and a drag flag.
 */
#include "taxiways/point_list_pick.h"

#include "core/desktop.h"
#include "core/numbers.h"

namespace vmk {

double pickDistance(const PointPick& nearest, double zoom, int16_t& inDragOutline) {
    if (nearest.number == 0) {
        inDragOutline = kFalse;
        return 1.0e30;
    }
    // With DragPixels 5 at 2 metres per pixel the radius is 10 m; a point at exactly 10 m is
    // outside.
    if (nearest.distance < gDesktop.DragPixels * zoom) {
        inDragOutline = kTrue;
        return 0;
    }
    inDragOutline = kFalse;
    return nearest.distance;
}

} // namespace vmk

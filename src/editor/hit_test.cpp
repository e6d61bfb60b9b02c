#include "editor/hit_test.h"

#include "core/numbers.h"
#include "core/object_collection.h"
#include "core/scenery_object.h"
#include "map/window_class.h"

#include <cmath>

namespace vmk {

bool isPickable(const SceneryObject& object, const WindowClass& window) {
    if (!object.active())
        return false;
    const int16_t layer = object.displaylayer();
    // An object on a layer outside 1..10 is never drawn, so never picked.
    return layer >= 1 && layer <= 10 && window.Layer(layer) != 0;
}

HitResult findNearestObject(ObjectCollection& objects, const WindowClass& window, double mapX,
                            double mapY, double x, double y) {
    HitResult result;
    for (SceneryObject& object : objects) {
        if (!isPickable(object, window))
            continue;
        const double d = object.DistanceFromPoint(mapX, mapY, x, y, window.ZoomMPerPixel);
        // A distance that is no number never wins.
        if (!(d < result.best))
            continue;
        result.best = roundHalfEven(d);
        result.object = &object;
        if (result.best == 0)
            break;
    }
    return result;
}

} // namespace vmk

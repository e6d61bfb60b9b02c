#pragma once

#include <cstdint>

namespace vmk {

class ObjectCollection;
class SceneryObject;
class WindowClass;

// What a left press on the map picks.
struct HitResult {
    // The nearest active object on a shown layer; null when there is none.
    SceneryObject* object = nullptr;
    // Its distance, rounded to whole metres (halves to even); 1 000 000 when none.
    double best = 1000000;
};

// The nearest object to the map point (mapX, mapY) pressed at pixel (x, y).
// Objects are asked in collection order; there is no distance limit, so a
// click far from everything still picks the nearest object. A later object
// wins only when its distance is below the rounded best so far, so of two at
// the same distance the earlier one stays; a best of 0 ends the search.
// Every object asked sets its own InDragOutline.
HitResult findNearestObject(ObjectCollection& objects, const WindowClass& window, double mapX,
                            double mapY, double x, double y);

// True when the object may be picked: active and on a shown layer 1..10.
bool isPickable(const SceneryObject& object, const WindowClass& window);

} // namespace vmk

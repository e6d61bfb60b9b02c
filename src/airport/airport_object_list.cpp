/*
 * Keeps an airport's objects twice, in a list for their order and in a set for quick lookup; every
 * change must reach both, so that they hold the same pointers.
 */
#include "airport/airport_object_list.h"

#include "core/object_collection.h"

namespace vmk {

bool AirportObjectList::Add(SceneryObject* object) {
    if (!object || mListed.contains(object))
        return false;
    mObjects.append(object);
    mListed.insert(object);
    return true;
}

bool AirportObjectList::Remove(const SceneryObject* object) {
    if (!mListed.remove(object))
        return false;
    // The cast only matches the list's element type; the object itself is not changed.
    mObjects.removeOne(const_cast<SceneryObject*>(object));
    return true;
}

bool AirportObjectList::Contains(const SceneryObject* object) const {
    return mListed.contains(object);
}

void AirportObjectList::Clear() {
    mObjects.clear();
    mListed.clear();
}

QList<SceneryObject*> AirportObjectList::FiledIn(const ObjectCollection& objects) const {
    QList<SceneryObject*> filed;
    // Walks the list, not the set, because a QSet keeps no order.
    for (SceneryObject* object : mObjects)
        if (objects.Contains(object))
            filed.append(object);
    return filed;
}

} // namespace vmk

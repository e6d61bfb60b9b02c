#pragma once

#include "core/object_collection.h"

#include <functional>

namespace vmk {

class SceneryObject;

// Asks the memory for the start of an object that is about to be read, so
// that the wait for it overlaps the work on the objects before it. A hint
// only: nothing is read and nothing changes.
void prefetchObject(const SceneryObject* object);

// Visits the collection's objects in order, exactly as a plain walk does, with
// the objects a few places ahead already asked for. A generation reads many
// thousand objects scattered over the heap: waiting for the first read of each
// is most of a plain walk's time. The visit must not change the collection.
void walkPrefetched(const ObjectCollection& objects,
                    const std::function<void(const ObjectCollection::const_iterator&)>& visit);

} // namespace vmk

#include "generation/prefetched_walk.h"

namespace vmk {

namespace {

// How many objects ahead of the visit the memory is asked for: enough to
// cover the wait at the work a visit usually does.
constexpr int kObjectsAhead = 8;
// An object's first bytes: its kind and the start of its record.
constexpr int kBytesAsked = 128;
constexpr int kCacheLine = 64;

} // namespace

void prefetchObject(const SceneryObject* object) {
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (int offset = 0; offset < kBytesAsked; offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
}

void walkPrefetched(const ObjectCollection& objects,
                    const std::function<void(const ObjectCollection::const_iterator&)>& visit) {
    const auto end = objects.end();
    auto ahead = objects.begin();
    for (int i = 0; i < kObjectsAhead && ahead != end; ++i, ++ahead)
        prefetchObject(&*ahead);
    for (auto it = objects.begin(); it != end; ++it) {
        if (ahead != end) {
            prefetchObject(&*ahead);
            ++ahead;
        }
        visit(it);
    }
}

} // namespace vmk

#include "generation/prefetched_walk.h"

#include "core/object_collection.h"
#include "support/fake_object.h"

#include <gtest/gtest.h>
#include <vector>

namespace vmk {
namespace {

// The walk that asks for the objects ahead visits what a plain walk visits, in
// the same order, whether the collection is shorter or longer than its reach.
TEST(PrefetchedWalkTest, VisitsWhatAPlainWalkVisits) {
    for (const int count : {0, 1, 7, 8, 9, 100}) {
        ObjectCollection objects;
        for (int i = 1; i <= count; ++i) {
            std::unique_ptr<SceneryObject> object = std::make_unique<test::FakeObject>("VOR", i);
            objects.Add(object->keystring(), object);
        }
        std::vector<SceneryObject*> plain;
        for (SceneryObject& object : objects)
            plain.push_back(&object);
        std::vector<SceneryObject*> walked;
        walkPrefetched(objects,
                       [&](const ObjectCollection::const_iterator& it) { walked.push_back(&*it); });
        EXPECT_EQ(walked, plain) << count;
    }
}

} // namespace
} // namespace vmk

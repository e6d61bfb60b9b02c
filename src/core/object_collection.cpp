#include "core/object_collection.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vmk {

ObjectCollection::ObjectCollection() : mStore(std::make_unique<Store>()) {}

ObjectCollection::~ObjectCollection() {
    // The objects go before the blocks that hold their entries.
    if (mStore)
        mStore->entries.clear();
}

// The entries move with their store, so every iterator of the two indexes stays
// valid; the collection moved from is left empty.
ObjectCollection::ObjectCollection(ObjectCollection&& other) noexcept
    : mStore(std::exchange(other.mStore, std::make_unique<Store>())),
      mKindCounts(std::exchange(other.mKindCounts, {})), mByKey(std::exchange(other.mByKey, {})),
      mByObject(std::exchange(other.mByObject, {})), mNextSerial(other.mNextSerial),
      mChanges(other.mChanges) {
    ++other.mChanges;
}

ObjectCollection& ObjectCollection::operator=(ObjectCollection&& other) noexcept {
    if (this == &other)
        return *this;
    ObjectCollection taken(std::move(other));
    std::swap(mStore, taken.mStore);
    std::swap(mKindCounts, taken.mKindCounts);
    std::swap(mByKey, taken.mByKey);
    std::swap(mByObject, taken.mByObject);
    mNextSerial = std::max(mNextSerial, taken.mNextSerial);
    mChanges = std::max(mChanges, taken.mChanges) + 1;
    return *this;
}

int ObjectCollection::CountOfKind(const std::type_info& kind) const {
    return mKindCounts.value(&kind, 0);
}

std::vector<SceneryObject*> ObjectCollection::ObjectsOfKind(const std::type_info& kind) const {
    std::vector<SceneryObject*> found;
    int left = CountOfKind(kind);
    found.reserve(static_cast<size_t>(left));
    for (auto it = begin(); left > 0 && it != end(); ++it) {
        if (it.kind() == kind) {
            found.push_back(&*it);
            --left;
        }
    }
    return found;
}

bool ObjectCollection::Contains(const QString& key) const {
    return mByKey.contains(key);
}

bool ObjectCollection::Contains(const SceneryObject* object) const {
    return object != nullptr && mByObject.contains(object);
}

SceneryObject* ObjectCollection::Item(const QString& key) const {
    const auto found = mByKey.constFind(key);
    return found == mByKey.constEnd() ? nullptr : found.value()->object.get();
}

QString ObjectCollection::KeyOf(const SceneryObject* object) const {
    const auto found = mByObject.constFind(object);
    return found == mByObject.constEnd() ? QString() : found.value()->key;
}

void ObjectCollection::Reserve(int count) {
    if (count <= Count())
        return;
    mByKey.reserve(count);
    mByObject.reserve(count);
}

SceneryObject* ObjectCollection::Add(const QString& key, std::unique_ptr<SceneryObject>& object) {
    if (!object || mByObject.contains(object.get()))
        return nullptr;
    // One look-up both tells a taken key and makes the place for a new one: a
    // large document files tens of thousands of objects on loading.
    const qsizetype keysBefore = mByKey.size();
    List::iterator& place = mByKey[key];
    if (mByKey.size() == keysBefore)
        return nullptr;
    ++mChanges;
    const std::type_info* kind = &typeid(*object);
    List& entries = mStore->entries;
    entries.push_back(Entry{key, std::move(object), ++mNextSerial, kind});
    ++mKindCounts[kind];
    place = std::prev(entries.end());
    mByObject.insert(place->object.get(), place);
    return place->object.get();
}

SceneryObject* ObjectCollection::AddWithIndexBump(std::unique_ptr<SceneryObject>& object) {
    if (!object)
        return nullptr;
    QString key = object->keystring();
    while (mByKey.contains(key)) {
        object->setIndex(object->Index() + 1);
        const QString next = object->keystring();
        // An object whose key does not follow its Index would loop for ever.
        if (next == key)
            return nullptr;
        key = next;
    }
    return Add(key, object);
}

void ObjectCollection::erase(List::iterator it) {
    ++mChanges;
    mByKey.remove(it->key);
    mByObject.remove(it->object.get());
    --mKindCounts[it->kind];
    mStore->entries.erase(it);
}

std::unique_ptr<SceneryObject> ObjectCollection::Take(const QString& key) {
    const auto found = mByKey.find(key);
    if (found == mByKey.end())
        return nullptr;
    const List::iterator it = found.value();
    ++mChanges;
    std::unique_ptr<SceneryObject> object = std::move(it->object);
    mByKey.erase(found);
    mByObject.remove(object.get());
    --mKindCounts[it->kind];
    mStore->entries.erase(it);
    return object;
}

std::unique_ptr<SceneryObject> ObjectCollection::Take(const SceneryObject* object) {
    const auto found = mByObject.constFind(object);
    return found == mByObject.constEnd() ? nullptr : Take(found.value()->key);
}

bool ObjectCollection::Remove(const QString& key) {
    const auto found = mByKey.constFind(key);
    if (found == mByKey.constEnd())
        return false;
    erase(found.value());
    return true;
}

bool ObjectCollection::Remove(const SceneryObject* object) {
    const auto found = mByObject.constFind(object);
    if (found == mByObject.constEnd())
        return false;
    erase(found.value());
    return true;
}

void ObjectCollection::Clear() {
    ++mChanges;
    mByKey.clear();
    mByObject.clear();
    mKindCounts.clear();
    mStore->entries.clear();
}

bool ObjectCollection::Rekey(SceneryObject& object) {
    const auto found = mByObject.constFind(&object);
    if (found == mByObject.constEnd())
        return false;
    const List::iterator it = found.value();
    const int32_t originalIndex = object.Index();
    QString key = object.keystring();
    while (key != it->key && mByKey.contains(key)) {
        object.setIndex(object.Index() + 1);
        const QString next = object.keystring();
        if (next == key) {
            object.setIndex(originalIndex);
            return false;
        }
        key = next;
    }
    if (key == it->key)
        return true;
    // A cache keyed on the collection must see the object under its new key.
    ++mChanges;
    mByKey.remove(it->key);
    it->key = key;
    mByKey.insert(key, it);
    return true;
}

void ObjectCollection::ForEach(const std::function<void(SceneryObject&)>& visit) {
    struct Visit {
        SceneryObject* object;
        uint64_t serial;
    };
    std::vector<Visit> order;
    order.reserve(mStore->entries.size());
    for (const Entry& entry : mStore->entries)
        order.push_back({entry.object.get(), entry.serial});
    const uint64_t changesAtStart = mChanges;
    for (const Visit& item : order) {
        // While nothing was added or removed, every object seen at the start
        // is still here: no need to look it up.
        if (mChanges == changesAtStart) {
            visit(*item.object);
            continue;
        }
        const auto found = mByObject.constFind(item.object);
        if (found == mByObject.constEnd() || found.value()->serial != item.serial)
            continue;
        visit(*found.value()->object);
    }
}

} // namespace vmk

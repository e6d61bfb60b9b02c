/*
 * Keeps objects in a vector of slots in order of addition and finds them through two hash indexes,
 * by key and by address, that work with slot positions. Removal empties a slot instead of shifting
 * the rest, so positions hold until compactIfSparse closes the gaps and rebuilds both indexes.
 * Filing and taking must change the slots, the indexes and the per-kind counts together. mChanges
 * tells callers that what they saw is out of date, mResets ends a running ForEach, and mWalks
 * holds back compaction while one runs.
 */
#include "core/object_collection.h"

#include <QHashFunctions>
#include <algorithm>
#include <utility>

namespace vmk {

namespace {
uint32_t hashOfKey(QStringView key) {
    return static_cast<uint32_t>(qHash(key, 0));
}

// Objects lie at least 8 bytes apart: the multiplication spreads the bits of
// the address over the bits the table uses.
uint32_t hashOfAddress(const SceneryObject* object) {
    const uint64_t address = reinterpret_cast<uintptr_t>(object);
    // The upper half of the product is kept: the zero low bits of an aligned address stay zero in
    // the lower half.
    return static_cast<uint32_t>((address * 0x9E3779B97F4A7C15ull) >> 32);
}
} // namespace

ObjectCollection::ObjectCollection() = default;

ObjectCollection::~ObjectCollection() = default;

// The slots move with their vector and the indexes hold positions, so both stay
// valid; the collection moved from is left empty.
ObjectCollection::ObjectCollection(ObjectCollection&& other) noexcept
    : mSlots(std::exchange(other.mSlots, {})), mCount(std::exchange(other.mCount, 0)),
      mByKey(std::exchange(other.mByKey, {})), mByObject(std::exchange(other.mByObject, {})),
      mKinds(std::exchange(other.mKinds, {})), mKindCounts(std::exchange(other.mKindCounts, {})),
      mChanges(other.mChanges) {
    ++other.mChanges;
    ++other.mResets;
}

ObjectCollection& ObjectCollection::operator=(ObjectCollection&& other) noexcept {
    if (this == &other)
        return *this;
    // The temporary empties other first; after the swaps it holds this collection's former objects
    // and destroys them on return, when the members already have their new values.
    ObjectCollection taken(std::move(other));
    std::swap(mSlots, taken.mSlots);
    std::swap(mCount, taken.mCount);
    std::swap(mByKey, taken.mByKey);
    std::swap(mByObject, taken.mByObject);
    std::swap(mKinds, taken.mKinds);
    std::swap(mKindCounts, taken.mKindCounts);
    // One above both counts, so a caller holding either old number sees a change: 5 here and 9
    // there give 10.
    mChanges = std::max(mChanges, taken.mChanges) + 1;
    ++mResets;
    return *this;
}

PositionIndex::HashAt ObjectCollection::keyHashAt() const {
    return [this](uint32_t position) { return mSlots[position].keyHash; };
}

PositionIndex::HashAt ObjectCollection::objectHashAt() const {
    return [this](uint32_t position) { return hashOfAddress(mSlots[position].object.get()); };
}

const ObjectCollection::Slot* ObjectCollection::skipEmpty(const Slot* at) const {
    const Slot* const end = slotsEnd();
    while (at != end && !at->object)
        ++at;
    return at;
}

uint32_t ObjectCollection::findKey(QStringView key, uint32_t hash) const {
    return mByKey.find(hash, [&](uint32_t position) {
        const Slot& slot = mSlots[position];
        return slot.keyHash == hash && slot.key == key;
    });
}

// The object is never looked at, only its address: a caller may ask about
// one it no longer knows to be alive.
uint32_t ObjectCollection::findObject(const SceneryObject* object) const {
    // A removed object's slot holds null too, so a null argument must not reach the lookup.
    if (object == nullptr)
        return PositionIndex::kNone;
    return mByObject.find(hashOfAddress(object), [&](uint32_t position) {
        return mSlots[position].object.get() == object;
    });
}

// Kinds are only appended until the whole collection is emptied, so the number kept in a slot
// stays valid even after a count has fallen to 0.
uint32_t ObjectCollection::kindIndex(const std::type_info& kind) {
    const auto found = std::find(mKinds.begin(), mKinds.end(), &kind);
    if (found != mKinds.end())
        return static_cast<uint32_t>(found - mKinds.begin());
    mKinds.push_back(&kind);
    mKindCounts.push_back(0);
    return static_cast<uint32_t>(mKinds.size() - 1);
}

int ObjectCollection::CountOfKind(const std::type_info& kind) const {
    const auto found = std::find(mKinds.begin(), mKinds.end(), &kind);
    return found == mKinds.end() ? 0 : mKindCounts[static_cast<size_t>(found - mKinds.begin())];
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
    return findKey(key, hashOfKey(key)) != PositionIndex::kNone;
}

bool ObjectCollection::Contains(const SceneryObject* object) const {
    return findObject(object) != PositionIndex::kNone;
}

SceneryObject* ObjectCollection::Item(const QString& key) const {
    const uint32_t position = findKey(key, hashOfKey(key));
    return position == PositionIndex::kNone ? nullptr : mSlots[position].object.get();
}

QString ObjectCollection::KeyOf(const SceneryObject* object) const {
    const uint32_t position = findObject(object);
    return position == PositionIndex::kNone ? QString() : mSlots[position].key.toString();
}

void ObjectCollection::Reserve(int count) {
    if (count <= Count())
        return;
    // Gaps take up slots as well and are added: 100 slots with 90 objects and a request for 200
    // need 10 + 200 = 210.
    const size_t wanted = mSlots.size() - static_cast<size_t>(mCount) + static_cast<size_t>(count);
    mSlots.reserve(wanted);
    mByKey.reserve(wanted, keyHashAt());
    mByObject.reserve(wanted, objectHashAt());
}

SceneryObject* ObjectCollection::Add(const QString& key, std::unique_ptr<SceneryObject>& object) {
    if (!object || Contains(object.get()))
        return nullptr;
    const uint32_t hash = hashOfKey(key);
    if (findKey(key, hash) != PositionIndex::kNone)
        return nullptr;
    ++mChanges;
    const uint32_t kind = kindIndex(typeid(*object));
    const auto position = static_cast<uint32_t>(mSlots.size());
    // Noted before the move below empties object, as the second index and the result need the
    // address.
    SceneryObject* filed = object.get();
    mSlots.push_back(Slot{std::move(object), KeyText(key), hash, kind});
    ++mCount;
    ++mKindCounts[kind];
    mByKey.insert(hash, position, keyHashAt());
    mByObject.insert(hashOfAddress(filed), position, objectHashAt());
    return filed;
}

SceneryObject* ObjectCollection::AddWithIndexBump(std::unique_ptr<SceneryObject>& object) {
    if (!object)
        return nullptr;
    QString key = object->keystring();
    // Each round changes the object itself: with the keys for Index 1 and 2 taken, an object that
    // comes in with 1 is filed with 3.
    while (Contains(key)) {
        object->setIndex(object->Index() + 1);
        const QString next = object->keystring();
        // An object whose key does not follow its Index would loop for ever.
        if (next == key)
            return nullptr;
        key = next;
    }
    return Add(key, object);
}

std::unique_ptr<SceneryObject> ObjectCollection::takeAt(uint32_t position) {
    ++mChanges;
    Slot& slot = mSlots[position];
    // Both entries are erased while the slot still holds its hash and pointer, because the
    // arguments and the callbacks read them from there.
    mByKey.erase(slot.keyHash, position, keyHashAt());
    mByObject.erase(hashOfAddress(slot.object.get()), position, objectHashAt());
    --mKindCounts[slot.kind];
    --mCount;
    slot.key = KeyText();
    // The object must leave the slot before compaction, which drops empty slots and may shift
    // others into this place; slot is not to be used after that call.
    std::unique_ptr<SceneryObject> object = std::move(slot.object);
    compactIfSparse();
    return object;
}

void ObjectCollection::compactIfSparse() {
    const size_t gaps = mSlots.size() - static_cast<size_t>(mCount);
    // Starting without gaps, 100 objects are compacted at the 64th removal (64 gaps, 36 objects)
    // and 200 at the 100th, so one rebuild is paid for by many removals.
    if (mWalks > 0 || gaps < 64 || gaps < static_cast<size_t>(mCount))
        return;
    // The order is kept but positions change, which makes the old index entries useless.
    std::erase_if(mSlots, [](const Slot& slot) { return !slot.object; });
    const auto count = static_cast<uint32_t>(mSlots.size());
    mByKey.rebuild(count, keyHashAt());
    mByObject.rebuild(count, objectHashAt());
}

std::unique_ptr<SceneryObject> ObjectCollection::Take(const QString& key) {
    const uint32_t position = findKey(key, hashOfKey(key));
    return position == PositionIndex::kNone ? nullptr : takeAt(position);
}

std::unique_ptr<SceneryObject> ObjectCollection::Take(const SceneryObject* object) {
    const uint32_t position = findObject(object);
    return position == PositionIndex::kNone ? nullptr : takeAt(position);
}

bool ObjectCollection::Remove(const QString& key) {
    return Take(key) != nullptr;
}

bool ObjectCollection::Remove(const SceneryObject* object) {
    return Take(object) != nullptr;
}

void ObjectCollection::Clear() {
    ++mChanges;
    ++mResets;
    // The objects go last, when the collection is already empty.
    std::vector<Slot> gone = std::exchange(mSlots, {});
    mCount = 0;
    mByKey.clear();
    mByObject.clear();
    mKinds.clear();
    mKindCounts.clear();
}

bool ObjectCollection::Rekey(SceneryObject& object) {
    const uint32_t position = findObject(&object);
    if (position == PositionIndex::kNone)
        return false;
    Slot& slot = mSlots[position];
    const int32_t originalIndex = object.Index();
    QString key = object.keystring();
    // The object's own key does not count as taken, otherwise an unchanged object would collide
    // with itself and get a new Index.
    while (!(slot.key == key) && Contains(key)) {
        object.setIndex(object.Index() + 1);
        const QString next = object.keystring();
        if (next == key) {
            object.setIndex(originalIndex);
            return false;
        }
        key = next;
    }
    if (slot.key == key)
        return true;
    // A cache keyed on the collection must see the object under its new key.
    ++mChanges;
    // The old entry is found by the old hash, so it goes before keyHash is overwritten. The
    // position and the address stay the same, and mByObject needs no update.
    mByKey.erase(slot.keyHash, position, keyHashAt());
    slot.key = KeyText(key);
    slot.keyHash = hashOfKey(key);
    mByKey.insert(slot.keyHash, position, keyHashAt());
    return true;
}

void ObjectCollection::ForEach(const std::function<void(SceneryObject&)>& visit) {
    // Positions hold while a walk is under way: removed objects leave gaps,
    // added ones go beyond the end the walk set out with.
    struct Walk {
        ObjectCollection& objects;
        explicit Walk(ObjectCollection& o) : objects(o) { ++objects.mWalks; }
        ~Walk() {
            --objects.mWalks;
            // Makes up for the compaction that removals had to skip during the walk. In nested
            // walks the inner one finds mWalks still above 0 and leaves it to the outermost.
            objects.compactIfSparse();
        }
    } walk(*this);
    const uint64_t resetsAtStart = mResets;
    const size_t end = mSlots.size();
    // mResets is tested before each access, as a Clear or a move inside visit leaves fewer slots
    // than end. The slot is looked up anew each time because an addition may reallocate the
    // vector.
    for (size_t i = 0; i < end && mResets == resetsAtStart; ++i)
        if (SceneryObject* object = mSlots[i].object.get())
            visit(*object);
}

} // namespace vmk

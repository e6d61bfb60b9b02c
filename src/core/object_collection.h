#pragma once

#include "core/key_text.h"
#include "core/position_index.h"
#include "core/scenery_object.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace vmk {

// The objects of one document: each owned here and filed under a text key (its
// keystring when it was added), kept in the order of addition. Lookup by key or
// by object, removal and re-filing take constant time, so large sceneries load
// and edit quickly. Keys are compared exactly.
class ObjectCollection {
    // One filed object in the order of addition. A removed object leaves its
    // slot empty until the store closes the gaps, so that positions hold
    // during a walk and a removal moves nothing.
    struct Slot {
        std::unique_ptr<SceneryObject> object; // null once removed
        KeyText key;
        uint32_t keyHash = 0;
        // The object's exact kind (an entry of mKinds), kept beside it: a walk
        // that looks for one kind need not visit every object to learn it.
        uint32_t kind = 0;
    };

public:
    ObjectCollection();
    ~ObjectCollection();
    ObjectCollection(ObjectCollection&&) noexcept;
    ObjectCollection& operator=(ObjectCollection&&) noexcept;

    int Count() const { return mCount; }
    // Makes room for this many objects in all, so that filing them does not
    // rebuild the look-ups on the way.
    void Reserve(int count);
    bool isEmpty() const { return mCount == 0; }
    bool Contains(const QString& key) const;
    // True while the object is filed here.
    bool Contains(const SceneryObject* object) const;
    // The object filed under the key; null when none.
    SceneryObject* Item(const QString& key) const;
    // The key the object is filed under; empty when it is not filed here.
    QString KeyOf(const SceneryObject* object) const;

    // Files the object at the end under the key and returns it. When the key is
    // taken the result is null and the object stays with the caller.
    SceneryObject* Add(const QString& key, std::unique_ptr<SceneryObject>& object);
    // Files the object under its keystring; while that key is taken its Index is
    // raised by one and the addition tried again. Null (the object staying with
    // the caller) only when raising the Index does not change the key.
    SceneryObject* AddWithIndexBump(std::unique_ptr<SceneryObject>& object);

    // Takes the object out of the collection and hands it over; null when none.
    std::unique_ptr<SceneryObject> Take(const QString& key);
    std::unique_ptr<SceneryObject> Take(const SceneryObject* object);
    // Removes and destroys; false when there is no such object.
    bool Remove(const QString& key);
    bool Remove(const SceneryObject* object);
    void Clear();
    // Goes up whenever an object is filed, removed or re-filed: a caller that
    // indexed the collection can tell whether its index still holds.
    uint64_t ChangeCount() const { return mChanges; }

    // Files an object whose keystring changed under its new key, keeping its
    // place in the order; a new key that another object holds raises the
    // object's Index until the key is free. False when the object is not filed
    // here or no free key can be found (it then keeps its old key).
    bool Rekey(SceneryObject& object);

    // Visits the objects in order while the visit may remove or add objects:
    // every object present when the walk began and still present when its turn
    // comes is visited exactly once; objects added meanwhile are not visited.
    void ForEach(const std::function<void(SceneryObject&)>& visit);

    // Walks the objects in order (the collection must not change meanwhile).
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SceneryObject;
        using difference_type = std::ptrdiff_t;
        using pointer = SceneryObject*;
        using reference = SceneryObject&;

        const_iterator() = default;
        const_iterator(const ObjectCollection* owner, const Slot* at)
            : mOwner(owner), mAt(owner->skipEmpty(at)) {}
        SceneryObject& operator*() const { return *mAt->object; }
        SceneryObject* operator->() const { return mAt->object.get(); }
        QString key() const { return mAt->key.toString(); }
        // The exact kind of the object, read without visiting it.
        const std::type_info& kind() const { return *mOwner->mKinds[mAt->kind]; }
        const_iterator& operator++() {
            mAt = mOwner->skipEmpty(mAt + 1);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator& other) const { return mAt == other.mAt; }
        bool operator!=(const const_iterator& other) const { return mAt != other.mAt; }

    private:
        const ObjectCollection* mOwner = nullptr;
        const Slot* mAt = nullptr;
    };
    const_iterator begin() const { return const_iterator(this, mSlots.data()); }
    const_iterator end() const { return const_iterator(this, slotsEnd()); }
    // How many objects of this exact kind are filed.
    int CountOfKind(const std::type_info& kind) const;
    // The objects of this exact kind, in order: read from the kinds kept
    // beside the objects, without visiting the others, and the walk ends at
    // the last of them.
    std::vector<SceneryObject*> ObjectsOfKind(const std::type_info& kind) const;

private:
    const Slot* slotsEnd() const { return mSlots.data() + mSlots.size(); }
    // The first slot from here on that holds an object, or the end.
    const Slot* skipEmpty(const Slot* at) const;
    uint32_t findKey(QStringView key, uint32_t hash) const;
    uint32_t findObject(const SceneryObject* object) const;
    uint32_t kindIndex(const std::type_info& kind);
    // Takes the object at the position out of the collection and the indexes.
    std::unique_ptr<SceneryObject> takeAt(uint32_t position);
    // Closes the gaps of removed objects once they are as many as the objects,
    // unless a walk is under way.
    void compactIfSparse();
    PositionIndex::HashAt keyHashAt() const;
    PositionIndex::HashAt objectHashAt() const;

    std::vector<Slot> mSlots;
    int mCount = 0;
    PositionIndex mByKey;
    PositionIndex mByObject;
    // The kinds seen, and the objects of each filed now.
    std::vector<const std::type_info*> mKinds;
    std::vector<int> mKindCounts;
    // Walks under way (ForEach): the slots keep their positions meanwhile.
    int mWalks = 0;
    // Goes up when the whole store is let go (Clear, a move): a walk ends.
    uint64_t mResets = 0;
    // Counts the changes of which objects are filed, so that a caller knows
    // when it can trust what it saw before.
    uint64_t mChanges = 0;
};

} // namespace vmk

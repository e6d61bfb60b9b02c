#pragma once

#include "core/scenery_object.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <memory_resource>
#include <typeinfo>
#include <vector>

namespace vmk {

// The objects of one document: each owned here and filed under a text key (its
// keystring when it was added), kept in the order of addition. Lookup by key or
// by object, removal and re-filing take constant time, so large sceneries load
// and edit quickly. Keys are compared exactly.
class ObjectCollection {
    struct Entry {
        QString key;
        std::unique_ptr<SceneryObject> object;
        uint64_t serial = 0; // tells a new object from a removed one at the same address
        // The object's exact kind, kept beside it: a walk that looks for one
        // kind need not visit every object to learn it.
        const std::type_info* kind = nullptr;
    };
    using List = std::pmr::list<Entry>;
    // The entries live in blocks of their own, one after another in the order
    // they were filed, so that a walk reads memory in order; the blocks move
    // with the collection.
    struct Store {
        std::pmr::unsynchronized_pool_resource pool;
        List entries{&pool};
    };

public:
    ObjectCollection();
    ~ObjectCollection();
    ObjectCollection(ObjectCollection&&) noexcept;
    ObjectCollection& operator=(ObjectCollection&&) noexcept;

    int Count() const { return static_cast<int>(mStore->entries.size()); }
    // Makes room for this many objects in all, so that filing them does not
    // rebuild the look-ups on the way.
    void Reserve(int count);
    bool isEmpty() const { return mStore->entries.empty(); }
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
        explicit const_iterator(List::const_iterator it) : mIt(it) {}
        SceneryObject& operator*() const { return *mIt->object; }
        SceneryObject* operator->() const { return mIt->object.get(); }
        const QString& key() const { return mIt->key; }
        // The exact kind of the object, read without visiting it.
        const std::type_info& kind() const { return *mIt->kind; }
        const_iterator& operator++() {
            ++mIt;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++mIt;
            return old;
        }
        bool operator==(const const_iterator& other) const { return mIt == other.mIt; }
        bool operator!=(const const_iterator& other) const { return mIt != other.mIt; }

    private:
        List::const_iterator mIt;
    };
    const_iterator begin() const { return const_iterator(mStore->entries.cbegin()); }
    const_iterator end() const { return const_iterator(mStore->entries.cend()); }
    // How many objects of this exact kind are filed.
    int CountOfKind(const std::type_info& kind) const;
    // The objects of this exact kind, in order: read from the kinds kept
    // beside the objects, without visiting the others, and the walk ends at
    // the last of them.
    std::vector<SceneryObject*> ObjectsOfKind(const std::type_info& kind) const;

private:
    void erase(List::iterator it);

    std::unique_ptr<Store> mStore;
    // Objects filed per exact kind.
    QHash<const std::type_info*, int> mKindCounts;
    QHash<QString, List::iterator> mByKey;
    QHash<const SceneryObject*, List::iterator> mByObject;
    uint64_t mNextSerial = 0;
    // Counts the changes of which objects are filed, so that a walk knows
    // when it can trust what it saw at its start.
    uint64_t mChanges = 0;
};

} // namespace vmk

#pragma once

#include <memory>
#include <utility>

namespace vmk {

// A part of a record that only some of its objects use: it takes the room of
// one pointer until it is first written, and reads as a default T until then.
// A value: copies copy the part. Reading never makes room, so a reader that
// holds the record non-const does not fill it by looking; writers say so
// through edit().
template <typename T> class OnDemand {
public:
    OnDemand() = default;
    OnDemand(const OnDemand& other)
        : mPart(other.mPart ? std::make_unique<T>(*other.mPart) : nullptr) {}
    OnDemand(OnDemand&&) noexcept = default;
    OnDemand& operator=(const OnDemand& other) {
        if (!other.mPart)
            mPart.reset();
        else if (mPart)
            *mPart = *other.mPart;
        else
            mPart = std::make_unique<T>(*other.mPart);
        return *this;
    }
    OnDemand& operator=(OnDemand&&) noexcept = default;

    const T& operator*() const { return mPart ? *mPart : unwritten(); }
    const T* operator->() const { return &**this; }
    // Makes room, holding a default T, on the first call.
    T& edit() {
        if (!mPart)
            mPart = std::make_unique<T>();
        return *mPart;
    }
    // Writes one field; a default value into an unwritten part makes no room,
    // so a file that lists every field for every object fills only the parts
    // its objects use.
    template <typename V, typename Value> void set(V T::*field, Value&& value) {
        if (mPart || !(unwritten().*field == value))
            edit().*field = std::forward<Value>(value);
    }
    bool written() const { return mPart != nullptr; }

private:
    static const T& unwritten() {
        static const T none;
        return none;
    }
    std::unique_ptr<T> mPart;
};

} // namespace vmk

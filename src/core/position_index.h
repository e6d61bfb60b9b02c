#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vmk {

// Positions in a store that keeps its items itself, found by a hash the
// store computes: an open table of 32-bit positions with linear probing. It
// holds no copy of what it finds; the store tells a match by looking at the
// item at a position, and gives the hash of the item at a position whenever
// the table moves its entries.
class PositionIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;
    using HashAt = std::function<uint32_t(uint32_t position)>;

    // The first position under the hash for which match(position) holds;
    // kNone when there is none.
    template <class Match> uint32_t find(uint32_t hash, Match&& match) const {
        if (mBuckets.empty())
            return kNone;
        for (size_t at = hash & mask();; at = (at + 1) & mask()) {
            const uint32_t position = mBuckets[at];
            if (position == kNone || match(position))
                return position;
        }
    }

    void insert(uint32_t hash, uint32_t position, const HashAt& hashAt);
    // Takes out a position that is in the table.
    void erase(uint32_t hash, uint32_t position, const HashAt& hashAt);
    // Room for this many positions without growing.
    void reserve(size_t count, const HashAt& hashAt);
    // Files the positions 0 .. count - 1 afresh, after the store moved its items.
    void rebuild(uint32_t count, const HashAt& hashAt);
    // Empties the table and gives its memory back.
    void clear();

private:
    size_t mask() const { return mBuckets.size() - 1; }
    void place(uint32_t hash, uint32_t position);
    void grow(size_t buckets, const HashAt& hashAt);

    std::vector<uint32_t> mBuckets; // a power of two of them, or none
    size_t mCount = 0;
};

} // namespace vmk

#include "core/position_index.h"

#include <algorithm>
#include <bit>

namespace vmk {

namespace {
// At most half the buckets are taken, which keeps the runs of linear probing
// short; a position costs 4 bytes a bucket.
size_t bucketsFor(size_t count) {
    return std::bit_ceil(std::max<size_t>(16, count * 2));
}
} // namespace

void PositionIndex::place(uint32_t hash, uint32_t position) {
    size_t at = hash & mask();
    while (mBuckets[at] != kNone)
        at = (at + 1) & mask();
    mBuckets[at] = position;
}

void PositionIndex::grow(size_t buckets, const HashAt& hashAt) {
    std::vector<uint32_t> old(buckets, kNone);
    old.swap(mBuckets);
    for (const uint32_t position : old)
        if (position != kNone)
            place(hashAt(position), position);
}

void PositionIndex::insert(uint32_t hash, uint32_t position, const HashAt& hashAt) {
    if (bucketsFor(mCount + 1) > mBuckets.size())
        grow(bucketsFor(mCount + 1), hashAt);
    place(hash, position);
    ++mCount;
}

void PositionIndex::erase(uint32_t hash, uint32_t position, const HashAt& hashAt) {
    if (mBuckets.empty())
        return;
    size_t hole = hash & mask();
    while (mBuckets[hole] != position) {
        if (mBuckets[hole] == kNone)
            return;
        hole = (hole + 1) & mask();
    }
    // Later entries of the run move back into the hole unless that would put
    // them before the bucket their hash starts at: no entry is ever cut off
    // from its start by an empty bucket.
    for (size_t next = (hole + 1) & mask(); mBuckets[next] != kNone; next = (next + 1) & mask()) {
        const size_t home = hashAt(mBuckets[next]) & mask();
        if (((next - home) & mask()) >= ((next - hole) & mask())) {
            mBuckets[hole] = mBuckets[next];
            hole = next;
        }
    }
    mBuckets[hole] = kNone;
    --mCount;
}

void PositionIndex::reserve(size_t count, const HashAt& hashAt) {
    if (bucketsFor(count) > mBuckets.size())
        grow(bucketsFor(count), hashAt);
}

void PositionIndex::rebuild(uint32_t count, const HashAt& hashAt) {
    mBuckets.assign(bucketsFor(count), kNone);
    mCount = 0;
    for (uint32_t position = 0; position < count; ++position)
        insert(hashAt(position), position, hashAt);
}

void PositionIndex::clear() {
    mBuckets = {};
    mCount = 0;
}

} // namespace vmk

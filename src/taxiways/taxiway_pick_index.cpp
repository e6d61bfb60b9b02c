/*
 * Answers which taxi point, parking spot or segment a map click picks, searching a grid from the
 * click outwards. The constructor notes each taxiway object's position and sorts the entries into
 * square cells. Pick then makes two passes: leastDistance finds the smallest distance ring by
 * ring, and nearerThan lists the few entries close to it, over which the pick rule is replayed.
 * Both passes measure with distanceOf, so their values agree exactly. The entries hold plain
 * pointers into the scenery, so the index must not be used after those objects are gone.
 */
#include "taxiways/taxiway_pick_index.h"

#include "core/desktop.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vmk {

namespace {

// The best distance the map window's walk starts from.
constexpr double kNoCandidate = 1000000;

// Floor, not truncation, keeps cells equally wide on both sides of zero: with a size of 50, -10
// falls in cell -1 and 10 in cell 0. The clamp keeps far-off values within int32_t, since casting
// a larger double would be undefined.
int32_t cellCoordinate(double value, double size) {
    const double cell = std::floor(value / size);
    return static_cast<int32_t>(std::clamp(cell, -1.0e9, 1.0e9));
}

} // namespace

TaxiwayPickIndex::TaxiwayPickIndex(const SceneryModelClass& scenery) {
    // The bounds start inside out, so the first entry kept sets all four of them.
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = left;
    double top = right;
    for (SceneryObject& object : scenery.objects) {
        // Starts as a Point, so that branch fills in only the position; the other two replace the
        // whole entry.
        Entry entry{&object, 0, 0, Kind::Point};
        if (const auto* point = dynamic_cast<const TaxiPointClass*>(&object)) {
            entry.x = point->record().posX;
            entry.y = point->record().posY;
        } else if (const auto* spot = dynamic_cast<const TaxiParkingClass*>(&object)) {
            entry = {&object, spot->record().posX, spot->record().posY, Kind::Parking};
        } else if (const auto* segment = dynamic_cast<const TaxiSegmentClass*>(&object)) {
            const TaxiSegmentStruct& s = segment->record();
            // A segment is measured to its midpoint: ends at (0, 0) and (100, 40) give (50, 20).
            // The cached ends must therefore be linked before the index is built.
            entry = {&object, (s.StartX + s.EndX) / 2, (s.StartY + s.EndY) / 2, Kind::Segment};
        } else {
            continue;
        }
        // One infinite or NaN position would spoil the bounds and with them the cell size for
        // every other entry, so such an object is left out and cannot be picked.
        if (!std::isfinite(entry.x) || !std::isfinite(entry.y))
            continue;
        left = std::min(left, entry.x);
        right = std::max(right, entry.x);
        bottom = std::min(bottom, entry.y);
        top = std::max(top, entry.y);
        mEntries.push_back(entry);
    }
    // With no entries the extent keeps its defaults, whose maximum is below its minimum, so a loop
    // over the grid visits no cell.
    if (mEntries.empty())
        return;
    // About four objects to a cell.
    const double area = std::max((right - left) * (top - bottom), 1.0);
    // For example, 100 entries over 1000 m by 400 m give sqrt(400000 * 4 / 100), about 126 m. The
    // two lower limits of 1 cover entries that share one spot or one straight row, where the area
    // is 0 and the cell size would be too.
    mCellSize = std::max(std::sqrt(area * 4 / static_cast<double>(mEntries.size())), 1.0);
    mMinCellX = cellCoordinate(left, mCellSize);
    mMaxCellX = cellCoordinate(right, mCellSize);
    mMinCellY = cellCoordinate(bottom, mCellSize);
    mMaxCellY = cellCoordinate(top, mCellSize);
    for (int i = 0; i < static_cast<int>(mEntries.size()); ++i) {
        const Entry& entry = mEntries[i];
        // Numbers are added in rising order, so each cell's list is ascending.
        mCells[cellKey(cellCoordinate(entry.x, mCellSize), cellCoordinate(entry.y, mCellSize))]
            .push_back(i);
    }
}

TaxiwayPickIndex::CellKey TaxiwayPickIndex::cellKey(int64_t cx, int64_t cy) const {
    // The column takes the upper 32 bits and the row the lower 32. Without the mask a negative row
    // would spread its sign bits over the column: row -1 has to become 0xffffffff.
    return (cx << 32) ^ (cy & 0xffffffff);
}

double TaxiwayPickIndex::distanceOf(const Entry& entry, double mapX, double mapY,
                                    double dragRadius) const {
    // The same expressions as the kinds' DistanceFromPoint, so the values are equal.
    const double d = std::hypot(mapX - entry.x, mapY - entry.y);
    // Only a point snaps to 0 inside the drag radius: with a radius of 8, a point 5 m away counts
    // as 0 and a parking spot 5 m away as 5.
    return entry.kind == Kind::Point && d < dragRadius ? 0 : d;
}

template <class Visit>
void TaxiwayPickIndex::visitRing(int64_t cx, int64_t cy, int64_t r, Visit&& visit) const {
    // Rows and columns are clipped to the grid, so a ring that reaches far beyond it costs no
    // lookups out there.
    const int64_t y0 = std::max(cy - r, mMinCellY);
    const int64_t y1 = std::min(cy + r, mMaxCellY);
    for (int64_t y = y0; y <= y1; ++y) {
        const bool edgeRow = y == cy - r || y == cy + r;
        const int64_t x0 = std::max(cx - r, mMinCellX);
        const int64_t x1 = std::min(cx + r, mMaxCellX);
        for (int64_t x = x0; x <= x1; ++x) {
            // Only the top and bottom rows are walked in full; other rows need just their two edge
            // cells. With cx = 10 and r = 3, x = 8 is set to 12 and the loop's increment makes it
            // 13, the right edge. If the grid ends at 11, x becomes 11 and the increment ends the
            // row.
            if (!edgeRow && x != cx - r && x != cx + r) {
                // Inside the ring: jump to its right edge.
                if (cx + r > x)
                    x = std::min(cx + r, x1 + 1) - 1;
                continue;
            }
            const auto cell = mCells.constFind(cellKey(x, y));
            if (cell != mCells.constEnd())
                for (int i : cell.value())
                    visit(i);
        }
    }
}

double TaxiwayPickIndex::leastDistance(double mapX, double mapY, double dragRadius,
                                       const Eligible& eligible) const {
    double least = std::numeric_limits<double>::infinity();
    if (mEntries.empty())
        return least;
    const int64_t cx = cellCoordinate(mapX, mCellSize);
    const int64_t cy = cellCoordinate(mapY, mCellSize);
    // The first ring that reaches the grid, and the last that can hold any entry.
    const int64_t outside =
        std::max({mMinCellX - cx, cx - mMaxCellX, mMinCellY - cy, cy - mMaxCellY, int64_t(0)});
    const int64_t last =
        std::max({cx - mMinCellX, mMaxCellX - cx, cy - mMinCellY, mMaxCellY - cy, int64_t(0)});
    for (int64_t r = outside; r <= last; ++r) {
        // Every entry of ring r or beyond lies at least (r - 1) cells away, and
        // only points within the drag radius count as nearer than they are.
        const double reach = static_cast<double>(r - 1) * mCellSize;
        // With 50 m cells, ring 3 begins at least 100 m away, so a least distance of 80 ends the
        // search there. The drag radius must be passed as well, because a point farther off than
        // the least so far may still count as 0.
        if (least == 0 || (reach > least && reach >= dragRadius))
            break;
        visitRing(cx, cy, r, [&](int i) {
            const double d = distanceOf(mEntries[i], mapX, mapY, dragRadius);
            // The distance is tested first, so the eligible callback runs only for entries that
            // would lower the result.
            if (d < least && eligible(*mEntries[i].object))
                least = d;
        });
    }
    return least;
}

std::vector<int> TaxiwayPickIndex::nearerThan(double limit, double mapX, double mapY,
                                              double dragRadius, const Eligible& eligible) const {
    std::vector<int> found;
    // The search must cover the drag radius even when limit is smaller: with a limit of 1.5 and a
    // radius of 8, a point 6 m away counts as 0 and belongs in the list.
    const double reach = std::max(limit, dragRadius);
    const int64_t x0 = std::max<int64_t>(cellCoordinate(mapX - reach, mCellSize), mMinCellX);
    const int64_t x1 = std::min<int64_t>(cellCoordinate(mapX + reach, mCellSize), mMaxCellX);
    const int64_t y0 = std::max<int64_t>(cellCoordinate(mapY - reach, mCellSize), mMinCellY);
    const int64_t y1 = std::min<int64_t>(cellCoordinate(mapY + reach, mCellSize), mMaxCellY);
    for (int64_t x = x0; x <= x1; ++x) {
        for (int64_t y = y0; y <= y1; ++y) {
            const auto cell = mCells.constFind(cellKey(x, y));
            if (cell == mCells.constEnd())
                continue;
            for (int i : cell.value())
                if (distanceOf(mEntries[i], mapX, mapY, dragRadius) < limit &&
                    eligible(*mEntries[i].object))
                    found.push_back(i);
        }
    }
    // The cells were visited column by column; entry numbers follow the collection, so sorting
    // them restores the order that Pick's replay depends on.
    std::sort(found.begin(), found.end());
    return found;
}

SceneryObject* TaxiwayPickIndex::Pick(double mapX, double mapY, double pixelX, double pixelY,
                                      double zoom, const Eligible& eligible) const {
    // Pixels times metres per pixel: 5 pixels at a zoom of 2 make a radius of 10 m.
    const double dragRadius = gDesktop.DragPixels * zoom;
    const double least = leastDistance(mapX, mapY, dragRadius, eligible);
    // Also catches the infinity that leastDistance returns when no entry is eligible.
    if (!(least < kNoCandidate))
        return nullptr;
    // Walked in collection order: the rounded least distance before each
    // object, as far as objects nearer than least + 1.5 can lower it.
    double before = std::numeric_limits<double>::infinity();
    int candidate = -1;
    // Distances of 10.4 then 10.0 pick the first: it leaves a rounded best of 10, and 10.0 is not
    // below that. With 10.6 then 10.0 the second wins, since 10.6 rounds to 11. Once the best
    // rounds to 0 no later entry can replace the candidate, so the loop needs no early exit.
    for (int i : nearerThan(least + 1.5, mapX, mapY, dragRadius, eligible)) {
        const double d = distanceOf(mEntries[i], mapX, mapY, dragRadius);
        const double best = before < kNoCandidate ? roundHalfEven(before) : kNoCandidate;
        if (d <= least + 0.5 && d < best)
            candidate = i;
        before = std::min(before, d);
    }
    if (candidate < 0)
        return nullptr;
    SceneryObject* object = mEntries[candidate].object;
    object->DistanceFromPoint(mapX, mapY, pixelX, pixelY, zoom);
    return object;
}

} // namespace vmk

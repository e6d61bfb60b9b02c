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

int32_t cellCoordinate(double value, double size) {
    const double cell = std::floor(value / size);
    return static_cast<int32_t>(std::clamp(cell, -1.0e9, 1.0e9));
}

} // namespace

TaxiwayPickIndex::TaxiwayPickIndex(const SceneryModelClass& scenery) {
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = left;
    double top = right;
    for (SceneryObject& object : scenery.objects) {
        Entry entry{&object, 0, 0, Kind::Point};
        if (const auto* point = dynamic_cast<const TaxiPointClass*>(&object)) {
            entry.x = point->record().posX;
            entry.y = point->record().posY;
        } else if (const auto* spot = dynamic_cast<const TaxiParkingClass*>(&object)) {
            entry = {&object, spot->record().posX, spot->record().posY, Kind::Parking};
        } else if (const auto* segment = dynamic_cast<const TaxiSegmentClass*>(&object)) {
            const TaxiSegmentStruct& s = segment->record();
            entry = {&object, (s.StartX + s.EndX) / 2, (s.StartY + s.EndY) / 2, Kind::Segment};
        } else {
            continue;
        }
        if (!std::isfinite(entry.x) || !std::isfinite(entry.y))
            continue;
        left = std::min(left, entry.x);
        right = std::max(right, entry.x);
        bottom = std::min(bottom, entry.y);
        top = std::max(top, entry.y);
        mEntries.push_back(entry);
    }
    if (mEntries.empty())
        return;
    // About four objects to a cell.
    const double area = std::max((right - left) * (top - bottom), 1.0);
    mCellSize = std::max(std::sqrt(area * 4 / static_cast<double>(mEntries.size())), 1.0);
    for (int i = 0; i < static_cast<int>(mEntries.size()); ++i)
        mCells[cellOf(mEntries[i].x, mEntries[i].y)].push_back(i);
}

TaxiwayPickIndex::CellKey TaxiwayPickIndex::cellOf(double x, double y) const {
    const int64_t cx = cellCoordinate(x, mCellSize);
    const int64_t cy = cellCoordinate(y, mCellSize);
    return (cx << 32) ^ (cy & 0xffffffff);
}

double TaxiwayPickIndex::distanceOf(const Entry& entry, double mapX, double mapY,
                                    double dragRadius) const {
    // The same expressions as the kinds' DistanceFromPoint, so the values are equal.
    const double d = std::hypot(mapX - entry.x, mapY - entry.y);
    return entry.kind == Kind::Point && d < dragRadius ? 0 : d;
}

int TaxiwayPickIndex::nextInOrder(int after, double best, double mapX, double mapY,
                                  double dragRadius, const Eligible& eligible) const {
    for (int i = after + 1; i < static_cast<int>(mEntries.size()); ++i) {
        const Entry& entry = mEntries[i];
        if (distanceOf(entry, mapX, mapY, dragRadius) < best && eligible(*entry.object))
            return i;
    }
    return -1;
}

int TaxiwayPickIndex::nextInCells(int after, double best, double reach, double mapX, double mapY,
                                  double dragRadius, const Eligible& eligible) const {
    const int32_t x0 = cellCoordinate(mapX - reach, mCellSize);
    const int32_t x1 = cellCoordinate(mapX + reach, mCellSize);
    const int32_t y0 = cellCoordinate(mapY - reach, mCellSize);
    const int32_t y1 = cellCoordinate(mapY + reach, mCellSize);
    int next = -1;
    for (int64_t cx = x0; cx <= x1; ++cx) {
        for (int64_t cy = y0; cy <= y1; ++cy) {
            const auto cell = mCells.constFind((cx << 32) ^ (cy & 0xffffffff));
            if (cell == mCells.constEnd())
                continue;
            for (int i : cell.value()) {
                if (next >= 0 && i >= next)
                    break; // numbers ascend within a cell
                if (i <= after)
                    continue;
                const Entry& entry = mEntries[i];
                if (distanceOf(entry, mapX, mapY, dragRadius) < best && eligible(*entry.object))
                    next = i;
            }
        }
    }
    return next;
}

int TaxiwayPickIndex::nextNearer(int after, double best, double mapX, double mapY,
                                 double dragRadius, const Eligible& eligible) const {
    // Every object nearer than best lies within best of the click, or within
    // the drag radius for a point (which then counts as 0).
    const double reach = std::max(best, dragRadius);
    const double span = std::floor(2 * reach / mCellSize) + 2;
    const double cells = span * span;
    const double remaining = static_cast<double>(mEntries.size()) - after;
    if (cells < remaining)
        return nextInCells(after, best, reach, mapX, mapY, dragRadius, eligible);
    return nextInOrder(after, best, mapX, mapY, dragRadius, eligible);
}

SceneryObject* TaxiwayPickIndex::Pick(double mapX, double mapY, double pixelX, double pixelY,
                                      double zoom, const Eligible& eligible) const {
    const double dragRadius = gDesktop.DragPixels * zoom;
    double best = kNoCandidate;
    int candidate = -1;
    while (true) {
        const int next = nextNearer(candidate, best, mapX, mapY, dragRadius, eligible);
        if (next < 0)
            break;
        candidate = next;
        best = RoundHalfEven(distanceOf(mEntries[next], mapX, mapY, dragRadius));
        if (best == 0)
            break;
    }
    if (candidate < 0)
        return nullptr;
    SceneryObject* object = mEntries[candidate].object;
    object->DistanceFromPoint(mapX, mapY, pixelX, pixelY, zoom);
    return object;
}

} // namespace vmk

#include "taxiways/taxi_path_conversion.h"

#include "airport/airport.h"
#include "airport/airport_struct.h"
#include "core/scenery_model.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

namespace vmk {

// The taxiway points as the last conversion left them: after a run no two
// points of one airport lie closer than the merge distance (every point that
// had a close earlier one is gone), so while the collection holds the same
// objects and every point keeps its place and airport, a new scan would find
// nothing to merge.
struct TaxiMergeMemo {
    struct Point {
        const TaxiPointClass* point;
        double x;
        double y;
        QString ident;
    };
    uint64_t changes = 0;
    std::vector<Point> points;
};

namespace {

// Points closer than this (metres) to an earlier point of their airport are
// merged into it; at exactly this distance both stay.
constexpr double kMergeDistance = 1.0;

QString pathAirport(const TaxiClass& path) {
    const QString ident = path.record().ICAOIdent;
    return ident.trimmed().isEmpty() ? gAirportStruct.ICAOIdent : ident;
}

// The next free point number of each airport, found once per airport and
// kept up as points are filed, so that numbering many points stays cheap.
class PointNumbers {
public:
    explicit PointNumbers(const SceneryModelClass& scenery) : mScenery(scenery) {}

    int32_t next(const QString& ident) {
        auto it = mNext.find(ident);
        if (it == mNext.end())
            it = mNext.insert(ident, NextTaxiPointIndex(mScenery, ident));
        return it.value();
    }
    void used(const QString& ident, int32_t index) {
        int32_t& next = mNext[ident];
        next = std::max(next, index + 1);
    }

private:
    const SceneryModelClass& mScenery;
    QHash<QString, int32_t> mNext;
};

// Files an object under its keystring, raising its Index while the key is
// taken; returns the filed object.
template <class Kind> Kind* fileObject(SceneryModelClass& scenery, std::unique_ptr<Kind> made) {
    std::unique_ptr<SceneryObject> owned = std::move(made);
    return static_cast<Kind*>(scenery.objects.AddWithIndexBump(owned));
}

// Step 1: a network point for every path point; each leg learns the GUIDs of
// the points it joins.
std::vector<TaxiPointClass*> makePoints(SceneryModelClass& scenery, TaxiClass& path,
                                        PointNumbers& numbers) {
    TaxiStruct& s = path.record();
    CompletePathSegments(s);
    const QString ident = pathAirport(path);
    std::vector<TaxiPointClass*> made;
    for (int32_t j = 1; j <= s.NumPoints; ++j) {
        const TaxiPointStruct& from = PathPoint(s, j);
        auto point = std::make_unique<TaxiPointClass>();
        CountNewObject(scenery, point->otype());
        TaxiPointStruct& r = point->record();
        r.Orientation = from.Orientation;
        r.posX = from.posX;
        r.posY = from.posY;
        r.Type = from.Type;
        r.ICAOIdent = ident;
        point->setIndex(numbers.next(ident));
        TaxiPointClass* filed = fileObject(scenery, std::move(point));
        if (!filed)
            continue;
        numbers.used(ident, filed->Index());
        if (j < s.NumPoints)
            PathSegment(s, j).StartGUID = filed->record().GUID;
        if (j > 1)
            PathSegment(s, j - 1).EndGUID = filed->record().GUID;
        made.push_back(filed);
    }
    return made;
}

// Step 2: a network segment for every leg, of the path's airport.
void makeSegments(SceneryModelClass& scenery, TaxiClass& path,
                  const std::vector<TaxiPointClass*>& points) {
    TaxiStruct& s = path.record();
    const QString ident = pathAirport(path);
    for (int32_t j = 1; j < s.NumPoints && j < static_cast<int32_t>(points.size()); ++j) {
        auto segment = std::make_unique<TaxiSegmentClass>();
        segment->setIndex(CountNewObject(scenery, segment->otype()));
        TaxiSegmentStruct& r = segment->record();
        r = PathSegment(s, j);
        r.ICAOIdent = ident;
        // A network segment of type PARKING ends at a parking spot; a path's
        // legs end at taxi points, so such a leg becomes a taxiway.
        if (r.Type == QLatin1String("PARKING"))
            r.Type = QStringLiteral("TAXI");
        const TaxiPointClass& start = *points[static_cast<size_t>(j - 1)];
        const TaxiPointClass& end = *points[static_cast<size_t>(j)];
        r.StartGUID = start.record().GUID;
        r.EndGUID = end.record().GUID;
        r.StartIndex = start.Index();
        r.EndIndex = end.Index();
        r.StartX = start.record().posX;
        r.StartY = start.record().posY;
        r.EndX = end.record().posX;
        r.EndY = end.record().posY;
        fileObject(scenery, std::move(segment));
    }
}

// One cell of the merge grid: an airport (by number) and a square metre.
struct Cell {
    int ident;
    int64_t x;
    int64_t y;
    bool operator==(const Cell& other) const {
        return x == other.x && y == other.y && ident == other.ident;
    }
};

// The merge grid: for each cell the points filed in it, as a chain of point
// numbers. Open addressing in one flat table: a large airport's points are
// filed and looked up without an allocation each.
class CellGrid {
public:
    explicit CellGrid(size_t points) : mNext(points, -1) {
        size_t size = 16;
        while (size < 2 * points)
            size *= 2;
        mSlots.resize(size);
        mMask = size - 1;
    }
    // The first point of the cell; -1 when none.
    int first(const Cell& cell) const {
        const Slot& slot = mSlots[find(cell)];
        return slot.used ? slot.head : -1;
    }
    int next(int point) const { return mNext[static_cast<size_t>(point)]; }
    void add(const Cell& cell, int point) {
        Slot& slot = mSlots[find(cell)];
        if (slot.used) {
            mNext[static_cast<size_t>(point)] = slot.head;
        } else {
            slot.used = true;
            slot.cell = cell;
        }
        slot.head = point;
    }

private:
    struct Slot {
        Cell cell{0, 0, 0};
        int head = -1;
        bool used = false;
    };
    size_t find(const Cell& cell) const {
        uint64_t h = static_cast<uint64_t>(cell.x) * 0x9E3779B97F4A7C15ULL ^
                     static_cast<uint64_t>(cell.y) * 0xC2B2AE3D27D4EB4FULL ^
                     static_cast<uint64_t>(cell.ident) * 0x165667B19E3779F9ULL;
        h ^= h >> 29;
        size_t i = static_cast<size_t>(h) & mMask;
        while (mSlots[i].used && !(mSlots[i].cell == cell))
            i = (i + 1) & mMask;
        return i;
    }
    std::vector<Slot> mSlots;
    std::vector<int> mNext;
    size_t mMask = 0;
};

// The taxi points of the collection in order. The kind is final: its exact
// type tells it, more cheaply than a cast that searches the hierarchy.
void collectPoints(const SceneryModelClass& scenery, std::vector<const TaxiPointClass*>& points) {
    const ObjectCollection& objects = scenery.objects;
    int left = objects.CountOfKind(typeid(TaxiPointClass));
    points.reserve(points.size() + static_cast<size_t>(left));
    for (auto it = objects.begin(); left > 0 && it != objects.end(); ++it) {
        if (it.kind() == typeid(TaxiPointClass)) {
            points.push_back(static_cast<const TaxiPointClass*>(&*it));
            --left;
        }
    }
}

// Step 4: the points to merge, each with the point that replaces it. A point
// goes when an earlier point (collection order) of its airport lies closer
// than kMergeDistance; it is replaced by the earliest such point, or by what
// replaces that one in turn, so every removed point leads to one that stays.
// A grid of 1 m cells finds the close points without comparing every pair.
// Every taxi point met goes into seen, in collection order.
QHash<QString, const TaxiPointClass*> mergedPoints(const SceneryModelClass& scenery,
                                                   std::vector<const TaxiPointClass*>& seen) {
    collectPoints(scenery, seen);
    CellGrid grid(seen.size());
    QHash<QString, int> identNumbers;
    // Points come in runs of one airport: the last ident is kept at hand.
    QString lastIdent;
    int lastNumber = -1;
    auto identNumber = [&](const QString& ident) {
        if (lastNumber >= 0 && ident == lastIdent)
            return lastNumber;
        lastIdent = ident;
        const auto known = identNumbers.constFind(ident);
        if (known != identNumbers.constEnd())
            return lastNumber = known.value();
        lastNumber = static_cast<int>(identNumbers.size());
        identNumbers.insert(ident, lastNumber);
        return lastNumber;
    };
    QHash<const TaxiPointClass*, const TaxiPointClass*> replacedBy;
    auto cellOf = [](double v) { return static_cast<int64_t>(std::floor(v / kMergeDistance)); };
    for (size_t order = 0; order < seen.size(); ++order) {
        const TaxiPointClass* point = seen[order];
        const TaxiPointStruct& b = point->record();
        const bool placed = std::isfinite(b.posX) && std::isfinite(b.posY) &&
                            std::abs(b.posX) < 1.0e15 && std::abs(b.posY) < 1.0e15;
        if (!placed)
            continue;
        const int ident = identNumber(b.ICAOIdent);
        const Cell home{ident, cellOf(b.posX), cellOf(b.posY)};
        int earliest = -1;
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const Cell near{ident, home.x + dx, home.y + dy};
                for (int e = grid.first(near); e >= 0; e = grid.next(e)) {
                    const TaxiPointStruct& a = seen[static_cast<size_t>(e)]->record();
                    if (std::hypot(a.posX - b.posX, a.posY - b.posY) >= kMergeDistance)
                        continue;
                    if (earliest < 0 || e < earliest)
                        earliest = e;
                }
            }
        }
        if (earliest >= 0)
            replacedBy.insert(point, seen[static_cast<size_t>(earliest)]);
        grid.add(home, static_cast<int>(order));
    }
    QHash<QString, const TaxiPointClass*> merged;
    for (auto it = replacedBy.cbegin(); it != replacedBy.cend(); ++it) {
        const TaxiPointClass* survivor = it.value();
        while (replacedBy.contains(survivor))
            survivor = replacedBy.value(survivor);
        merged.insert(it.key()->record().GUID, survivor);
    }
    return merged;
}

// Step 5: the merged points go and every segment end at one of them moves to
// the point that replaces it.
// True when no point went: seen then holds the points that remain.
bool mergePoints(SceneryModelClass& scenery, std::vector<const TaxiPointClass*>& seen) {
    const QHash<QString, const TaxiPointClass*> merged = mergedPoints(scenery, seen);
    if (merged.isEmpty())
        return true;
    QHash<QString, QString> survivorGUID;
    for (auto it = merged.cbegin(); it != merged.cend(); ++it)
        survivorGUID.insert(it.key(), it.value()->record().GUID);
    std::vector<const SceneryObject*> doomed;
    for (SceneryObject& object : scenery.objects) {
        if (auto* segment = dynamic_cast<TaxiSegmentClass*>(&object)) {
            TaxiSegmentStruct& s = segment->record();
            s.StartGUID = survivorGUID.value(s.StartGUID, s.StartGUID);
            if (s.Type != QLatin1String("PARKING"))
                s.EndGUID = survivorGUID.value(s.EndGUID, s.EndGUID);
        } else if (const auto* point = dynamic_cast<const TaxiPointClass*>(&object)) {
            if (merged.contains(point->record().GUID) &&
                merged.value(point->record().GUID) != point)
                doomed.push_back(point);
        }
    }
    for (const SceneryObject* point : doomed)
        scenery.objects.Remove(point);
    return doomed.empty();
}

// Step 3's preparation: no airport lists the paths any more, so nothing
// can mistake an object made later at a path's address for it.
void forgetPaths(SceneryModelClass& scenery, const std::vector<TaxiClass*>& paths) {
    if (paths.empty())
        return;
    std::vector<AirportObjectList*> lists{&gAirportStruct.AirportObjects};
    for (SceneryObject& object : scenery.objects)
        if (auto* airport = dynamic_cast<AirportClass*>(&object))
            lists.push_back(&airport->record().AirportObjects);
    for (AirportObjectList* list : lists)
        for (const TaxiClass* path : paths)
            list->Remove(path);
}

} // namespace

namespace {

// True when nothing the merge depends on changed since the last run.
bool networkUnchanged(const SceneryModelClass& scenery) {
    const TaxiMergeMemo* memo = scenery.TaxiMergeMemory.get();
    if (!memo || memo->changes != scenery.objects.ChangeCount())
        return false;
    return std::all_of(memo->points.begin(), memo->points.end(), [](const auto& kept) {
        const TaxiPointStruct& now = kept.point->record();
        return now.posX == kept.x && now.posY == kept.y && now.ICAOIdent == kept.ident;
    });
}

// points: the taxi points of the collection in order, or null when not known.
void rememberNetwork(SceneryModelClass& scenery, const std::vector<const TaxiPointClass*>* points) {
    std::vector<const TaxiPointClass*> found;
    if (!points) {
        collectPoints(scenery, found);
        points = &found;
    }
    auto memo = std::make_shared<TaxiMergeMemo>();
    memo->points.reserve(points->size());
    for (const TaxiPointClass* point : *points) {
        const TaxiPointStruct& r = point->record();
        memo->points.push_back({point, r.posX, r.posY, r.ICAOIdent});
    }
    memo->changes = scenery.objects.ChangeCount();
    scenery.TaxiMergeMemory = std::move(memo);
}

// Returns true with the taxi points of the collection in points when the
// merge removed none.
bool convertPaths(SceneryModelClass& scenery, std::vector<const TaxiPointClass*>& points) {
    std::vector<TaxiClass*> paths;
    const ObjectCollection& objects = scenery.objects;
    int left = objects.CountOfKind(typeid(TaxiClass)); // a final kind
    for (auto it = objects.begin(); left > 0 && it != objects.end(); ++it) {
        if (it.kind() == typeid(TaxiClass)) {
            paths.push_back(static_cast<TaxiClass*>(&*it));
            --left;
        }
    }
    PointNumbers numbers(scenery);
    std::vector<std::vector<TaxiPointClass*>> pathPoints;
    pathPoints.reserve(paths.size());
    for (TaxiClass* path : paths)
        pathPoints.push_back(makePoints(scenery, *path, numbers));
    for (size_t p = 0; p < paths.size(); ++p)
        makeSegments(scenery, *paths[p], pathPoints[p]);
    forgetPaths(scenery, paths);
    for (TaxiClass* path : paths)
        scenery.objects.Remove(path);
    const bool noneRemoved = mergePoints(scenery, points);
    // Latitude and longitude of the new points that remain (the merged ones
    // are not worth the work).
    for (const std::vector<TaxiPointClass*>& made : pathPoints)
        for (TaxiPointClass* point : made)
            if (scenery.objects.Contains(point))
                point->InitializeObject(scenery);
    return noneRemoved;
}

} // namespace

void ConvertTaxiwaysToNetwork(SceneryModelClass& scenery) {
    // An unchanged collection holds no path either: the last run removed them.
    std::vector<const TaxiPointClass*> points;
    bool pointsKnown = false;
    if (networkUnchanged(scenery)) {
        // Nothing to convert or merge, and a re-link would change nothing:
        // both memos hold as they are.
        if (TaxiLinksUnchanged(scenery))
            return;
        points.reserve(scenery.TaxiMergeMemory->points.size());
        for (const TaxiMergeMemo::Point& kept : scenery.TaxiMergeMemory->points)
            points.push_back(kept.point);
        pointsKnown = true;
    } else {
        pointsKnown = convertPaths(scenery, points);
    }
    const uint64_t changes = scenery.objects.ChangeCount();
    UpdateTaxiSegments(scenery);
    // The points are those of the scan unless re-linking changed the collection.
    pointsKnown = pointsKnown && changes == scenery.objects.ChangeCount();
    rememberNetwork(scenery, pointsKnown ? &points : nullptr);
}

} // namespace vmk

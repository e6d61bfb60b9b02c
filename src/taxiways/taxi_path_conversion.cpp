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
            it = mNext.insert(ident, nextTaxiPointIndex(mScenery, ident));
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
    completePathSegments(s);
    const QString ident = pathAirport(path);
    std::vector<TaxiPointClass*> made;
    for (int32_t j = 1; j <= s.NumPoints; ++j) {
        const TaxiPointStruct& from = pathPoint(s, j);
        auto point = std::make_unique<TaxiPointClass>();
        countNewObject(scenery, point->otype());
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
            pathSegment(s, j).StartGUID = filed->record().GUID;
        if (j > 1)
            pathSegment(s, j - 1).EndGUID = filed->record().GUID;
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
        segment->setIndex(countNewObject(scenery, segment->otype()));
        TaxiSegmentStruct& r = segment->record();
        r = pathSegment(s, j);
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
    bool operator==(const Cell& other) const = default;
};

size_t qHash(const Cell& cell, size_t seed) {
    return qHashMulti(seed, cell.ident, cell.x, cell.y);
}

// The taxi points of the collection in order. The kind is final: its exact
// type tells it, more cheaply than a cast that searches the hierarchy.
void collectPoints(const SceneryModelClass& scenery, std::vector<const TaxiPointClass*>& points) {
    const std::vector<SceneryObject*> found = scenery.objects.ObjectsOfKind(typeid(TaxiPointClass));
    points.reserve(points.size() + found.size());
    for (SceneryObject* point : found)
        points.push_back(static_cast<const TaxiPointClass*>(point));
}

// Step 4: the points to merge, each with the point that replaces it. A point
// goes when an earlier point (collection order) of its airport lies closer
// than kMergeDistance; it is replaced by the earliest such point, or by what
// replaces that one in turn, so every removed point leads to one that stays.
// A grid finds the close points without comparing every pair.
QHash<GuidValue, const TaxiPointClass*> mergedPoints(const SceneryModelClass& scenery) {
    std::vector<const TaxiPointClass*> seen;
    collectPoints(scenery, seen);
    // The points filed in each cell so far, by their place in seen: one more
    // than the last one filed (a new cell holds 0), and from each the one
    // filed in its cell before it (-1 ends the chain). A network has a point
    // in nearly every cell it uses: a list of its own for each cell would cost
    // an allocation per point.
    QHash<Cell, int> grid;
    grid.reserve(static_cast<qsizetype>(seen.size()));
    std::vector<int> filedBefore(seen.size(), -1);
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
    // Cells twice the merge distance across: the points closer than that to a
    // point lie in the cells that the square of that half-width around it
    // touches, two a side where the nine cells of the distance would be
    // searched. The reach is a shade wider than the distance, so that no
    // rounding leaves a close point out; the distance itself decides.
    constexpr double kCellSize = 2 * kMergeDistance;
    constexpr double kReach = kMergeDistance * (1 + 1e-9);
    auto cellOf = [](double v) { return static_cast<int64_t>(std::floor(v / kCellSize)); };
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
        const int64_t lastX = cellOf(b.posX + kReach);
        const int64_t lastY = cellOf(b.posY + kReach);
        for (int64_t x = cellOf(b.posX - kReach); x <= lastX; ++x) {
            for (int64_t y = cellOf(b.posY - kReach); y <= lastY; ++y) {
                const auto cell = grid.constFind(Cell{ident, x, y});
                if (cell == grid.constEnd())
                    continue;
                for (int e = cell.value() - 1; e >= 0; e = filedBefore[static_cast<size_t>(e)]) {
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
        int& last = grid[home];
        filedBefore[order] = last - 1;
        last = static_cast<int>(order) + 1;
    }
    QHash<GuidValue, const TaxiPointClass*> merged;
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
void mergePoints(SceneryModelClass& scenery) {
    const QHash<GuidValue, const TaxiPointClass*> merged = mergedPoints(scenery);
    if (merged.isEmpty())
        return;
    QHash<GuidValue, GuidValue> survivorGUID;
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

// Steps 1 to 5 for every path of the document.
void convertPaths(SceneryModelClass& scenery) {
    std::vector<TaxiClass*> paths;
    for (SceneryObject* path : scenery.objects.ObjectsOfKind(typeid(TaxiClass))) // a final kind
        paths.push_back(static_cast<TaxiClass*>(path));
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
    mergePoints(scenery);
    // Latitude and longitude of the new points that remain (the merged ones
    // are not worth the work).
    for (const std::vector<TaxiPointClass*>& made : pathPoints)
        for (TaxiPointClass* point : made)
            if (scenery.objects.Contains(point))
                point->InitializeObject(scenery);
}

} // namespace

void ConvertTaxiwaysToNetwork(SceneryModelClass& scenery) {
    scenery.TaxiNetworkLinkedAt.reset();
    convertPaths(scenery);
    if (relinkTaxiSegments(scenery))
        scenery.TaxiNetworkLinkedAt = scenery.objects.ChangeCount();
}

bool taxiwayNetworkReady(const SceneryModelClass& scenery) {
    return scenery.TaxiNetworkLinkedAt == scenery.objects.ChangeCount();
}

} // namespace vmk

#pragma once

#include <QHash>
#include <cstdint>
#include <functional>
#include <vector>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// The map window's pick rule, restricted to the taxiway objects (points,
// segments, parking spots) of a document, answered from a grid index instead
// of a walk over every object. The rule: in collection order, skipping objects
// that are not eligible (inactive, on a hidden layer), d = DistanceFromPoint;
// when d < best (starting at 1 000 000) best := d rounded (halves to even) and
// the object becomes the candidate; the walk stops when best is 0.
//
// Before an object the walk's best is always the rounded least distance of
// the objects before it (1 000 000 when there is none), so the candidate is the
// last object nearer than that; and it lies within half a metre of the least
// distance m of all. The index finds m by a ring search round the click, takes
// the objects nearer than m + 1.5 in collection order, and applies that test
// to those within m + 0.5: an object before them outside the m + 1.5 disk
// cannot bring the rounded best down to them.
//
// The index holds the positions at its construction: build it again after
// objects were added, removed or moved.
class TaxiwayPickIndex {
public:
    using Eligible = std::function<bool(const SceneryObject& object)>;

    explicit TaxiwayPickIndex(const SceneryModelClass& scenery);

    // The candidate for a click at the map point, zoom in metres per pixel;
    // null when none. The candidate's DistanceFromPoint is called, so its
    // InDragOutline is set as the map window's walk would leave it.
    SceneryObject* Pick(double mapX, double mapY, double pixelX, double pixelY, double zoom,
                        const Eligible& eligible) const;

    int size() const { return static_cast<int>(mEntries.size()); }

private:
    enum class Kind : uint8_t { Point, Segment, Parking };
    struct Entry {
        SceneryObject* object;
        double x; // the position DistanceFromPoint measures to
        double y;
        Kind kind;
    };
    using CellKey = int64_t;

    CellKey cellKey(int64_t cx, int64_t cy) const;
    double distanceOf(const Entry& entry, double mapX, double mapY, double dragRadius) const;
    // The least distance of an eligible entry; infinity when there is none.
    double leastDistance(double mapX, double mapY, double dragRadius,
                         const Eligible& eligible) const;
    // Visits the entries of the cells of ring r (cells r steps from the
    // click's cell) that lie within the grid.
    template <class Visit> void visitRing(int64_t cx, int64_t cy, int64_t r, Visit&& visit) const;
    // The eligible entries nearer than limit, in collection order.
    std::vector<int> nearerThan(double limit, double mapX, double mapY, double dragRadius,
                                const Eligible& eligible) const;

    std::vector<Entry> mEntries;             // in collection order
    QHash<CellKey, std::vector<int>> mCells; // entry numbers, ascending
    double mCellSize = 50;
    // The grid's extent in cells.
    int64_t mMinCellX = 0;
    int64_t mMaxCellX = -1;
    int64_t mMinCellY = 0;
    int64_t mMaxCellY = -1;
};

} // namespace vmk

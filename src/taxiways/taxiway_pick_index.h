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
// the object becomes the candidate; the walk stops when best is 0. The index
// finds the same candidate by jumping from one object that lowers best to the
// next: the first object after it in collection order whose distance is below
// best, looked for in the grid cells within reach or, while best reaches most
// of the map, in collection order.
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

    CellKey cellOf(double x, double y) const;
    double distanceOf(const Entry& entry, double mapX, double mapY, double dragRadius) const;
    // The first entry after `after` in collection order that is eligible and
    // nearer than best; -1 when none.
    int nextNearer(int after, double best, double mapX, double mapY, double dragRadius,
                   const Eligible& eligible) const;
    int nextInOrder(int after, double best, double mapX, double mapY, double dragRadius,
                    const Eligible& eligible) const;
    int nextInCells(int after, double best, double reach, double mapX, double mapY,
                    double dragRadius, const Eligible& eligible) const;

    std::vector<Entry> mEntries;             // in collection order
    QHash<CellKey, std::vector<int>> mCells; // entry numbers, ascending
    double mCellSize = 50;
};

} // namespace vmk

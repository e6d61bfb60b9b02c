/*
 * Checks that the pick index gives the same answer as a plain walk over the model's objects. One
 * test files a random network, clicks on it 6000 times and compares the picked object and its drag
 * state; the other covers cases where nothing may be picked. The walk is the reference, so its
 * rounding, order and early stop are all part of what the index has to reproduce.
 */
#include "core/desktop.h"
#include "core/numbers.h"
#include "taxiways/taxiway_pick_index.h"
#include "taxiways/taxiway_test_support.h"

#include <random>

namespace vmk::test {

namespace {

bool isTaxiwayObject(const SceneryObject& object) {
    return dynamic_cast<const TaxiPointClass*>(&object) ||
           dynamic_cast<const TaxiSegmentClass*>(&object) ||
           dynamic_cast<const TaxiParkingClass*>(&object);
}

// The map window's walk, object by object.
SceneryObject* walkPick(const SceneryModelClass& model, double x, double y, double zoom,
                        const TaxiwayPickIndex::Eligible& eligible) {
    double best = 1000000;
    SceneryObject* candidate = nullptr;
    for (SceneryObject& object : model.objects) {
        if (!isTaxiwayObject(object) || !eligible(object))
            continue;
        const double d = object.DistanceFromPoint(x, y, 0, 0, zoom);
        // The comparison is strict, so of two equal whole distances the earlier object wins.
        if (d < best) {
            // Only the rounded distance is kept, which makes the order matter. After an object at
            // 3.6 the best is 4, so a later one at 3.9 still replaces it, though it is farther
            // away.
            best = roundHalfEven(d);
            candidate = &object;
            // A distance such as 0.4 rounds to 0, and nothing can be below that, so the walk ends
            // at the first such object.
            if (best == 0)
                break;
        }
    }
    return candidate;
}

class TaxiPick : public TaxiwayTest {};

} // namespace

TEST_F(TaxiPick, IndexFindsWhatTheWalkFinds) {
    // Nodes on whole metres, so that many distances tie or round alike.
    addAirport(QStringLiteral("KSEA"));
    // The fixed seed repeats the same network and clicks on each run, so a failure can be
    // reproduced.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-60, 60);
    std::vector<TaxiPointClass*> points;
    for (int i = 0; i < 150; ++i) {
        points.push_back(&addPoint(coordinate(random), coordinate(random)));
        if (i % 7 == 0)
            points.back()->setActive(false);
    }
    for (int i = 0; i < 40; ++i)
        addParking(coordinate(random), coordinate(random));
    std::uniform_int_distribution<int> anyPoint(0, 149);
    for (int i = 0; i < 200; ++i)
        addSegment(*points[anyPoint(random)], *points[anyPoint(random)],
                   i % 5 == 0 ? QStringLiteral("PATH") : QStringLiteral("TAXI"));
    const TaxiwayPickIndex index(*model);
    // 150 points, 40 parking spots and 200 segments. The airport is not counted, but inactive
    // points are, since eligibility is tested only when picking.
    EXPECT_EQ(index.size(), 390);
    const auto eligible = [](const SceneryObject& object) {
        return object.active() && object.displaylayer() != 6;
    };
    // Clicks reach well past the nodes, which lie within 60 m of the centre, so far misses are
    // compared too.
    std::uniform_real_distribution<double> click(-150, 150);
    for (double zoom : {0.1, 0.5, 2.0}) {
        for (int i = 0; i < 2000; ++i) {
            // Clicks on half metres too, where ties of the rounding lie.
            const double x = i % 2 ? click(random) : std::round(click(random) * 2) / 2;
            const double y = i % 2 ? click(random) : std::round(click(random) * 2) / 2;
            SceneryObject* walked = walkPick(*model, x, y, zoom, eligible);
            // Read before Pick runs, because Pick may measure the same object again and overwrite
            // its drag state.
            const bool walkedDrag = walked && walked->InDragOutline();
            SceneryObject* picked = index.Pick(x, y, 0, 0, zoom, eligible);
            ASSERT_EQ(picked, walked) << "click " << x << ", " << y << " zoom " << zoom;
            if (picked) {
                EXPECT_EQ(picked->InDragOutline(), walkedDrag);
            }
        }
    }
}

TEST_F(TaxiPick, NothingEligibleNothingPicked) {
    addAirport(QStringLiteral("KSEA"));
    addPoint(0, 0);
    const TaxiwayPickIndex index(*model);
    EXPECT_EQ(index.Pick(1, 1, 0, 0, 1, [](const SceneryObject&) { return false; }), nullptr);
    // Farther than the walk's starting distance: no candidate either.
    EXPECT_EQ(index.Pick(2000000, 0, 0, 0, 1, [](const SceneryObject&) { return true; }), nullptr);
    // The temporary model lives until the end of this statement, so the index can still use it
    // during Pick.
    EXPECT_EQ(TaxiwayPickIndex(SceneryModelClass()).Pick(0, 0, 0, 0, 1, nullptr), nullptr);
}

} // namespace vmk::test

#pragma once

#include <QString>
#include <memory>

namespace vmk {

class SceneryModelClass;
class WindowClass;

// The large airport the benchmarks share: 20,000 taxiway points on a jittered
// 160 x 125 grid 20 m apart, 2,000 parking spots, and 25,000 segments along
// the rows and columns (2,000 of them parking paths), all of airport `ident`.
constexpr int kBigAirportPoints = 20000;
constexpr int kBigAirportSegments = 25000;
constexpr int kBigAirportParkings = 2000;

// Files the network into the model (after what it holds) and counts it in the
// model's taxiway totals.
void AddBigTaxiwayNetwork(SceneryModelClass& model, const QString& ident);
// A model holding only that network, for airport "XBIG".
std::unique_ptr<SceneryModelClass> BigTaxiwayAirport();

// The view the redraw benchmarks draw: 3,200 m by 2,500 m of the network
// (and what lies over it) into 1,920 by 1,080 pixels.
WindowClass bigAirportView();

} // namespace vmk

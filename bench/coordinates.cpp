// Coordinate routines over 1,000,000 values each: number parsing, typed
// latitude/longitude, and map metres to and from latitude/longitude in the
// flat model and in UTM.
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/utm.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

#include <random>
#include <vector>

namespace {

using namespace vmk;

// The builders fill vectors of kValues entries from generators with fixed seeds, and the
// benchmarks build them before their timing loops. One iteration walks a whole vector, and
// SetItemsProcessed turns the total into a rate per value. The four map benchmarks share
// conversions(), which selects the coordinate system through the global gDesktop, prepares a
// scenery and its input, and puts the global back at the end.
constexpr int kValues = 1000000;

std::vector<QString> numberTexts() {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> value(-100000, 100000);
    std::vector<QString> texts;
    texts.reserve(kValues);
    for (int i = 0; i < kValues; ++i) {
        // The number of decimals runs from 0 to 6. With i = 9 the text has two decimals and a
        // comma, such as "123,45"; with i = 7 it has none, so the replacement below finds no point
        // to change.
        QString t = QString::number(value(random), 'f', i % 7);
        if (i % 2)
            t.replace(QLatin1Char('.'), QLatin1Char(','));
        texts.push_back(t);
    }
    return texts;
}

// Typed coordinates in the accepted forms, in turn.
std::vector<QString> coordinateTexts() {
    std::mt19937 random(2);
    std::uniform_real_distribution<double> degrees(0, 89.999);
    std::vector<QString> texts;
    texts.reserve(kValues);
    for (int i = 0; i < kValues; ++i) {
        const double d = degrees(random);
        // The fraction of a degree becomes minutes: 47.5 gives whole = 47 and minutes = 30.
        const int whole = static_cast<int>(d);
        const double minutes = (d - whole) * 60;
        switch (i % 4) {
        case 0:
            // Here i is a multiple of 4, so i % 8 is zero for every second text of this form: 0
            // and 8 are negative, 4 and 12 positive.
            texts.push_back(QString::number(i % 8 ? d : -d, 'f', 6));
            break;
        case 1:
            texts.push_back(QStringLiteral("N%1 %2").arg(whole).arg(minutes, 0, 'f', 4));
            break;
        case 2:
            // Seconds are what the truncated minutes leave over: 30.25 minutes become "30 15.000".
            texts.push_back(QStringLiteral("S%1 %2 %3")
                                .arg(whole)
                                .arg(static_cast<int>(minutes))
                                .arg((minutes - static_cast<int>(minutes)) * 60, 0, 'f', 3));
            break;
        default:
            texts.push_back(QStringLiteral("%1:%2").arg(whole).arg(minutes, 0, 'f', 4));
        }
    }
    return texts;
}

// Also holds positions in conversions(), where x is the longitude and y the latitude.
struct MapPoint {
    double x, y;
};

std::vector<MapPoint> mapPoints() {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> metres(-20000, 20000);
    std::vector<MapPoint> points(kValues);
    for (MapPoint& p : points)
        p = {metres(random), metres(random)};
    return points;
}

// The centre has to be set before the calls below it, since LatLonToUTM takes it as input and
// stores the result in the same model.
std::unique_ptr<SceneryModelClass> scenery() {
    InitUTMTables();
    auto model = std::make_unique<SceneryModelClass>();
    SceneryModelClass& s = *model;
    s.centerLat.DecimalDegrees = 47.4647;
    s.centerLon.DecimalDegrees = 8.5492;
    UpdateMetersPerSecond(s);
    LatLonToUTM(s.centerLat, s.centerLon, s.utm, s);
    return model;
}

void BM_ParseDecimal(benchmark::State& state) {
    const std::vector<QString> texts = numberTexts();
    for (auto _ : state) {
        double sum = 0;
        for (const QString& t : texts)
            sum += ParseDecimal(t);
        // Using the sum keeps the parsing from being optimised away as unused work.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_ResolveLatLon(benchmark::State& state) {
    const std::vector<QString> texts = coordinateTexts();
    LatLonClass value;
    const QString kind = QStringLiteral("LAT");
    for (auto _ : state) {
        for (const QString& t : texts) {
            ResolveLatLon(t, value, kind);
            benchmark::DoNotOptimize(value.DecimalDegrees);
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

// Map metres to latitude/longitude, or the positions of those points back to
// map metres, in the coordinate system given.
void conversions(benchmark::State& state, int16_t coordinateSystem, bool toLatLon) {
    // The setting is global and would otherwise carry over into the next benchmark.
    const int16_t saved = gDesktop.CoordinateSystem;
    // Set before the scenery and the positions are prepared, so that preparation and timed calls
    // run under the same system.
    gDesktop.CoordinateSystem = coordinateSystem;
    auto model = scenery();
    SceneryModelClass& s = *model;
    const std::vector<MapPoint> points = mapPoints();
    LatLonClass lat, lon;
    UTMCoordClass utm;
    // Positions as decimal degrees (a million full LatLonClass values would
    // hold their four texts each).
    std::vector<MapPoint> positions;
    // The reverse direction needs real positions as input; they are worked out here so that this
    // conversion stays outside the timing.
    if (!toLatLon) {
        positions.reserve(kValues);
        for (const MapPoint& p : points) {
            XYToLatLon(s, p.x, p.y, lat, lon, utm);
            positions.push_back({lon.DecimalDegrees, lat.DecimalDegrees});
        }
    }
    for (auto _ : state) {
        if (toLatLon) {
            for (const MapPoint& p : points) {
                XYToLatLon(s, p.x, p.y, lat, lon, utm);
                benchmark::DoNotOptimize(lat.DecimalDegrees);
            }
        } else {
            double x = 0, y = 0;
            for (const MapPoint& p : positions) {
                // Undoes the x = longitude, y = latitude packing of the loop that filled
                // positions.
                lat.DecimalDegrees = p.y;
                lon.DecimalDegrees = p.x;
                LatLonToXY(s, lat, lon, x, y, utm);
                benchmark::DoNotOptimize(x);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
    gDesktop.CoordinateSystem = saved;
}

void BM_XYToLatLon_Flat(benchmark::State& state) {
    // 0 selects the flat model, 1 in the UTM pair below selects UTM.
    conversions(state, 0, true);
}
void BM_LatLonToXY_Flat(benchmark::State& state) {
    conversions(state, 0, false);
}
void BM_XYToLatLon_UTM(benchmark::State& state) {
    conversions(state, 1, true);
}
void BM_LatLonToXY_UTM(benchmark::State& state) {
    conversions(state, 1, false);
}

// An iteration covers a million values, so a reported millisecond reads directly as one nanosecond
// per value.
BENCHMARK(BM_ParseDecimal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolveLatLon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XYToLatLon_Flat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatLonToXY_Flat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XYToLatLon_UTM)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatLonToXY_UTM)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

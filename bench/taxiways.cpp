// A large airport's taxiway network: 20,000 points, 25,000 segments and 2,000
// parking spots. Re-linking every segment, a full redraw into a 1920 x 1080
// picture, and clicks picked as the map window picks them (the time shown is
// that of one click).
#include "airport/airport_struct.h"
#include "core/scenery_model.h"
#include "editor/hit_test.h"
#include "editor/map_object_drawing.h"
#include "kinds/every_kind.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "support/big_airport.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_path_conversion.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>

namespace {

using namespace vmk;

template <class Kind> Kind& file(SceneryModelClass& model, std::unique_ptr<Kind> made) {
    Kind& object = *made;
    std::unique_ptr<SceneryObject> owned = std::move(made);
    model.objects.AddWithIndexBump(owned);
    return object;
}

SceneryModelClass& sharedAirport() {
    static std::unique_ptr<SceneryModelClass> model = [] {
        auto made = BigTaxiwayAirport();
        UpdateTaxiSegments(*made);
        return made;
    }();
    return *model;
}

void BM_UpdateTaxiSegments(benchmark::State& state) {
    SceneryModelClass& model = sharedAirport();
    for (auto _ : state)
        UpdateTaxiSegments(model);
}
BENCHMARK(BM_UpdateTaxiSegments)->Unit(benchmark::kMillisecond);

void BM_RedrawWholeAirport(benchmark::State& state) {
    SceneryModelClass& model = sharedAirport();
    WindowClass window = bigAirportView();
    window.ZoomMPerPixel = state.range(0) / 10.0;
    QImage picture(1920, 1080, QImage::Format_RGB32);
    QImage scratch(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::black);
        QPainter pic(&picture);
        QPainter temp(&scratch);
        // The map window's own drawing of its objects, layer by layer.
        drawMapLayers(pic, temp, model, window, {});
    }
}
// 2.6 m per pixel: the whole network in view; 0.5: a part of it.
BENCHMARK(BM_RedrawWholeAirport)->Arg(26)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_PickOneClick(benchmark::State& state) {
    SceneryModelClass& model = sharedAirport();
    WindowClass window = bigAirportView();
    {
        // The map is drawn before it is clicked: the objects that pick by the
        // outline of their last drawing have one.
        QImage picture(1920, 1080, QImage::Format_RGB32);
        QImage scratch(1920, 1080, QImage::Format_RGB32);
        QPainter pic(&picture);
        QPainter temp(&scratch);
        drawMapLayers(pic, temp, model, window, {});
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(-100, 3300);
    std::uniform_real_distribution<double> y(-700, 2600);
    // Each click as the map window takes it: the pressed pixel, and the map
    // point under it.
    struct Click {
        double mapX, mapY, pixelX, pixelY;
    };
    std::vector<Click> clicks(10000);
    for (Click& click : clicks) {
        const double pixelX = std::round(window.xloc + x(random) / window.ZoomMPerPixel);
        const double pixelY = std::round(window.yloc - y(random) / window.ZoomMPerPixel);
        click = {PixelToMetersX(pixelX, window), PixelToMetersY(pixelY, window), pixelX, pixelY};
    }
    // The program's own pick: the map window's left press asks every object
    // of the document for its distance. One iteration is one click.
    size_t next = 0;
    for (auto _ : state) {
        const Click& click = clicks[next];
        next = (next + 1) % clicks.size();
        benchmark::DoNotOptimize(findNearestObject(model.objects, window, click.mapX, click.mapY,
                                                   click.pixelX, click.pixelY));
    }
}
BENCHMARK(BM_PickOneClick)->Unit(benchmark::kMillisecond);

// An older project's 2,000 taxi paths of five points each, laid in rows; each
// path starts 0.4 m from where the one before it ends, so the conversion also
// merges 1,999 pairs of points.
std::unique_ptr<SceneryModelClass> olderPaths() {
    auto model = std::make_unique<SceneryModelClass>();
    const QString ident = QStringLiteral("XOLD");
    for (int p = 0; p < 2000; ++p) {
        auto path = std::make_unique<TaxiClass>();
        path->setIndex(p + 1);
        TaxiStruct& s = path->record();
        s.ICAOIdent = ident;
        s.NumPoints = 5;
        const double row = (p / 40) * 60.0;
        const double start = (p % 40) * 100.0 + ((p % 40) ? 0.4 : 0);
        for (int i = 1; i <= 5; ++i) {
            TaxiPointStruct& point = pathPoint(s, i);
            point.posX = start + (i - 1) * 25.0 - ((i == 5) ? 0.4 : 0);
            point.posY = row + ((i % 2) ? 0 : 10);
        }
        completePathSegments(s);
        file(*model, std::move(path));
    }
    return model;
}

void BM_ConvertTaxiwaysToNetwork(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SceneryModelClass> model = olderPaths();
        state.ResumeTiming();
        ConvertTaxiwaysToNetwork(*model);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertTaxiwaysToNetwork)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    vmk::registerEveryKind();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

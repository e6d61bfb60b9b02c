// A full redraw of a crowded map: the large airport's taxiway network
// (20,000 points, 25,000 segments, 2,000 parking spots) with 5,000 generic
// buildings and 1,000 lines of objects laid over the same ground, all in
// view, drawn into a 1920 x 1080 picture as the map window draws its layers.
#include "core/scenery_model.h"
#include "editor/map_object_drawing.h"
#include "kinds/every_kind.h"
#include "map/window_class.h"
#include "objects/building.h"
#include "objects/line_class.h"
#include "support/big_airport.h"
#include "taxiways/taxi_network.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

using namespace vmk;

constexpr int kBuildings = 5000;
constexpr int kLines = 1000;

template <class Kind> Kind& filed(SceneryModelClass& model, WindowClass& window) {
    auto made = std::make_unique<Kind>();
    made->ConstructObject(model, window, QString());
    Kind& object = *made;
    std::unique_ptr<SceneryObject> owned = std::move(made);
    model.objects.AddWithIndexBump(owned);
    return object;
}

// Buildings of 20 to 60 m a side on a 100 x 50 grid over the network,
// turned every which way; lines of three vertices, 120 m long, a copy every
// 20 m, scattered over the same ground.
void addBuildingsAndLines(SceneryModelClass& model, WindowClass& window) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(0, 3200);
    std::uniform_real_distribution<double> y(0, 2500);
    for (int i = 0; i < kBuildings; ++i) {
        BuildingStruct& r = filed<BuildingClass>(model, window).record();
        r.posX = (i % 100) * 32.0 + 6;
        r.posY = (i / 100) * 50.0 + 10;
        r.length = static_cast<int16_t>(20 + i % 41);
        r.width = static_cast<int16_t>(20 + (i * 7) % 41);
        r.heading = (i * 13) % 360;
    }
    for (int i = 0; i < kLines; ++i) {
        LineStruct& r = filed<LineClass>(model, window).record();
        const double x0 = x(random);
        const double y0 = y(random);
        r.points.assign(3, VertexStruct{});
        r.points[0].posX = x0;
        r.points[0].posY = y0;
        r.points[1].posX = x0 + 60;
        r.points[1].posY = y0;
        r.points[2].posX = x0 + 60;
        r.points[2].posY = y0 + 60;
        r.numPoints = 3;
        r.spacing = AirportDistanceClass{20, QStringLiteral("M")};
    }
}

SceneryModelClass& sharedScene() {
    static std::unique_ptr<SceneryModelClass> model = [] {
        registerEveryKind();
        auto made = BigTaxiwayAirport();
        UpdateTaxiSegments(*made);
        WindowClass window = bigAirportView();
        addBuildingsAndLines(*made, window);
        return made;
    }();
    return *model;
}

void BM_RedrawCrowdedMap(benchmark::State& state) {
    SceneryModelClass& model = sharedScene();
    WindowClass window = bigAirportView();
    QImage picture(1920, 1080, QImage::Format_RGB32);
    QImage scratch(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::black);
        QPainter pic(&picture);
        QPainter temp(&scratch);
        drawMapLayers(pic, temp, model, window, {});
    }
    state.counters["objects"] = model.objects.Count();
}
BENCHMARK(BM_RedrawCrowdedMap)->Unit(benchmark::kMillisecond);

// One display layer at a time, to see where a redraw's time goes.
void BM_RedrawOneLayer(benchmark::State& state) {
    SceneryModelClass& model = sharedScene();
    WindowClass window = bigAirportView();
    for (int layer = 1; layer <= 10; ++layer)
        window.setLayer(layer, layer == state.range(0) ? -1 : 0);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    QImage scratch(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::black);
        QPainter pic(&picture);
        QPainter temp(&scratch);
        drawMapLayers(pic, temp, model, window, {});
    }
}
BENCHMARK(BM_RedrawOneLayer)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

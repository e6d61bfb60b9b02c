// Opening and saving a large project: a generated file of 50,000 objects
// (airports, runways with both ILS, library objects, taxiway and ground
// objects, and sections of a kind kept as it stands)
// loaded through the project loader and saved through the project writer,
// each beside a plain line-by-line read of the same file. The last lines
// printed give the load and save times as multiples of the plain read, the
// first load of a fresh process (a run of this program that does nothing
// else), and the resident memory of the loaded document.
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_writer.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "kinds/every_kind.h"
#include "map/window_class.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"
#include "support/fresh_run.h"
#include "support/ground_sections.h"
#include "support/silent_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

using namespace vmk;

constexpr int kObjects = 50000;

// The mix: 250 airports of 4 runways each by default, the other objects
// spread over them (appendOther); VMK_BENCH_AIRPORTS and VMK_BENCH_RUNWAYS
// change it.
int setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}
const int kAirports = setting("VMK_BENCH_AIRPORTS", 250);
const int kRunwaysPerAirport = setting("VMK_BENCH_RUNWAYS", 4);
const int kOtherObjects = kObjects - kAirports * (1 + kRunwaysPerAirport);

using bench::SilentPrompts;

std::shared_ptr<SilentPrompts> gPrompts;

QString ident(int airport) {
    return QStringLiteral("K%1").arg(airport, 3, 36, QLatin1Char('0')).toUpper();
}

void appendAirport(QStringList& lines, int n) {
    const double lat = 40 + n * 0.001;
    const double lon = -100 - n * 0.001;
    lines << QStringLiteral("AIRPORT %1").arg(n) << QStringLiteral("-ACTIVE = True")
          << QStringLiteral("-DISPLAY = 2 255 16777215")
          << QStringLiteral("-COMMENT = Field %1").arg(n) << QStringLiteral("-REGION = R")
          << QStringLiteral("-COUNTRY = Country") << QStringLiteral("-STATE = State")
          << QStringLiteral("-CITY = City %1").arg(n)
          << QStringLiteral("-NAME = \"Airport number %1\"").arg(n)
          << QStringLiteral("-ICAO = ") + ident(n)
          << QStringLiteral("-LATITUDE_DD = %1").arg(lat, 0, 'f', 6)
          << QStringLiteral("-LONGITUDE_DD = %1").arg(lon, 0, 'f', 6)
          << QStringLiteral("-ALTITUDE = 433 FT") << QStringLiteral("-MAGVAR = -12.5")
          << QStringLiteral(
                 "-DELETEAIRPORT = False False False False False False False False False")
          << QStringLiteral("-COMFREQ = TOWER 119.9 \"Tower\"")
          << QStringLiteral("-COMFREQ = ATIS 118.25 \"ATIS\"")
          << QStringLiteral("-SERVICE = Fuel JETA YES") << QStringLiteral("-TOWERALTITUDE = 0 FT")
          << QStringLiteral(" ");
}

void appendRunway(QStringList& lines, int n, int airport, int end) {
    const int number = 1 + (end * 9) % 18;
    lines << QStringLiteral("RUNWAY %1").arg(n) << QStringLiteral("-ICAO = ") + ident(airport)
          << QStringLiteral("-ID = %1 L").arg(number, 2, 10, QLatin1Char('0'))
          << QStringLiteral("-ACTIVE = True") << QStringLiteral("-DISPLAY = 3 8421504 16777215")
          << QStringLiteral("-POSX = %1").arg(end * 300) << QStringLiteral("-POSY = 0")
          << QStringLiteral("-LENGTH = 3000 M") << QStringLiteral("-WIDTH = 45 M")
          << QStringLiteral("-ELEVATION = 433 FT MSL")
          << QStringLiteral("-HEADING = %1").arg(number * 10)
          << QStringLiteral("-PRIMARYOPS = LEFT 1 1 0 0")
          << QStringLiteral("-SECONDARYOPS = RIGHT 1 1 0 0")
          << QStringLiteral("-RWYMARKERS = 1 1 1 0 1 0 1 1 0")
          << QStringLiteral("-RWYLIGHTS = HIGH HIGH") << QStringLiteral("-SURFACE = ASPHALT")
          << QStringLiteral("-THRESHOLDPRIMARY = 0 M ASPHALT")
          << QStringLiteral("-LIGHTSPRIMARY = 1 1 0 ALSF2 1")
          << QStringLiteral("-VASIPRIMARY = 1 PAPI4 LEFT 3")
          << QStringLiteral("-VASIPRIMARYLOCATION = 20 M 300 M 9 M")
          << QStringLiteral("-ILSDEBUT = 110.3 MHZ 3 D ITST Runway ILS")
          << QStringLiteral("-ILSDEBUTRANGE = 27 NM") << QStringLiteral("-ILSDEBUTWIDTH = 5")
          << QStringLiteral("-BEACONSNEAR = 1 1000 M")
          << QStringLiteral("-ILSFIN = 111.7 MHZ 3 D ITSS Other end NODME")
          << QStringLiteral("-ILSFINRANGE = 20 NM") << QStringLiteral("-ILSFINWIDTH = 5")
          << QStringLiteral("-COMMENT = \"Runway %1; main\"").arg(n) << QStringLiteral(" ");
}

// The other objects, by shares of 200: 80 library objects (the largest share
// of a real project), 40 taxiway points, 20 VOR, 20 taxiway signs, 10
// helipads, 10 start positions, one apron of 50 to 200 vertices, and 19
// sections of a kind the program keeps as they stand.
void appendOther(QStringList& lines, int n) {
    // As a saved project lists them: an airport's objects one after another.
    const QString icao = ident(1 + static_cast<int>(int64_t{n} * kAirports / kOtherObjects));
    const int share = n % 200;
    if (share < 80) {
        bench::appendLibraryObject(lines, n, icao);
    } else if (share < 120) {
        lines << QStringLiteral("TAXIPOINT %1").arg(n) << QStringLiteral("-ICAO = ") + icao
              << QStringLiteral("-INDEX = %1").arg(n + 1)
              << QStringLiteral("-POINT = %1 %2 NORMAL FORWARD").arg(n % 997).arg(n % 991)
              << QStringLiteral("-GUID = {0A1B2C3D-0000-4000-8000-%1}")
                     .arg(n, 12, 10, QLatin1Char('0'))
              << QStringLiteral(" ");
    } else if (share < 140) {
        lines << QStringLiteral("VOR %1").arg(n) << QStringLiteral("-ACTIVE = True")
              << QStringLiteral("-IDENT = V%1").arg(n) << QStringLiteral("-FREQUENCY = 113.8")
              << QStringLiteral(" ");
    } else if (share < 160) {
        bench::appendTaxiSign(lines, n, icao);
    } else if (share < 170) {
        bench::appendHelipad(lines, n, icao);
    } else if (share < 180) {
        bench::appendStartPosition(lines, n, icao);
    } else if (share == 180) {
        bench::appendApron(lines, n, icao, 50 + (n / 200) % 151);
    } else {
        lines << QStringLiteral("LWMSURFACETYPE %1").arg(n) << QStringLiteral("-ACTIVE = True")
              << QStringLiteral("-COMMENT = \"Area %1; kept\"").arg(n) << QStringLiteral(" ");
    }
}

// The project file, generated once.
const QString& projectPath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        QStringList lines{QStringLiteral("; big.vmk"),
                          QStringLiteral(" "),
                          QStringLiteral(" "),
                          QStringLiteral("GENERAL"),
                          QStringLiteral("-FILEFORMAT = 300117 4000"),
                          QStringLiteral("-NAME = Big scenery"),
                          QStringLiteral("-LATITUDE = 40"),
                          QStringLiteral("-LONGITUDE = -100"),
                          QStringLiteral(" ")};
        for (int a = 1; a <= kAirports; ++a)
            appendAirport(lines, a);
        int runway = 0;
        for (int a = 1; a <= kAirports; ++a)
            for (int r = 0; r < kRunwaysPerAirport; ++r)
                appendRunway(lines, ++runway, a, r);
        for (int k = 0; k < kOtherObjects; ++k)
            appendOther(lines, k);
        lines << QStringLiteral(" ") << QStringLiteral("FIN");
        const QString file = dir.filePath(QStringLiteral("big.vmk"));
        writeTextFileLines(file, lines);
        // VMK_BENCH_PROJECT names a place to keep a copy of the generated file.
        if (qEnvironmentVariableIsSet("VMK_BENCH_PROJECT"))
            QFile::copy(file, qEnvironmentVariable("VMK_BENCH_PROJECT"));
        return file;
    }();
    return path;
}

// The plain read the others are measured against: every line of the file
// read and decoded, nothing more.
qsizetype plainRead(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qsizetype characters = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        characters += decodeWindows1252(line).size();
    }
    return characters;
}

std::unique_ptr<SceneryModelClass> loadBig(WindowClass& window) {
    auto scenery = std::make_unique<SceneryModelClass>();
    setProjectFilePaths(*scenery, projectPath());
    ResetSceneryModel(*scenery);
    LoadVellumarkFile(*scenery, window);
    return scenery;
}

// Lets the last document go, untimed. The C library merges the small blocks
// a release frees only at its next larger request; one is made here so that
// this work, which belongs to the release, is not counted in the next load.
void releaseDocument(std::unique_ptr<SceneryModelClass>& scenery) {
    scenery.reset();
    void* block = std::malloc(4096);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

void BM_PlainRead(benchmark::State& state) {
    const QString& path = projectPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Load(benchmark::State& state) {
    WindowClass window;
    projectPath();
    for (auto _ : state) {
        auto scenery = loadBig(window);
        benchmark::DoNotOptimize(scenery->objects.Count());
        state.PauseTiming();
        releaseDocument(scenery);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save(benchmark::State& state) {
    WindowClass window;
    auto scenery = loadBig(window);
    QTemporaryDir dir;
    setProjectFilePaths(*scenery, dir.filePath(QStringLiteral("saved.vmk")));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteVellumarkFile(*scenery));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();

// Resident memory now and at its peak, in MB, from the process status.
double statusMB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(strlen(field)))
                       .trimmed()
                       .split(' ')[0]
                       .toDouble() /
                   1024;
    }
    return -1;
}

// The best of several runs; before each, what the last one left is undone
// (untimed).
// Bytes the heap holds in use, in MB.
double heapMB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

template <class F, class U> double bestOf(int runs, F f, U undo) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        undo();
        QElapsedTimer timer;
        timer.start();
        f();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Set in the environment of a fresh run of this program that is to load the
// named project once and report, and nothing else.
constexpr char kFirstLoadOf[] = "VMK_BENCH_FIRST_LOAD_OF";

double elapsedMs(const std::function<void()>& f) {
    QElapsedTimer timer;
    timer.start();
    f();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The fresh run: the project's first load, its second, and then a plain
// read, each timed once, printed on one line for the run that started it.
int reportFirstLoad(const QString& path) {
    WindowClass window;
    std::unique_ptr<SceneryModelClass> scenery;
    const auto load = [&] {
        scenery = std::make_unique<SceneryModelClass>();
        setProjectFilePaths(*scenery, path);
        ResetSceneryModel(*scenery);
        LoadVellumarkFile(*scenery, window);
    };
    const double first = elapsedMs(load);
    releaseDocument(scenery);
    const double second = elapsedMs(load);
    const double plain = elapsedMs([&] { benchmark::DoNotOptimize(plainRead(path)); });
    std::printf("%.3f %.3f %.3f\n", first, second, plain);
    return 0;
}

// Runs this program afresh on the project; first, second load and plain read
// in ms (all 0 when the run fails).
std::array<double, 3> freshProcessLoads(const QString& path) {
    std::array<double, 3> times{0, 0, 0};
    const QList<QByteArray> fields = bench::runThisProgramWith(kFirstLoadOf, path, 120000);
    for (size_t i = 0; i < times.size() && i < static_cast<size_t>(fields.size()); ++i)
        times[i] = fields[static_cast<qsizetype>(i)].toDouble();
    return times;
}

// One run side by side: the ratios the targets are about.
void printSummary() {
    WindowClass window;
    const QString& path = projectPath();
    const auto nothing = [] {};
    const double plain = bestOf(
        5, [&] { benchmark::DoNotOptimize(plainRead(path)); }, nothing);
    std::unique_ptr<SceneryModelClass> kept;
    const double load = bestOf(
        5, [&] { kept = loadBig(window); }, [&] { releaseDocument(kept); });
    // The document's own memory: what the heap holds with it and without it.
    const double loaded = heapMB();
    releaseDocument(kept);
    const double before = heapMB();
    kept = loadBig(window);
    QTemporaryDir dir;
    setProjectFilePaths(*kept, dir.filePath(QStringLiteral("saved.vmk")));
    const double save = bestOf(
        5, [&] { WriteVellumarkFile(*kept); }, nothing);
    std::printf("\nproject of %d objects, %lld bytes, %d boxes\n", kept->objects.Count() + 0,
                static_cast<long long>(QFile(path).size()), gPrompts->boxes);
    if (gPrompts->boxes > 0)
        std::printf("first box: %s\n", qPrintable(gPrompts->firstBox));
    std::printf("plain read %.1f ms | load %.1f ms = %.2fx | save %.1f ms = %.2fx\n", plain, load,
                load / plain, save, save / plain);
    std::printf("memory: loaded document %.1f MB, process peak resident %.1f MB\n", loaded - before,
                statusMB("VmHWM:"));
    // Best-of-five hides what only the first load of a process pays.
    const std::array<double, 3> fresh = freshProcessLoads(path);
    std::printf("fresh process: first load %.1f ms = %.2fx | second load %.1f ms = %.2fx "
                "(plain read there %.1f ms)\n",
                fresh[0], fresh[0] / plain, fresh[1], fresh[1] / plain, fresh[2]);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vmk::registerEveryKind();
    gPrompts = std::make_shared<SilentPrompts>();
    setPrompts(gPrompts);
    if (qEnvironmentVariableIsSet(kFirstLoadOf))
        return reportFirstLoad(qEnvironmentVariable(kFirstLoadOf));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}

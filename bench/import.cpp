// Importing a large scenery document: a generated BGLComp XML document of
// about 50 MB (airports with runways, ILS and whole taxiway networks, aprons,
// and scenery objects at the top level) imported in one run, beside
// `xmllint --stream` reading the same file. The last lines printed give both
// times, their ratio, and the peak resident memory of a fresh process that
// does nothing but the import, against the file's size.
#include "core/scenery_model.h"
#include "generation/xml_import.h"
#include "kinds/every_kind.h"
#include "map/window_class.h"
#include "platform/user_prompts.h"
#include "support/fresh_run.h"
#include "support/silent_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace vmk;

// The document is built in memory and written once, on the first call of documentPath(), and the
// benchmarks then time xmllint and the import on that file. For the summary, printSummary() starts
// this same program again with kImportOf set. That second process takes the early branch in
// main(), imports once and prints one line, which the first process splits into fields. The
// document's size comes from setting(), which reads an environment variable and falls back to the
// default when it is unset or not a whole number.
int setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}
// 320 airports of 300 taxiway points by default: about 50 MB with the
// scenery objects.
const int kAirports = setting("VMK_BENCH_AIRPORTS", 320);
// Also decides the rest of the network: 300 points bring 299 paths and 50 parking spots.
const int kPointsPerAirport = setting("VMK_BENCH_POINTS", 300);
const int kSceneryObjects = setting("VMK_BENCH_OBJECTS", 20000);

// Set in the environment of a fresh run of this program that is to import
// the named document once and report, and nothing else.
constexpr char kImportOf[] = "VMK_BENCH_IMPORT_OF";

using bench::SilentPrompts;

std::shared_ptr<SilentPrompts> gPrompts;

QByteArray num(double value) {
    // Fifteen significant digits hide the rounding noise of the sums: 30 + 3 * 0.1 comes out as
    // 30.3, not 30.300000000000001.
    return QByteArray::number(value, 'g', 15);
}

QByteArray ident(int airport) {
    // Base 36 padded to three digits before the K is added. Airports count from 0 here, so the
    // default 320 run from K000 to K08V.
    return "K" + QByteArray::number(airport, 36).toUpper().rightJustified(3, '0');
}

// One airport in the generator's layout: its points on a grid, a path from
// each point to the next, a parking spot for every sixth point, a runway
// with its ILS and an apron.
void appendAirport(QByteArray& out, int n) {
    // Airports stand on a grid 0.1 degrees apart, 100 to a column. Number 319 lies at latitude
    // 31.9 and longitude -119.7.
    const double lat = 30 + (n % 100) * 0.1;
    const double lon = -120 + (n / 100) * 0.1;
    // The name contains an escaped ampersand, so the import has an entity to decode for each
    // airport.
    out += "<Airport\r\n   region = \"US\"\r\n   country = \"United States\"\r\n"
           "   state = \"\"\r\n   city = \"City " +
           QByteArray::number(n) + "\"\r\n   name = \"Field " + QByteArray::number(n) +
           " &amp; Sons\"\r\n   lat = \"" + num(lat) + "\"\r\n   lon = \"" + num(lon) +
           "\"\r\n   alt = \"100.0\"\r\n   magvar = \"-12.0\"\r\n   ident = \"" + ident(n) +
           "\">\r\n   <Com  frequency = \"119.9\"  type = \"TOWER\"  name = \"Tower\"/>\r\n\r\n";
    // Columns of 20 points, numbered from 1 because the paths refer to these indexes. Point 45 is
    // 5 steps north and 2 steps east of the airport's position.
    for (int i = 1; i <= kPointsPerAirport; ++i) {
        out += "   <TaxiwayPoint  index = \"" + QByteArray::number(i) +
               "\"  type = \"NORMAL\"  orientation = \"FORWARD\"\r\n      lat = \"" +
               num(lat + (i % 20) * 0.0003) + "\"  lon = \"" + num(lon + (i / 20) * 0.0004) +
               "\"/>\r\n\r\n";
    }
    // Stops at the last full group of six. The spots lie in a line to the south, outside the grid,
    // which extends north and east.
    for (int i = 1; i * 6 <= kPointsPerAirport; ++i) {
        out += "   <TaxiwayParking  index = \"" + QByteArray::number(i) + "\"  lat = \"" +
               num(lat - 0.001 - i * 0.0001) + "\"  lon = \"" + num(lon) +
               "\"\r\n      heading = \"90.0\"  radius = \"18.0\"  type = \"GATE_MEDIUM\"\r\n"
               "      name = \"GATE_A\"  number = \"" +
               QByteArray::number(i) + "\"  pushBack = \"BOTH\"/>\r\n\r\n";
    }
    // Ends one short of the point count, since each path leads to i + 1: the last one joins 299
    // and 300. The name "1" refers to the index of the TaxiName element written below.
    for (int i = 1; i < kPointsPerAirport; ++i) {
        out += "   <TaxiwayPath  type = \"TAXI\"  start = \"" + QByteArray::number(i) +
               "\"  end = \"" + QByteArray::number(i + 1) +
               "\"  width = \"15.24\"\r\n      weightLimit = \"500000\"  surface = \"ASPHALT\"\r\n"
               "      centerLine = \"TRUE\"  centerLineLighted = \"TRUE\"\r\n"
               "      leftEdge = \"SOLID\"  leftEdgeLighted = \"FALSE\"\r\n"
               "      rightEdge = \"DASHED\"  rightEdgeLighted = \"TRUE\"  name = \"1\"/>\r\n\r\n";
    }
    out += "   <TaxiName index=\"1\" name=\"A\" />\r\n\r\n";
    out += "   <Apron  surface = \"CONCRETE\"  drawSurface = \"TRUE\"  drawDetail = \"TRUE\">\r\n";
    // v % 2 picks one of two latitudes and v / 2 one of four longitudes, so the vertices alternate
    // between the two rows while moving east.
    for (int v = 0; v < 8; ++v)
        out += "      <Vertex lat = \"" + num(lat + 0.002 + (v % 2) * 0.001) + "\" lon = \"" +
               num(lon + (v / 2) * 0.001) + "\"/>\r\n";
    out += "   </Apron>\r\n";
    // The localizer and glide slope are placed 0.02 and 0.012 degrees west of the runway's
    // position. Runway number and ILS ident are the same at all airports.
    out +=
        "   <Runway\r\n      lat = \"" + num(lat) + "\"  lon = \"" + num(lon) +
        "\"  alt = \"100.0\"\r\n      surface = \"ASPHALT\"  heading = \"90.0\"  length = "
        "\"3000.0\"  width = \"45.0\"  number = \"09\"  designator = \"NONE\"\r\n"
        "      patternAltitude = \"300.0\"  primaryTakeoff = \"TRUE\"  primaryLanding = \"TRUE\"  "
        "primaryPattern = \"LEFT\"\r\n      secondaryTakeoff = \"TRUE\"  secondaryLanding = "
        "\"TRUE\"  secondaryPattern = \"RIGHT\">\r\n"
        "      <Markings\r\n         edges = \"TRUE\"\r\n         threshold = \"TRUE\"/>\r\n"
        "      <Ils\r\n         lat = \"" +
        num(lat) + "\"\r\n         lon = \"" + num(lon - 0.02) +
        "\"\r\n         alt = \"100.0\"\r\n         heading = \"90.0\"\r\n         frequency = "
        "\"110.3\"\r\n         end = \"PRIMARY\"\r\n         range = \"50004.0\"\r\n         "
        "ident = \"ITST\"\r\n         name = \"ILS 09\">\r\n         <GlideSlope\r\n"
        "            lat = \"" +
        num(lat) + "\"\r\n            lon = \"" + num(lon - 0.012) +
        "\"\r\n            alt = \"100.0\"\r\n            pitch = \"3.0\"\r\n            range = "
        "\"50004.0\"/>\r\n      </Ils>\r\n   </Runway>\r\n</Airport>\r\n\r\n";
}

void appendSceneryObject(QByteArray& out, int n) {
    // A grid with 1000 objects to a column: number 12345 lies at latitude 35.345 and longitude
    // -109.988. The leading XML comment is part of the input, so the import has to get past one
    // for each object.
    out += "<!-- Scenery Object  " + QByteArray::number(n) +
           " - Hangar -->\r\n<SceneryObject\r\n    lat = \"" + num(35 + (n % 1000) * 0.001) +
           "\"\r\n    lon = \"" + num(-110 + (n / 1000) * 0.001) +
           "\"\r\n    alt = \"0.0\"\r\n    altitudeIsAgl = \"TRUE\"\r\n    pitch = \"0.0\"\r\n"
           "    bank = \"0.0\"\r\n    heading = \"270.0\"\r\n    imageComplexity = \"SPARSE\">\r\n"
           "    <LibraryObject\r\n         name = \"0123456789abcdef0123456789abcdef\"  scale = "
           "\"1.0\"/>\r\n</SceneryObject>\r\n\r\n";
}

const QString& documentPath() {
    // Declared before path, whose initialiser uses it. The folder and the document in it last
    // until the program ends.
    static QTemporaryDir dir;
    // The initialiser runs once, so later calls just return the path. The file object closes when
    // the lambda returns, before anyone can read the document.
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("big.xml"));
        QByteArray out = "<?xml version=\"1.0\"?>\r\n<FSData\r\n   version = \"9.0\">\r\n\r\n";
        for (int n = 0; n < kAirports; ++n)
            appendAirport(out, n);
        for (int n = 0; n < kSceneryObjects; ++n)
            appendSceneryObject(out, n);
        out += "</FSData>\r\n";
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(out);
        return file;
    }();
    return path;
}

// Peak resident memory of this process, in MB.
double peakResidentMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line has the form "VmHWM: 204800 kB". Cutting off the six characters of the label and
    // taking the first word leaves the number, which becomes 200 MB. The result is -1 where the
    // file or the line does not exist.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    return -1;
}

double importOnce(const QString& path, int* objects = nullptr) {
    // A new window and model for each call, so no import starts with the objects of an earlier
    // one. Creating and destroying them lies outside the measured time.
    WindowClass window;
    auto scenery = std::make_unique<SceneryModelClass>();
    QElapsedTimer timer;
    timer.start();
    ImportXMLFile(*scenery, window, path, nullptr);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (objects)
        *objects = scenery->objects.Count();
    return ms;
}

// xmllint reading the file as a stream; the time in ms, -1 when it is missing.
double xmllintOnce(const QString& path) {
    // The search for the program is done before the clock starts; starting the process is part of
    // the time.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return -1;
    QProcess run;
    QElapsedTimer timer;
    timer.start();
    run.start(xmllint, {QStringLiteral("--stream"), QStringLiteral("--noout"), path});
    // -1 waits without a limit, where the default would give up after 30 seconds.
    run.waitForFinished(-1);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_XmllintStream(benchmark::State& state) {
    const QString& path = documentPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(xmllintOnce(path));
}
// The count is fixed at three, as one pass over the document is long. Real time is needed because
// xmllint works in a process of its own, whose processor time would not be counted here.
BENCHMARK(BM_XmllintStream)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Import(benchmark::State& state) {
    const QString& path = documentPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(importOnce(path));
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The fresh run: one import, printed as "ms objects peak-MB".
int reportImport(const QString& path) {
    int objects = 0;
    const double ms = importOnce(path, &objects);
    // printSummary() reads these fields by position, so their order must stay the same. The peak
    // is a high-water mark and still includes the model, although importOnce() has already freed
    // it.
    std::printf("%.3f %d %.3f\n", ms, objects, peakResidentMB());
    return 0;
}

void printSummary() {
    const QString& path = documentPath();
    double lint = 1e300;
    for (int i = 0; i < 3; ++i)
        lint = std::min(lint, xmllintOnce(path));
    // A separate process is needed for the memory figure: this one has held the whole document
    // while building it and has run imports before, which would raise its peak.
    const QList<QByteArray> fields = bench::runThisProgramWith(kImportOf, path);
    if (fields.size() < 3)
        std::printf("\nthe fresh import run failed\n");
    // value() returns an empty array for a missing field, so after a failed run the numbers below
    // come out as 0.
    const double import = fields.value(0).toDouble();
    const double peak = fields.value(2).toDouble();
    // Divided down to the same unit as the peak, which makes their ratio meaningful.
    const double size = static_cast<double>(QFile(path).size()) / (1024 * 1024);
    std::printf("\ndocument of %.1f MB, %s objects imported, %d boxes\n", size,
                fields.value(1).constData(), gPrompts->boxes);
    // Counts the boxes of imports made in this process; the fresh one has a prompts object of its
    // own.
    if (gPrompts->boxes > 0)
        std::printf("first box: %s\n", qPrintable(gPrompts->firstBox));
    std::printf("xmllint --stream %.1f ms | import (fresh process) %.1f ms = %.2fx\n", lint, import,
                import / lint);
    std::printf("memory: import process peak resident %.1f MB = %.2fx the file\n", peak,
                peak / size);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vmk::registerEveryKind();
    gPrompts = std::make_shared<SilentPrompts>();
    setPrompts(gPrompts);
    // Comes after the kinds and prompts are set up, which the import uses too, and before the
    // benchmarks, whose output would mix with the one line expected. Without this return the
    // second process would go on to the summary and start another one.
    if (qEnvironmentVariableIsSet(kImportOf))
        return reportImport(qEnvironmentVariable(kImportOf));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}

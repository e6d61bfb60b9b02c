// Generating the XML document of a large scenery: the 20,000-point airport of
// the taxiway benchmark (20,000 taxiway points, 25,000 segments, 2,000 parking
// spots) plus 24,000 other objects (250 airports with 4 runways each and both
// ILS, and stand-alone ILS, VOR and NDB stations; each airport with 40 library
// objects, 8 taxiway signs, 2 helipads, 4 start positions and an apron of 50
// to 200 vertices), and terrain areas (exclusion, flatten and surface areas,
// and one land/water-mask area of 100,000 points with 30,000 VTP lines, whose
// BGLC sources the generation writes too) written by the generation driver,
// beside a plain write of the same number of bytes. The LWM and VTP source
// writers are timed beside a plain write of their own bytes. The last lines
// printed give each time as a multiple of its plain write.
#include "areas/lwm_surface.h"
#include "core/desktop.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "generation/compile_list.h"
#include "generation/generation_host.h"
#include "generation/lwm_source_writer.h"
#include "generation/vtp_source_writer.h"
#include "generation/xml_generator.h"
#include "kinds/every_kind.h"
#include "map/window_class.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"
#include "support/big_airport.h"
#include "support/ground_sections.h"
#include "support/silent_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using namespace vmk;

// The append functions build the lines of a project file, which loadBig() writes to a temporary
// folder, loads into a model and completes with the taxiway network. scenery() keeps that one
// model for all benchmarks, so loading is paid once and outside the timing loops. The plain writes
// need the size of a real document, so sameSize() generates one first if none exists. After the
// registered benchmarks main() calls printSummary(), which times everything again in alternating
// rounds and prints the ratios. Kinds, compiler folder and prompts are set up in main() before the
// first load.
constexpr int kAirports = 250;
constexpr int kRunwaysPerAirport = 4;
constexpr int kStations = 3000; // of each: ILS, VOR, NDB
// Codes from ident() begin with K, so this one cannot match an ordinary airport.
const QString kBigAirport = QStringLiteral("XBIG");

using bench::SilentPrompts;

// Kept here as well as handed to setPrompts(), so that printSummary() can read how many boxes came
// up.
std::shared_ptr<SilentPrompts> gPrompts;

QString ident(int airport) {
    // Three digits in base 36, padded with zeros: 1 gives K001, 36 gives K010 and 250 gives K06Y.
    // Numbers up to 46655 fit the three digits.
    return QStringLiteral("K%1").arg(airport, 3, 36, QLatin1Char('0')).toUpper();
}

void appendAirport(QStringList& lines, int n, const QString& icao) {
    // The + binds tighter than <<, so the label and the code form one line. The closing line with
    // a single space separates this block from the next, as in the other builders.
    lines << QStringLiteral("AIRPORT %1").arg(n) << QStringLiteral("-ACTIVE = True")
          << QStringLiteral("-NAME = \"Airport number %1\"").arg(n)
          << QStringLiteral("-ICAO = ") + icao
          << QStringLiteral("-LATITUDE_DD = %1").arg(40 + n * 0.001, 0, 'f', 6)
          << QStringLiteral("-LONGITUDE_DD = %1").arg(-100 - n * 0.001, 0, 'f', 6)
          << QStringLiteral("-ALTITUDE = 433 FT") << QStringLiteral("-MAGVAR = -12.5")
          << QStringLiteral("-COMFREQ = TOWER 119.9 \"Tower\"")
          << QStringLiteral("-EDGELIGHT = 1 10 20 40.0001 -100.0001") << QStringLiteral(" ");
}

void appendRunway(QStringList& lines, int n, int airport, int end) {
    // Gives 1, 10, 1, 10 for ends 0 to 3, so the headings are 10 and 100 degrees in turn. Two
    // runways of an airport therefore share a designation and differ in their running number n and
    // in POSX (0, 300, 600, 900).
    const int number = 1 + (end * 9) % 18;
    lines << QStringLiteral("RUNWAY %1").arg(n) << QStringLiteral("-ICAO = ") + ident(airport)
          << QStringLiteral("-ID = %1 L").arg(number, 2, 10, QLatin1Char('0'))
          << QStringLiteral("-ACTIVE = True") << QStringLiteral("-POSX = %1").arg(end * 300)
          << QStringLiteral("-POSY = 0") << QStringLiteral("-LENGTH = 3000 M")
          << QStringLiteral("-WIDTH = 45 M") << QStringLiteral("-ELEVATION = 433 FT MSL")
          << QStringLiteral("-HEADING = %1").arg(number * 10)
          << QStringLiteral("-RWYMARKERS = 1 1 1 0 1 0 1 1 0")
          << QStringLiteral("-RWYLIGHTS = HIGH HIGH") << QStringLiteral("-SURFACE = ASPHALT")
          << QStringLiteral("-LIGHTSPRIMARY = 1 1 0 ALSF2 1")
          << QStringLiteral("-VASIPRIMARY = 1 PAPI4 LEFT 3")
          << QStringLiteral("-VASIPRIMARYLOCATION = 20 M 300 M 9 M")
          << QStringLiteral("-ILSDEBUT = 110.3 MHZ 3 D ITST Runway ILS")
          << QStringLiteral("-ILSDEBUTRANGE = 27 NM") << QStringLiteral("-BEACONSNEAR = 1 1000 M")
          << QStringLiteral("-BEACONSNEAR = 2 7000 M")
          << QStringLiteral("-ILSFIN = 111.7 MHZ 3 D ITSS Other end NODME")
          << QStringLiteral("-ILSFINRANGE = 20 NM") << QStringLiteral(" ");
}

void appendStations(QStringList& lines, int n) {
    // Spreads the stations evenly: n = 1 goes to airport 2, n = 249 to airport 250 and n = 250
    // back to airport 1. With 3000 stations each airport gets 12 stand-alone ILS.
    const int airport = 1 + n % kAirports;
    lines << QStringLiteral("ILS %1").arg(n) << QStringLiteral("-ICAO = ") + ident(airport)
          << QStringLiteral("-ACTIVE = -1") << QStringLiteral("-POSX = %1").arg(n % 900)
          << QStringLiteral("-POSY = -200") << QStringLiteral("-RUNWAY = 05")
          << QStringLiteral("-ID = I%1 Stand alone").arg(n % 1000)
          << QStringLiteral("-FREQ = 108.9") << QStringLiteral("-ELEVATION = 430 FT MSL")
          << QStringLiteral("-GSPOINTS = 450 -180") << QStringLiteral("-GLIDESLOPE = 3.2")
          << QStringLiteral("-RANGE = 18 NM") << QStringLiteral("-LOCPOINTS = 1500 -100")
          << QStringLiteral("-LOCALIZER = 50 -18.5 5") << QStringLiteral("-WIDTH = 5")
          << QStringLiteral(" ");
    // The VOR and the NDB carry their own latitude and longitude instead of an airport code. They
    // step north by 0.0001 degrees, the VORs from 40 to 40.3 and the NDBs from 41 to 41.3, while
    // their names repeat after 100.
    lines << QStringLiteral("VOR %1").arg(n) << QStringLiteral("-ACTIVE = True")
          << QStringLiteral("-LATITUDE = %1").arg(40 + n * 0.0001, 0, 'f', 6)
          << QStringLiteral("-LONGITUDE = -100.3") << QStringLiteral("-FREQUENCE = 113.8")
          << QStringLiteral("-RANGE = 40 NM") << QStringLiteral("-NOM = V%1 \"Vor\"").arg(n % 100)
          << QStringLiteral("-TYPE = HIGH") << QStringLiteral("-ALTITUDE = 400 FT")
          << QStringLiteral(" ");
    lines << QStringLiteral("NDB %1").arg(n) << QStringLiteral("-ACTIVE = True")
          << QStringLiteral("-LATITUDE = %1").arg(41 + n * 0.0001, 0, 'f', 6)
          << QStringLiteral("-LONGITUDE = -100.35") << QStringLiteral("-FREQUENCE = 350")
          << QStringLiteral("-PORTEE = 25 NM") << QStringLiteral("-NOM = N%1 \"Ndb\"").arg(n % 100)
          << QStringLiteral("-TYPE = HH") << QStringLiteral("-ALTITUDE = 300 FT")
          << QStringLiteral(" ");
}

// Each airport's own objects: 40 library objects, 8 taxiway signs, 2
// helipads, 4 start positions and an apron of 50 to 200 vertices.
void appendGroundObjects(QStringList& lines) {
    // Numbers run on from one airport to the next within a kind. Airport 1 has library objects 1
    // to 40, airport 2 has 41 to 80, and the last one ends at 10000. The factor in each formula
    // must equal the bound of its loop, or numbers would repeat or leave gaps.
    for (int a = 1; a <= kAirports; ++a) {
        const QString icao = ident(a);
        for (int i = 0; i < 40; ++i)
            bench::appendLibraryObject(lines, (a - 1) * 40 + i + 1, icao);
        for (int i = 0; i < 8; ++i)
            bench::appendTaxiSign(lines, (a - 1) * 8 + i + 1, icao);
        for (int i = 0; i < 2; ++i)
            bench::appendHelipad(lines, (a - 1) * 2 + i + 1, icao);
        for (int i = 0; i < 4; ++i)
            bench::appendStartPosition(lines, (a - 1) * 4 + i + 1, icao);
        // The remainder lies between 0 and 150, which gives 50 to 200 vertices: airport 1 has 87,
        // airport 4 has 198, airport 5 has 84. As 37 and 151 share no factor, the first 151
        // airports take every count in that range once.
        bench::appendApron(lines, a, icao, 50 + (a * 37) % 151);
    }
}

constexpr int kMaskPoints = 100000;
constexpr int kMaskVTPLines = 30000;

// Terrain areas near the first airports: 20 exclusion rectangles, 20 flatten
// areas, 20 surface areas, and the one large land/water mask.
void appendAreas(QStringList& lines) {
    for (int n = 1; n <= 20; ++n) {
        // The areas step north by 0.01 degrees, the height of an exclusion rectangle, so
        // neighbouring rectangles share an edge: number 1 spans 40.00 to 40.01 and number 2 spans
        // 40.01 to 40.02.
        const double lat = 40 + n * 0.01;
        lines << QStringLiteral("EXCLUDE %1").arg(n) << QStringLiteral("-ACTIVE = True")
              << QStringLiteral("-MAX = 4");
        // Offsets in latitude and longitude, clockwise from the north-west corner. The -MAX value
        // above equals the number of corners written.
        const double corners[4][2] = {{0, 0}, {0, 0.01}, {-0.01, 0.01}, {-0.01, 0}};
        for (int c = 0; c < 4; ++c)
            lines << QStringLiteral("-POINTLL = %1 %2 %3")
                         .arg(c + 1)
                         .arg(lat + corners[c][0], 0, 'f', 6)
                         .arg(-100.2 + corners[c][1], 0, 'f', 6);
        lines << QStringLiteral(" ");
        lines << QStringLiteral("FLATTEN %1").arg(n) << QStringLiteral("-ACTIVE = True")
              << QStringLiteral("-ALTITUDE = 433 FT MSL") << QStringLiteral("-MAX = 6");
        // The loop counter serves as the angle in radians, so the points lie one radian apart on a
        // circle of 0.002 degrees. The sixth is at 5 radians, about 286 degrees, and the closing
        // side spans the remaining 1.28 radians.
        for (int c = 0; c < 6; ++c)
            lines << QStringLiteral("-POINTLL = %1 %2 %3")
                         .arg(c + 1)
                         .arg(lat + 0.002 * std::cos(c), 0, 'f', 6)
                         .arg(-100.4 + 0.002 * std::sin(c), 0, 'f', 6);
        lines << QStringLiteral(" ");
        lines << QStringLiteral("SURFACETYPE %1").arg(n) << QStringLiteral("-ACTIVE = True")
              << QStringLiteral("-SURFACETYPE = 3") << QStringLiteral("-LENGTH = 300")
              << QStringLiteral("-WIDTH = 40") << QStringLiteral("-POSX = %1").arg(n * 500)
              << QStringLiteral("-POSY = 300") << QStringLiteral(" ");
    }
    // The name given here is also part of the file names in maskSourcePath(), so the two have to
    // change together.
    lines << QStringLiteral("LWMSURFACETYPE 1") << QStringLiteral("-ACTIVE = True")
          << QStringLiteral("-NAME = Big Lake") << QStringLiteral("-LATITUDE = 40.1")
          << QStringLiteral("-LONGITUDE = -100.1") << QStringLiteral("-ALTITUDE = 310 M MSL")
          << QStringLiteral("-FLAGS = 1 1") << QStringLiteral("-LWMASK = 0");
    // A ring of points crossing many LOD-13 areas of one cell.
    for (int i = 1; i <= kMaskPoints; ++i) {
        // The column drifts from 0 to 31 over the whole ring, and i % 3 makes successive points
        // jump between neighbouring columns; the outer remainder wraps the sum back into 0 to 31.
        // For i = 50000 this is 16 + 2 = 18.
        const int areaX = (i * 32 / kMaskPoints + (i % 3)) % 32;
        // The row moves on about every 143 points and wraps after 32 rows. For i = 50000, 350 % 32
        // gives 30.
        const int areaY = (i * 7 / 1000) % 32;
        // Both factors are odd, so within any 256 successive points each offset takes every value
        // from 0 to 255 once.
        const int subX = (i * 37) % 256;
        const int subY = (i * 91) % 256;
        // The fields after the two fixed ones repeat one place in two ways: as whole coordinates,
        // then as area and offset. For i = 50000 the offsets are 144 and 112, and the coordinates
        // 18 * 255 + 144 + 4080 = 8814 and 30 * 255 + 112 + 4080 = 11842. A change to one form
        // must be made in the other too.
        lines << QStringLiteral("-POINT = %1 %2 %3 170 141 %4 %5 %6 %7 %8 %9")
                     .arg(i)
                     .arg(5000 * std::cos(i * 6.2831853 / kMaskPoints), 0, 'f', 3)
                     .arg(5000 * std::sin(i * 6.2831853 / kMaskPoints), 0, 'f', 3)
                     .arg(areaX * 255 + subX + 4080)
                     .arg(areaY * 255 + subY + 4080)
                     .arg(areaX)
                     .arg(areaY)
                     .arg(subX)
                     .arg(subY);
    }
    // These lines are numbered from 0, unlike the points above. Both coordinates stay within 4080
    // to 12079, and the pairs repeat after 8000 lines, so the 30000 lines cover 8000 different
    // places.
    for (int i = 0; i < kMaskVTPLines; ++i)
        lines << QStringLiteral("-VTPPOINT = %1 VTPPoint2 %2, %3")
                     .arg(i)
                     .arg(4080 + i % 8000)
                     .arg(4080 + (i * 7) % 8000);
    lines << QStringLiteral("-VTPTYPE = \"1024\" ;unknown/perennial")
          << QStringLiteral("-VTPLANDCLASS = \"1025\"") << QStringLiteral(" ");
}

QTemporaryDir& folder() {
    // Created on the first call and removed with its contents when the program ends. The project,
    // the document and the sources all live in it.
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<SceneryModelClass> loadBig(WindowClass& window) {
    const QString path = folder().filePath(QStringLiteral("big.vmk"));
    if (!QFile::exists(path)) {
        QStringList lines{
            QStringLiteral("; big.vmk"),         QStringLiteral(" "),
            QStringLiteral("GENERAL"),           QStringLiteral("-FILEFORMAT = 300117 4000"),
            QStringLiteral("-NAME = Big"),       QStringLiteral("-LATITUDE = 40"),
            QStringLiteral("-LONGITUDE = -100"), QStringLiteral(" ")};
        for (int a = 1; a <= kAirports; ++a)
            appendAirport(lines, a, ident(a));
        // The airport that holds the taxiway network.
        appendAirport(lines, kAirports + 1, kBigAirport);
        // Counts on across airports, so the runways are numbered 1 to 1000.
        int runway = 0;
        for (int a = 1; a <= kAirports; ++a)
            for (int r = 0; r < kRunwaysPerAirport; ++r)
                appendRunway(lines, ++runway, a, r);
        for (int s = 1; s <= kStations; ++s)
            appendStations(lines, s);
        appendGroundObjects(lines);
        appendAreas(lines);
        lines << QStringLiteral("FIN");
        writeTextFileLines(path, lines);
    }
    auto scenery = std::make_unique<SceneryModelClass>();
    // The paths are set before the model is reset and loaded. The taxiway network comes last
    // because it is not in the project file and belongs to an airport that the load has to create
    // first.
    setProjectFilePaths(*scenery, path);
    ResetSceneryModel(*scenery);
    LoadVellumarkFile(*scenery, window);
    AddBigTaxiwayNetwork(*scenery, kBigAirport);
    return scenery;
}

// Declared before gScenery and so destroyed after it, which lets the window outlive the model
// loaded with it.
WindowClass gWindow;
std::unique_ptr<SceneryModelClass> gScenery;

SceneryModelClass& scenery() {
    // The load waits for the first call, by which time main() has created the application and
    // registered the kinds.
    if (!gScenery)
        gScenery = loadBig(gWindow);
    return *gScenery;
}

QString documentPath() {
    // This has to be the file that GenerateSceneryXML writes for big.vmk, since sameSize() reads
    // its size after a generation.
    return folder().filePath(QStringLiteral("big.XML"));
}

// The plain write the generation is measured against: the document's size in
// bytes written in one go to the document's own file, so that both find the
// file and the page cache alike (emptying a large file of its last contents
// is a good part of the cost).
void plainWrite(const QByteArray& bytes) {
    QFile file(documentPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray sameSize() {
    scenery();
    // An existing file will do even if a plain write left it, because that write has the same size
    // as the generated document. A run filtered down to the plain write still gets a real size
    // this way.
    if (!QFile::exists(documentPath()))
        GenerateSceneryXML(scenery());
    // The content does not matter, as only the number of bytes is compared.
    return QByteArray(QFileInfo(documentPath()).size(), 'x');
}

void BM_PlainWrite(benchmark::State& state) {
    const QByteArray bytes = sameSize();
    for (auto _ : state)
        plainWrite(bytes);
}
// Wall-clock time is used because a write can wait for the file system without using the
// processor; for the parallel generation it also covers work done on other threads.
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

bool generate(PartWriting writing) {
    GenerationHost none;
    return GenerateSceneryXML(scenery(), none, writing);
}

void BM_GenerateXML_Serial(benchmark::State& state) {
    // Loads the model ahead of the loop, so that the first iteration does not include it.
    scenery();
    for (auto _ : state)
        benchmark::DoNotOptimize(generate(PartWriting::Serial));
}
BENCHMARK(BM_GenerateXML_Serial)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenerateXML_Parallel(benchmark::State& state) {
    scenery();
    for (auto _ : state)
        benchmark::DoNotOptimize(generate(PartWriting::Parallel));
}
BENCHMARK(BM_GenerateXML_Parallel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The land/water-mask area and its sources' own plain writes.
const LWMSurfaceStruct& maskRecord() {
    static LWMSurfaceStruct record;
    // Zero points means that the copy has not been made yet. The cast gives null for other kinds
    // of object, so the single mask area of appendAreas() is what ends up in the record, and later
    // calls skip the search.
    if (record.NumPoints == 0)
        for (SceneryObject& object : scenery().objects)
            if (auto* area = dynamic_cast<LWMSurfaceClass*>(&object))
                record = area->record();
    return record;
}

void plainWriteTo(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QString maskSourcePath(const char* suffix) {
    // Made of the project's name, big, and the area's name, Big Lake. It has to match the name the
    // source writers use, or the plain write would measure a different file.
    return folder().filePath(QStringLiteral("big_Big Lake") + QLatin1String(suffix));
}

void BM_PlainWriteLWMBytes(benchmark::State& state) {
    // The bytes are built before the loop, leaving just the write in the measured time.
    const QByteArray bytes = lwmSourceBytes(maskRecord());
    for (auto _ : state)
        plainWriteTo(maskSourcePath("_LWMSource.ASM"), bytes);
}
BENCHMARK(BM_PlainWriteLWMBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteLWMSource(benchmark::State& state) {
    const LWMSurfaceStruct& record = maskRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteLWMSource(record, scenery()));
}
BENCHMARK(BM_WriteLWMSource)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteVTPSource(benchmark::State& state) {
    const LWMSurfaceStruct& record = maskRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteVTPSource(record, scenery()));
}
BENCHMARK(BM_WriteVTPSource)->Unit(benchmark::kMillisecond)->UseRealTime();

double bestOf(int runs, const std::function<void()>& run) {
    // Larger than any real time, so the first run replaces it. The minimum is taken because
    // disturbances from the rest of the system can only make a run slower.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        // Nanoseconds to milliseconds.
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

void printSummary() {
    const QByteArray bytes = sameSize();
    // Each in turn, the best of each. Each way of writing is timed after a
    // write of its own: what the file system still does for the file written
    // before (a flush started on closing it, pages to free) falls on the
    // next write of that file, and a plain write leaves it more of that work
    // than a generation does.
    double plain = 1e300;
    double serial = 1e300;
    double parallel = 1e300;
    const auto afterItself = [](double& best, const std::function<void()>& run) {
        // This first run is not timed; the two after it are. Over five rounds each way of writing
        // runs 15 times, and its best time comes from 10 of them.
        run();
        best = std::min(best, bestOf(2, run));
    };
    // Alternating spreads a slow spell of the machine over all three. The order within a round
    // matters as well: the parallel generation comes last, so the document file ends up holding
    // XML rather than the filler of the plain write, and the copy made at the end relies on that.
    for (int round = 0; round < 5; ++round) {
        afterItself(plain, [&] { plainWrite(bytes); });
        afterItself(serial, [] { generate(PartWriting::Serial); });
        afterItself(parallel, [] { generate(PartWriting::Parallel); });
    }
    // The byte count is cast because %lld needs exactly a long long, whatever integer type size()
    // returns.
    std::printf("\nscenery of %d objects, document %lld bytes, %d boxes\n",
                scenery().objects.Count(), static_cast<long long>(bytes.size()), gPrompts->boxes);
    std::printf("plain write %.1f ms | generate serial %.1f ms = %.2fx | parallel %.1f ms = "
                "%.2fx\n",
                plain, serial, serial / plain, parallel, parallel / plain);
    const LWMSurfaceStruct& record = maskRecord();
    const QByteArray lwmBytes = lwmSourceBytes(record);
    const QByteArray vtpBytes = vtpSourceBytes(record);
    double plainLWM = 1e300, lwm = 1e300, plainVTP = 1e300, vtp = 1e300, lwmText = 1e300;
    for (int round = 0; round < 5; ++round) {
        afterItself(plainLWM, [&] { plainWriteTo(maskSourcePath("_LWMSource.ASM"), lwmBytes); });
        afterItself(lwm, [&] { WriteLWMSource(record, scenery()); });
        // Builds the text without writing it, which shows how much of the writer's time goes into
        // formatting and how much into the file.
        afterItself(lwmText, [&] { benchmark::DoNotOptimize(lwmSourceBytes(record)); });
        afterItself(plainVTP, [&] { plainWriteTo(maskSourcePath("_VTPSource.ASM"), vtpBytes); });
        afterItself(vtp, [&] { WriteVTPSource(record, scenery()); });
    }
    std::printf("LWM source of %d points, %lld bytes: plain write %.2f ms | writer %.2f ms = "
                "%.2fx (its text alone %.2f ms)\n",
                record.NumPoints, static_cast<long long>(lwmBytes.size()), plainLWM, lwm,
                lwm / plainLWM, lwmText);
    std::printf("VTP source of %d lines, %lld bytes: plain write %.2f ms | writer %.2f ms = "
                "%.2fx\n",
                record.NumVTPLines, static_cast<long long>(vtpBytes.size()), plainVTP, vtp,
                vtp / plainVTP);
    // A copy of the document for comparing the output of two builds.
    const QString keep = qEnvironmentVariable("VMK_BENCH_KEEP_DOCUMENT");
    if (!keep.isEmpty()) {
        // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
        QFile::remove(keep);
        QFile::copy(documentPath(), keep);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Lets the program run without a display, but leaves a platform chosen by the user alone. It
    // has to happen before QApplication is created, which reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vmk::registerEveryKind();
    // The BGLC sources go to the compiler's folder.
    gDesktop.CompilerDirectory = folder().filePath(QStringLiteral("bglcomp.exe"));
    // Installed before anything is loaded or generated, so that a message raised there is counted
    // instead of waiting for a click.
    gPrompts = std::make_shared<SilentPrompts>();
    setPrompts(gPrompts);
    // Takes the library's own options out of argv; whatever is left is reported as an error by the
    // check below.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    // Frees the model while the QApplication still exists, instead of during the destruction of
    // globals after main() has returned.
    gScenery.reset();
    return 0;
}

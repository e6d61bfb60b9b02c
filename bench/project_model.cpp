// Loading and editing a large scenery: 50,000 objects filed, found, re-filed
// and removed, and the project-file lines of 50,000 sections tokenised.
#include "core/kept_section.h"
#include "core/project_line_reader.h"
#include "core/scenery_model.h"
#include "map/window_class.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 50000;

// Each object takes nine lines: a header, seven fields and a line holding one space. With the four
// opening lines and FIN that makes 450,005 lines. The comment text holds both quotes and a
// semicolon.
QStringList projectLines() {
    QStringList lines{QStringLiteral("; big.vmk"), QStringLiteral("GENERAL"),
                      QStringLiteral("-NAME = Big"), QStringLiteral(" ")};
    for (int i = 1; i <= kObjects; ++i) {
        lines << QStringLiteral("TAXIPOINT %1").arg(i) << QStringLiteral("-ACTIVE = True")
              << QStringLiteral("-DISPLAY = 4 255 16777215") << QStringLiteral("-ICAO = XXXX")
              << QStringLiteral("-LATITUDE = 47.%1").arg(i)
              << QStringLiteral("-LONGITUDE = 8.%1").arg(i) << QStringLiteral("-TYPE = NORMAL")
              << QStringLiteral("-COMMENT = \"point; %1\" of the apron").arg(i)
              << QStringLiteral(" ");
    }
    lines << QStringLiteral("FIN");
    return lines;
}

void BM_LoadSections(benchmark::State& state) {
    const QStringList lines = projectLines();
    for (auto _ : state) {
        // The model, window and reader are rebuilt inside the timed loop, so each pass begins at
        // the first line with no objects, and freeing the document counts in the time.
        vmk::SceneryModelClass model;
        vmk::WindowClass window;
        vmk::TextLineFile file(lines);
        std::unique_ptr<vmk::SceneryObject> current;
        QStringList tokens;
        int32_t lineCount = 0;
        int count = 0;
        while (true) {
            vmk::LectureLigneKrv(tokens, lineCount, count, file);
            // The open object is handed the line before it is known to belong to it, so it also
            // receives the header line that ends its section.
            if (current)
                current->ReadKRVFile(model, tokens);
            // The count is tested first because tokens[1] is read just when the line gave tokens.
            // A leading dash keeps the section open; another first token, or a count of 0, closes
            // and files it.
            if (count != 0 && tokens[1].startsWith(QLatin1Char('-')))
                continue;
            if (current)
                model.objects.Add(current->keystring(), current);
            // Leaves no object open whatever Add did with the pointer, so lines under a header
            // other than TAXIPOINT go to none.
            current.reset();
            if (count == 0)
                break;
            if (tokens[1] == QLatin1String("TAXIPOINT")) {
                current = std::make_unique<vmk::KeptSectionClass>(tokens[1]);
                current->ConstructObject(model, window, QString());
            }
        }
        benchmark::DoNotOptimize(model.objects.Count());
    }
}
BENCHMARK(BM_LoadSections)->Unit(benchmark::kMillisecond);

void BM_FileFindRekeyRemove(benchmark::State& state) {
    for (auto _ : state) {
        vmk::SceneryModelClass model;
        // Plain pointers beside the model's own storage, each usable until its object is removed
        // below.
        std::vector<vmk::SceneryObject*> filed;
        filed.reserve(kObjects);
        for (int i = 1; i <= kObjects; ++i) {
            std::unique_ptr<vmk::SceneryObject> object =
                std::make_unique<vmk::KeptSectionClass>(QStringLiteral("VOR"));
            object->setIndex(i);
            filed.push_back(model.objects.AddWithIndexBump(object));
        }
        // The index is padded to five digits, so 7 is looked up as VOR00007.
        for (int i = 1; i <= kObjects; ++i)
            benchmark::DoNotOptimize(
                model.objects.Item(QStringLiteral("VOR%1").arg(i, 5, 10, QChar('0'))));
        for (vmk::SceneryObject* object : filed) {
            // The new index is set before Rekey, which is given the object alone. Indices 1 to
            // 50000 become 50001 to 100000, so no new one equals an old one still waiting its
            // turn.
            object->setIndex(object->Index() + kObjects);
            model.objects.Rekey(*object);
        }
        // Remove in a scattered order, as deletes in an editing session do
        // (7919 is prime to the count, so every object comes once).
        for (size_t i = 0; i < filed.size(); ++i)
            model.objects.Remove(filed[(i * 7919) % filed.size()]);
        benchmark::DoNotOptimize(model.objects.Count());
    }
}
BENCHMARK(BM_FileFindRekeyRemove)->Unit(benchmark::kMillisecond);

void BM_TokenizeLines(benchmark::State& state) {
    const QStringList lines = projectLines();
    for (auto _ : state) {
        vmk::TextLineFile file(lines);
        QStringList tokens;
        int32_t lineCount = 0;
        int count = 0;
        // The count starts at 0, so a line has to be read before it can be tested.
        do
            vmk::LectureLigneKrv(tokens, lineCount, count, file);
        while (count);
        benchmark::DoNotOptimize(lineCount);
    }
}
BENCHMARK(BM_TokenizeLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

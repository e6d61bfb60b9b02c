// Decimal text of the generated XML document over 1,000,000 values of the
// kinds a large scenery holds: latitudes and longitudes of full precision,
// headings with a decimal or two, whole widths and lengths. Reported per value
// (items per second), for the bytes alone and quoted into a generated source;
// a picture of another shape beside them for the general formatter.
#include "core/numbers.h"
#include "core/generated_source.h"
#include "core/xml_values.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace vmk;

constexpr int kValues = 1000000;

const std::vector<double>& documentValues() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(5);
        std::uniform_real_distribution<double> latitude(-90, 90);
        std::uniform_real_distribution<double> longitude(-180, 180);
        std::uniform_real_distribution<double> heading(0, 360);
        std::uniform_int_distribution<int> whole(0, 300);
        std::vector<double> v;
        v.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            switch (i % 10) {
            case 0:
            case 1:
            case 2:
            case 3:
                v.push_back(latitude(random));
                break;
            case 4:
            case 5:
            case 6:
            case 7:
                v.push_back(longitude(random));
                break;
            case 8:
                v.push_back(std::round(heading(random) * 10) / 10);
                break;
            default:
                v.push_back(whole(random));
                break;
            }
        }
        return v;
    }();
    return values;
}

const QString kXMLPattern = QStringLiteral("###0.0##############");

void BM_DecimalBytes_XML(benchmark::State& state) {
    const std::vector<double>& values = documentValues();
    for (auto _ : state) {
        qsizetype total = 0;
        for (double value : values)
            total += decimalBytes(value, kXMLPattern).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_AppendQuotedDecimal(benchmark::State& state) {
    const std::vector<double>& values = documentValues();
    for (auto _ : state) {
        GeneratedSource source;
        for (double value : values)
            appendQuotedDecimal(source, value);
        benchmark::DoNotOptimize(source.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_DecimalBytes_OtherPicture(benchmark::State& state) {
    const std::vector<double>& values = documentValues();
    const QString pattern = QStringLiteral("#0.000");
    for (auto _ : state) {
        qsizetype total = 0;
        for (double value : values)
            total += decimalBytes(value, pattern).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

} // namespace

BENCHMARK(BM_DecimalBytes_XML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendQuotedDecimal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecimalBytes_OtherPicture)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

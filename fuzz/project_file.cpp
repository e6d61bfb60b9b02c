// The project file loader: any bytes read as a project file into a document,
// which is then written back. What was written reads back to a document that
// writes the same bytes again.
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_writer.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "fuzz_support.h"
#include "map/window_class.h"

#include <QDateTime>

namespace {

const QDateTime kWhen(QDate(2026, 1, 2), QTime(3, 4, 5));

// Loads the file into a fresh document and gives its bytes as written, or
// nothing when the load failed or stopped part-way.
std::optional<QByteArray> loadAndWrite(const QString& path) {
    vmk::SceneryModelClass scenery;
    vmk::WindowClass window;
    vmk::setProjectFilePaths(scenery, path);
    vmk::ResetSceneryModel(scenery);
    // A load the user stopped (the fuzzer cancels every question) holds only
    // part of the file: its bytes are not the file's to compare.
    if (!vmk::LoadVellumarkFile(scenery, window) || scenery.PartialLoadFlag != 0)
        return std::nullopt;
    return vmk::projectFileBytes(scenery, kWhen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    const auto written =
        loadAndWrite(vmk::fuzz::writeInputFile("input.vmk", vmk::fuzz::bytesOf(data, size)));
    if (!written)
        return 0;
    const auto again = loadAndWrite(vmk::fuzz::writeInputFile("input.vmk", *written));
    vmk::fuzz::check(again.has_value(), "a written project file does not load");
    vmk::fuzz::check(*again == *written, "a written project file reads back differently");
    return 0;
}

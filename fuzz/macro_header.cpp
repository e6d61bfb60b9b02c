// The ";" header lines of a macro file.
#include "core/scenery_model.h"
#include "fuzz_support.h"
#include "objects/macro_binding.h"
#include "objects/user_api.h"

// Nothing the macro code gives back is checked here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    const QString path =
        vmk::fuzz::writeInputFile(QStringLiteral("input.api"), vmk::fuzz::bytesOf(data, size));
    vmk::SceneryModelClass scenery;
    vmk::APIHeaderStruct header;
    vmk::InitAPIHeader(header);
    vmk::ReadAPIHeader(path, header, scenery);
    vmk::UserAPIStruct record;
    // All textures go into one record, in the order the header holds them, so a long list or a
    // repeated name reaches AddMacroTexture as well.
    for (const QString& texture : header.Textures)
        vmk::AddMacroTexture(record, texture);
    return 0;
}

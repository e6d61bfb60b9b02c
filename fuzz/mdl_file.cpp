// A user MDL model file: its leading records and chunks.
#include "fuzz_support.h"
#include "objects/mdl_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    const QByteArray bytes = vmk::fuzz::bytesOf(data, size);
    const vmk::MDLFileHeader whole = vmk::readMDLBytes(bytes);
    const vmk::MDLFileHeader box = vmk::readMDLBytes(bytes, vmk::MDLReading::UpToBoundingBox);
    // Reading up to the box reads the same bytes up to there.
    vmk::fuzz::check(box.hasBounds == whole.hasBounds, "the bounding box found only once");
    if (box.hasBounds)
        vmk::fuzz::check(box.bounds == whole.bounds, "two bounding boxes read");
    vmk::fuzz::check(whole.textures.size() >= box.textures.size(), "more textures before the box");
    whole.compilerText();
    const QString path = vmk::fuzz::writeInputFile(QStringLiteral("input.mdl"), bytes);
    const vmk::MDLFileHeader fromFile = vmk::readMDLFile(path);
    vmk::fuzz::check(fromFile.textures == whole.textures && fromFile.problem == whole.problem,
                     "the file reads otherwise than its bytes");
    return 0;
}

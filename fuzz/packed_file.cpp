// The packed file: both stages alone and together, in memory and through
// the file routine.
#include "core/packed_file.h"
#include "fuzz_support.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    const QByteArray bytes = vmk::fuzz::bytesOf(data, size);
    // Each stage gets the raw input by itself, so run-length expansion also meets bytes that did
    // not come from the code-stream decoder.
    vmk::decodeCodeStream(bytes);
    vmk::expandRunLength(bytes);
    const auto unpacked = vmk::decompressBytes(bytes);
    const QString source = vmk::fuzz::writeInputFile(QStringLiteral("input.pak"), bytes);
    const QString target = QDir(vmk::fuzz::scratchFolder()).filePath(QStringLiteral("output"));
    // The output name is the same for every input, so the file left by the one before is removed
    // first.
    QFile::remove(target);
    const bool written = vmk::DecompressFile(source, target);
    // Only success or failure is compared, not the unpacked contents.
    vmk::fuzz::check(written == unpacked.has_value(),
                     "the file routine and the bytes disagree about the input");
    return 0;
}

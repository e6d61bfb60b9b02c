#include "objects/mdl_model_file.h"

#include "objects/mdl_file_reader.h"

namespace vmk {

std::optional<MDLBounds> readModelBounds(const QString& sourcefile) {
    if (sourcefile.trimmed().isEmpty())
        return std::nullopt;
    const MDLFileHeader header = readMDLFile(mdlModelPath(sourcefile), MDLReading::UpToBoundingBox);
    if (!header.found || !header.hasBounds)
        return std::nullopt;
    // The file gives minimum X, Y, Z, then maximum X, Y, Z.
    const auto& b = header.bounds;
    return MDLBounds{b[0], b[3], b[2], b[5], b[1], b[4]};
}

} // namespace vmk

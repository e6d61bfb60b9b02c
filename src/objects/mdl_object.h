#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vmk {

// A user MDL model: what the generation, the compile step and the MDL library
// build know of it. MDLinBGLFlag 1 means the model is compiled into the
// scenery's own BGL (a ModelData element); 0 leaves it to a library.
// An MDL model's box as its file gives it, in metres: X east, Z north, Y up.
struct MDLBounds {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0, minY = 0, maxY = 0;
};

class MDLObjectClass {
public:
    QString name;
    QString description;
    // A bare file name lies in the MDL folder.
    QString sourcefile;
    int32_t fileoffset = 0;
    int16_t MDLinBGLFlag = 0;
    // Plain texture file names the model uses.
    QStringList textures;
};

} // namespace vmk

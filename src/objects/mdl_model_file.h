#pragma once

#include "objects/scenery_object_tables.h"

#include <QString>
#include <optional>

namespace vmk {

// The model file an MDL entry names, on this machine: a bare name lies in the
// MDL folder of the settings, a name with a folder part (as the file browser
// gives it) is taken as it stands.
QString mdlModelPath(const QString& sourcefile);

// The box of the model file an entry names; nothing when the file is missing
// or holds no bounding box.
std::optional<MDLBounds> readModelBounds(const QString& sourcefile);

} // namespace vmk

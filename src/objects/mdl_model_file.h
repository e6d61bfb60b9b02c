#pragma once

#include "objects/scenery_object_tables.h"

#include <QString>
#include <optional>

namespace vmk {

// The box of the model file an entry names; nothing when the file is missing
// or holds no bounding box.
std::optional<MDLBounds> readModelBounds(const QString& sourcefile);

} // namespace vmk

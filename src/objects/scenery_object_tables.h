#pragma once

#include "objects/mdl_object.h"

#include <QString>
#include <functional>
#include <optional>

namespace vmk {

struct SceneryObjectStruct;
// The box into the record's mdlBox.
void takeModelBox(SceneryObjectStruct& s, const MDLBounds& box);

// What a scenery object asks of the built-in tables and the user's MDL object
// list. The tables install these when they are filled; while a member is
// empty the object goes without it (no list entry, no box read).
struct SceneryObjectTables {
    // The first entry of the user's MDL object list with exactly this name.
    std::function<std::optional<MDLObjectClass>(const QString& name)> findMDLObject;
    // Reads a model file (a bare name lies in the MDL folder) for its box,
    // adding its textures to the list of textures to install; nothing when the
    // file is missing or unreadable.
    std::function<std::optional<MDLBounds>(const QString& sourcefile)> readMDLBounds;
};

SceneryObjectTables& sceneryObjectTables();

} // namespace vmk

#pragma once

#include "objects/mdl_object.h"

#include <QString>
#include <functional>
#include <optional>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// What the generation needs of kinds and windows that other parts of the
// program own. Each part installs its hook when it is built; a hook left empty
// means that part has nothing to add (no taxiway network to prepare, no MDL
// models, no macro objects, no BGLC sources, no automatic save).
struct GenerationHooks {
    // Once per active airport, while it is the current airport: the older taxi
    // paths become network objects and the segments get their name indexes.
    std::function<void(SceneryModelClass& scenery)> prepareTaxiwayNetwork;
    // The number of taxiway links of the current airport that name no object.
    std::function<int(SceneryModelClass& scenery, const QString& icaoIdent)>
        countUnresolvedTaxiwayLinks;
    // The MDL model an object uses (a scenery object or the repeated object of a
    // line); none for every other object.
    std::function<std::optional<MDLObjectClass>(SceneryObject& object)> modelOf;
    // True for a scenery object that calls a macro file (its SCASM call line
    // goes into the side file).
    std::function<bool(SceneryObject& object)> callsMacro;
    // Writes the land/water-mask and vector sources and adds their entries to
    // the compile list.
    std::function<void(SceneryModelClass& scenery)> writeBGLCSources;
    // The frame's Save command (the generation saves first when asked to).
    std::function<void()> saveActiveProject;
    // The frame's "Install BGL File" menu item follows the compile result.
    std::function<void(bool enabled)> setInstallCommandEnabled;
    // Builds and compiles the MDL library of the scenery.
    std::function<void(SceneryModelClass& scenery)> compileMDLLibrary;
};

GenerationHooks& generationHooks();

} // namespace vmk

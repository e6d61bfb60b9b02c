#pragma once

#include "objects/mdl_object.h"

#include <QList>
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
    // At the first active airport, while it is current: the older taxi paths
    // become network objects and every segment is re-linked. The conversion
    // covers every airport at once and a second run changes nothing, so the
    // later airports of the same generation do not repeat it.
    std::function<void(SceneryModelClass& scenery)> prepareTaxiwayNetwork;
    // Once per active airport, while it is current: its taxiway segments take
    // their name indexes (names missing from its list are added to it).
    std::function<void(const QList<SceneryObject*>& segments)> assignTaxiwayNameIndexes;
    // After the airports: the links of their segments that name no object.
    std::function<int(const SceneryModelClass& scenery, const QList<SceneryObject*>& segments)>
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

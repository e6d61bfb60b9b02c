#pragma once

#include "generation/bglc_sources.h"
#include "objects/line_class.h"
#include "objects/mdl_object.h"
#include "objects/scenery_object_class.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// Where kinds plug into the generation: MDL models, macro objects and
// land/water-mask sources. Each kind sets
// its member when it is added (the scenery object's are the defaults); a
// member left empty means nothing of that kind is in the program yet. Kinds that exist (the taxiway
// network) are called directly, and the frame's part comes through GenerationHost.
struct GenerationHooks {
    // The MDL model an object uses (a scenery object or the repeated object of a
    // line); none for every other object.
    std::function<std::optional<MDLObjectClass>(SceneryObject& object)> modelOf =
        [](SceneryObject& object) {
            std::optional<MDLObjectClass> model = sceneryObjectModel(object);
            return model ? model : lineModel(object);
        };
    // The class names of the kinds modelOf may find a model for: the
    // generation asks it of their objects only.
    QStringList modelKinds{QStringLiteral("SceneryObjectClass"), QStringLiteral("LineClass")};
    // True for a scenery object that calls a macro file, or a line of them
    // (their SCASM call lines go into the side file).
    std::function<bool(SceneryObject& object)> callsMacro = [](SceneryObject& object) {
        return sceneryObjectCallsMacro(object) || lineCallsMacro(object);
    };
    // Writes the land/water-mask and vector sources (through writeSourceFile)
    // and adds their entries to the compile list; false when one could not be
    // written.
    std::function<bool(SceneryModelClass& scenery)> writeBGLCSources = BGLCMain;
};

GenerationHooks& generationHooks();

} // namespace vmk

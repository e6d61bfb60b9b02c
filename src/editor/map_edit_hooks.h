#pragma once

#include "objects/scenery_object_class.h"

#include <QString>
#include <functional>

namespace vmk {

class SceneryObject;
class frmScenery;

// What the map window's editing hands to windows and routines of other parts
// of the program. Each part installs its entry when it is built; an entry
// left empty does nothing, so the map works before all of them exist.
struct MapEditHooks {
    // The "T" key on a selected apron: its selected edge gains or loses its
    // taxiway lights; true when the apron changed.
    std::function<bool(frmScenery&)> toggleTaxiEdge;
    // The source-includes dialog and the MDL object chooser (with the MDL list
    // saved after OK), modal.
    std::function<void(frmScenery&)> showSourceIncludes;
    std::function<void(frmScenery&)> showMDLObjects;
    // A new scenery object of a given type ("WINDSOCK", "API_OBJECT",
    // "TRIGGER", "EFFECT") takes that word into its record before its editor opens.
    std::function<void(SceneryObject& object, const QString& typeWord)> presetObjectType =
        presetSceneryObjectType;
    // The background-map editor for a new map ("Create Background Map...").
    std::function<void(frmScenery&)> createBackgroundMap;
};

MapEditHooks& editHooks();

} // namespace vmk

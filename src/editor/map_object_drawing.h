#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QPainter;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;

// The map's drawing of the document's objects, one routine for the map window
// and for whatever must draw exactly as the map does (a benchmark, a test).

// Told the error's description when an object's drawing fails.
using DrawFailureHandler = std::function<void(const QString& description)>;

// One object by its DrawObject with the arguments given. Each object starts
// from the painter the one before it found: the painter is saved and
// restored round an object, or only its pen put back where the object
// promises to change nothing else, or nothing where it promises to put
// everything back (SceneryObject::DrawLeavesPainter). A
// failure is handed to onFailure and the drawing goes on.
void drawMapObject(SceneryObject& object, QPainter& pic, QPainter& temp, int32_t color,
                   WindowClass& window, int16_t selected, SceneryModelClass& scenery,
                   int16_t penmode, const DrawFailureHandler& onFailure);

// The document's objects on the shown layers in copy mode: layer 1 first and
// within a layer in the document's order, only active objects, never the
// background maps (otype "Bitmap", drawn before the grid) nor objects on no
// layer (outside 1..10). An object the document loses meanwhile (a failure's
// error box lets events run) is never touched again. Objects that gather
// their symbols (SceneryObject::DrawIntoBatch) are painted a run at a time:
// a run of them in a row stays over what came before it and under what comes
// after, while within the run the parts go stage by stage
// (map/symbol_batch.h).
void drawMapLayers(QPainter& pic, QPainter& temp, SceneryModelClass& scenery, WindowClass& window,
                   const DrawFailureHandler& onFailure);

} // namespace vmk

#pragma once

#include <functional>

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;

// The modal editors of the taxiway kinds (the point, segment, parking and
// apron dialogs) are reached through these hooks, which the dialogs install. A hook
// fills its dialog from the kind's edit record, shows it modally, and sets
// gCancelFlag (0 after OK, -1 after Cancel) as every editor does.
enum class TaxiEditor { Point, Segment, Parking, Apron };

using TaxiEditorHook =
    std::function<void(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object)>;
void setTaxiEditorHook(TaxiEditor editor, TaxiEditorHook hook);

// Shows the kind's editor. Without an editor installed nothing can be changed:
// the call counts as Cancel (gCancelFlag -1), so the object stays as it was.
void showTaxiEditor(TaxiEditor editor, SceneryModelClass& nScenery, WindowClass& nWindow,
                    SceneryObject& object);

// The edit pattern of the network's kinds (runEditor with the kind's editor);
// after OK the object is filed under its new key when it changed, and the
// network's segments follow their ends (UpdateTaxiSegments).
void editTaxiObject(TaxiEditor editor, SceneryModelClass& nScenery, WindowClass& nWindow,
                    SceneryObject& object);

} // namespace vmk

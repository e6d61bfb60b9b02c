/*
 * Forwards the edit request unchanged to the scenery object dialog and returns its boolean answer.
 */
#include "objects/scenery_object_editor.h"

#include "objects/scenery_object_dialog.h"

namespace vmk {

bool runSceneryObjectEditor(SceneryModelClass& nScenery, WindowClass& nWindow,
                            SceneryObjectClass& object) {
    return showSceneryObjectDialog(nScenery, nWindow, object);
}

} // namespace vmk

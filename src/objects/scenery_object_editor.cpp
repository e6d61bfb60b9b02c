#include "objects/scenery_object_editor.h"

#include "core/globals.h"
#include "objects/scenery_object_class.h"
#include "platform/message_log.h"

namespace vmk {

bool runSceneryObjectEditor(SceneryModelClass&, WindowClass&, SceneryObjectClass&) {
    MessageLog& log = messageLog();
    log.addLine(sceneryObjectEditorMissingText());
    log.showMessages();
    gCancelFlag = -1;
    return false;
}

} // namespace vmk

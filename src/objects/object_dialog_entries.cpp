#include "objects/object_dialog_entries.h"

#include "core/globals.h"
#include "platform/message_log.h"

namespace vmk {

namespace {

bool notAvailable(const char* what) {
    MessageLog& log = messageLog();
    log.addLine(QString::fromLatin1(what) + QStringLiteral(" is not available yet"));
    log.showMessages();
    gOKFlag = 0;
    return false;
}

} // namespace

bool runMdlSelectDialog(SceneryModelClass&, MDLObjectClass&) {
    return notAvailable("The MDL library dialog");
}

void showMdlHeaderDialog(const QString&) {
    notAvailable("The MDL file header dialog");
}

bool runMacroFileEditor(SceneryModelClass&, WindowClass&, UserAPIClass&) {
    return notAvailable("The macro file editor");
}

} // namespace vmk

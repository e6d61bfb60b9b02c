/*
 * Runs the model picker and the file header dialog modally and hands the macro editor call
 * straight on; the picker's answer is taken from gOKFlag directly after exec(), before another
 * dialog can change it.
 */
#include "objects/object_dialog_entries.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "objects/macro_file_editor.h"
#include "objects/mdl_header_dialog.h"
#include "objects/mdl_select_dialog.h"

namespace vmk {

bool runMdlSelectDialog(SceneryModelClass& nScenery, MDLObjectClass& mdlObject) {
    dlgSelectMDL dialog(nScenery, mdlObject);
    dialog.exec();
    return gOKFlag == kTrue;
}

void showMdlHeaderDialog(const QString& mdlFileName) {
    dlgMDLHeader dialog(mdlFileName);
    dialog.exec();
}

bool runMacroFileEditor(SceneryModelClass& nScenery, WindowClass& nWindow, UserAPIClass& macro) {
    return showMacroFileEditor(nScenery, nWindow, macro);
}

} // namespace vmk

#pragma once

#include <QString>

namespace vmk {

class SceneryModelClass;
class WindowClass;
class MDLObjectClass;
class UserAPIClass;

// The dialogs the scenery object editor opens, each behind one call so the
// editor and the dialogs can be built and tested apart.

// The MDL library dialog: the user picks or enters an MDL model; on OK its
// description, name and source file are written into `mdlObject` and true is
// returned (gOKFlag -1), else `mdlObject` is left as it was.
bool runMdlSelectDialog(SceneryModelClass& nScenery, MDLObjectClass& mdlObject);

// The MDL file header dialog for the file `mdlFileName` (a bare name lies in
// the MDL folder).
void showMdlHeaderDialog(const QString& mdlFileName);

// The macro file editor on gUserAPIStruct, which the caller filled from
// `macro`; true on OK (the caller then takes the record back).
bool runMacroFileEditor(SceneryModelClass& nScenery, WindowClass& nWindow, UserAPIClass& macro);

} // namespace vmk

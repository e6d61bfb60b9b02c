#pragma once

namespace vmk {

class SceneryModelClass;
class WindowClass;
class SceneryObjectClass;

// Opens the scenery object editor on the shared record gSceneryObjectStruct,
// which the caller has filled (from `object`, or from the object a line of
// objects repeats). Returns true when the user closed it with OK; the caller
// then takes the record back. gCancelFlag tells the same to older callers.
bool runSceneryObjectEditor(SceneryModelClass& nScenery, WindowClass& nWindow,
                            SceneryObjectClass& object);

} // namespace vmk

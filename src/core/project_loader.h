#pragma once

#include "core/blank_object.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;

// The object whose project-file section is being read. A new section's object
// belongs to the slot until it is filed into the document; once filed it stays
// the current object (a following SCENE section still reads into it) while the
// document holds it. With no object the slot gives the null object.
class LoadObjectSlot {
public:
    SceneryObject& get();
    SceneryObject* operator->() { return &get(); }
    bool isNothing();

    // A new section's object, owned here until it is filed.
    void SetNew(std::unique_ptr<SceneryObject> object);
    void SetNothing();
    // Files the object into the document under its keystring. A key already
    // taken (or an object filed already) fails with the key-taken error; the
    // object then stays here, out of the document.
    void File(SceneryModelClass& scenery);

private:
    std::unique_ptr<SceneryObject> mOwned;
    SceneryObject* mFiled = nullptr;
    SceneryModelClass* mScenery = nullptr;
    BlankClass mNothing;
};

// Loader state, shared by the loader and the record interpreter for one load.
extern int32_t gLineCount;         // physical lines read so far
extern int32_t gFileFormat;        // the FILEFORMAT number of the file's GENERAL section
extern int16_t gTaxiwayInfoShown;  // -1 once the older-taxiway notice was shown in this load
extern LoadObjectSlot gLoadObject; // the object of the section being read
// How often a load lets the window system run, in milliseconds (0: after
// every line). The progress window's step text is renewed at the same moments.
extern int gLoadYieldMs;

// True while a project file is being loaded into any document: the loader's
// state is shared, so only one load runs at a time.
bool anyLoadInProgress();

// Reads the project file named by the document's pathfilename into the
// document, which the caller has reset, with the progress display shown: the
// kinds' load-start steps run, every line goes to the registered line
// interpreter (project_file_steps.h), then each load-finish step completes
// the document. Other windows may work between lines. True when the file was opened and read,
// also when the reading was stopped (the document then holds what was read and
// is marked as opened in part, as it is when the file ends before its FIN
// line, which a box points out); false when it could not be opened, when no
// section of a project file was found in it (an empty file, random bytes, a
// file of another kind), or an error ended the load (a box said why), and
// when a load is already running.
bool LoadVellumarkFile(SceneryModelClass& scenery, WindowClass& window);

} // namespace vmk

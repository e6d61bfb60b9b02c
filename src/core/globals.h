#pragma once

#include "core/coordinate_types.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace vmk {

// The program's own version and the text every box title carries.
struct AppVersionStruct {
    int16_t Major = 0;
    int16_t Minor = 0;
    int16_t Revision = 0;
    QString VersionText;
};

extern AppVersionStruct gAppVersion;
// Fills gAppVersion from the build's version numbers.
void initAppVersion();

// The running program's version as a number, major x 1000 + minor + revision
// / 1000 (4.0.0 gives 4000): written into FILEFORMAT and compared on reading.
double programVersionNumber();

// Box titles of the program: "Vellumark " + version text + suffix.
QString boxTitle(const QString& suffix = QString());
QString errorTitle(); // "Vellumark <version> Error"

// Dialog result flags shared by the modal dialogs: -1 true, 0 false.
extern int16_t gOKFlag;
extern int16_t gCancelFlag;
extern int16_t gRedrawFlag;
// Cleared when a load, generation or import starts; set to stop it.
extern int16_t gAbortFlag;

// Start-up key states.
extern int16_t gShiftAtStart;
extern int16_t gCtrlAtStart;
extern int16_t gCheckDisplayFlag;
extern QString gLastAPIDirectory;
// Start folder and file pattern handed to the browse dialog, and its answer:
// the chosen folder (ending with a separator) and the chosen file's full path,
// both empty after Cancel.
extern QString gBrowsePath;
extern QString gBrowseFilter;
// The macro file chosen last in the macro-file dialog (SelectAPIFile).
extern QString gAPIFilename;
// The MDL library sources last built, cleared whenever a document is completed
// after a new file, a load or an import.
extern QString gLibraryXMLPath;
extern QString gLibraryBGLPath;

// A small value handed to a dialog before it opens: the page of the
// preferences (1 display, 2 folders and tools, 3 simulator configurations,
// 4 colours), the number of points the point editor shows, the land/water
// capture spacing in metres.
extern int16_t gDialogParam;

// The outline drawn in the map's coastline mode, read by the land/water tool:
// the points in the order they were stored (the press, every point farther
// than the spacing from the last one stored, the release).
struct NewPointsStruct {
    QList<CellPointStruct> points;
    int32_t count() const { return static_cast<int32_t>(points.size()); }
};
extern NewPointsStruct gNewPoints;

} // namespace vmk

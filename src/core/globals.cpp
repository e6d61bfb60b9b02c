/*
 * Defines the variables the program shares and builds its version text and box titles. An empty
 * VersionText marks gAppVersion as not yet filled, so the functions here fill it on first need;
 * code reading gAppVersion directly must call initAppVersion first.
 */
#include "core/globals.h"

namespace vmk {

AppVersionStruct gAppVersion;
int16_t gOKFlag = 0;
int16_t gCancelFlag = 0;
int16_t gRedrawFlag = 0;
int16_t gAbortFlag = 0;
int16_t gShiftAtStart = 0;
int16_t gCtrlAtStart = 0;
int16_t gCheckDisplayFlag = 0;
QString gLastAPIDirectory;
QString gBrowsePath;
QString gBrowseFilter;
QString gAPIFilename;
QString gLibraryXMLPath;
QString gLibraryBGLPath;
int16_t gDialogParam = 0;
NewPointsStruct gNewPoints;

void initAppVersion() {
    gAppVersion.Major = VMK_VERSION_MAJOR;
    gAppVersion.Minor = VMK_VERSION_MINOR;
    gAppVersion.Revision = VMK_VERSION_PATCH;
    gAppVersion.VersionText = QStringLiteral("Version %1.%2 Build %3")
                                  .arg(gAppVersion.Major)
                                  .arg(gAppVersion.Minor)
                                  .arg(gAppVersion.Revision);
}

namespace {
const QString& versionText() {
    if (gAppVersion.VersionText.isEmpty())
        initAppVersion();
    return gAppVersion.VersionText;
}
} // namespace

double programVersionNumber() {
    if (gAppVersion.VersionText.isEmpty())
        initAppVersion();
    // Version 4.2.15 gives 4000 + 2 + 0.015 = 4002.015. Versions compare in order only while minor
    // and revision stay below 1000.
    return gAppVersion.Major * 1000.0 + gAppVersion.Minor + gAppVersion.Revision / 1000.0;
}

QString boxTitle(const QString& suffix) {
    return QStringLiteral("Vellumark ") + versionText() + suffix;
}

QString errorTitle() {
    return boxTitle(QStringLiteral(" Error"));
}

} // namespace vmk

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
QString gAPIFilename;
QString gLibraryXMLPath;
QString gLibraryBGLPath;

void InitAppVersion() {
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
        InitAppVersion();
    return gAppVersion.VersionText;
}
} // namespace

double ProgramVersionNumber() {
    if (gAppVersion.VersionText.isEmpty())
        InitAppVersion();
    return gAppVersion.Major * 1000.0 + gAppVersion.Minor + gAppVersion.Revision / 1000.0;
}

QString BoxTitle(const QString& suffix) {
    return QStringLiteral("Vellumark ") + versionText() + suffix;
}

QString ErrorTitle() { return BoxTitle(QStringLiteral(" Error")); }

QString LegacyErrorTitle() {
    return QStringLiteral("Aerodex ") + versionText() + QStringLiteral(" Error");
}

} // namespace vmk

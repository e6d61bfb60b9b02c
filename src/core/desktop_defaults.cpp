#include "core/desktop_defaults.h"

#include "core/globals.h"
#include "platform/path_resolver.h"
#include "platform/user_prompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace vmk {

namespace {

// The simulator's folder as a Windows installation names it; both program
// folders of a 64-bit prefix are looked in.
const char* const kSimulatorFolders[] = {
    "C:\\Program Files\\Microsoft Games\\Flight Simulator 9",
    "C:\\Program Files (x86)\\Microsoft Games\\Flight Simulator 9",
};
const char* const kCompilerPrograms[] = {
    "C:\\Program Files\\Vellumark\\BGLCOMP\\BGLCOMP.EXE",
    "C:\\Program Files (x86)\\Vellumark\\BGLCOMP\\BGLCOMP.EXE",
    "C:\\BGLCOMP\\BGLCOMP.EXE",
};

// The program an editor variable names, as a full path; empty when it names none.
QString programOf(const char* variable) {
    const QString value = qEnvironmentVariable(variable).trimmed();
    if (value.isEmpty())
        return {};
    if (value.contains(QLatin1Char('/')))
        return QFileInfo(value).isExecutable() ? value : QString();
    return QStandardPaths::findExecutable(value);
}

// The first Windows path that Wine's drive C holds (matched without regard to
// case), as a path on this machine; empty when there is no prefix or none is there.
template <size_t N> QString firstInWinePrefix(const char* const (&paths)[N], bool folder) {
    if (winePrefix().isEmpty())
        return {};
    for (const char* path : paths) {
        const QFileInfo found(resolveStoredPath(QString::fromLatin1(path)));
        if (folder ? found.isDir() : found.isFile())
            return found.filePath();
    }
    return {};
}

} // namespace

QString defaultTextEditor() {
    for (const char* variable : {"VISUAL", "EDITOR"})
        if (const QString program = programOf(variable); !program.isEmpty())
            return program;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return opener.isEmpty() ? QStringLiteral("xdg-open") : opener;
}

QString defaultZipProgram() {
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (!zip.isEmpty())
        return zip;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PKZIPC/pkzipc.exe");
}

QString defaultSimulatorFolder() {
    return firstInWinePrefix(kSimulatorFolders, true);
}

QString defaultCompilerProgram() {
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/BGLCOMP/BGLCOMP.EXE");
    if (QFileInfo(beside).isFile())
        return beside;
    return firstInWinePrefix(kCompilerPrograms, false);
}

QString notSetText(const QString& what) {
    return what + QStringLiteral(" is not set: set it in Edit > Preferences.");
}

bool requireSetting(const QString& value, const QString& what) {
    if (!value.trimmed().isEmpty())
        return true;
    msgBox(notSetText(what), BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
    return false;
}

} // namespace vmk

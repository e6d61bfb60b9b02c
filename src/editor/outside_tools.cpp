/*
 * Starts outside programs for the user and puts up a warning box when one fails to start. Each
 * start function works out a program path or name, wraps it in a ProcessCommand and hands it to
 * startTool, which sets the working folder. Folders and programs come from the shared gDesktop
 * settings, read anew at each call, so a changed setting counts from the next start.
 */
#include "editor/outside_tools.h"

#include "core/desktop.h"
#include "core/desktop_defaults.h"
#include "core/desktop_settings.h"
#include "core/globals.h"
#include "platform/file_services.h"
#include "platform/path_resolver.h"
#include "platform/process_runner.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QStandardPaths>

namespace vmk {

namespace {

QString withoutTrailingSeparators(QString folder) {
    // Stopping at one character keeps a bare "/" intact, while "/sim//" becomes "/sim".
    while (folder.size() > 1 &&
           (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))))
        folder.chop(1);
    return folder;
}

QString localPath(const QString& stored) {
    return isWindowsFormPath(stored) ? resolveStoredPath(stored) : stored;
}

// Tools run in the program's folder, which is where the program itself runs.
bool startTool(const ProcessCommand& command) {
    ProcessCommand inFolder = command;
    inFolder.inFolder(programFolder());
    return ProcessRunner::startDetached(inFolder).ran();
}

void warn(const QString& text) {
    msgBox(text, BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
}

// "calc" is the name the program was made for; the desktop calculators of
// this platform follow.
QString calculatorProgram() {
    static const char* const kCandidates[] = {"calc",       "gnome-calculator", "kcalc",
                                              "galculator", "mate-calc",        "xcalc"};
    // The first candidate found on the search path wins, so the order of the table is the order of
    // preference.
    for (const char* name : kCandidates) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QStringLiteral("calc");
}

} // namespace

QString textureToolPath(const QString& bmp2kDirectory) {
    // A setting ending in "Bmp2000.exe" is taken as the program itself; any other setting is
    // treated as a folder.
    if (bmp2kDirectory.right(3).toUpper() == QLatin1String("EXE"))
        return bmp2kDirectory;
    return fileInFolder(bmp2kDirectory, QStringLiteral("BMP2000.exe"));
}

QString fileInFolder(const QString& folder, const QString& name) {
    const QString base = withoutTrailingSeparators(folder);
    if (isWindowsFormPath(base))
        return base + QLatin1Char('\\') + name;
    return matchPathCase(base + QLatin1Char('/') + name);
}

void startTextureTool() {
    // The unconverted setting is kept for the warning, so the user sees the text as it stands in
    // the preferences.
    const QString setting = gDesktop.BMP2KDirectory;
    // Only a tool that exists is started; a missing one is passed over in silence.
    const QString program = shortPathName(localPath(textureToolPath(setting)));
    if (program.isEmpty())
        return;
    if (!startTool(ProcessCommand(program)))
        warn(QStringLiteral("ERROR - Cannot find Graphics Viewer Program in: ") + setting +
             QStringLiteral(" Check you Options/Preferences/Directories. "));
}

void startBGLTestUtility() {
    if (!startTool(ProcessCommand(fileInFolder(programFolder(), QStringLiteral("BGLTST.EXE")))))
        warn(QStringLiteral("ERROR - Cannot find BGLTST.EXE in the Vellumark directory"));
}

void startTextEditor(const QString& file) {
    ProcessCommand command(gDesktop.TextEditor);
    // Without a file the editor gets no argument at all, rather than an empty one.
    if (!file.isEmpty())
        command.pathArg(file);
    if (!startTool(command))
        warn(QStringLiteral("ERROR - Cannot start the Text Editor: ") + gDesktop.TextEditor +
             QStringLiteral(" Check your Options/Preferences/Directories. "));
}

void openSimulatorFile(const QString& name) {
    // Without a simulator folder there is no path to build, so nothing is started.
    if (!requireSetting(gDesktop.ActiveConfig().FSDirectory, kSimulatorFolder))
        return;
    startTextEditor(fileInFolder(gDesktop.ActiveConfig().FSDirectory, name));
}

void startCalculator() {
    if (!startTool(ProcessCommand(calculatorProgram())))
        warn(QStringLiteral("ERROR - Cannot start the Calculator program"));
}

} // namespace vmk

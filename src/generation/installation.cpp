/*
 * Copies compiled scenery files and their textures into the simulator's folders, and starts the
 * simulator. An install first checks for a running simulator, then settles the target folder on
 * the scenery record, then copies entry by entry. The compiled files alone decide between
 * Installed and Partly; texture problems reach only the message list. A launch turns the
 * configured version into a program name and starts that program in the simulator's folder.
 */
#include "generation/installation.h"

#include "core/busy_pointer.h"
#include "core/desktop.h"
#include "core/desktop_defaults.h"
#include "core/globals.h"
#include "core/outside_programs.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "generation/compile_list.h"
#include "map/window_class.h"
#include "objects/textures.h"
#include "platform/file_services.h"
#include "platform/message_log.h"
#include "platform/path_resolver.h"
#include "platform/process_runner.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QFileInfo>

namespace vmk {

namespace {

// Only tells the user. The caller must return by itself, before anything is copied.
void refuseWhileSimulatorRuns() {
    msgBox(
        QStringLiteral("ERROR - Microsoft Flight Simulator is running. \r\n"
                       "Flight Simulator must not be running when installing this new scenery.\r\n"
                       "Scenery files not installed in the Flight Simulator directory.  Close "
                       "Flight Simulator and compile again."),
        BoxButtons::OK, BoxIcon::Critical, QStringLiteral("Vellumark Scenery Installation Error"));
}

// A stored folder and a plain file name as a path on this machine.
QString pathIn(const QString& storedFolder, const QString& name) {
    // The folder is trimmed first, since a trailing blank would otherwise end up in the middle of
    // the joined path.
    return resolveStoredPath(storedFolder.trimmed() + QLatin1Char('/') + name);
}

// Copies one entry's compiled file under its plain name and logs the result. A failure also opens
// a box and gives false, so the caller can go on with the next entry.
bool installCompiledFile(const ClassStrings& entry, const QString& directory) {
    const QString name = plainFileName(GetFileName(entry.BGLFilename));
    const QString source = resolveStoredPath(entry.BGLFilename);
    const QFileInfo info(source);
    // An empty file is the placeholder of a source that was never compiled:
    // the simulator would fail on it.
    const bool copied = !name.isEmpty() && info.isFile() && info.size() > 0 &&
                        !directory.trimmed().isEmpty() &&
                        copyFileReplacing(source, pathIn(directory, name));
    MessageLog& messages = messageLog();
    if (copied) {
        messages.addLine(QStringLiteral("Installed file: ") + name + QStringLiteral(" in ") +
                         directory);
        return true;
    }
    messages.addLine(QStringLiteral("Problem Installing BGL Files from: ") +
                     GetFileName(entry.XMLFilename) + QStringLiteral(" in ") + directory);
    msgBox(QStringLiteral("Problem installing the BGL File: ") + name + QStringLiteral(" to FS"),
           BoxButtons::OK, BoxIcon::None, boxTitle());
    return false;
}

// Copies each listed texture found in the MDL texture folder. One absent there but already in the
// target folder passes without a message; one found in neither is logged as missing. Nothing is
// returned, so a texture problem does not change the install outcome.
void installTextures() {
    MessageLog& messages = messageLog();
    const ConfigurationClass& config = gDesktop.ActiveConfig();
    for (const QString& listed : gMDLTextureList) {
        const QString name = plainFileName(listed.trimmed());
        if (name.isEmpty())
            continue;
        const QString source = pathIn(gDesktop.MDLTextureDirectory, name);
        // Textures go under the simulator folder even when the scenery files go to a view's own
        // BGL folder.
        const QString target =
            pathIn(config.FSDirectory + QStringLiteral("\\ADDON SCENERY\\Texture"), name);
        if (QFileInfo(source).isFile()) {
            if (!copyFileReplacing(source, target))
                messages.addLine(QStringLiteral("Problem Installing MDL Textures: ") + source);
        } else if (!QFileInfo(target).isFile()) {
            messages.addLine(QStringLiteral("Missing Required MDL Texture: ") + name);
        }
    }
    if (!gMDLTextureList.isEmpty())
        messages.addLine(QStringLiteral("Done Installing MDL Textures"));
}

} // namespace

InstallOutcome InstallBGLFiles(SceneryModelClass& scenery, WindowClass& window) {
    const ConfigurationClass& config = gDesktop.ActiveConfig();
    if (config.CheckFSRunning != 0 && IsFSRunning()) {
        refuseWhileSimulatorRuns();
        return InstallOutcome::SimulatorRunning;
    }
    // The fallback is written into the scenery record itself, so the folder chosen here stays
    // there after the call.
    if (window.UseFileBGLDirectory == 0 || scenery.BGLDirectory.trimmed().isEmpty())
        scenery.BGLDirectory = config.BGLDirectory;

    // This value is returned unchanged when the scenery folder setting is refused or the compile
    // flag is not -1.
    InstallOutcome outcome = InstallOutcome::NotInstalled;
    if (gCompileOKFlag == -1 && !requireSetting(scenery.BGLDirectory, kSceneryFolder))
        return outcome;
    if (gCompileOKFlag == -1) {
        BusyPointer busy;
        // The copy stands to the left of && below, so one failed file does not stop the rest: with
        // results true, false, true all three are tried and this ends false. An empty compile list
        // leaves it true, which counts as Installed.
        bool all = true;
        for (const ClassStrings& entry : gCompileList.entries())
            all = installCompiledFile(entry, scenery.BGLDirectory) && all;
        installTextures();
        outcome = all ? InstallOutcome::Installed : InstallOutcome::Partly;
        // No closing box after a failure, since each failed file has already opened its own.
        if (gCompileFlag == 0 && all)
            msgBox(scenery.BGLFilename.toUpper() + QStringLiteral(" installed in ") +
                       scenery.BGLDirectory,
                   BoxButtons::OK, BoxIcon::Information, boxTitle());
    } else {
        messageLog().addLine(QStringLiteral("BGL Files and Textures NOT INSTALLED due to Errors"));
    }
    // Runs after a failed compile too, but not after the early returns above.
    if (window.showTexture != 0)
        CheckTextures(scenery);
    return outcome;
}

namespace {

// The program of each simulator version in its folder; version 0 is the
// oldest DOS simulator, started as "fs" in its folder.
QString programOf(int version) {
    // The position in the table is the version number, so version 7 gives FS9.exe. A new entry
    // goes at the end, and the upper bound below must rise with it.
    static const char* const programs[] = {"fs.exe",     "fltsim95.exe", "fltsim98.exe",
                                           "fs2000.exe", "combatfs.exe", "cfs2.exe",
                                           "FS2002.exe", "FS9.exe"};
    return version >= 0 && version <= 7 ? QLatin1String(programs[version]) : QString();
}

// Versions 4 and 5 are combatfs.exe and cfs2.exe in programOf's table, hence the combat wording
// for these two. A change to the table's order must be carried over here.
void reportLaunchFailure(int version, int number, const QString& description) {
    const bool combat = version == 4 || version == 5;
    msgBox((combat ? QStringLiteral("Error Starting Combat Flight Simulator ")
                   : QStringLiteral("Error Starting Flight Simulator ")) +
               QStringLiteral("\r\n") + QString::number(number) + QLatin1Char(' ') + description,
           BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
}

} // namespace

// An unknown version ends here silently: its empty program name stops the || before requireSetting
// is asked about the folder.
void LaunchFlightSim() {
    const ConfigurationClass& config = gDesktop.ActiveConfig();
    const QString program = programOf(config.fsVersion);
    if (program.isEmpty() || !requireSetting(config.FSDirectory, kSimulatorFolder))
        return;
    // Started from its own folder with no arguments: nothing is written and no
    // shell reads the configured folder.
    const QString folder = resolveStoredPath(config.FSDirectory.trimmed());
    const QString programPath =
        resolveStoredPath(config.FSDirectory.trimmed() + QLatin1Char('/') + program);
    // The program runs detached, so only a failure to start can be reported; how it ends later is
    // not seen here.
    const ProcessResult result =
        ProcessRunner::startDetached(ProcessCommand(programPath).inFolder(folder));
    if (result.outcome == ProcessResult::Outcome::FailedToStart)
        reportLaunchFailure(config.fsVersion, result.errorCode, result.errorText);
}

} // namespace vmk

#include "app/startup.h"

#include "core/desktop.h"
#include "core/desktop_settings.h"
#include "core/globals.h"
#include "core/utm.h"
#include "editor/main_window.h"
#include "editor/program_hooks.h"
#include "editor/splash_window.h"
#include "map/color_schemes.h"
#include "platform/user_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <csignal>

namespace vmk {

namespace {

// A step that fails is skipped without a word: the routines it calls report
// their own troubles, and the program must reach its frame window whatever
// went wrong before.
template <typename Step> void guarded(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

void runAll(const QList<StartupInitialiser>& initialisers) {
    for (const StartupInitialiser& initialiser : initialisers)
        if (initialiser.run)
            guarded(initialiser.run);
}

int16_t keyFlag(const StartupPlan& plan, Qt::KeyboardModifier key) {
    return (plan.readKeys && (plan.readKeys() & key)) ? -1 : 0;
}

// Both resets come before any setting is read, so the rest of the start-up
// sees the defaults.
void applyStartupResets() {
    if (gShiftAtStart == 0)
        return;
    if (gCtrlAtStart == 0) {
        ClearVellumarkWindowSettings();
        return;
    }
    const BoxResult answer =
        msgBox(QStringLiteral("CTL and SHIFT keys down - reset ALL directories and "
                              "Vellumark options?"),
               BoxButtons::YesNo, BoxIcon::Critical, QStringLiteral("Vellumark"));
    if (answer == BoxResult::Yes)
        ClearVellumarkRegistry();
}

void fillColorSchemes() {
    for (int n = 0; n < static_cast<int>(gColorSchemes.size()); ++n)
        InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
}

// Past a file-size limit the system would end the program in the middle of a
// save; with the signal ignored the write fails ("File too large") and the
// save says so, leaving the old file whole.
void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace

StartupPlan defaultStartupPlan() {
    StartupPlan plan;
    plan.readKeys = [] { return QGuiApplication::queryKeyboardModifiers(); };
    // The built-in tables, the compile list and the MDL object list come with
    // the parts of the program that own them; each adds its initialiser here,
    // in the order given in the plan.
    plan.installHooks = installProgramHooks;
    plan.reloadLastProject = [](frmMain& frame) { frame.mnuFileLast_Click(1); };
    return plan;
}

bool Main() {
    return Main(defaultStartupPlan());
}

bool Main(const StartupPlan& plan) {
    guarded(ignoreFileSizeSignal);
    // The splash comes first and paints before anything else is prepared.
    QPointer<SplashWindow> splash;
    guarded([&splash] {
        splash = new SplashWindow;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        QCoreApplication::processEvents();
    });

    guarded([&plan] {
        gShiftAtStart = keyFlag(plan, Qt::ShiftModifier);
        gCtrlAtStart = keyFlag(plan, Qt::ControlModifier);
    });
    guarded(applyStartupResets);
    guarded(initAppVersion);
    guarded([] { gLastAPIDirectory.clear(); });
    guarded(fillColorSchemes);
    guarded([] { gCheckDisplayFlag = LoadDesktopSettings(gDesktop); });
    guarded([] { QDir::setCurrent(programFolder()); });
    runAll(plan.builtInTables);
    guarded(InitUTMTables);
    runAll(plan.compileList);
    runAll(plan.mdlObjectList);
    if (plan.installHooks)
        guarded(plan.installHooks);

    frmMain* frame = nullptr;
    guarded([&frame] { frame = &createAndShowFrame(); });

    if (frame && gShiftAtStart == 0 && gDesktop.AutoReloadFlag != 0 && plan.reloadLastProject)
        guarded([&plan, frame] { plan.reloadLastProject(*frame); });
    if (frame) {
        for (const QString& path : plan.projectFiles)
            guarded(
                [&path, frame] { frame->OpenRecentProject(QFileInfo(path).absoluteFilePath()); });
        // Several projects named at once are shown side by side.
        if (plan.projectFiles.size() > 1)
            guarded([frame] { frame->mnuWindowsTileV_Click(); });
    }

    guarded([&splash] {
        if (splash)
            splash->close();
    });
    return frame != nullptr;
}

} // namespace vmk

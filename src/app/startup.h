#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

namespace vmk {

class frmMain;

// One piece of start-up work that belongs to another part of the program (a
// built-in table, the compile list, the user's MDL object list). It runs
// guarded: whatever it throws is dropped and the start-up goes on.
struct StartupInitialiser {
    QString name;
    std::function<void()> run;
};

// What the start-up runs besides its own steps. The default plan reads the
// real keyboard and holds every initialiser that exists in the program; tests
// build their own to simulate held keys and failing steps.
struct StartupPlan {
    // The modifier keys held at this moment.
    std::function<Qt::KeyboardModifiers()> readKeys;
    // Filling the built-in tables, in this order: palette, bitmap template and
    // surface names; the macro catalogue; the spare table; the library objects.
    QList<StartupInitialiser> builtInTables;
    // Creating the empty compile list.
    QList<StartupInitialiser> compileList;
    // Reading the user's MDL object list.
    QList<StartupInitialiser> mdlObjectList;
    // Connecting the parts of the program that reach each other through hooks
    // (the editors' Position and Help buttons, the project commands' work).
    std::function<void()> installHooks;
    // Reopening the most recent project (recent-file entry 1).
    std::function<void(frmMain&)> reloadLastProject;
    // Project files named on the command line, opened last, each in its own
    // map window.
    QStringList projectFiles;
};

// The plan of a real start-up.
StartupPlan defaultStartupPlan();

// The program's start-up: shows the splash, applies the SHIFT / SHIFT+CTRL
// resets, loads the settings, fills the tables, shows the frame window and
// reopens the last project when asked to. Every step is guarded: a failing
// step is skipped without a message and the next one runs. True once the
// frame window is shown.
bool Main();
bool Main(const StartupPlan& plan);

} // namespace vmk

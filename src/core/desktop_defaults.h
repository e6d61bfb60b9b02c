#pragma once

#include <QString>

namespace vmk {

// Defaults of the preferences that name programs and folders outside the
// program. Each is one that works on this machine, or empty when there is
// none: a command that needs an empty one says so (requireSetting).

// The desktop's text editor: $VISUAL, else $EDITOR, when it names a program on
// this machine (found on the PATH, given back as its full path); else the
// desktop opener "xdg-open".
QString defaultTextEditor();
// The simulator's folder inside the Wine prefix ($WINEPREFIX or ~/.wine,
// drive_c/...) when it is there; else empty.
QString defaultSimulatorFolder();
// The BGLComp compiler beside the program or inside the Wine prefix when it is
// there; else empty.
QString defaultCompilerProgram();

// The zip program for the packages: this system's "zip" when it is on the
// PATH (its full path), else PKZIPC in the program's folder.
QString defaultZipProgram();

// What requireSetting names.
inline const QString kSimulatorFolder = QStringLiteral("The simulator folder");
inline const QString kSceneryFolder = QStringLiteral("The add-on scenery folder");
inline const QString kCompilerProgram = QStringLiteral("The BGLComp compiler");

// True when the setting holds a value; otherwise an exclamation box says that
// `what` is not set and where to set it, and the command stops.
bool requireSetting(const QString& value, const QString& what);
// The text of that box.
QString notSetText(const QString& what);

} // namespace vmk

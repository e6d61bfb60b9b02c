#pragma once

#include <QString>

namespace vmk {

// The outside programs the frame starts for the user: the texture tool, the
// BGL test utility, the text editor (alone or on one of the simulator's text
// files) and the calculator. Each starts through the process layer with an
// argument list and the program's folder as its working folder, and runs on
// independently.

// The texture tool's program: the setting itself when its last three
// characters are "EXE" (any case), otherwise that folder's "BMP2000.exe".
QString textureToolPath(const QString& bmp2kDirectory);
// A file of a stored folder: a Windows-form folder takes "\" + name (resolved
// when the program starts); a folder of this machine takes the file as it is
// found there, without regard to case when the exact name is missing.
QString fileInFolder(const QString& folder, const QString& name);

// Nothing happens when the tool does not exist; a tool that exists but cannot
// be started gets the warning box "ERROR - Cannot find Graphics Viewer
// Program in: ...".
void startTextureTool();
// The program folder's "BGLTST.EXE"; the warning box "ERROR - Cannot find
// BGLTST.EXE in the Vellumark directory" when it cannot be started.
void startBGLTestUtility();
// The configured text editor, with the file as its argument when one is given.
void startTextEditor(const QString& file = QString());
// The text editor on a file of the active configuration's simulator folder
// ("Scenery.CFG", "Readme.txt").
void openSimulatorFile(const QString& name);
void startCalculator();

} // namespace vmk

#pragma once

#include "platform/process_runner.h"

#include <QString>
#include <QUuid>
#include <cstdint>

namespace vmk {

// Running outside programs (compilers, disassembler, archive tool, editor),
// safety copies of files, the simulator-running check and new identifiers.

// Window-show modes a caller asks for. A program's own window cannot be
// placed from here on Linux; the mode is accepted and has no effect.
enum ShowMode : int16_t {
    kShowHidden = 0,
    kShowNormal = 1,
    kShowMinimized = 2,
    kShowMaximized = 3
};

// Runs a program and waits for its end, then waitMs more. The window keeps
// painting meanwhile, its input held back; runner (optional) lets a caller
// allow a Cancel button and cancel. True when the program ran to its end.
// A program that cannot be started gets the box "Shelled process general
// error : " + code + CR LF + command line; a cancelled run is false, silently.
// result (optional) receives how the run ended, its exit code included.
bool ExecCMD(const ProcessCommand& command, int showMode = kShowNormal, int waitMs = 0,
             ProcessRunner* runner = nullptr, ProcessResult* result = nullptr);

// Runs a program hidden with its standard output and standard error merged, and
// waits the same way. output receives everything it printed (one character per
// byte, Windows-1252); runner's outputReceived delivers it as it comes. True
// when the program ran to its end, whatever its exit code (result tells more).
bool ExecCMDWithPipe(const ProcessCommand& command, QString& output,
                     ProcessRunner* runner = nullptr, ProcessResult* result = nullptr);

// Whether the active configuration's simulator program is running (also under Wine).
bool IsFSRunning();

// A safety copy before a file is loaded or rewritten: copied to the first free
// name "AutoSafe" + number ("000", "001", ...) + " " + name beside it, then
// moved into the trash, so the folder keeps no copy. Returns where the copy
// lies in the trash; empty when the file is missing or the backup failed (the
// latter says so in a box).
QString AutoBackupFile(const QString& path);

// A plain copy next to the file. An empty backupPath becomes the file's folder
// + "BACKUP_" + its name and is handed back, even when the file is missing.
// A backup of that name already there is kept: the copy takes a free name beside it.
bool BackupFile(const QString& path, QString& backupPath);

// A new identifier as 8-4-4-16 upper-case hexadecimal digits, no braces; the
// empty text when none can be made.
QString NewGUID();
// The text form of an identifier as NewGUID writes it.
QString guidText(const QUuid& id);

} // namespace vmk

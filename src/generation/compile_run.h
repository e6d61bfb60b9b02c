#pragma once

#include "platform/process_runner.h"

#include <QString>

namespace vmk {

class ClassStrings;
class CompileList;
class GenerationHost;

// The outside compilers of the compile list and how their runs are judged.

enum class CompilerTool { BGLComp, SCASM, BGLC };

// The texts of one compiler in the message list and the boxes.
struct CompilerTexts {
    QString word;        // in the output block header: "BGLCOMP", "SCASM", "BGLC"
    QString running;     // + the source path
    QString complete;    // + the compiled file's path
    QString cannotStart; // box when the program cannot be started
    QString errors;      // box when its output reports errors
    QString failed;      // the bold end line of a failed run
};

// The compiler of a source, by the suffix of its file name (any case): ".SCA"
// SCASM, ".ASM" BGLC, anything else BGLComp. Folder names play no part.
CompilerTool chooseCompiler(const QString& sourcePath);
const CompilerTexts& textsOf(CompilerTool tool);

// The program file of a compiler: BGLComp is the configured compiler path;
// SCASM and BGLC are looked for in the same folder (any case, with or without
// ".exe").
QString compilerProgram(CompilerTool tool);
// The compiler folder: where the compilers run (their include files are there).
QString compilerFolder();
// True when a compiler is set; otherwise says so in one box and a command
// that compiles stops before it writes or starts anything.
bool requireCompiler();
// The compiler with the source path as its one argument, run in the compiler folder.
ProcessCommand compilerCommand(CompilerTool tool, const ClassStrings& entry);

enum class RunVerdict { Passed, CannotStart, Errors, Stopped };
// The judgement of a finished run from what the tool itself printed (never a
// header the program adds): "ERROR" in any case (or, for the MDL library, in
// capitals only) fails it; so does a program that could not start, crashed,
// was cancelled or hung.
RunVerdict judgeCompilerRun(const ProcessResult& result, const QString& toolOutput,
                            Qt::CaseSensitivity errorCase = Qt::CaseInsensitive);

// Copies each model source of gModelDataList that exists into the folder,
// replacing a file of its name; a copy that fails adds "Problem Copying MDL
// Files to Compiler Directory: " to the message list.
void copyModelSources(const QString& folder);

// The compile run over the compile list: each entry's compiler in list order,
// the model sources copied beside each source first, every step in the message
// list, stopping at the first failure. Only a clean run sets gCompileOKFlag
// to -1; a failure sets it to 0 and disables the host's install command.
class CompileRun {
public:
    CompileRun(ProcessRunner& runner, GenerationHost& host) : mRunner(runner), mHost(host) {}
    // A run past this many milliseconds is stopped and fails (0: no limit).
    void setTimeoutMs(int ms) { mTimeoutMs = ms; }
    // True when every entry passed; output receives every captured block.
    // Without a compiler set, one box and nothing else (the flag stays).
    bool Run(QString& output);

private:
    bool compileEntry(const ClassStrings& entry, QString& output);
    void fail(CompilerTool tool, RunVerdict verdict);

    ProcessRunner& mRunner;
    GenerationHost& mHost;
    int mTimeoutMs = 0;
};

// The line-numbered listings of the compile list's sources: the SCASM side
// file in scasm, every other source in xml. A source that cannot be read
// gets a line saying so; the others are still listed.
struct CompileListing {
    QString xml;
    QString scasm;
};
CompileListing buildCompileListing(const CompileList& list);

} // namespace vmk

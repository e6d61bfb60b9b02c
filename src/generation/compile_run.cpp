/*
 * Runs the outside compilers over the compile list and builds numbered listings of its sources.
 * CompileRun::Run passes the entries in order to compileEntry, which copies the model sources,
 * picks the tool by the source's suffix, starts it and lets judgeCompilerRun decide. The first
 * failure goes through fail, which clears gCompileOKFlag, and ends the run; the flag becomes -1
 * only after the last entry has passed. The listing uses the same choice by suffix to decode each
 * source and to sort it into one of its two texts.
 */
#include "generation/compile_run.h"

#include "core/busy_pointer.h"
#include "core/desktop.h"
#include "core/desktop_defaults.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/outside_programs.h"
#include "core/path_parts.h"
#include "generation/compile_list.h"
#include "generation/generation_host.h"
#include "objects/mdl_file_reader.h"
#include "platform/file_services.h"
#include "platform/message_log.h"
#include "platform/path_resolver.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Blanks around the path are dropped first, so a trailing one does not send an ".ASM" source to
// BGLComp.
bool hasSuffix(const QString& path, const char* suffix) {
    return path.trimmed().endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// A program of the compiler folder by its bare name, in any case, with or without ".exe".
QString programInFolder(const QString& folder, const QString& word) {
    const QString bare = word.toLower();
    const QString exe = bare + QStringLiteral(".exe");
    const QDir dir(folder);
    QString found;
    for (const QString& name : dir.entryList(QDir::Files)) {
        const QString lower = name.toLower();
        // The ".exe" name wins at once, while a bare name is only remembered, because the ".exe"
        // may still come later in the folder's list.
        if (lower == exe)
            return dir.filePath(name);
        if (lower == bare)
            found = dir.filePath(name);
    }
    // When neither is there, the expected path is returned all the same, so an empty result keeps
    // its one meaning in compilerProgram: no compiler is set.
    return found.isEmpty() ? dir.filePath(word + QStringLiteral(".EXE")) : found;
}

} // namespace

CompilerTool chooseCompiler(const QString& sourcePath) {
    if (hasSuffix(sourcePath, ".SCA"))
        return CompilerTool::SCASM;
    if (hasSuffix(sourcePath, ".ASM"))
        return CompilerTool::BGLC;
    return CompilerTool::BGLComp;
}

// The three sets are built on the first call and live until the program ends, so callers may keep
// the reference.
const CompilerTexts& textsOf(CompilerTool tool) {
    static const CompilerTexts bglcomp{
        QStringLiteral("BGLCOMP"),
        QStringLiteral("Running BGLCOMP to Compile XML "),
        QStringLiteral("BGLCOMP run complete.  Created: "),
        QStringLiteral("BGLComp general compilation error : check in Options if BGLComp path and "
                       "name is correct."),
        QStringLiteral("BGLComp compilation error : Errors in Generated XML Code"),
        QStringLiteral("*** BGLComp COMPILATION FAILED ***")};
    static const CompilerTexts scasm{
        QStringLiteral("SCASM"),
        QStringLiteral("Running SCASM to Compile "),
        QStringLiteral("SCASM run complete.  Created: "),
        QStringLiteral("SCASM general compilation error : check SCASM.EXE is in same Directory as "
                       "BGLComp path. "),
        QStringLiteral("SCASM general compilation error : Errors in SCASM Source Code. "),
        QStringLiteral("*** SCASM COMPILATION FAILED ***")};
    static const CompilerTexts bglc{
        QStringLiteral("BGLC"),
        QStringLiteral("Running BGLC to Compile "),
        QStringLiteral("BGLC run complete.  Created: "),
        QStringLiteral("BGLC general compilation error : check BGLC.EXE is in same Directory as "
                       "BGLComp path. "),
        QStringLiteral("BGLC general compilation error : Errors in Coding of Assembly Files. "),
        QStringLiteral("*** BGLC COMPILATION FAILED ***")};
    switch (tool) {
    case CompilerTool::SCASM:
        return scasm;
    case CompilerTool::BGLC:
        return bglc;
    case CompilerTool::BGLComp:
        break;
    }
    return bglcomp;
}

// CompilerDirectory holds the path of the BGLComp program itself, not of a folder: a setting that
// resolves to "C:/SDK/bglcomp.exe" gives "C:/SDK". Without a setting the result is empty, and
// callers have to test for that.
QString compilerFolder() {
    const QString program = gDesktop.CompilerDirectory.trimmed();
    if (program.isEmpty())
        return {};
    return QFileInfo(resolveStoredPath(program)).absolutePath();
}

bool requireCompiler() {
    return requireSetting(gDesktop.CompilerDirectory, kCompilerProgram);
}

QString compilerProgram(CompilerTool tool) {
    if (tool == CompilerTool::BGLComp) {
        const QString program = gDesktop.CompilerDirectory.trimmed();
        return program.isEmpty() ? QString() : resolveStoredPath(program);
    }
    const QString folder = compilerFolder();
    if (folder.isEmpty())
        return {};
    return programInFolder(folder, tool == CompilerTool::SCASM ? QStringLiteral("SCASM")
                                                               : QStringLiteral("BGLC"));
}

ProcessCommand compilerCommand(CompilerTool tool, const ClassStrings& entry) {
    ProcessCommand command(compilerProgram(tool));
    command.pathArg(entry.XMLFilename);
    const QString folder = compilerFolder();
    if (!folder.isEmpty())
        command.inFolder(folder);
    return command;
}

// How the process ended is judged before its text, so a crash or a stop counts as such whatever
// was printed. For a finished run only the text matters; the exit code is not looked at.
RunVerdict judgeCompilerRun(const ProcessResult& result, const QString& toolOutput,
                            Qt::CaseSensitivity errorCase) {
    switch (result.outcome) {
    case ProcessResult::Outcome::FailedToStart:
        return RunVerdict::CannotStart;
    case ProcessResult::Outcome::Cancelled:
    case ProcessResult::Outcome::TimedOut:
        return RunVerdict::Stopped;
    case ProcessResult::Outcome::Crashed:
        return RunVerdict::Errors;
    case ProcessResult::Outcome::Finished:
        break;
    }
    // The word counts inside a longer one too: "3 errors" becomes "3 ERRORS" and fails the run.
    // With case-sensitive judging the same text would pass.
    const QString judged = errorCase == Qt::CaseInsensitive ? toolOutput.toUpper() : toolOutput;
    return judged.contains(QStringLiteral("ERROR")) ? RunVerdict::Errors : RunVerdict::Passed;
}

void copyModelSources(const QString& folder) {
    for (const MDLObjectClass& model : gModelDataList.models()) {
        // A model without a source file on disk is passed over without a message.
        const QString source = mdlModelPath(model.sourcefile);
        if (source.isEmpty() || !QFileInfo(source).isFile())
            continue;
        // A name read from a project file never leaves the source's folder.
        const QString name = plainFileName(GetFileName(source));
        // A name that plainFileName leaves empty is reported like a failed copy. Either way the
        // loop goes on to the next model, and the compile run is not stopped by it.
        if (name.isEmpty() || !copyFileReplacing(source, joinPath(folder, name)))
            messageLog().addLine(
                QStringLiteral("Problem Copying MDL Files to Compiler Directory: "));
    }
}

// Call it with a failing verdict only: everything but CannotStart and Errors is reported as a
// stopped run. A stopped run gets a line in the message list instead of a box; the steps after
// that are the same for all failures.
void CompileRun::fail(CompilerTool tool, RunVerdict verdict) {
    const CompilerTexts& texts = textsOf(tool);
    if (verdict == RunVerdict::CannotStart)
        msgBox(texts.cannotStart, BoxButtons::OK, BoxIcon::Critical, errorTitle());
    else if (verdict == RunVerdict::Errors)
        msgBox(texts.errors, BoxButtons::OK, BoxIcon::Critical, errorTitle());
    else
        messageLog().addLine(texts.word + QStringLiteral(" run stopped before its end"));
    messageLog().addLine(texts.failed, true);
    mHost.SetInstallCommandEnabled(false);
    gCompileOKFlag = 0;
}

bool CompileRun::compileEntry(const ClassStrings& entry, QString& output) {
    MessageLog& messages = messageLog();
    copyModelSources(entry.Pathname);
    const CompilerTool tool = chooseCompiler(entry.XMLFilename);
    const CompilerTexts& texts = textsOf(tool);
    messages.addLine(QStringLiteral(" "));
    messages.addLine(texts.running + entry.XMLFilename);
    // Lets the window show the lines just added before the compiler starts. Other waiting events
    // are handled here too, while Run is still walking gCompileList by reference, so no handler
    // may change that list.
    QCoreApplication::processEvents();

    // The header goes to output alone. In the judged text, a source named "Error_Lake.ASM" would
    // fail its own run.
    output += QStringLiteral("===== ") + texts.word + QStringLiteral(" Compiling: ") +
              GetFileName(entry.XMLFilename) + QStringLiteral(" ==========") + kCRLF;
    if (!entry.SourceWritten) {
        // The generation could not write this source: what lies there is older.
        output += QStringLiteral("The source was not written by the last generation.") + kCRLF;
        fail(tool, RunVerdict::Errors);
        return false;
    }
    ProcessCommand command = compilerCommand(tool, entry);
    command.timeoutMs = mTimeoutMs;
    // Starts empty for each entry, so that words printed for an earlier source cannot decide this
    // one.
    QString toolOutput;
    ProcessResult result;
    ExecCMDWithPipe(command, toolOutput, &mRunner, &result);
    // Added before the verdict, so that the caller also gets what a failing compiler printed.
    output += toolOutput;
    const RunVerdict verdict = judgeCompilerRun(result, toolOutput);
    if (verdict != RunVerdict::Passed) {
        fail(tool, verdict);
        return false;
    }
    messages.addLine(texts.complete + entry.BGLFilename);
    messages.addLine(QStringLiteral(" "));
    return true;
}

bool CompileRun::Run(QString& output) {
    // Cleared before the checks, so a run that never starts leaves no text of an earlier one.
    output.clear();
    // Nothing is copied or started without a compiler: one box says so.
    if (gCompileList.isEmpty() || !requireCompiler())
        return false;
    BusyPointer busy;
    for (const ClassStrings& entry : gCompileList.entries())
        if (!compileEntry(entry, output))
            return false;
    gCompileOKFlag = -1;
    return true;
}

// Reads the sources from disk at the time of the call, so it shows what the files hold now, which
// need not be what was last compiled.
CompileListing buildCompileListing(const CompileList& list) {
    CompileListing listing;
    for (const ClassStrings& entry : list.entries()) {
        QString block = QStringLiteral("=============== ") + GetFileName(entry.XMLFilename) +
                        QStringLiteral(" ===============") + kCRLF;
        QFile file(resolveStoredPath(entry.XMLFilename));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // The XML document is UTF-8; the assembler sources are Windows-1252.
            const QString text = chooseCompiler(entry.XMLFilename) == CompilerTool::BGLComp
                                     ? QString::fromUtf8(bytes)
                                     : decodeWindows1252(bytes);
            // Numbering starts at 1 again for each source, so the numbers match the lines of that
            // file.
            int number = 0;
            for (const QString& line : splitLines(text))
                block += formatNumber(++number, QStringLiteral("00000")) + QStringLiteral(" - ") +
                         line + kCRLF;
        } else {
            // The block keeps its header, so a missing source still shows at its place in the
            // list.
            block += QStringLiteral("*** Source file not found: ") + entry.XMLFilename +
                     QStringLiteral(" ***") + kCRLF;
        }
        block += kCRLF;
        // BGLC sources join the XML document in the xml text, in list order.
        if (chooseCompiler(entry.XMLFilename) == CompilerTool::SCASM)
            listing.scasm += block;
        else
            listing.xml += block;
    }
    return listing;
}

} // namespace vmk

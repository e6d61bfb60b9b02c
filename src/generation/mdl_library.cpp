/*
 * Builds a BGL of a project's models alone: two file paths are derived from the project's XML
 * document name, an XML text goes to the first, and BGLComp is run on it. Run sets the order. It
 * empties gModelDataList, lets the pre-check refill it, puts the two paths in globals, then writes
 * the document, reads it back as a numbered listing, copies the model sources and compiles.
 * Progress goes to the shared message list, and the result records how far the build came.
 */
#include "generation/mdl_library.h"

#include "core/busy_pointer.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/outside_programs.h"
#include "core/path_parts.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "generation/compile_list.h"
#include "generation/compile_run.h"
#include "generation/generation_host.h"
#include "generation/generation_step.h"
#include "generation/source_file.h"
#include "generation/xml_document_frame.h"
#include "generation/xml_generator.h"
#include "platform/message_log.h"
#include "platform/path_resolver.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QCoreApplication>
#include <QFile>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kErrorPrefix = QStringLiteral("ERROR in Generating Library XML code: ");
const QString kContinuing = QStringLiteral("Vellumark will attempt to continue Compilation");
const QString kCompileErrorsTitle = QStringLiteral("Vellumark Compilation Error");
const QString kCompileErrors = QStringLiteral(
    "Errors in BGLComp Compilation of this XML file.  Check Error messages and re-compile.");
const QString kNoModels =
    QStringLiteral("This project has no active MDL object: there is no MDL library to build.");

// A library file's name: the document's name without its extension.
QString libraryPath(const QString& folder, const QString& documentName, const QString& suffix) {
    // The last dot ends the root: "airport.v2.xml" gives "airport.v2_LIBRARY.XML". A name without
    // a dot is kept whole.
    const QString name = plainFileName(documentName.trimmed());
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return joinPath(folder, (dot < 0 ? name : name.left(dot)) + suffix);
}

} // namespace

std::optional<MDLLibraryFiles> mdlLibraryFiles(const SceneryModelClass& scenery) {
    // Tested in the form libraryPath works from, so a name of blanks alone counts as missing.
    if (plainFileName(scenery.XMLFilename.trimmed()).isEmpty())
        return std::nullopt;
    return MDLLibraryFiles{
        libraryPath(scenery.filepath, scenery.XMLFilename, QStringLiteral("_LIBRARY.XML")),
        libraryPath(scenery.filepath, scenery.XMLFilename, QStringLiteral("_LIBRARY.BGL"))};
}

bool mdlLibraryCanBeBuilt(SceneryModelClass& scenery) {
    // Called for its side effect: the returned text is dropped and only the refilled
    // gModelDataList counts here. writeDocument calls it again for the text.
    CreateModelData(scenery);
    if (gModelDataList.Count() == 0) {
        msgBox(kNoModels, BoxButtons::OK, BoxIcon::Information, boxTitle());
        return false;
    }
    return requireCompiler();
}

QString numberedLines(const QString& path) {
    QFile file(resolveStoredPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString listing;
    int number = 0;
    // The number is raised before use, so the listing starts at 1: a first line "abc" becomes
    // "00001 - abc".
    for (const QString& line : splitLines(QString::fromUtf8(file.readAll())))
        listing +=
            formatNumber(++number, QStringLiteral("00000")) + QStringLiteral(" - ") + line + kCRLF;
    return listing;
}

// The return value tells only whether the file was written; a header or model data step that
// failed does not turn it false.
bool MDLLibraryBuild::writeDocument(SceneryModelClass& scenery, const MDLLibraryFiles& files) {
    // Each text followed by CR LF, as the generator writes its document; a
    // part that fails is left out and the build goes on.
    QString text;
    const QString title = errorTitle();
    runGenerationStep(title, kErrorPrefix, kContinuing,
                      [&] { text += CreateXMLHeader(scenery) + kCRLF; });
    runGenerationStep(title, kErrorPrefix, kContinuing,
                      [&] { text += CreateModelData(scenery) + kCRLF; });
    text += kXMLClosingTag + kCRLF;
    // Kept in a variable because writeSourceFile gets only a view of the bytes, which must live
    // until it returns.
    const QByteArray bytes = text.toUtf8();
    QString error;
    if (writeSourceFile(files.document, {QByteArrayView(bytes)}, &error)) {
        messageLog().addLine(QStringLiteral("*** Generated Library XML File: ") + files.document +
                             QStringLiteral(" ***"));
        return true;
    }
    // BGLComp would compile whatever older document lies there.
    reportGenerationError(errorTitle(), kErrorPrefix, kPathFileAccessError, error, kContinuing);
    messageLog().addLine(QStringLiteral("*** XML File NOT WRITTEN: ") + files.document +
                         QStringLiteral(" ***"));
    return false;
}

// Common end of the verdicts other than Passed.
void MDLLibraryBuild::fail() {
    mHost.SetInstallCommandEnabled(false);
    gCompileOKFlag = 0;
}

void MDLLibraryBuild::compile(const MDLLibraryFiles& files, MDLLibraryResult& result) {
    MessageLog& messages = messageLog();
    const CompilerTexts& texts = textsOf(CompilerTool::BGLComp);
    ClassStrings entry;
    // A local entry with only the document's path set gives the library its command line without
    // entering the compile list.
    entry.XMLFilename = files.document;
    ProcessCommand command = compilerCommand(CompilerTool::BGLComp, entry);
    command.timeoutMs = mTimeoutMs;
    messages.addLine(QStringLiteral(" "));
    messages.addLine(texts.running + files.document);
    // Handles pending events, so that the lines just added can be painted before the run starts.
    QCoreApplication::processEvents();

    ProcessResult run;
    ExecCMDWithPipe(command, result.output, &mRunner, &run);
    // Only capitals count here: BGLComp's warnings may speak of errors.
    switch (judgeCompilerRun(run, result.output, Qt::CaseSensitive)) {
    case RunVerdict::CannotStart:
        msgBox(texts.cannotStart, BoxButtons::OK, BoxIcon::Critical, errorTitle());
        fail();
        return;
    case RunVerdict::Stopped:
        messages.addLine(texts.word + QStringLiteral(" run stopped before its end"));
        fail();
        return;
    case RunVerdict::Errors:
        // The tool reached its end, so ran is set although the compile failed; compiled stays
        // false.
        result.ran = true;
        msgBox(kCompileErrors, BoxButtons::OK, BoxIcon::Critical, kCompileErrorsTitle);
        fail();
        return;
    case RunVerdict::Passed:
        break;
    }
    result.ran = true;
    result.compiled = true;
    messages.addLine(QStringLiteral("BGLComp run complete.  Created: ") + files.bgl);
    messages.addLine(QStringLiteral(" "));
}

// The flags of the result build on each other: ran needs written, and compiled needs ran. An early
// return leaves them all false.
MDLLibraryResult MDLLibraryBuild::Run(SceneryModelClass& scenery) {
    MDLLibraryResult result;
    // Cleared before the name check, so that a project without a document name leaves no models of
    // an earlier build in the list.
    gModelDataList.Clear();
    const std::optional<MDLLibraryFiles> files = mdlLibraryFiles(scenery);
    // The name is tested first: without one the model check and its message box are not reached.
    if (!files || !mdlLibraryCanBeBuilt(scenery))
        return result;
    // Set only once the checks have passed; a refused build leaves the earlier paths as they were.
    gLibraryXMLPath = files->document;
    gLibraryBGLPath = files->bgl;
    BusyPointer busy;
    createFileIfMissing(files->document);
    createFileIfMissing(files->bgl);

    MessageLog& messages = messageLog();
    messages.clearLines();
    messages.addLine(QStringLiteral("Creating LIBRARY XML File ") + files->document);
    messages.setCloseEnabled(false);
    result.written = writeDocument(scenery, *files);
    if (result.written) {
        result.listing = numberedLines(files->document);
        // Copied before the compile, so that the model sources are in place when BGLComp starts.
        copyModelSources(scenery.filepath);
        compile(*files, result);
    }
    messages.setCloseEnabled(true);
    return result;
}

} // namespace vmk

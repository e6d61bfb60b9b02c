/*
 * Works out which files belong to a project's source and distribution packages, and builds and
 * judges the zip run that packs them. Both lists start from plannedCompileList, which pairs each
 * generated source with its BGL, and then add files the project's objects refer to. A PackageRow
 * carries a label, a file name and a folder; packagedFilePath later joins the last two into a path
 * that can be opened. The functions keep no state between calls, so the plan is worked out anew
 * each time.
 */
#include "editor/package_files.h"

#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "core/text_escapes.h"
#include "generation/compile_list.h"
#include "generation/compile_run.h"
#include "generation/xml_generator.h"
#include "objects/line_class.h"
#include "objects/macro_binding.h"
#include "objects/mdl_file_reader.h"
#include "objects/scenery_object_class.h"
#include "objects/textures.h"
#include "platform/path_resolver.h"
#include "taxiways/helipad.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace vmk {

namespace {

PackageRow projectRow(const SceneryModelClass& scenery, const char* source, const QString& name) {
    return {QLatin1String(source), name, scenery.filepath};
}

// A row of a file the generation writes or a compiler makes, where it lies.
PackageRow fileRow(const QString& source, const QString& path) {
    // Splits the path into name and folder, the two parts packagedFilePath puts together again.
    return {source, GetFileName(path), GetDirectory(path)};
}

// What a BGLC source is, told by its name as the generation gives it.
bool isLWMSource(const ClassStrings& entry) {
    // Only the end of the name counts, in any case, so both "Isle_LWMSource.ASM" and
    // "isle_lwmsource.asm" match.
    return entry.XMLFilename.endsWith(QStringLiteral("_LWMSource.ASM"), Qt::CaseInsensitive);
}

// The scenery object behind an object: itself, or a line's repeated object.
const SceneryObjectStruct* sceneryObjectRecord(SceneryObject& object) {
    // The returned pointer leads into the object's own record, so it holds only as long as that
    // object lives. Null means there is no scenery object behind it, and the caller passes it
    // over.
    if (auto* item = dynamic_cast<SceneryObjectClass*>(&object))
        return &item->record();
    if (SceneryObjectClass* repeated = repeatedObjectOf(object))
        return &repeated->record();
    return nullptr;
}

// Every macro file and MDL model file the project's objects and lines refer
// to, active or not, each file once.
void addReferencedFileRows(QList<PackageRow>& rows, SceneryModelClass& scenery) {
    QSet<QString> listed;
    for (SceneryObject& object : scenery.objects) {
        const SceneryObjectStruct* s = sceneryObjectRecord(object);
        if (!s)
            continue;
        QString path;
        QString source;
        // The kind decides which fields are read: objectName for a macro, mdlObject for a model.
        // For other kinds the path stays empty and the object adds no row.
        if (s->subelement == kMacroObjectKind) {
            path = macroFilePath(s->objectName, scenery.filepath);
            source = QStringLiteral("Macro File");
        } else if (s->subelement == kMDLObjectKind) {
            path = mdlModelPath(s->mdlObject->sourcefile);
            source = QStringLiteral("MDL Model File");
        }
        // Paths are compared in capitals, so "Shed.mdl" and "SHED.MDL" in one folder count as one
        // file, while the row keeps the spelling met first.
        if (path.isEmpty() || listed.contains(path.toUpper()))
            continue;
        listed.insert(path.toUpper());
        rows.append(fileRow(source, path));
    }
}

// The texture of every active helipad, once: a name already in the list (in
// capitals) is not listed again. Its folder is where the simulator has it
// (installed there when it was missing).
void addHelipadTextureRows(QList<PackageRow>& rows, SceneryModelClass& scenery) {
    for (SceneryObject& object : scenery.objects) {
        auto* helipad = dynamic_cast<HelipadClass*>(&object);
        if (!helipad || !helipad->active())
            continue;
        // An active helipad without a texture name has no file to list.
        const QString texture = helipad->record().Texture;
        if (texture.isEmpty())
            continue;
        // Texture rows store their name in capitals, so the exact comparison below finds "pad.bmp"
        // and "Pad.bmp" to be the same texture.
        const QString name = texture.toUpper();
        const bool listed = std::any_of(rows.cbegin(), rows.cend(), [&](const PackageRow& row) {
            return row.filename == name;
        });
        if (listed)
            continue;
        // FindTextureFile fills in the folder. Should it stay empty, the row is still listed, but
        // packagedFilePath gives no path for it.
        QString folder;
        FindTextureFile(texture, folder);
        rows.append({QStringLiteral("Texture (Helipads)"), name, folder});
    }
}

bool isPKZIPC(const QString& program) {
    return program.contains(QStringLiteral("PKZIPC"));
}

bool isInfoZip(const QString& program) {
    // Backslashes become slashes first, because QFileInfo does not split at them on every
    // platform. "C:\Tools\ZIP.EXE" is thus cut to "zip.exe".
    const QString name = QFileInfo(QString(program).replace(QLatin1Char('\\'), QLatin1Char('/')))
                             .fileName()
                             .toLower();
    return name == QStringLiteral("zip") || name == QStringLiteral("zip.exe");
}

} // namespace

QList<PackageRow> sourceFileRows(SceneryModelClass& scenery) {
    const QList<ClassStrings> generated = plannedCompileList(scenery);
    // The plan must hold at least one entry, since constFirst has no answer for an empty list. The
    // first entry is the scenery document and gives both the XML and the BGL row; the loop below
    // starts after it.
    const ClassStrings& document = generated.constFirst();
    QList<PackageRow> rows{projectRow(scenery, "Vellumark KRV File", scenery.filename),
                           fileRow(QStringLiteral("Scenery XML File"), document.XMLFilename),
                           fileRow(QStringLiteral("Scenery BGL File"), document.BGLFilename)};
    for (const ClassStrings& entry : generated.mid(1)) {
        // The compiler chosen for the source decides the label. The name is checked for a
        // land/water mask only when that compiler is not SCASM.
        const CompilerTool tool = chooseCompiler(entry.XMLFilename);
        rows.append(fileRow(tool == CompilerTool::SCASM ? QStringLiteral("SCASM Source File")
                            : isLWMSource(entry)        ? QStringLiteral("Land/Water Mask Source")
                                                        : QStringLiteral("VTP Source"),
                            entry.XMLFilename));
    }
    addReferencedFileRows(rows, scenery);
    addHelipadTextureRows(rows, scenery);
    return rows;
}

QList<PackageRow> distributionFileRows(SceneryModelClass& scenery) {
    QList<PackageRow> rows;
    // Every entry of the plan gives one row, for its BGL and not its source, in the order of the
    // plan.
    for (const ClassStrings& entry : plannedCompileList(scenery)) {
        const CompilerTool tool = chooseCompiler(entry.XMLFilename);
        rows.append(fileRow(tool == CompilerTool::BGLComp ? QStringLiteral("Scenery BGL File")
                            : tool == CompilerTool::SCASM ? QStringLiteral("SCASM BGL File")
                            : isLWMSource(entry) ? QStringLiteral("Land/Water Mask BGL File")
                                                 : QStringLiteral("VTP BGL File"),
                            entry.BGLFilename));
    }
    addHelipadTextureRows(rows, scenery);
    return rows;
}

QStringList uncompiledFiles(SceneryModelClass& scenery) {
    QStringList missing;
    for (const ClassStrings& entry : plannedCompileList(scenery)) {
        // The plan holds paths in stored form, so they are resolved before the disk is asked. The
        // resolved path is also the one reported.
        const QFileInfo compiled(resolveStoredPath(entry.BGLFilename));
        if (!compiled.isFile() || compiled.size() == 0)
            missing << compiled.filePath();
    }
    return missing;
}

QString defaultArchiveName(const QString& projectFilename, PackageKind kind) {
    // Cuts the last four characters, the length of an extension with its dot, so "Isle.krv" leaves
    // "Isle". A shorter name leaves an empty root instead of a negative length.
    QString root = projectFilename.left(std::max<qsizetype>(0, projectFilename.size() - 4));
    EscapeText(root);
    return root + (kind == PackageKind::Source ? QStringLiteral("_SourceFiles.zip")
                                               : QStringLiteral(".zip"));
}

// Gives an empty string for a row whose folder is not absolute, which the packing step takes as a
// row to leave out.
QString packagedFilePath(const PackageRow& row) {
    const QString location = row.location.trimmed();
    // A folder with a drive letter is joined with a backslash before it is resolved, so
    // "C:\Scenery" and "A.BGL" give "C:\Scenery\A.BGL".
    if (isWindowsFormPath(location) && location.size() >= 2 && location.at(1) == QLatin1Char(':'))
        return resolveStoredPath(location + QLatin1Char('\\') + row.filename);
    // A Windows-form folder that gets this far has no drive letter, so it is turned away along
    // with relative and empty ones.
    if (!QDir::isAbsolutePath(location) || isWindowsFormPath(location))
        return {};
    // A texture is listed in capitals; the file may have another case.
    return resolveStoredPath(joinPath(location, row.filename));
}

ProcessCommand zipCommand(const QString& program, const QString& archive,
                          const QStringList& files) {
    // The switch depends on the program: Info-ZIP's -j stores the files without their folders,
    // PKZIPC takes -add, and any other program gets -a. The order is switch, archive, then files,
    // because the first path names the archive.
    ProcessCommand command(program);
    if (isPKZIPC(program))
        command.arg(QStringLiteral("-add"));
    else if (isInfoZip(program))
        command.arg(QStringLiteral("-j"));
    else
        command.arg(QStringLiteral("-a"));
    command.pathArg(archive);
    for (const QString& file : files)
        command.pathArg(file);
    return command;
}

bool zipSucceeded(const ProcessResult& result, const QString& archive) {
    // An exit code of 0 is not enough: the run must have finished and the archive must exist. A
    // cancelled run therefore fails even if it left a file behind.
    return result.outcome == ProcessResult::Outcome::Finished && result.exitCode == 0 &&
           QFileInfo(archive).isFile();
}

} // namespace vmk

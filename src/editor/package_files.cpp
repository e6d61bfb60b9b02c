#include "editor/package_files.h"

#include "core/scenery_model.h"
#include "core/text_escapes.h"
#include "generation/compile_list.h"
#include "objects/textures.h"
#include "platform/path_resolver.h"
#include "taxiways/helipad.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vmk {

namespace {

PackageRow projectRow(const SceneryModelClass& scenery, const char* source, const QString& name) {
    return {QLatin1String(source), name, scenery.filepath};
}

// One row per exclusion BGL file, numbered from 1.
void addExcludeRows(QList<PackageRow>& rows, const SceneryModelClass& scenery,
                    const QString& source) {
    for (int n = 1; n <= scenery.nExclude; ++n)
        rows.append({source + QString::number(n),
                     scenery.ExcludeFilenameRoot + QString::number(n) + QStringLiteral(".bgl"),
                     scenery.filepath});
}

// The texture of every active helipad, once: a name already in the list (in
// capitals) is not listed again. Its folder is where the simulator has it
// (installed there when it was missing).
void addHelipadTextureRows(QList<PackageRow>& rows, SceneryModelClass& scenery) {
    for (SceneryObject& object : scenery.objects) {
        auto* helipad = dynamic_cast<HelipadClass*>(&object);
        if (!helipad || !helipad->active())
            continue;
        const QString texture = helipad->record().Texture;
        if (texture.isEmpty())
            continue;
        const QString name = texture.toUpper();
        const bool listed = std::any_of(rows.cbegin(), rows.cend(), [&](const PackageRow& row) {
            return row.filename == name;
        });
        if (listed)
            continue;
        QString folder;
        FindTextureFile(texture, folder);
        rows.append({QStringLiteral("Texture (Helipads)"), name, folder});
    }
}

bool isPKZIPC(const QString& program) {
    return program.contains(QStringLiteral("PKZIPC"));
}

bool isInfoZip(const QString& program) {
    const QString name = QFileInfo(QString(program).replace(QLatin1Char('\\'), QLatin1Char('/')))
                             .fileName()
                             .toLower();
    return name == QStringLiteral("zip") || name == QStringLiteral("zip.exe");
}

} // namespace

QList<PackageRow> sourceFileRows(SceneryModelClass& scenery) {
    QList<PackageRow> rows{projectRow(scenery, "Vellumark KRV File", scenery.filename),
                           projectRow(scenery, "Scenery XML File", scenery.XMLFilename),
                           projectRow(scenery, "Scenery BGL File", scenery.BGLFilename)};
    addExcludeRows(rows, scenery, QStringLiteral("BGL Exclude File"));
    addHelipadTextureRows(rows, scenery);
    return rows;
}

QList<PackageRow> distributionFileRows(SceneryModelClass& scenery) {
    QList<PackageRow> rows{projectRow(scenery, "Scenery BGL File", scenery.BGLFilename)};
    addExcludeRows(rows, scenery, QStringLiteral("BGL Exclude File "));
    if (scenery.FlattenFlag != 0 || scenery.ExcludeFlag != 0)
        rows.append(projectRow(scenery, "Scenery.cfg Entries", scenery.SceneryXCLFilename));
    addHelipadTextureRows(rows, scenery);
    return rows;
}

QString defaultArchiveName(const QString& projectFilename, PackageKind kind) {
    QString root = projectFilename.left(std::max<qsizetype>(0, projectFilename.size() - 4));
    EscapeText(root);
    return root + (kind == PackageKind::Source ? QStringLiteral("_SourceFiles.zip")
                                               : QStringLiteral(".zip"));
}

QString packagedFilePath(const PackageRow& row) {
    const QString location = row.location.trimmed();
    if (isWindowsFormPath(location) && location.size() >= 2 && location.at(1) == QLatin1Char(':'))
        return resolveStoredPath(location + QLatin1Char('\\') + row.filename);
    if (!QDir::isAbsolutePath(location) || isWindowsFormPath(location))
        return {};
    // A texture is listed in capitals; the file may have another case.
    return resolveStoredPath(joinPath(location, row.filename));
}

ProcessCommand zipCommand(const QString& program, const QString& archive,
                          const QStringList& files) {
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
    return result.outcome == ProcessResult::Outcome::Finished && result.exitCode == 0 &&
           QFileInfo(archive).isFile();
}

} // namespace vmk

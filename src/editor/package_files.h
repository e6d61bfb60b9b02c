#pragma once

#include "platform/process_runner.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vmk {

class SceneryModelClass;

// The files of a project that go into its source and distribution packages,
// and the zip run that packs them. Paths are taken as this machine's: an
// absolute path, or a drive path of a file written on Windows (mapped through
// the Wine prefix); there are no short names to form.

struct PackageRow {
    QString source;   // what the file is
    QString filename; // its name
    QString location; // the folder that holds it

    bool operator==(const PackageRow&) const = default;
};

// The project file, every source a generation of it writes (the XML
// document, the SCASM side file, the land/water-mask and VTP sources), the
// document's compiled BGL, every macro file and MDL model file its objects
// refer to, and the helipad textures. Files this program never writes (an
// exclusion BGL: exclusions are in the XML document) are not listed.
QList<PackageRow> sourceFileRows(SceneryModelClass& scenery);
// Every file the compilers make of the generated sources (the document's
// BGL, the side file's, each land/water-mask and VTP source's) and the
// helipad textures.
QList<PackageRow> distributionFileRows(SceneryModelClass& scenery);
// The compiled files of the distribution that are missing or empty (the
// placeholder of a source never compiled), as paths of this machine.
QStringList uncompiledFiles(SceneryModelClass& scenery);

enum class PackageKind { Source, Distribution };

// The archive name proposed for a project file name: without its last four
// characters, blanks as "_" and carriage returns as "~", then
// "_SourceFiles.zip" or ".zip".
QString defaultArchiveName(const QString& projectFilename, PackageKind kind);

// The file of a row as a path of this machine; empty when the row's folder is
// no absolute path (never guessed from the current folder).
QString packagedFilePath(const PackageRow& row);

// The zip command: a program whose path holds "PKZIPC" (in capitals) takes
// "-add"; the usual "zip" of this system (any case, with or without ".exe")
// takes "-j", so the files are stored without their folders; any other
// program takes "-a". Then the archive and the files, each its own argument.
ProcessCommand zipCommand(const QString& program, const QString& archive, const QStringList& files);

// A zip run succeeded when the program ran to its end with exit code 0 and the
// archive it was to write exists.
bool zipSucceeded(const ProcessResult& result, const QString& archive);

} // namespace vmk

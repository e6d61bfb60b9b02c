/*
 * Derives a document's file names from one path, later fields being built from those set just
 * before.
 */
#include "core/project_paths.h"

#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "core/simulator_environment.h"
#include "platform/file_services.h"

namespace vmk {

QString projectRootFilename(const QString& filename) {
    // A name starting with its only dot, such as ".vmk", gives an empty root.
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? filename : filename.left(dot);
}

void setProjectFilePaths(SceneryModelClass& scenery, const QString& path) {
    scenery.pathfilename = path;
    scenery.filename = GetFileName(path);
    scenery.filepath = GetDirectory(path);
    scenery.RootFilename = projectRootFilename(scenery.filename);
    scenery.shortfilepath = shortPathName(scenery.filepath);
    scenery.shortfilename = shortPathName(scenery.pathfilename);
    // Must come last: the output names are made from RootFilename.
    SetOutputFilenames(scenery);
}

} // namespace vmk

#pragma once

#include <QString>

namespace vmk {

class SceneryModelClass;

// A project file name without its extension: the text before the last "."
// ("my.field.vmk" gives "my.field", "Airport.VMK" gives "Airport"); a name
// without a "." stays whole. The root of every output file.
QString projectRootFilename(const QString& filename);

// Fills the document's file names from the project file's path: the full
// path, the name, the folder, the root name, their short forms (empty while
// the file does not exist) and the output file names made from the root.
void setProjectFilePaths(SceneryModelClass& scenery, const QString& path);

} // namespace vmk

#pragma once

#include <QStringList>

namespace vmk {

class SceneryModelClass;
struct SceneryObjectStruct;

// The key lines of a generic scenery object in a project file (section
// SCENERYOBJECT, and the older 3DOBJECT and POLY3D), shared with the line of
// objects, which stores the object it repeats with the same lines.

// Applies one key line (params[1] the key, params[3] on the values). Keys it
// does not know are ignored. A value that does not convert throws a
// ProjectError after the line's earlier values were taken.
void readSceneryObjectLine(SceneryObjectStruct& s, SceneryModelClass& nScenery,
                           const QStringList& params);

// Appends the key lines and the closing line of one blank.
void writeSceneryObjectLines(const SceneryObjectStruct& s, QStringList& nfile);

} // namespace vmk

#pragma once

#include <QStringList>

namespace vmk {

class SceneryModelClass;
struct BuildingStruct;

// The key lines of a generic building in a project file (section BUILDING,
// and BATIMENT of older files).

// Applies one key line (params[1] the key, params[3] on the values). Numbers
// never fail to read (a text that is no number reads as 0); a truth word or a
// colour that cannot be read throws a ProjectError. Keys it does not know are
// ignored.
void readBuildingLine(BuildingStruct& s, SceneryModelClass& nScenery, const QStringList& params);

// Appends the key lines, from -ACTIVE to -ADVOTHER (no header, no closing line).
void writeBuildingLines(const BuildingStruct& s, QStringList& nfile);

} // namespace vmk

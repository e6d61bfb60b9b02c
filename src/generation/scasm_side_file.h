#pragma once

#include "generation/compile_list.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// The SCASM side file ("_API.SCA" after the project's root name, in its
// folder) for what the XML document cannot hold: every active flatten area,
// then every active macro object and line of macro objects (a call line for
// each copy), each through its pass-7 text. Written only
// when the scenery has one of them; it becomes compile-list entry "2".
// True when no side file was needed or it was written.
bool GenerateAPIScasmFile(SceneryModelClass& scenery);
// The same for a caller that already holds the scenery's flatten areas and
// the objects that may call a macro (scenery objects and lines of objects,
// active or not), so that the collection is not walked again.
bool GenerateAPIScasmFile(SceneryModelClass& scenery, const QList<SceneryObject*>& flattens,
                          const QList<SceneryObject*>& sceneryObjects);

// The compile-list entry of the side file a generation of the scenery as it
// stands would write; none when it needs no side file. Nothing is written.
std::optional<ClassStrings> plannedSideFile(const SceneryModelClass& scenery);

// The side file's header; `now` fills its date line.
QString CreateSCASMHeader(const SceneryModelClass& scenery,
                          const QDateTime& now = QDateTime::currentDateTime());

} // namespace vmk

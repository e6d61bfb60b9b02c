#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

class SceneryModelClass;
struct LineStruct;

// The generated text of a line of objects (a working copy of its record, its
// Index) for one pass:
// - 1, the editor's preview: the comment line and every copy as the repeated
//   object answers from gSceneryObjectStruct, each at its own place;
// - 7, the SCASM side file: the macro call of every copy, one a line, for a
//   line of macro objects; nothing for any other line;
// - any other pass: the comment line and the element of every copy; a line
//   of macro objects writes its copies into the side file, so here only the
//   comment line.
// In the passes of a generation a message line tells of a line of very many
// copies, of one too long to be generated, and of copies that cannot be.
QString lineXML(LineStruct& line, int32_t index, SceneryModelClass& scenery, int16_t mode);

} // namespace vmk

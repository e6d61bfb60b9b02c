#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vmk {

class SceneryModelClass;
class WindowClass;

// Interprets one line of a project file (tokens of LectureLigneKrv) in the
// context of its section. A key line goes to the section's reader: the GENERAL
// keys into the document, the older REFERENCE, FS2000 and INCLURE keys, or the
// section object's own ReadKRVFile. A header line (an empty first token counts
// as one) closes the current section, filing its object into the document and
// linking it to its airport, and opens the new one with a new object numbered
// by the document's counter. section, sectionNumber and includeMacroCount are
// carried by the loader from line to line.
//
// A step that fails shows a box ("Continue Loading File?"): OK goes on with the
// next step, Cancel sets gAbortFlag. A failure that leaves part of the file out
// of the document (a value not taken, an object not filed) marks the document
// as opened in part.
void MemoLigneKrv(SceneryModelClass& scenery, WindowClass& window, QString& section,
                  int32_t& sectionNumber, const QStringList& tokens, int16_t& includeMacroCount);

} // namespace vmk

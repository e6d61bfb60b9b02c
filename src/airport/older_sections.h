#pragma once

#include <QStringList>
#include <cstdint>

namespace vmk {

class SceneryModelClass;

// Key lines of the sections that older project files carry and no object
// reads. A failure raises the error the record interpreter reports.

// REFERENCE: the reference point in degrees, minutes and seconds ("-LATITUDE =
// N 47 d 30 m 12.5 s"); the longitude also renews the reference point's UTM.
void readReferenceKey(SceneryModelClass& scenery, const QStringList& tokens);

// FS2000: the document's own exclusion and flatten areas and group, and the
// current airport's address texts, radio frequencies and tower.
void readFS2000Key(SceneryModelClass& scenery, const QStringList& tokens);

// INCLURE: the include file and the include macros, filling the twelve slots
// in file order; a thirteenth -VISUEL line is out of range.
void readIncludeKey(SceneryModelClass& scenery, const QStringList& tokens,
                    int16_t& includeMacroCount);

} // namespace vmk

#pragma once

#include <QList>

namespace vmk {

class ClassStrings;
class SceneryModelClass;

// Writes the BGLC sources of every active land/water-mask area of the
// scenery (its LWM source when wanted and it has points, then its VTP source
// when wanted) into the compiler folder and adds each to the compile list,
// with an empty placeholder for the BGL it will make. Two areas whose names
// give the same file name get distinct files ("_2", "_3" after the second).
// A source that cannot be written is reported (box and bold line) and is
// added as not written, so that the compile step fails it rather than
// compile an older file. False when any source could not be written.
bool BGLCMain(SceneryModelClass& scenery);

// The compile-list entries BGLCMain would add for the scenery as it stands,
// in the same order and under the same names; nothing is written.
QList<ClassStrings> plannedBGLCSources(SceneryModelClass& scenery);

// Puts the two writers where the areas' own tool finds them
// (areas/lwm_surface_hooks.h).
void installBGLCSourceWriters();

} // namespace vmk

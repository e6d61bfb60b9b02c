#pragma once

#include "core/scenery_kinds.h"
#include "core/scenery_object.h"

#include <QString>
#include <memory>

namespace vmk {

// Gives a registered kind (by its class name, as "RunwayClass") another maker;
// a null maker makes its sections kept again.
void registerObjectClass(const QString& className, SectionObjectMaker make);
// A maker for the class, for the kind's row (core/scenery_kinds.h).
template <class Kind> std::unique_ptr<SceneryObject> makeObject() {
    return std::make_unique<Kind>();
}

// The project reader's keyword table, as far as it makes objects: the new
// object a section word opens (upper case, as the reader gives it), not yet
// constructed. Words of a kind that is not built yet give a kept section of
// that word, which holds the section's lines and writes them back, so opening
// and saving a project loses nothing. Words that make no object (GENERAL,
// SCENE, FS2000, INCLURE, DYN, FIN, unknown words) give null.
std::unique_ptr<SceneryObject> newSectionObject(const QString& keyword);

// A new object of the kind's class (its class name, as
// "RunwayClass"), not yet constructed; null while that kind is not built, so
// that no command makes a kept section of it.
std::unique_ptr<SceneryObject> newObjectOfClass(const QString& className);

// True when the word opens a section that makes an object.
bool sectionMakesObject(const QString& keyword);

// True when the word is one a project file's section header may hold: a word
// that makes an object, or one of the sections without an object (GENERAL,
// REFERENCE, SCENE, FS2000, INCLURE, DYN, DYN2, ELEVPOLYGON, FIN).
bool isProjectSectionWord(const QString& keyword);

// True when the object is a kept section (its kind not built yet).
bool isKeptSection(const SceneryObject* object);

// True for an airport: the real airport object, or a kept section of an
// airport word (the writer puts airports first either way).
bool isAirportSection(const SceneryObject* object);

} // namespace vmk

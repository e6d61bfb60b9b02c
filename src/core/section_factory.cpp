/*
 * Turns section words and class names into new scenery objects through the kind table, and tells
 * what a word or an object counts as. The maker in a kind's row decides the outcome: with one, the
 * real class is built; without one, a section word falls back to a kept section while a class name
 * gives null.
 */
#include "core/section_factory.h"

#include "core/kept_section.h"
#include "core/scenery_kinds.h"

#include <QStringList>

namespace vmk {

void registerObjectClass(const QString& className, SectionObjectMaker make) {
    if (const SceneryKind* kind = kindOfClass(className)) {
        // The lookup gives a const row, so a copy is changed and registered again. An unknown
        // class name is ignored.
        SceneryKind changed = *kind;
        changed.make = make;
        registerSceneryKind(changed);
    }
}

std::unique_ptr<SceneryObject> newSectionObject(const QString& keyword) {
    const SceneryKind* kind = kindOfSection(keyword);
    if (!kind)
        return nullptr;
    if (kind->make)
        return kind->make();
    return std::make_unique<KeptSectionClass>(keyword);
}

std::unique_ptr<SceneryObject> newObjectOfClass(const QString& className) {
    const SceneryKind* kind = kindOfClass(className);
    return kind && kind->make ? kind->make() : nullptr;
}

bool sectionMakesObject(const QString& keyword) {
    return kindOfSection(keyword) != nullptr;
}

bool isProjectSectionWord(const QString& keyword) {
    static const QStringList withoutObject = {
        QStringLiteral("GENERAL"), QStringLiteral("REFERENCE"),   QStringLiteral("SCENE"),
        QStringLiteral("FS2000"),  QStringLiteral("INCLURE"),     QStringLiteral("DYN"),
        QStringLiteral("DYN2"),    QStringLiteral("ELEVPOLYGON"), QStringLiteral("FIN")};
    // The comparison is exact, so "general" is not matched by the list; callers pass the word in
    // upper case.
    return sectionMakesObject(keyword) || withoutObject.contains(keyword);
}

bool isKeptSection(const SceneryObject* object) {
    return dynamic_cast<const KeptSectionClass*>(object) != nullptr;
}

bool isAirportSection(const SceneryObject* object) {
    if (isNothing(object))
        return false;
    const QString otype = object->otype();
    if (otype == QLatin1String("Airport"))
        return true;
    if (!isKeptSection(object))
        return false;
    // The otype of a kept section is looked up as a section word, so every word whose kind is
    // AirportClass counts as an airport here.
    const SceneryKind* kind = kindOfSection(otype);
    return kind && kind->className == QLatin1String("AirportClass");
}

} // namespace vmk

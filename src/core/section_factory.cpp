#include "core/section_factory.h"

#include "core/kept_section.h"
#include "core/scenery_kinds.h"

#include <QHash>

namespace vmk {

namespace {

// The kinds built so far, by their class name in the kinds table; every
// section word of a kind makes the same class. A kind missing here is kept.
QHash<QString, SectionObjectMaker>& builtKinds() {
    static QHash<QString, SectionObjectMaker> makers;
    return makers;
}

} // namespace

void RegisterObjectClass(const QString& className, SectionObjectMaker make) {
    if (make)
        builtKinds().insert(className, make);
    else
        builtKinds().remove(className);
}

std::unique_ptr<SceneryObject> NewSectionObject(const QString& keyword) {
    const SceneryKind* kind = KindOfSection(keyword);
    if (!kind)
        return nullptr;
    const auto built = builtKinds().constFind(kind->className);
    if (built != builtKinds().constEnd())
        return built.value()();
    return std::make_unique<KeptSectionClass>(keyword);
}

std::unique_ptr<SceneryObject> NewObjectOfClass(const QString& className) {
    const auto built = builtKinds().constFind(className);
    return built != builtKinds().constEnd() ? built.value()() : nullptr;
}

bool SectionMakesObject(const QString& keyword) {
    return KindOfSection(keyword) != nullptr;
}

bool IsKeptSection(const SceneryObject* object) {
    return dynamic_cast<const KeptSectionClass*>(object) != nullptr;
}

bool IsAirportSection(const SceneryObject* object) {
    if (IsNothing(object))
        return false;
    const QString otype = object->otype();
    if (otype == QLatin1String("Airport"))
        return true;
    if (!IsKeptSection(object))
        return false;
    const SceneryKind* kind = KindOfSection(otype);
    return kind && kind->className == QLatin1String("AirportClass");
}

} // namespace vmk

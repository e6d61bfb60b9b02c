#include "core/section_factory.h"

#include "core/kept_section.h"
#include "core/scenery_kinds.h"

#include <QHash>
#include <QStringList>

namespace vmk {

namespace {

// The kinds built so far, by their class name in the kinds table; every
// section word of a kind makes the same class. A kind missing here is kept.
QHash<QString, SectionObjectMaker>& builtKinds() {
    static QHash<QString, SectionObjectMaker> makers;
    return makers;
}

} // namespace

void registerObjectClass(const QString& className, SectionObjectMaker make) {
    if (make)
        builtKinds().insert(className, make);
    else
        builtKinds().remove(className);
}

std::unique_ptr<SceneryObject> newSectionObject(const QString& keyword) {
    const SceneryKind* kind = kindOfSection(keyword);
    if (!kind)
        return nullptr;
    const auto built = builtKinds().constFind(kind->className);
    if (built != builtKinds().constEnd())
        return built.value()();
    return std::make_unique<KeptSectionClass>(keyword);
}

std::unique_ptr<SceneryObject> newObjectOfClass(const QString& className) {
    const auto built = builtKinds().constFind(className);
    return built != builtKinds().constEnd() ? built.value()() : nullptr;
}

bool sectionMakesObject(const QString& keyword) {
    return kindOfSection(keyword) != nullptr;
}

bool isProjectSectionWord(const QString& keyword) {
    static const QStringList withoutObject = {
        QStringLiteral("GENERAL"), QStringLiteral("REFERENCE"),   QStringLiteral("SCENE"),
        QStringLiteral("FS2000"),  QStringLiteral("INCLURE"),     QStringLiteral("DYN"),
        QStringLiteral("DYN2"),    QStringLiteral("ELEVPOLYGON"), QStringLiteral("FIN")};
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
    const SceneryKind* kind = kindOfSection(otype);
    return kind && kind->className == QLatin1String("AirportClass");
}

} // namespace vmk

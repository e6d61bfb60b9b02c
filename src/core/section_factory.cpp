#include "core/section_factory.h"

#include "airport/airport.h"
#include "airport/atis.h"
#include "airport/ils.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "core/kept_section.h"
#include "core/scenery_kinds.h"
#include "editor/map_bitmap.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QHash>
#include <functional>

namespace vmk {

namespace {

using Maker = std::function<std::unique_ptr<SceneryObject>()>;

// The kinds built so far, by their class name in the kinds table; every
// section word of a kind makes the same class. A kind missing here is kept.
const QHash<QString, Maker>& builtKinds() {
    static const QHash<QString, Maker> makers{
        {QStringLiteral("AirportClass"), [] { return std::make_unique<AirportClass>(); }},
        {QStringLiteral("RunwayClass"), [] { return std::make_unique<RunwayClass>(); }},
        {QStringLiteral("ILSClass"), [] { return std::make_unique<ILSClass>(); }},
        {QStringLiteral("VORClass"), [] { return std::make_unique<VORClass>(); }},
        {QStringLiteral("NDBClass"), [] { return std::make_unique<NDBClass>(); }},
        {QStringLiteral("ATISClass"), [] { return std::make_unique<ATISClass>(); }},
        {QStringLiteral("MapClass"), [] { return std::make_unique<MapClass>(); }},
        {QStringLiteral("TaxiPointClass"), [] { return std::make_unique<TaxiPointClass>(); }},
        {QStringLiteral("TaxiSegmentClass"), [] { return std::make_unique<TaxiSegmentClass>(); }},
        {QStringLiteral("TaxiParkingClass"), [] { return std::make_unique<TaxiParkingClass>(); }},
        {QStringLiteral("TaxiClass"), [] { return std::make_unique<TaxiClass>(); }},
    };
    return makers;
}

} // namespace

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

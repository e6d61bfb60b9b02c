#include "core/scenery_kinds.h"

#include "core/scenery_model.h"

#include <QHash>
#include <algorithm>
#include <charconv>

namespace vmk {

namespace {

using M = SceneryModelClass;

std::vector<SceneryKind> buildKinds() {
    // class, otypes, counter, default layer, ICAO ident in the key, section words
    return {
        {"AirportClass", {"Airport"}, &M::nAirport, 2, false, {"AIRPORT", "REFERENCE"}},
        {"RunwayClass", {"Runway"}, &M::nRunways, 3, true, {"RUNWAY", "PISTE"}},
        {"ILSClass", {"ILS"}, &M::nILS, 7, false, {"ILS"}},
        {"VORClass", {"VOR"}, &M::nVor, 7, false, {"VOR"}},
        {"NDBClass", {"NDB"}, &M::nNDB, 7, false, {"NDB"}},
        {"ATISClass", {"ATIS"}, &M::nATIS, 7, false, {"ATIS"}},
        {"TaxiClass", {"Taxiway"}, &M::nTaxi, 4, false, {"TAXI", "ROADTAXI"}},
        {"TaxiPointClass", {"TaxiPoint"}, &M::nTaxiPoints, 4, true, {"TAXIPOINT"}},
        {"TaxiSegmentClass", {"TaxiSegment"}, &M::nTaxiSegments, 4, true, {"TAXISEGMENT"}},
        {"TaxiParkingClass", {"TaxiPark"}, &M::nTaxiPark, 6, true, {"TAXIPARK"}},
        {"TaxiSignClass", {"TaxiSign"}, &M::nTaxiSigns, 8, true, {"TAXISIGN"}},
        {"ApronClass", {"Apron"}, &M::nAprons, 1, true, {"APRON", "POLYGON", "POLYGONE"}},
        {"HelipadClass", {"Helipad"}, &M::nHelipad, 3, false, {"HELIPAD"}},
        {"FuelAreaClass", {"Fuel"}, &M::nFuel, 7, false, {"FUEL"}},
        {"PositionClass", {"Position"}, &M::nPositions, 7, false, {"POSITION"}},
        {"SceneryObjectClass",
         {"SceneryObject", "WindSock", "Effect", "Trigger", "PXW_IMPORT"},
         &M::n3DObjects,
         8,
         false,
         {"SCENERYOBJECT", "3DOBJECT", "POLY3D"}},
        {"BuildingClass", {"Building"}, &M::nBldg, 5, false, {"BUILDING", "BATIMENT"}},
        {"LineClass", {"Lines"}, &M::nLines, 6, false, {"LINE"}},
        {"UserAPIClass", {"UserAPI"}, &M::nUserAPI, 8, false, {}},
        {"ExcludeClass", {"Exclude"}, &M::nExclude, 2, false, {"EXCLUDE"}},
        {"FlattenClass", {"Flatten"}, &M::nFlatten, 2, false, {"FLATTEN"}},
        {"SurfaceTypeClass", {"SurfaceType"}, &M::nSurface, 9, false, {"SURFACETYPE"}},
        {"LWMSurfaceClass", {"Coastliner"}, &M::nCoastliner, 2, false, {"LWMSURFACETYPE"}},
        {"MapClass", {"Bitmap"}, &M::nMaps, 10, false, {"MAPFILE"}},
    };
}

struct KindIndex {
    std::vector<SceneryKind> kinds = buildKinds();
    QHash<QString, const SceneryKind*> byOtype;
    QHash<QString, const SceneryKind*> bySection;

    KindIndex() {
        for (const SceneryKind& kind : kinds) {
            for (const QString& word : kind.otypes)
                byOtype.insert(word, &kind);
            for (const QString& word : kind.sectionKeywords)
                bySection.insert(word, &kind);
        }
    }
};

const KindIndex& kindIndex() {
    static const KindIndex index;
    return index;
}

} // namespace

const std::vector<SceneryKind>& sceneryKinds() {
    return kindIndex().kinds;
}

const SceneryKind* kindOfOtype(const QString& otype) {
    return kindIndex().byOtype.value(otype, nullptr);
}

const SceneryKind* kindOfSection(const QString& keyword) {
    return kindIndex().bySection.value(keyword, nullptr);
}

int32_t* kindCounter(SceneryModelClass& nScenery, const QString& otype) {
    const SceneryKind* kind = kindOfOtype(otype);
    return kind ? &(nScenery.*(kind->counter)) : nullptr;
}

int16_t defaultLayerOf(const QString& otype) {
    const SceneryKind* kind = kindOfOtype(otype);
    return kind ? kind->defaultLayer : int16_t(0);
}

QString makeKeystring(const QString& otype, const QString& icaoIdent, int32_t index) {
    const SceneryKind* kind = kindOfOtype(otype);
    // The index with at least five digits, as Format(n, "00000") writes it,
    // the whole key put together in one piece: a load makes one per object.
    char number[24];
    const int64_t magnitude = index < 0 ? -static_cast<int64_t>(index) : index;
    const char* const end = std::to_chars(number, number + sizeof number, magnitude).ptr;
    const qsizetype length = end - number;
    const bool withIdent = kind && kind->icaoInKey;
    QString key;
    key.reserve(otype.size() + (withIdent ? icaoIdent.size() : 0) + 1 +
                std::max<qsizetype>(length, 5));
    key += otype;
    if (withIdent)
        key += icaoIdent;
    if (index < 0)
        key += QLatin1Char('-');
    for (qsizetype zeros = 5 - length; zeros > 0; --zeros)
        key += QLatin1Char('0');
    key += QLatin1String(number, length);
    return key;
}

} // namespace vmk

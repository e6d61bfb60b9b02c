#include "objects/kinds_to_come.h"

#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/selection_list_kinds.h"

namespace vmk {

void registerKindsToCome() {
    using M = SceneryModelClass;
    // class, otypes, counter, default layer, ICAO ident in the key, section words
    const SceneryKind kinds[] = {
        {"LWMSurfaceClass", {"Coastliner"}, &M::nCoastliner, 2, false, {"LWMSURFACETYPE"}},
    };
    for (const SceneryKind& kind : kinds)
        registerSceneryKind(kind);

    const struct {
        const char* keyword;
        const char* caption;
        QStringList columns;
    } lists[] = {
        {"Coastliner",
         "LWM Scenery Area selection",
         {QStringLiteral("Name"), QStringLiteral("Points"), QStringLiteral("VTP Land Class"),
          kDisplayLayerColumn, kActiveColumn}},
        // Lists of older kinds that no project makes any more: they show no rows.
        {"Polygon", "Polygon selection", {}},
        {"ElevPolygon", "Elevated Polygon selection", {}},
        {"Dynamic", "Dynamic object selection", {}},
    };
    for (const auto& list : lists)
        registerSelectionList(QString::fromLatin1(list.keyword), QString::fromLatin1(list.caption),
                              list.columns);
}

} // namespace vmk

#include "objects/kinds_to_come.h"

#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/selection_list_kinds.h"

namespace vmk {

void registerKindsToCome() {
    using M = SceneryModelClass;
    // class, otypes, counter, default layer, ICAO ident in the key, section words
    const SceneryKind kinds[] = {
        {"LineClass", {"Lines"}, &M::nLines, 6, false, {"LINE"}},
        {"ExcludeClass", {"Exclude"}, &M::nExclude, 2, false, {"EXCLUDE"}},
        {"FlattenClass", {"Flatten"}, &M::nFlatten, 2, false, {"FLATTEN"}},
        {"SurfaceTypeClass", {"SurfaceType"}, &M::nSurface, 9, false, {"SURFACETYPE"}},
        {"LWMSurfaceClass", {"Coastliner"}, &M::nCoastliner, 2, false, {"LWMSURFACETYPE"}},
    };
    for (const SceneryKind& kind : kinds)
        registerSceneryKind(kind);

    const QStringList layerActiveComment{kDisplayLayerColumn, kActiveColumn, kCommentColumn};
    const struct {
        const char* keyword;
        const char* caption;
        QStringList columns;
    } lists[] = {
        {"Exclude", "Exclude Area selection", layerActiveComment},
        {"Flatten", "Flatten Area selection", layerActiveComment},
        {"Line",
         "Lines selection",
         {QStringLiteral("Type"), QStringLiteral("Color/Texture"), QStringLiteral("FS Layer"),
          QStringLiteral("Range"), kDisplayLayerColumn, kActiveColumn, kCommentColumn}},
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
